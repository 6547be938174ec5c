#pragma once

// Value types of the video options of the user settings.

#include "CoreTypes.h"
#include "UObject/ObjectMacros.h"

#include "UserSettingsTypes.generated.h"

UENUM(BlueprintType)
enum class EUpscalingMethod : uint8
{
	TAA,
	TSR,
	NvidiaDLSS,
	AmdFSR,
	IntelXeSS,
};

UENUM(BlueprintType)
enum class EAmdFSRQualityMode : uint8
{
	NativeAA,
	Quality,
	Balanced,
	Performance,
	UlBatraPerformance,
};
