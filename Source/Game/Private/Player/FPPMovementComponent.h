#pragma once

// UFPPMovementComponent: the player's movement component. Sprinting is the player's own gait on
// top of the common movement rules.

#include "CoreMinimal.h"
#include "Characters/Components/BaseMovementComponent.h"

#include "FPPMovementComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Player")
class UFPPMovementComponent : public UBaseMovementComponent
{
	GENERATED_BODY()

public:
	UFPPMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, Category = "Movement")
	virtual void StartSprint() { bSprinting = true; }

	UFUNCTION(BlueprintCallable, Category = "Movement")
	virtual void StopSprint() { bSprinting = false; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Movement")
	bool IsSprinting() const { return bSprinting; }

private:
	bool bSprinting = false;
};
