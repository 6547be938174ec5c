/*
 * Moves a weight along a straight line in time: SetDesiredValue fixes the start, target and
 * duration, then repeated Update calls advance it.
 */
#include "AlphaBlend.h"

FAlphaBlend::FAlphaBlend(float NewBlendTime)
	: BlendTime(FMath::Max(0.f, NewBlendTime))
{
}

void FAlphaBlend::SetBlendTime(float InBlendTime)
{
	BlendTime = FMath::Max(0.f, InBlendTime);
}

void FAlphaBlend::SetDesiredValue(float InDesired)
{
	BeginValue = BlendedValue;
	DesiredValue = InDesired;
	Elapsed = 0.f;
	ActiveBlendTime = BlendTime;
	if (ActiveBlendTime <= 0.f)
	{
		BlendedValue = DesiredValue;
	}
}

void FAlphaBlend::SetValueAndDesired(float Value)
{
	BeginValue = DesiredValue = BlendedValue = Value;
	Elapsed = 0.f;
}

float FAlphaBlend::Update(float InDeltaTime)
{
	if (IsComplete())
	{
		return InDeltaTime;
	}
	const float Remaining = ActiveBlendTime - Elapsed;
	if (ActiveBlendTime <= 0.f || InDeltaTime >= Remaining)
	{
		BlendedValue = DesiredValue;
		Elapsed = ActiveBlendTime;
		// The step overshoots or just reaches the end: with 0.1 s remaining, a step of 0.25 s
		// returns 0.15 s for the caller to use elsewhere.
		return InDeltaTime - FMath::Max(0.f, Remaining);
	}
	Elapsed += InDeltaTime;
	BlendedValue = FMath::Lerp(BeginValue, DesiredValue, Elapsed / ActiveBlendTime);
	return 0.f;
}
