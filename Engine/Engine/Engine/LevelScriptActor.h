#pragma once

// ALevelScriptActor: the actor a level's script runs in. It may take input (its input component
// goes on every player controller's input stack below the controller's own).

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "LevelScriptActor.generated.h"

class APlayerController;

UCLASS(NotPlaceable)
class ALevelScriptActor : public AActor
{
	GENERATED_BODY()

public:
	ALevelScriptActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Runs a level event by name (a reflected function of the level script); false when there is none.
	UFUNCTION(BlueprintCallable, Category = "Miscellaneous")
	virtual bool RemoteEvent(FName EventName);

	// The level script takes input from every player; these only switch it on and off.
	void EnableInput(APlayerController* PlayerController) override;
	void DisableInput(APlayerController* PlayerController) override;

	bool InputEnabled() const { return bInputEnabled; }

	UPROPERTY()
	uint8 bInputEnabled : 1;
};
