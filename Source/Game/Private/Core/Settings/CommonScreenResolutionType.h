#pragma once

// ECommonScreenResolutionType: the resolution classes the UI lays itself out for.

#include "CoreMinimal.h"

#include "CommonScreenResolutionType.generated.h"

UENUM(BlueprintType)
enum class ECommonScreenResolutionType : uint8
{
	NotDefined = 0,
	HD = 1,
	FullHDLess = 2,
	FullHD = 3,
	FullHDPlus = 4,
	UHDPlus = 5,
	UHD4KPlus = 6
};
