#pragma once

// ECoverType: whether a cover is crouched or stood behind.

#include "CoreMinimal.h"

#include "CoverType.generated.h"

UENUM(BlueprintType)
enum class ECoverType : uint8
{
	CROUCH = 0,
	STAND = 1,
	NONE = 2,
};
