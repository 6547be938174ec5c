#pragma once

// ECirclePriority: who may take ring positions from whom; a higher one displaces a lower one.

#include "CoreMinimal.h"

#include "CirclePriority.generated.h"

UENUM(BlueprintType)
enum class ECirclePriority : uint8
{
	Normal = 0,
	M62 = 1,
};
