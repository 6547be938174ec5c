#pragma once

// UAIThrowingMechanicReceiverComponent: the receiver of an enemy that can be grabbed and thrown;
// IDLE while it is neither.

#include "CoreMinimal.h"
#include "Interaction/Throwing/ThrowingMechanicReceiverComponent.h"

#include "AIThrowingMechanicReceiverComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UAIThrowingMechanicReceiverComponent : public UThrowingMechanicReceiverComponent
{
	GENERATED_BODY()

public:
	UAIThrowingMechanicReceiverComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

public:
	// The thrower holding this receiver now, none while it is not held.
	TWeakObjectPtr<UThrowingMechanic> Holder;

	// Let go of because its holder took it down.
	bool bReleasedByTakedown = false;
};
