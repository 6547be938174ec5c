/*
 * Turns a bone name into a mesh index and, given a container, a compact one. The queries that take
 * a container convert BoneIndex afresh, not from the cached compact index.
 */
#include "BoneReference.h"

#include "Animation/Skeleton.h"
#include "BoneContainer.h"
#include "ReferenceSkeleton.h"

bool FBoneReference::Initialize(const FBoneContainer& RequiredBones)
{
	BoneIndex = BoneName.IsNone() ? INDEX_NONE : RequiredBones.GetPoseBoneIndexForBoneName(BoneName);
	CachedCompactPoseIndex = RequiredBones.MakeCompactPoseIndex(FMeshPoseBoneIndex(BoneIndex));
	if (!CachedCompactPoseIndex.IsValid())
	{
		// A bone the mesh has but the pose leaves out counts as unresolved, so HasValidSetup fails
		// too.
		BoneIndex = INDEX_NONE;
	}
	return BoneIndex != INDEX_NONE;
}

bool FBoneReference::Initialize(const USkeleton* Skeleton)
{
	BoneIndex = (Skeleton && !BoneName.IsNone()) ? Skeleton->GetReferenceSkeleton().FindBoneIndex(BoneName) : INDEX_NONE;
	CachedCompactPoseIndex.Invalidate();
	return BoneIndex != INDEX_NONE;
}

bool FBoneReference::IsValidToEvaluate(const FBoneContainer& RequiredBones) const
{
	// INDEX_NONE is tested first because the cast to 16 bits would turn it into 65535.
	return BoneIndex != INDEX_NONE && RequiredBones.Contains(FBoneIndexType(BoneIndex));
}

FMeshPoseBoneIndex FBoneReference::GetMeshPoseIndex(const FBoneContainer& /*RequiredBones*/) const
{
	return FMeshPoseBoneIndex(BoneIndex);
}

FCompactPoseBoneIndex FBoneReference::GetCompactPoseIndex(const FBoneContainer& RequiredBones) const
{
	return RequiredBones.MakeCompactPoseIndex(FMeshPoseBoneIndex(BoneIndex));
}
