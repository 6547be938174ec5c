#pragma once

// FBoneContainer: the bones an animated pose of a mesh evaluates (the required bones), in mesh
// bone order, with the parent of each in compact indices and the maps between compact and mesh
// indices. Nodes resolve their bone references against it.

#include "CoreMinimal.h"
#include "BoneIndices.h"
#include "UObject/WeakObjectPtrTemplates.h"

class FReferenceSkeleton;
class USkeletalMesh;
class USkeleton;

class FBoneContainer
{
public:
	FBoneContainer() = default;
	// RequiredBoneIndices: mesh bone indices; unknown ones are dropped, parents of the rest are
	// added (a pose needs the whole chain up to the root), and the result is sorted.
	FBoneContainer(const TArray<FBoneIndexType>& RequiredBoneIndices, const USkeletalMesh* InMesh);

	void InitializeTo(const TArray<FBoneIndexType>& RequiredBoneIndices, const USkeletalMesh* InMesh);
	// Every bone of the mesh.
	void InitializeToAllBones(const USkeletalMesh* InMesh);
	void Reset();

	// A mesh with at least one bone is set.
	bool IsValid() const { return SkeletalMesh.IsValid() && BoneIndicesArray.Num() > 0; }
	// Null once the mesh is gone.
	const USkeletalMesh* GetSkeletalMeshAsset() const { return SkeletalMesh.Get(); }
	const USkeleton* GetSkeletonAsset() const;
	// The mesh's bones (an empty skeleton without a mesh).
	const FReferenceSkeleton& GetReferenceSkeleton() const;

	// The required mesh bone indices, sorted; position N is compact index N.
	const TArray<FBoneIndexType>& GetBoneIndicesArray() const { return BoneIndicesArray; }
	int32 GetCompactPoseNumBones() const { return BoneIndicesArray.Num(); }
	int32 GetNumBones() const;

	// The mesh bone of that name, INDEX_NONE when the mesh lacks it.
	int32 GetPoseBoneIndexForBoneName(FName BoneName) const;
	// The mesh bone is required.
	bool Contains(FBoneIndexType MeshBoneIndex) const;

	FCompactPoseBoneIndex MakeCompactPoseIndex(const FMeshPoseBoneIndex& MeshIndex) const;
	FMeshPoseBoneIndex MakeMeshPoseIndex(const FCompactPoseBoneIndex& CompactIndex) const;
	// Invalid for the root (or a bad index).
	FCompactPoseBoneIndex GetParentBoneIndex(const FCompactPoseBoneIndex& BoneIndex) const;
	const TArray<FCompactPoseBoneIndex>& GetCompactPoseParentBoneArray() const { return CompactParentIndices; }
	// The bone's reference-pose local transform (identity for a bad index).
	FTransform GetRefPoseTransform(const FCompactPoseBoneIndex& BoneIndex) const;
	FName GetBoneName(const FCompactPoseBoneIndex& BoneIndex) const;

private:
	TWeakObjectPtr<const USkeletalMesh> SkeletalMesh;
	TArray<FBoneIndexType> BoneIndicesArray;
	TArray<FCompactPoseBoneIndex> CompactParentIndices;
	// Per mesh bone, its compact index (INDEX_NONE: not required).
	TArray<int32> MeshToCompact;
};
