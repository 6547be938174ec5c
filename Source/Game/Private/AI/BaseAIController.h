#pragma once

// ABaseAIController: the controller of every AI character of the game.

#include "CoreMinimal.h"
#include "AIController.h"
#include "Save/SaveLoadObjectInterface.h"

#include "BaseAIController.generated.h"

class UAISenseConfig_Damage;
class UBehaviorTreeComponent;
class UAITargetsComponent;

UCLASS(Blueprintable)
class ABaseAIController : public AAIController, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	ABaseAIController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Saved under its pawn's id: "<pawn path>.Controller", so a respawned controller finds its data.
	FString GetSaveId() const override;

	// The damage sense is the game's own (the engine's config would name its sense otherwise).
	void PostInitProperties() override;

	// ---- Behaviour-tree control ----

	// The running behaviour tree of this controller (none before one was started).
	UBehaviorTreeComponent* GetBehaviorTreeComponent() const;
	// The tree runs and is not paused.
	bool IsBehaviorTreeControlRunning() const;
	// Pauses the running tree (a faint does, until the AI is up again).
	void PauseBehaviorTreeControl(const FString& Reason);

	// ---- Block reasons ----

	// The AI is blocked while any reason is set; removing the last one unblocks it.
	void AddBlockReason(uint8 Reason);
	void RemoveBlockReason(uint8 Reason);
	bool IsBlocked() const { return BlockReasons.Num() > 0; }
	const TArray<uint8>& GetBlockReasons() const { return BlockReasons; }

	// The damage sense of the perception component (the game's own damage sense).
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAISenseConfig_Damage> DamageSenseConfig;


	// What the AI knows of its targets.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAITargetsComponent> AITargetsComponent;

protected:
	TArray<uint8> BlockReasons;
};
