#pragma once

// UDetectiveModeComponent: the player's detective mode (highlighted clues and traces).

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "DetectiveModeComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UDetectiveModeComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UDetectiveModeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// False leaves detective mode.
	UFUNCTION(BlueprintCallable, Category = "DetectiveMode")
	void SetDetectiveModeActiveState(bool bActive);

	UFUNCTION(BlueprintCallable, Category = "DetectiveMode")
	void DeactivateMode(bool bForced, bool bBrutallyForced);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "DetectiveMode")
	bool IsDetectiveModeActive() const { return bDetectiveModeActive; }

private:
	bool bDetectiveModeActive = false;
};
