#pragma once

// ECoverDirection: a side of a cover (FRONT is over the top).

#include "CoreMinimal.h"

#include "CoverDirection.generated.h"

UENUM(BlueprintType)
enum class ECoverDirection : uint8
{
	LEFT = 0,
	FRONT = 1,
	RIGHT = 2,
	NONE = 3,
};
