#pragma once

// EPredefinedHoldKeyInteractionTime: which of the player's two predefined hold times a hold or
// press interaction takes.

#include "CoreMinimal.h"

#include "PredefinedHoldKeyInteractionTime.generated.h"

UENUM(BlueprintType)
enum class EPredefinedHoldKeyInteractionTime : uint8
{
	Fast = 0,
	Long = 1,
	MAX UMETA(Hidden),
};
