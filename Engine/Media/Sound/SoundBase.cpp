/*
 * Reports the stored duration, and derives looping from the virtual GetDuration, so overrides
 * count.
 */
#include "Sound/SoundBase.h"

USoundBase::USoundBase(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

float USoundBase::GetDuration() const
{
	return Duration;
}

bool USoundBase::IsLooping() const
{
	return GetDuration() >= INDEFINITELY_LOOPING_DURATION;
}
