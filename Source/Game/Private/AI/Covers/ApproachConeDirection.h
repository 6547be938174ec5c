#pragma once

// EApproachConeDirection: the cover side made current when a pawn takes the cover (AUTO: the
// target decides).

#include "CoreMinimal.h"

#include "ApproachConeDirection.generated.h"

UENUM(BlueprintType)
enum class EApproachConeDirection : uint8
{
	LEFT = 0,
	FRONT = 1,
	RIGHT = 2,
	AUTO = 3,
};
