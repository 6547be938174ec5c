#include "Characters/BoneHierarchyUtils.h"

#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkinnedAsset.h"
#include "ReferenceSkeleton.h"

namespace
{
struct FRefPoseTransformEntry
{
	bool bComputed = false;
	FTransform Transform = FTransform::Identity;
};

// Per asset, one entry per bone of its reference skeleton. Keyed by a weak pointer so that a new
// asset made where a freed one lay never reads the freed one's transforms.
TMap<TWeakObjectPtr<const USkinnedAsset>, TArray<FRefPoseTransformEntry>> RefPoseTransformCache;
}

FTransform UBoneHierarchyUtils::GetRefSkeletonBoneTransform(USkeletalMeshComponent* SkeletalMeshComponent, FName BoneName, bool bOptimizeWithDataCache)
{
	const USkinnedAsset* Asset = SkeletalMeshComponent ? SkeletalMeshComponent->GetSkinnedAsset() : nullptr;
	if (!Asset)
	{
		return FTransform::Identity;
	}
	const FReferenceSkeleton& RefSkeleton = Asset->GetRefSkeleton();
	const int32 BoneIndex = RefSkeleton.FindBoneIndex(BoneName);
	if (BoneIndex == INDEX_NONE)
	{
		return FTransform::Identity;
	}
	const TArray<FTransform>& RefPose = RefSkeleton.GetRefBonePose();
	if (!bOptimizeWithDataCache)
	{
		FTransform Result = FTransform::Identity;
		for (int32 Index = BoneIndex; Index != INDEX_NONE; Index = RefSkeleton.GetParentIndex(Index))
		{
			Result = Result * RefPose[Index];
		}
		return Result;
	}
	TArray<FRefPoseTransformEntry>& Entries = RefPoseTransformCache.FindOrAdd(TWeakObjectPtr<const USkinnedAsset>(Asset));
	Entries.SetNum(RefSkeleton.GetNum());
	if (Entries[BoneIndex].bComputed)
	{
		return Entries[BoneIndex].Transform;
	}
	// Up to the first bone already worked out (or past the root), then back down storing each one.
	TArray<int32, TInlineAllocator<32>> Chain;
	int32 Ancestor = BoneIndex;
	while (Ancestor != INDEX_NONE && !Entries[Ancestor].bComputed)
	{
		Chain.Add(Ancestor);
		Ancestor = RefSkeleton.GetParentIndex(Ancestor);
	}
	FTransform Parent = Ancestor == INDEX_NONE ? FTransform::Identity : Entries[Ancestor].Transform;
	for (int32 Step = Chain.Num() - 1; Step >= 0; --Step)
	{
		FRefPoseTransformEntry& Entry = Entries[Chain[Step]];
		Entry.Transform = RefPose[Chain[Step]] * Parent;
		Entry.bComputed = true;
		Parent = Entry.Transform;
	}
	return Entries[BoneIndex].Transform;
}
