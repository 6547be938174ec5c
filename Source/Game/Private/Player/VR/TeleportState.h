#pragma once

// ETeleportState: where a VR hand's teleport beam is in its life.

#include "CoreMinimal.h"

#include "TeleportState.generated.h"

UENUM(BlueprintType)
enum class ETeleportState : uint8
{
	// The beam was just asked for.
	TS_Requested = 0,
	// The beam is live.
	TS_Activated = 1,
	// No teleport beam.
	TS_Deactivated = 2,
};
