#pragma once

// ECorvaneSelectabilityModes: whether a location object can be selected on the map, as the story
// project exports it.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneSelectabilityModes.generated.h"

UENUM(BlueprintType)
enum class ECorvaneSelectabilityModes : uint8
{
	Unselectable = 0,
	Selectable = 1,
};
