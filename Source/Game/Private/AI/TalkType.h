#pragma once

// ETalkType: the kinds of line an AI group says.

#include "CoreMinimal.h"

#include "TalkType.generated.h"

UENUM(BlueprintType)
enum class ETalkType : uint8
{
	NotDefined = 0,
	Idle = 1,
	ManDown = 2,
	TargetSpotted = 3,
	TargetCombat = 4,
	TargetLost = 5,
	TargetUnseen = 6,
	TakingCover = 7,
	ThrowingGrenade = 8,
};
