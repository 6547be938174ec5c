#pragma once

// The AI's shared states: its attitude (how ready it is to fight), its escalation state and the
// kind of AI.

#include "CoreMinimal.h"

#include "AIEnums.generated.h"

UENUM(BlueprintType)
enum class EAIAttitude : uint8
{
	RELAX = 0,
	READY = 1,
	AGGRESSIVE = 2,
	DEFAULT = 3,
};

// In escalation order: raising a state means moving to a higher value.
UENUM(BlueprintType)
enum class EAIState : uint8
{
	IDLE = 0,
	AWARE = 1,
	INTRIGUED = 2,
	ALERT = 3,
	AGGRESIVE = 4,
	FLEEING = 5,
	DEAD = 6,
	EMPTY_STATE = 7,
};

UENUM(BlueprintType)
enum class EAIType : uint8
{
	Default = 0,
	Humanoid = 1,
};


// How the AI carries itself; the movement takes it as its gait set.
UENUM(BlueprintType)
enum class EStance : uint8
{
	WATCHFUL = 0,
	CARELESS = 1,
	SAFE = 2,
	DEFAULT = 3,
};
