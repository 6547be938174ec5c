#pragma once

// ECommonDirection: where one actor stands as seen from another.

#include "CoreMinimal.h"

#include "CommonDirection.generated.h"

UENUM(BlueprintType)
enum class ECommonDirection : uint8
{
	LEFT = 0,
	FRONT = 1,
	RIGHT = 2,
	BACK = 3,
	NONE = 4
};
