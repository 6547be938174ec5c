#pragma once

// ABaseAIController: the controller of every AI character of the game.

#include "CoreMinimal.h"
#include "AIController.h"
#include "Save/SaveLoadObjectInterface.h"

#include "BaseAIController.generated.h"

class UAITargetsComponent;

UCLASS(Blueprintable)
class ABaseAIController : public AAIController, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	ABaseAIController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Saved under its pawn's id: "<pawn path>.Controller", so a respawned controller finds its data.
	FString GetSaveId() const override;

	// What the AI knows of its targets.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAITargetsComponent> AITargetsComponent;
};
