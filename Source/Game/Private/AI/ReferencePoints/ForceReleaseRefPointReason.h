#pragma once

// EForceReleaseRefPointReason: why a claimant had to let go of its reference point (the blackboard
// enum "ForceReleaseRefPointReason").

#include "CoreMinimal.h"

#include "ForceReleaseRefPointReason.generated.h"

UENUM(BlueprintType)
enum class EForceReleaseRefPointReason : uint8
{
	NOT_DEFINED = 0,
	REF_POINT_DEACTIVATED = 1,
	REF_POINT_IN_THREAT_AREA = 2,
	REF_POINT_EXPOSED = 3,
	HEAVY_HIT_ANIMATION = 4,
};
