/*
 * Answers questions about a stretch of an animation's timeline: which notifies a step passes, what
 * the curves hold and how far the root moves. Notifies are gathered in array order, so
 * SortNotifies has to run after edits for them to come out in time order. ExtractRootMotion cuts a
 * step at the timeline's ends and hands each piece to the virtual ExtractRootMotionFromRange,
 * which yields no motion unless overridden.
 */
#include "Animation/AnimSequenceBase.h"

#include "Animation/RootMotionMovementParams.h"

#include "Algo/Sort.h"

float UAnimSequenceBase::GetRateScaledLength() const
{
	// The sign of the rate only gives the direction; a rate near 0 yields length 0 instead of a
	// division by zero.
	const float Rate = FMath::Abs(RateScale);
	return Rate > UE_SMALL_NUMBER ? GetPlayLength() / Rate : 0.f;
}

void UAnimSequenceBase::SortNotifies()
{
	Algo::StableSortBy(Notifies, [](const FAnimNotifyEvent& Event) { return Event.GetTriggerTime(); });
}

void UAnimSequenceBase::GetAnimNotifies(float PreviousTime, float CurrentTime, bool bIncludeStart, TArray<const FAnimNotifyEvent*>& OutNotifies) const
{
	const bool bForward = CurrentTime >= PreviousTime;
	const float Low = bForward ? PreviousTime : CurrentTime;
	const float High = bForward ? CurrentTime : PreviousTime;
	const int32 FirstOut = OutNotifies.Num();
	for (const FAnimNotifyEvent& Event : Notifies)
	{
		const float Start = Event.GetTriggerTime();
		if (Event.IsStateNotify())
		{
			// A window that ends exactly at Low does not count as overlapping.
			if (Start <= High && Event.GetEndTriggerTime() > Low)
			{
				OutNotifies.Add(&Event);
			}
			continue;
		}
		// Going from 0.2 to 0.5 reaches 0.5 but not 0.2, so back-to-back steps report a notify
		// once.
		const bool bInside = bForward
			? (Start > Low || (bIncludeStart && Start == Low)) && Start <= High
			: (Start < High || (bIncludeStart && Start == High)) && Start >= Low;
		if (bInside)
		{
			OutNotifies.Add(&Event);
		}
	}
	if (!bForward)
	{
		// Backwards, later times are reached first.
		for (int32 Index = FirstOut, Last = OutNotifies.Num() - 1; Index < Last; ++Index, --Last)
		{
			// Entries the caller already had in the array keep their place.
			Swap(OutNotifies[Index], OutNotifies[Last]);
		}
	}
}

void UAnimSequenceBase::EvaluateCurveData(TMap<FName, float>& OutCurves, float CurrentTime, float Weight) const
{
	RawCurveData.EvaluateCurveData(OutCurves, CurrentTime, Weight);
}

bool UAnimSequenceBase::GetBoneRotation(FName /*BoneName*/, float /*Time*/, FQuat& /*OutRotation*/) const
{
	return false;
}

FTransform UAnimSequenceBase::ExtractRootMotion(float StartTime, float DeltaTime, bool bAllowLooping) const
{
	const float Length = GetPlayLength();
	if (!HasRootMotion() || Length <= UE_SMALL_NUMBER || FMath::Abs(DeltaTime) <= UE_SMALL_NUMBER)
	{
		return FTransform::Identity;
	}
	FRootMotionMovementParams Gathered;
	float Time = FMath::Clamp(StartTime, 0.f, Length);
	float Left = DeltaTime;
	// A long step wraps once per length; the bound only guards against absurd steps.
	const int32 MaxWraps = FMath::Min(1024, FMath::CeilToInt(FMath::Abs(DeltaTime) / Length) + 1);
	for (int32 Wrap = 0; Wrap <= MaxWraps && FMath::Abs(Left) > UE_SMALL_NUMBER; ++Wrap)
	{
		const float Target = Time + Left;
		if (Target >= 0.f && Target <= Length)
		{
			Gathered.Accumulate(ExtractRootMotionFromRange(Time, Target));
			break;
		}
		// With length 1, from 0.75 by 0.5: 0.75 to 1 is gathered, then 0.25 remains from time 0.
		const float Edge = Target > Length ? Length : 0.f;
		Gathered.Accumulate(ExtractRootMotionFromRange(Time, Edge));
		if (!bAllowLooping)
		{
			break;
		}
		Left -= Edge - Time;
		Time = Edge == Length ? 0.f : Length;
	}
	return Gathered.HasRootMotion() ? Gathered.GetRootMotionTransform() : FTransform::Identity;
}

FTransform UAnimSequenceBase::ExtractRootMotionFromRange(float /*StartTime*/, float /*EndTime*/) const
{
	return FTransform::Identity;
}
