#pragma once

// The alert component's levels and kinds: how alert an AI is by sight or sound, who told it about
// an instigator, and how urgent a position alert is.

#include "CoreMinimal.h"

#include "AlertTypes.generated.h"

UENUM(BlueprintType)
enum class EAttentionAlertLevel : uint8
{
	NO_ALERT = 0,
	LOW = 1,
	HIGH = 2,
	MAX = 3,
};

UENUM(BlueprintType)
enum class EInstigatorAlertType : uint8
{
	ATTACKED = 0,
	FORCED_TARGET = 1,
	ALERTED_BY_ALLY = 2,
};

UENUM(BlueprintType)
enum class EPositionAlertType : uint8
{
	LOW_PRIO = 0,
	HIGH_PRIO = 1,
};
