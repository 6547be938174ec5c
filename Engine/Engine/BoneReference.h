#pragma once

// FBoneReference: a bone named by a node's settings, resolved against the required bones of the
// pose it works on. Initialize caches the mesh index and the compact index; IsValidToEvaluate
// asks whether the pose being evaluated has the bone.

#include "CoreMinimal.h"
#include "BoneIndices.h"

#include "BoneReference.generated.h"

class FBoneContainer;
class USkeleton;

USTRUCT(BlueprintType)
struct FBoneReference
{
	GENERATED_BODY()

	FBoneReference() = default;
	FBoneReference(const FName& InBoneName) : BoneName(InBoneName) {}

	// Resolves the name against the required bones; false (indices cleared) when the mesh lacks
	// the bone or the pose does not evaluate it.
	bool Initialize(const FBoneContainer& RequiredBones);
	// Resolves against a skeleton only (the mesh index is the skeleton's bone index).
	bool Initialize(const USkeleton* Skeleton);

	// A name is set and it resolved to a bone.
	bool HasValidSetup() const { return BoneIndex != INDEX_NONE; }
	// Resolved, and the required bones still hold the bone.
	bool IsValidToEvaluate(const FBoneContainer& RequiredBones) const;
	bool IsValidToEvaluate() const { return HasValidSetup() && CachedCompactPoseIndex.IsValid(); }

	FMeshPoseBoneIndex GetMeshPoseIndex(const FBoneContainer& RequiredBones) const;
	FCompactPoseBoneIndex GetCompactPoseIndex(const FBoneContainer& RequiredBones) const;
	FCompactPoseBoneIndex GetCachedCompactPoseIndex() const { return CachedCompactPoseIndex; }

	bool operator==(const FBoneReference& Other) const { return BoneName == Other.BoneName; }
	bool operator==(const FName& OtherName) const { return BoneName == OtherName; }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BoneReference")
	FName BoneName;

	// The mesh (or skeleton) bone index after Initialize; INDEX_NONE when it did not resolve.
	int32 BoneIndex = INDEX_NONE;

private:
	FCompactPoseBoneIndex CachedCompactPoseIndex;
};
