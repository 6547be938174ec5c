#pragma once

// ECorvaneVisibilityModes: whether a location object is shown on the map, as the story project
// exports it.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneVisibilityModes.generated.h"

UENUM(BlueprintType)
enum class ECorvaneVisibilityModes : uint8
{
	Invisible = 0,
	Visible = 1,
};
