#pragma once

// FCSPose: a pose of the required bones that can be read and written in component space. The
// local (parent-space) transforms are what the pose is; component-space transforms are worked
// out from them on demand, along the asked-for bone's parent chain only, and cached. Writing a
// bone in component space rewrites its local transform, so the bones below it follow. Setting a
// pose up again forgets every cached transform at once (a stamp per bone, no pass over the
// bones). FBoneTransform is one bone's new transform as a skeletal control writes it.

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
	int32 GetNumBones() const { return Locals().Num(); }
	bool IsValidIndex(const FCompactPoseBoneIndex& BoneIndex) const
	{
		return BoneStamps.IsValidIndex(BoneIndex.GetInt()) && Locals().IsValidIndex(BoneIndex.GetInt());
	}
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

	// As InitFromMeshLocalPose, but where the required bones are every mesh bone in mesh order
	// the pose works on the mesh's own array in place (nothing copied in or out) until
	// FinishOnMeshLocalPose, which otherwise copies the written bones back as CopyToMeshLocalPose.
	// Working in place, the pose lets go of the local transforms when it finishes and keeps only
	// its component-space ones.
	void InitOnMeshLocalPose(const FBoneContainer& InBoneContainer, TArray<FTransform>& InOutMeshLocalPose);
	void FinishOnMeshLocalPose(TArray<FTransform>& InOutMeshLocalPose);
	// After the last write: forgets the component-space transforms of written bones and of every
	// bone worked out below one, so those left are exactly what composing the local pose from the
	// root gives and a mesh composing that pose may take them as they stand.
	void KeepOnlyComposedComponentSpace();
	// True when the pose was set up on every bone of a mesh of NumMeshBones bones in mesh order
	// (compact index is mesh index).
	bool HoldsMeshBonesInOrder(int32 NumMeshBones) const { return bMeshBonesInOrder && BoneStamps.Num() == NumMeshBones; }
	// The bone's component-space transform where it is already worked out, else none.
	const FTransform* FindComponentSpaceTransform(int32 BoneIndex) const
	{
		return BoneStamps.IsValidIndex(BoneIndex) && BoneStamps[BoneIndex].ComponentSpace == Stamp ? &ComponentSpaceTransforms[BoneIndex] : nullptr;
	}

	// A transform given in Space into component space and back. Bone and parent-bone spaces are
	// those of BoneIndex in this pose; ComponentTransform is the mesh's component-to-world.
	void ConvertBoneSpaceTransformToCS(const FTransform& ComponentTransform, FTransform& InOutTransform, const FCompactPoseBoneIndex& BoneIndex, EBoneControlSpace Space);
	void ConvertCSTransformToBoneSpace(const FTransform& ComponentTransform, FTransform& InOutTransform, const FCompactPoseBoneIndex& BoneIndex, EBoneControlSpace Space);

private:
	struct FBoneStamps
	{
		// The pose's stamp when the bone's component-space transform was worked out or set.
		uint32 ComponentSpace = 0;
		// The pose's stamp when the bone's local transform was written.
		uint32 LocalWritten = 0;
	};

	TArray<FTransform>& Locals() { return MeshLocalPose ? *MeshLocalPose : LocalTransforms; }
	const TArray<FTransform>& Locals() const { return MeshLocalPose ? *MeshLocalPose : LocalTransforms; }
	int32 ParentOf(int32 Index) const;
	// A new stamp for NumBones bones: nothing known, nothing written.
	void BeginPose(int32 NumBones);
	void MarkComponentSpace(int32 Index);
	void MarkLocalWritten(int32 Index);
	bool IsLocalWritten(int32 Index) const { return BoneStamps[Index].LocalWritten == Stamp; }
	// Forgets the component-space transforms worked out below bones already forgotten, from
	// FirstIndex on (parents precede children).
	void ForgetBelowForgotten(int32 FirstIndex);
	void InvalidateChildren(const FCompactPoseBoneIndex& BoneIndex);

	const FBoneContainer* BoneContainer = nullptr;
	TArray<FTransform> LocalTransforms;
	// The mesh's local pose the pose works on in place, between InitOnMeshLocalPose and
	// FinishOnMeshLocalPose; none: LocalTransforms.
	TArray<FTransform>* MeshLocalPose = nullptr;
	TArray<FTransform> ComponentSpaceTransforms;
	// A flag holds for a bone when its stamp is the pose's current one, so a new pose clears
	// them all by taking the next stamp. A bone worked out in component space always has its
	// parent worked out too.
	TArray<FBoneStamps> BoneStamps;
	uint32 Stamp = 0;
	// Bones whose local transform was written, each once: only those go back to the mesh.
	TArray<int32> WrittenBones;
	// No bone past this one is worked out in component space.
	int32 LastComponentSpaceBone = INDEX_NONE;
	bool bMeshBonesInOrder = false;
};
