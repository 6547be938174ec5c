#pragma once

// FCSPose: a pose of the required bones that can be read and written in component space. The
// local (parent-space) transforms are what the pose is; component-space transforms are worked
// out from them on demand and cached. Writing a bone in component space rewrites its local
// transform, so the bones below it follow. FBoneTransform is one bone's new transform as a
// skeletal control writes it.

#include "CoreMinimal.h"
#include "BoneIndices.h"

class FBoneContainer;

struct FBoneTransform
{
	FBoneTransform() = default;
	FBoneTransform(FCompactPoseBoneIndex InBoneIndex, const FTransform& InTransform) : BoneIndex(InBoneIndex), Transform(InTransform) {}

	FCompactPoseBoneIndex BoneIndex;
	FTransform Transform;
};

// The space a bone control's input or output is given in.
enum EBoneControlSpace : int
{
	BCS_WorldSpace,
	BCS_ComponentSpace,
	// Relative to the bone's parent.
	BCS_ParentBoneSpace,
	// Relative to the bone itself.
	BCS_BoneSpace,
	BCS_MAX,
};

class FCSPose
{
public:
	// The reference pose of the required bones (empty for an invalid container).
	void InitPose(const FBoneContainer& InBoneContainer);
	// From local transforms indexed like the mesh's reference skeleton; bones it lacks take the
	// reference pose.
	void InitFromMeshLocalPose(const FBoneContainer& InBoneContainer, const TArray<FTransform>& MeshLocalPose);

	const FBoneContainer& GetBoneContainer() const { return *BoneContainer; }
	int32 GetNumBones() const { return LocalTransforms.Num(); }
	bool IsValidIndex(const FCompactPoseBoneIndex& BoneIndex) const { return LocalTransforms.IsValidIndex(BoneIndex.GetInt()); }
	FCompactPoseBoneIndex GetParentBoneIndex(const FCompactPoseBoneIndex& BoneIndex) const;

	const FTransform& GetLocalSpaceTransform(const FCompactPoseBoneIndex& BoneIndex) const;
	const FTransform& GetComponentSpaceTransform(const FCompactPoseBoneIndex& BoneIndex);
	void SetLocalSpaceTransform(const FCompactPoseBoneIndex& BoneIndex, const FTransform& NewTransform);
	void SetComponentSpaceTransform(const FCompactPoseBoneIndex& BoneIndex, const FTransform& NewTransform);

	// Writes the bones in index order (parents before children), each in component space.
	void SafeSetCSBoneTransforms(const TArray<FBoneTransform>& BoneTransforms);
	// Each bone moves from where it is toward its new component-space transform by Alpha (at
	// least 1: all the way), then is written as above.
	void LocalBlendCSBoneTransforms(const TArray<FBoneTransform>& BoneTransforms, float Alpha);

	// Writes the local transforms back over a pose indexed like the mesh's reference skeleton.
	void CopyToMeshLocalPose(TArray<FTransform>& InOutMeshLocalPose) const;

	// A transform given in Space into component space and back. Bone and parent-bone spaces are
	// those of BoneIndex in this pose; ComponentTransform is the mesh's component-to-world.
	void ConvertBoneSpaceTransformToCS(const FTransform& ComponentTransform, FTransform& InOutTransform, const FCompactPoseBoneIndex& BoneIndex, EBoneControlSpace Space);
	void ConvertCSTransformToBoneSpace(const FTransform& ComponentTransform, FTransform& InOutTransform, const FCompactPoseBoneIndex& BoneIndex, EBoneControlSpace Space);

private:
	void InvalidateChildren(const FCompactPoseBoneIndex& BoneIndex);
	void ResetFlags(int32 NumBones, uint8 LocalsWritten);

	const FBoneContainer* BoneContainer = nullptr;
	TArray<FTransform> LocalTransforms;
	TArray<FTransform> ComponentSpaceTransforms;
	// Per bone, the component-space transform is up to date.
	TArray<uint8> ComponentSpaceFlags;
	// Per bone, the local transform was written since the pose was set up: only those go back.
	TArray<uint8> LocalChangedFlags;
	// Scratch of InvalidateChildren, kept so a frame allocates nothing.
	TArray<uint8> BelowScratch;
};
