#pragma once

// Value types of the user settings' options.

#include "CoreTypes.h"
#include "UObject/ObjectMacros.h"

#include "UserSettingsTypes.generated.h"

UENUM(BlueprintType)
enum class ELanguage : uint8
{
	English,
	Spanish,
	Italian,
	Portugese,
	German,
	French,
	Polish,
	Japanese,
	Chinese,
	ChineseT,
	Russian,
	Korean,
	Esperanto,
};

// Where the gamma applies: a post-process material of the game state, or the engine's display gamma.
UENUM(BlueprintType)
enum class EGammaMode : uint8
{
	SimulatedByPostProcessVolume,
	Global,
};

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

// The game's own frame-generation choice; mapped onto the vendor plugin's modes when applied.
UENUM(BlueprintType)
enum class EDLSSFrameGenerationMode : uint8
{
	Off,
	Auto,
	On2X,
	On3X,
	On4X,
};

UENUM(BlueprintType)
enum class EConsoleGraphicModePreset : uint8
{
	Performance,
	Quality,
};
