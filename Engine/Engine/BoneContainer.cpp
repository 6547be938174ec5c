/*
 * Cuts a mesh's skeleton down to the bones a pose needs and answers index, parent, name and
 * reference-pose queries about them. InitializeTo does the building, and the constructor and
 * InitializeToAllBones both go through it. It fills two arrays in compact order and one map in
 * mesh order, which have to agree with each other. Names and transforms are not copied but read
 * from the mesh through a weak pointer, so those queries depend on the mesh still being there.
 */
#include "BoneContainer.h"

#include "Engine/SkeletalMesh.h"
#include "ReferenceSkeleton.h"

namespace BoneContainerPrivate
{
const FReferenceSkeleton& EmptySkeleton()
{
	// Built on the first call and kept, so GetReferenceSkeleton can hand out a reference even
	// without a mesh.
	static const FReferenceSkeleton Empty;
	return Empty;
}
}

FBoneContainer::FBoneContainer(const TArray<FBoneIndexType>& RequiredBoneIndices, const USkeletalMesh* InMesh)
{
	InitializeTo(RequiredBoneIndices, InMesh);
}

void FBoneContainer::Reset()
{
	SkeletalMesh.Reset();
	BoneIndicesArray.Reset();
	CompactParentIndices.Reset();
	MeshToCompact.Reset();
}

void FBoneContainer::InitializeTo(const TArray<FBoneIndexType>& RequiredBoneIndices, const USkeletalMesh* InMesh)
{
	Reset();
	SkeletalMesh = InMesh;
	if (!InMesh)
	{
		return;
	}
	const FReferenceSkeleton& RefSkeleton = InMesh->GetRefSkeleton();
	const int32 NumMeshBones = RefSkeleton.GetNum();
	// Mark the asked-for bones and every bone above them; parents precede children, so walking
	// down the mesh order afterwards gives a sorted list with parents first.
	TArray<uint8> Required;
	Required.SetNumZeroed(NumMeshBones);
	for (const FBoneIndexType MeshIndex : RequiredBoneIndices)
	{
		// The climb stops at a marked bone because an earlier climb has already marked everything
		// above it; past the root, the parent index is no longer valid. With parents {-1, 0, 0, 2}
		// and bone 3 requested, bones 3, 2 and 0 are marked, giving BoneIndicesArray {0, 2, 3},
		// MeshToCompact {0, -1, 1, 2} and CompactParentIndices {-1, 0, 1}.
		for (int32 Index = int32(MeshIndex); RefSkeleton.IsValidIndex(Index) && !Required[Index]; Index = RefSkeleton.GetParentIndex(Index))
		{
			Required[Index] = 1;
		}
	}
	MeshToCompact.Init(INDEX_NONE, NumMeshBones);
	for (int32 Index = 0; Index < NumMeshBones; ++Index)
	{
		if (!Required[Index])
		{
			continue;
		}
		// Num() is read before the Add below, so it is the position this bone is about to take.
		MeshToCompact[Index] = BoneIndicesArray.Num();
		BoneIndicesArray.Add(FBoneIndexType(Index));
		const int32 MeshParent = RefSkeleton.GetParentIndex(Index);
		// The parent's map entry is already filled in, since the parent was marked along with this
		// bone and comes earlier in mesh order.
		CompactParentIndices.Add(FCompactPoseBoneIndex(MeshParent == INDEX_NONE ? INDEX_NONE : MeshToCompact[MeshParent]));
	}
}

void FBoneContainer::InitializeToAllBones(const USkeletalMesh* InMesh)
{
	TArray<FBoneIndexType> All;
	const int32 NumBones = InMesh ? InMesh->GetRefSkeleton().GetNum() : 0;
	for (int32 Index = 0; Index < NumBones; ++Index)
	{
		All.Add(FBoneIndexType(Index));
	}
	InitializeTo(All, InMesh);
}

const USkeleton* FBoneContainer::GetSkeletonAsset() const
{
	const USkeletalMesh* Mesh = SkeletalMesh.Get();
	return Mesh ? Mesh->GetSkeleton() : nullptr;
}

const FReferenceSkeleton& FBoneContainer::GetReferenceSkeleton() const
{
	const USkeletalMesh* Mesh = SkeletalMesh.Get();
	return Mesh ? Mesh->GetRefSkeleton() : BoneContainerPrivate::EmptySkeleton();
}

int32 FBoneContainer::GetNumBones() const
{
	// Counts the mesh's bones, not the required ones.
	return GetReferenceSkeleton().GetNum();
}

int32 FBoneContainer::GetPoseBoneIndexForBoneName(FName BoneName) const
{
	return GetReferenceSkeleton().FindBoneIndex(BoneName);
}

bool FBoneContainer::Contains(FBoneIndexType MeshBoneIndex) const
{
	return MeshToCompact.IsValidIndex(MeshBoneIndex) && MeshToCompact[MeshBoneIndex] != INDEX_NONE;
}

FCompactPoseBoneIndex FBoneContainer::MakeCompactPoseIndex(const FMeshPoseBoneIndex& MeshIndex) const
{
	return FCompactPoseBoneIndex(MeshToCompact.IsValidIndex(MeshIndex.GetInt()) ? MeshToCompact[MeshIndex.GetInt()] : INDEX_NONE);
}

FMeshPoseBoneIndex FBoneContainer::MakeMeshPoseIndex(const FCompactPoseBoneIndex& CompactIndex) const
{
	return FMeshPoseBoneIndex(BoneIndicesArray.IsValidIndex(CompactIndex.GetInt()) ? int32(BoneIndicesArray[CompactIndex.GetInt()]) : INDEX_NONE);
}

FCompactPoseBoneIndex FBoneContainer::GetParentBoneIndex(const FCompactPoseBoneIndex& BoneIndex) const
{
	return CompactParentIndices.IsValidIndex(BoneIndex.GetInt()) ? CompactParentIndices[BoneIndex.GetInt()] : FCompactPoseBoneIndex(INDEX_NONE);
}

FTransform FBoneContainer::GetRefPoseTransform(const FCompactPoseBoneIndex& BoneIndex) const
{
	// A bad compact index becomes INDEX_NONE here, which the range check below turns into
	// identity.
	const int32 MeshIndex = MakeMeshPoseIndex(BoneIndex).GetInt();
	const TArray<FTransform>& RefPose = GetReferenceSkeleton().GetRefBonePose();
	return RefPose.IsValidIndex(MeshIndex) ? RefPose[MeshIndex] : FTransform::Identity;
}

FName FBoneContainer::GetBoneName(const FCompactPoseBoneIndex& BoneIndex) const
{
	const int32 MeshIndex = MakeMeshPoseIndex(BoneIndex).GetInt();
	return MeshIndex == INDEX_NONE ? NAME_None : GetReferenceSkeleton().GetBoneName(MeshIndex);
}
