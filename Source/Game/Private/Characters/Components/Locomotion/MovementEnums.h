#pragma once

// The movement enumerations: movement styles and the reasons a style change comes with (used by
// the AI and the player instead of touching speeds), the kinds of movement sound and noise, and
// how the blend-space movement vector follows its target.

#include "CoreMinimal.h"

#include "MovementEnums.generated.h"

// A moment of movement that makes a sound and an AI noise.
UENUM(BlueprintType)
enum class EMovementNoiseType : uint8
{
	Crouch = 0,
	UnCrouch = 1,
	CrouchWalk = 2,
	Walk = 3,
	Sprint = 4,
	JumpStart = 5,
	JumpEnd = 6,
};

// How the blend-space movement vector moves towards its target each tick.
UENUM(BlueprintType)
enum class EInterpolationModeBSMV : uint8
{
	// At the acceleration over the reference speed.
	ACCELERATION_BASED = 0,
	// As ACCELERATION_BASED, never faster than MaxInterpolationSpeedBSMV.
	ACCELERATION_BASED_WITH_MAX = 1,
	// Takes the target at once.
	INSTANT = 2,
};

UENUM(BlueprintType)
enum class EMovementStyle : uint8
{
	CROUCH = 0,
	WALK = 1,
	RUN = 2,
	SPRINT = 3,
	EXTREME_FAST = 4,
	// No style: keep the current one (and, as an override, no override).
	DEFAULT = 5,
};

// Who asks for a style change; a character can refuse the changes of some of them.
UENUM(BlueprintType)
enum class EMovementStyleChangeReason : uint8
{
	NotDefined = 0,
	ReferencePoint = 1,
	CustomMovement = 2,
	Waypoints = 3,
	AutomaticAIHeuristic = 4,
};
