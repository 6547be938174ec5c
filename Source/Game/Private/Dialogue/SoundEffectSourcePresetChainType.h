#pragma once

// ESoundEffectSourcePresetChainType: the effect chain a dialogue voice plays through.

#include "CoreMinimal.h"

#include "SoundEffectSourcePresetChainType.generated.h"

UENUM(BlueprintType)
enum class ESoundEffectSourcePresetChainType : uint8
{
	SEC_None = 0,
	// The voice comes over the radio.
	SEC_Radio = 1
};
