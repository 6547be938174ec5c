#pragma once

// Types shared by the head-mounted display and the tracked controllers.

#include "CoreTypes.h"
#include "UObject/ObjectMacros.h"

#include "HeadMountedDisplayTypes.generated.h"

// How well a tracked device knows where it is.
UENUM(BlueprintType)
enum class ETrackingStatus : uint8
{
	NotTracked,
	InertialOnly,
	Tracked,
};
