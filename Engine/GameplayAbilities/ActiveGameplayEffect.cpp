#include "ActiveGameplayEffect.h"

#include "TimerManager.h"

FActiveGameplayEffectHandle FActiveGameplayEffectHandle::GenerateNewHandle()
{
	// Handles are unique for the program's life, so a stale handle never names a newer effect.
	static int32 NextHandle = 0;
	return FActiveGameplayEffectHandle(NextHandle++);
}

float FActiveGameplayEffect::GetTimeRemaining(const FTimerManager* TimerManager) const
{
	if (GetDuration() < 0.f)
	{
		return -1.f;
	}
	if (!TimerManager || !DurationHandle.IsValid())
	{
		return GetDuration();
	}
	const float Remaining = TimerManager->GetTimerRemaining(DurationHandle);
	return Remaining < 0.f ? 0.f : Remaining;
}
