#pragma once

// Animation assets made in code for tests: montages with one slot track over a bare sequence, and
// a one-bone mesh an anim instance can run on. They stay out of garbage collection for the test
// program's life, so a test may keep them across worlds.

#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "Animation/Skeleton.h"
#include "Engine/SkeletalMesh.h"
#include "UObject/Package.h"

inline UAnimMontage* MakeTestMontage(float Seconds, float BlendOut = 0.f, FName Name = NAME_None, FName SlotName = NAME_None)
{
	UAnimSequence* Sequence = NewObject<UAnimSequence>(GetTransientPackage());
	Sequence->SequenceLength = Seconds;
	Sequence->AddToRoot();
	UAnimMontage* Montage = NewObject<UAnimMontage>(GetTransientPackage(), Name);
	FSlotAnimationTrack& Track = Montage->SlotAnimTracks.AddDefaulted_GetRef();
	if (!SlotName.IsNone())
	{
		Track.SlotName = SlotName;
	}
	FAnimSegment& Segment = Track.AnimTrack.AnimSegments.AddDefaulted_GetRef();
	Segment.AnimReference = Sequence;
	Segment.AnimEndTime = Seconds;
	Segment.AnimPlayRate = 1.f;
	Segment.LoopingCount = 1;
	Montage->BlendIn.SetBlendTime(0.f);
	Montage->BlendOut.SetBlendTime(BlendOut);
	Montage->PostLoadSetup();
	Montage->AddToRoot();
	return Montage;
}

// One mesh for the whole program, on a skeleton with the single bone "root".
inline USkeletalMesh* MakeTestOneBoneMesh()
{
	static USkeletalMesh* Asset = nullptr;
	if (!Asset)
	{
		USkeleton* Skeleton = NewObject<USkeleton>(GetTransientPackage());
		Skeleton->GetMutableReferenceSkeleton().AddRawBone(TEXT("root"), INDEX_NONE, FTransform::Identity);
		Skeleton->AddToRoot();
		Asset = NewObject<USkeletalMesh>(GetTransientPackage());
		Asset->SetSkeleton(Skeleton);
		Asset->AddToRoot();
	}
	return Asset;
}
