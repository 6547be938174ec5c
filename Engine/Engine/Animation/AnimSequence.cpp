/*
 * Samples keyed bone rotations and root movement at a given time. Bone and root lookups share one
 * key search, which needs keys in time order; SortKeys establishes that order. A pose starts from
 * the reference pose and has tracked rotations laid over it bone by bone, while root motion is the
 * difference between two sampled root transforms.
 */
#include "Animation/AnimSequence.h"

#include "Algo/Sort.h"
#include "BoneContainer.h"
#include "BonePose.h"

namespace AnimSequencePrivate
{
// The keys around the time and how far it lies from the first to the second; before the first
// key and after the last both are that key. False without keys.
template<class TKey>
bool FindKeySpan(const TArray<TKey>& Keys, float Time, const TKey*& OutPrev, const TKey*& OutNext, float& OutAlpha)
{
	OutAlpha = 0.f;
	if (Keys.Num() == 0)
	{
		return false;
	}
	OutPrev = OutNext = Time <= Keys[0].Time ? &Keys[0] : &Keys.Last();
	// A time at or before the first key skips the loop; one past the last key matches nothing and
	// keeps the last key chosen above.
	for (int32 Index = 1; Index < Keys.Num() && Time > Keys[0].Time; ++Index)
	{
		if (Time <= Keys[Index].Time)
		{
			OutPrev = &Keys[Index - 1];
			OutNext = &Keys[Index];
			const float Span = OutNext->Time - OutPrev->Time;
			// With keys at 0, 1 and 3, time 2.5 lies between the last two: (2.5 - 1) / 2 = 0.75.
			// Nearly coincident keys take the later one rather than divide by a tiny span.
			OutAlpha = Span > UE_SMALL_NUMBER ? (Time - OutPrev->Time) / Span : 1.f;
			break;
		}
	}
	return true;
}
}

FQuat FAnimBoneTrack::Evaluate(float Time) const
{
	const FAnimRotationKey* Prev = nullptr;
	const FAnimRotationKey* Next = nullptr;
	float Alpha = 0.f;
	if (!AnimSequencePrivate::FindKeySpan(Keys, Time, Prev, Next, Alpha))
	{
		return FQuat::Identity;
	}
	return Prev == Next ? Prev->Rotation.Quaternion() : FQuat::Slerp(Prev->Rotation.Quaternion(), Next->Rotation.Quaternion(), Alpha);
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
		// Only the rotation is replaced, so translation and scale stay as the caller passed them.
		InOutLocalTransform.SetRotation(Rotation);
	}
}

void UAnimSequence::GetBonePose(FCSPose& OutPose, const FBoneContainer& RequiredBones, float Time) const
{
	OutPose.InitPose(RequiredBones);
	for (int32 Index = 0; Index < OutPose.GetNumBones(); ++Index)
	{
		const FCompactPoseBoneIndex BoneIndex(Index);
		FTransform Local = OutPose.GetLocalSpaceTransform(BoneIndex);
		GetBoneTransform(Local, RequiredBones.GetBoneName(BoneIndex), Time);
		OutPose.SetLocalSpaceTransform(BoneIndex, Local);
	}
}

void UAnimSequence::SortKeys()
{
	for (FAnimBoneTrack& Track : BoneTracks)
	{
		// Stable, so keys with equal times keep their relative order.
		Algo::StableSortBy(Track.Keys, [](const FAnimRotationKey& Key) { return Key.Time; });
	}
	Algo::StableSortBy(RootMotionKeys, [](const FAnimRootMotionKey& Key) { return Key.Time; });
}

int32 UAnimSequence::GetNumberOfSampledKeys() const
{
	// Both ends count: 2 seconds at 30 frames per second give 61 keys.
	return FrameRate > 0.f ? FMath::RoundToInt(SequenceLength * FrameRate) + 1 : 1;
}

FTransform UAnimSequence::GetRootTransform(float Time) const
{
	const FAnimRootMotionKey* Prev = nullptr;
	const FAnimRootMotionKey* Next = nullptr;
	float Alpha = 0.f;
	if (!AnimSequencePrivate::FindKeySpan(RootMotionKeys, Time, Prev, Next, Alpha))
	{
		return FTransform::Identity;
	}
	const FVector Translation = FMath::Lerp(Prev->Translation, Next->Translation, double(Alpha));
	// Yaw is interpolated as a plain number, so keys at 0 and 360 make a full turn.
	return FTransform(FRotator(0.0, FMath::Lerp(Prev->Yaw, Next->Yaw, Alpha), 0.0), Translation);
}

FTransform UAnimSequence::ExtractRootMotionFromRange(float StartTime, float EndTime) const
{
	if (!HasRootMotion())
	{
		return FTransform::Identity;
	}
	// Clamping means time outside the sequence adds no movement, and a loop must be split into
	// ranges by the caller. An end before the start yields the backward step.
	const FTransform Start = GetRootTransform(FMath::Clamp(StartTime, 0.f, SequenceLength));
	const FTransform End = GetRootTransform(FMath::Clamp(EndTime, 0.f, SequenceLength));
	// The end seen from the start: the step the root takes in its own frame.
	FTransform Delta = End.GetRelativeTransform(Start);
	Delta.SetScale3D(FVector::OneVector);
	return Delta;
}
