/*
 * Reports a looping wave as endless, any other by its stored length.
 */
#include "Sound/SoundWave.h"

USoundWave::USoundWave(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

float USoundWave::GetDuration() const
{
	return bLooping ? INDEFINITELY_LOOPING_DURATION : Duration;
}
