#pragma once

// ECorvanePathCaps: the ends of a location path, as the story project exports it.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "CorvanePathCaps.generated.h"

UENUM(BlueprintType)
enum class ECorvanePathCaps : uint8
{
	ColoredDot = 0,
	None = 1,
	LineArrowHead = 2,
	FilledArrowHead = 3,
	Diamond = 4,
	Square = 5,
	Disc = 6,
};
