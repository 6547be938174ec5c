#pragma once

// FReferenceSkeleton: the bone hierarchy of a skeleton or mesh: names, parents and the
// reference pose (local transforms). Parents always come before their children. Virtual bones
// follow the raw bones: each hangs under a source bone and sits where a target bone is in the
// reference pose.

#include "CoreMinimal.h"

struct FMeshBoneInfo
{
	FName Name;
	// INDEX_NONE for the root.
	int32 ParentIndex = INDEX_NONE;

	FMeshBoneInfo() = default;
	FMeshBoneInfo(FName InName, int32 InParentIndex) : Name(InName), ParentIndex(InParentIndex) {}
};

struct FVirtualBoneRefData
{
	int32 VBRefSkelIndex = INDEX_NONE;
	int32 SourceRefSkelIndex = INDEX_NONE;
	int32 TargetRefSkelIndex = INDEX_NONE;
};

class FReferenceSkeleton
{
public:
	// ---- Building ----

	// Adds a raw bone under ParentIndex (INDEX_NONE: the root, only for the first bone). False,
	// with nothing added, for a duplicate or empty name, a bad parent or a second root. Virtual
	// bones are rebuilt after it.
	bool AddRawBone(FName BoneName, int32 ParentIndex, const FTransform& LocalTransform);
	// Adds a virtual bone under SourceBone at TargetBone's reference-pose place. False for an
	// unknown source or target, or a name already taken.
	bool AddVirtualBone(FName VirtualBoneName, FName SourceBoneName, FName TargetBoneName);
	void Empty();

	// ---- Final bones (raw bones, then virtual bones) ----

	int32 GetNum() const { return FinalBoneInfo.Num(); }
	bool IsValidIndex(int32 BoneIndex) const { return FinalBoneInfo.IsValidIndex(BoneIndex); }
	int32 FindBoneIndex(FName BoneName) const;
	FName GetBoneName(int32 BoneIndex) const;
	int32 GetParentIndex(int32 BoneIndex) const;
	const TArray<FMeshBoneInfo>& GetRefBoneInfo() const { return FinalBoneInfo; }
	const TArray<FTransform>& GetRefBonePose() const { return FinalRefBonePose; }
	// Every bone whose parent is BoneIndex, in bone order.
	int32 GetDirectChildBones(int32 BoneIndex, TArray<int32>& OutChildren) const;
	// ChildBoneIndex lies somewhere below ParentBoneIndex (not itself).
	bool BoneIsChildOf(int32 ChildBoneIndex, int32 ParentBoneIndex) const;
	// The bone's reference-pose transform in component space.
	FTransform GetComponentSpaceRefPose(int32 BoneIndex) const;

	// ---- Raw bones (without virtual bones) ----

	int32 GetRawBoneNum() const { return RawBoneInfo.Num(); }
	int32 FindRawBoneIndex(FName BoneName) const;
	const TArray<FMeshBoneInfo>& GetRawRefBoneInfo() const { return RawBoneInfo; }
	const TArray<FTransform>& GetRawRefBonePose() const { return RawRefBonePose; }

	const TArray<FVirtualBoneRefData>& GetVirtualBoneRefData() const { return VirtualBoneRefData; }

private:
	struct FVirtualBoneDesc
	{
		FName Name;
		FName Source;
		FName Target;
	};

	void RebuildFinalBones();

	TArray<FMeshBoneInfo> RawBoneInfo;
	TArray<FTransform> RawRefBonePose;
	TArray<FVirtualBoneDesc> VirtualBones;
	TArray<FMeshBoneInfo> FinalBoneInfo;
	TArray<FTransform> FinalRefBonePose;
	TArray<FVirtualBoneRefData> VirtualBoneRefData;
	TMap<FName, int32> FinalNameToIndex;
};
