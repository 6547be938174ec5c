#pragma once

// FSubtitleCueAdapter: a sound's subtitle cue (its text and when it shows) as scripts can read it.

#include "CoreMinimal.h"
#include "Sound/SoundWave.h"

#include "SubtitleCueAdapter.generated.h"

USTRUCT(BlueprintType)
struct FSubtitleCueAdapter : public FSubtitleCue
{
	GENERATED_BODY()
};
