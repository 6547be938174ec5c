#pragma once

// UPlayerTargetingModeComponent: the player's targeting mode, driven by a held input.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "PlayerTargetingModeComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UPlayerTargetingModeComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UPlayerTargetingModeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Stores whether the targeting input is held.
	UFUNCTION(BlueprintCallable, Category = "Targeting")
	void InputPressed(bool bPressed) { bInputHeld = bPressed; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Targeting")
	bool IsInputHeld() const { return bInputHeld; }

private:
	bool bInputHeld = false;
};
