#include "Animation/AnimSequence.h"

#include "Algo/Sort.h"

FQuat FAnimBoneTrack::Evaluate(float Time) const
{
	if (Keys.Num() == 0)
	{
		return FQuat::Identity;
	}
	if (Time <= Keys[0].Time || Keys.Num() == 1)
	{
		return Keys[0].Rotation.Quaternion();
	}
	for (int32 Index = 1; Index < Keys.Num(); ++Index)
	{
		const FAnimRotationKey& Next = Keys[Index];
		if (Time <= Next.Time)
		{
			const FAnimRotationKey& Prev = Keys[Index - 1];
			const float Span = Next.Time - Prev.Time;
			const float Alpha = Span > UE_SMALL_NUMBER ? (Time - Prev.Time) / Span : 1.f;
			return FQuat::Slerp(Prev.Rotation.Quaternion(), Next.Rotation.Quaternion(), Alpha);
		}
	}
	return Keys.Last().Rotation.Quaternion();
}

const FAnimBoneTrack* UAnimSequence::FindTrack(FName BoneName) const
{
	for (const FAnimBoneTrack& Track : BoneTracks)
	{
		if (Track.BoneName == BoneName)
		{
			return &Track;
		}
	}
	return nullptr;
}

bool UAnimSequence::GetBoneRotation(FName BoneName, float Time, FQuat& OutRotation) const
{
	const FAnimBoneTrack* Track = FindTrack(BoneName);
	if (!Track || Track->Keys.Num() == 0)
	{
		return false;
	}
	OutRotation = Track->Evaluate(FMath::Clamp(Time, 0.f, SequenceLength));
	return true;
}

void UAnimSequence::GetBoneTransform(FTransform& InOutLocalTransform, FName BoneName, float Time) const
{
	FQuat Rotation;
	if (GetBoneRotation(BoneName, Time, Rotation))
	{
		InOutLocalTransform.SetRotation(Rotation);
	}
}

void UAnimSequence::SortKeys()
{
	for (FAnimBoneTrack& Track : BoneTracks)
	{
		Algo::StableSortBy(Track.Keys, [](const FAnimRotationKey& Key) { return Key.Time; });
	}
}

int32 UAnimSequence::GetNumberOfSampledKeys() const
{
	return FrameRate > 0.f ? FMath::RoundToInt(SequenceLength * FrameRate) + 1 : 1;
}
