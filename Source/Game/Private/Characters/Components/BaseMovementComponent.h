#pragma once

// UBaseMovementComponent: the character movement of every game character, on the engine's
// character movement. So far it only lets gameplay code drop the impulse waiting for the next
// movement update (a character getting up must not be pushed by what hit its ragdoll).

#include "CoreMinimal.h"
#include "GameFramework/CharacterMovementComponent.h"

#include "BaseMovementComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Movement", meta = (BlueprintSpawnableComponent))
class UBaseMovementComponent : public UCharacterMovementComponent
{
	GENERATED_BODY()

public:
	// The pending impulse becomes zero.
	void ClearPendingImpulse() { PendingImpulseToApply = FVector::ZeroVector; }
};
