#pragma once

// ECrowdAnimSharingStates: the shared animation states of the crowd characters; the values are
// those of the crowd's animation-sharing setup.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "CrowdAnimSharingStates.generated.h"

UENUM(BlueprintType)
enum class ECrowdAnimSharingStates : uint8
{
	Idle = 0,
	IdleInPanic = 1,
	Run = 2,
	Walk = 3,
	Crouch = 4,
	CrouchWalk = 5,
	PushPanic = 6,
	PushIdle = 7,
	PrePanic = 8,
	MovementStart90L = 9,
	MovementStart180L = 10,
	MovementStart90R = 11,
	MovementStart180R = 12,
	Turn180WhileRunLeft = 13,
	Turn180WhileRunRight = 14,
	Turn90WhileRunLeft = 15,
	Turn90WhileRunRight = 16,
};
