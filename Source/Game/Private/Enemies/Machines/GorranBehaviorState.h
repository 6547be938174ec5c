#pragma once

// EGorranBehaviorState: the walker machine's behaviour states, taken one after another.

#include "CoreMinimal.h"

#include "GorranBehaviorState.generated.h"

UENUM(BlueprintType)
enum class EGorranBehaviorState : uint8
{
	Idle = 0,
	StayAndShoot = 1,
	StayAndShootWithRockets = 2,
	ChaseAndShoot = 3,
	ChaseAndShootWithRockets = 4,
	InterruptibleStates = 5,
	Fury = 6,
};
