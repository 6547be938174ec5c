#pragma once

// ERicochetTargetSelectionPolicy: how many of the scored ricochet targets stay in the draw.

#include "CoreMinimal.h"

#include "RicochetTargetSelectionPolicy.generated.h"

UENUM(BlueprintType)
enum class ERicochetTargetSelectionPolicy : uint8
{
	SingleBest = 0,
	// The best SelectionPercent of them, at least one.
	Percentage = 1,
	SelectAll = 2
};
