/*
 * Raw bones and virtual bone descriptions are the source data; the final arrays and the name map
 * are derived from them. Each successful add, and Empty, changes the source and then rebuilds the
 * derived side in full. Adding a raw bone therefore shifts the final index of the virtual bones,
 * so a stored one goes stale.
 */
#include "ReferenceSkeleton.h"

bool FReferenceSkeleton::AddRawBone(FName BoneName, int32 ParentIndex, const FTransform& LocalTransform)
{
	// Only raw names are checked here, so a raw bone may take a name that a virtual bone already
	// uses.
	if (BoneName.IsNone() || FindRawBoneIndex(BoneName) != INDEX_NONE)
	{
		return false;
	}
	const bool bIsRoot = ParentIndex == INDEX_NONE;
	// The parent must already be in the array, so its index is below the child's and walks up the
	// parents end at the root.
	if ((bIsRoot && RawBoneInfo.Num() > 0) || (!bIsRoot && !RawBoneInfo.IsValidIndex(ParentIndex)))
	{
		return false;
	}
	RawBoneInfo.Add(FMeshBoneInfo(BoneName, ParentIndex));
	RawRefBonePose.Add(LocalTransform);
	RebuildFinalBones();
	return true;
}

bool FReferenceSkeleton::AddVirtualBone(FName VirtualBoneName, FName SourceBoneName, FName TargetBoneName)
{
	if (VirtualBoneName.IsNone() || FindBoneIndex(VirtualBoneName) != INDEX_NONE
		|| FindBoneIndex(SourceBoneName) == INDEX_NONE || FindBoneIndex(TargetBoneName) == INDEX_NONE)
	{
		return false;
	}
	VirtualBones.Add({VirtualBoneName, SourceBoneName, TargetBoneName});
	RebuildFinalBones();
	return true;
}

void FReferenceSkeleton::Empty()
{
	RawBoneInfo.Reset();
	RawRefBonePose.Reset();
	VirtualBones.Reset();
	RebuildFinalBones();
}

void FReferenceSkeleton::RebuildFinalBones()
{
	// Virtual bones may hang under other virtual bones, so each one is placed from the final
	// bones built so far.
	FinalBoneInfo = RawBoneInfo;
	FinalRefBonePose = RawRefBonePose;
	VirtualBoneRefData.Reset();
	FinalNameToIndex.Reset();
	for (int32 Index = 0; Index < FinalBoneInfo.Num(); ++Index)
	{
		FinalNameToIndex.Add(FinalBoneInfo[Index].Name, Index);
	}
	for (const FVirtualBoneDesc& Desc : VirtualBones)
	{
		const int32* Source = FinalNameToIndex.Find(Desc.Source);
		const int32* Target = FinalNameToIndex.Find(Desc.Target);
		// A raw bone that took this name wins: the description stays stored but yields no final
		// bone.
		if (!Source || !Target || FinalNameToIndex.Contains(Desc.Name))
		{
			continue;
		}
		const int32 SourceIndex = *Source;
		const int32 TargetIndex = *Target;
		const FTransform SourceCS = GetComponentSpaceRefPose(SourceIndex);
		const FTransform TargetCS = GetComponentSpaceRefPose(TargetIndex);
		FVirtualBoneRefData Data;
		// Read before the Add below, the count is the index the new bone will get.
		Data.VBRefSkelIndex = FinalBoneInfo.Num();
		Data.SourceRefSkelIndex = SourceIndex;
		Data.TargetRefSkelIndex = TargetIndex;
		FinalBoneInfo.Add(FMeshBoneInfo(Desc.Name, SourceIndex));
		// Target's place relative to the source, so composing it with the source's pose gives the
		// target's again. With translations only, a source at X 10 and a target at X 25 store 15.
		FinalRefBonePose.Add(TargetCS.GetRelativeTransform(SourceCS));
		FinalNameToIndex.Add(Desc.Name, Data.VBRefSkelIndex);
		VirtualBoneRefData.Add(Data);
	}
}

int32 FReferenceSkeleton::FindBoneIndex(FName BoneName) const
{
	const int32* Found = FinalNameToIndex.Find(BoneName);
	return Found ? *Found : INDEX_NONE;
}

int32 FReferenceSkeleton::FindRawBoneIndex(FName BoneName) const
{
	for (int32 Index = 0; Index < RawBoneInfo.Num(); ++Index)
	{
		if (RawBoneInfo[Index].Name == BoneName)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

FName FReferenceSkeleton::GetBoneName(int32 BoneIndex) const
{
	return FinalBoneInfo.IsValidIndex(BoneIndex) ? FinalBoneInfo[BoneIndex].Name : NAME_None;
}

int32 FReferenceSkeleton::GetParentIndex(int32 BoneIndex) const
{
	return FinalBoneInfo.IsValidIndex(BoneIndex) ? FinalBoneInfo[BoneIndex].ParentIndex : INDEX_NONE;
}

int32 FReferenceSkeleton::GetDirectChildBones(int32 BoneIndex, TArray<int32>& OutChildren) const
{
	OutChildren.Reset();
	for (int32 Index = 0; Index < FinalBoneInfo.Num(); ++Index)
	{
		// The root's parent is INDEX_NONE too, so without the second test that index would list
		// the root as a child.
		if (FinalBoneInfo[Index].ParentIndex == BoneIndex && BoneIndex != INDEX_NONE)
		{
			OutChildren.Add(Index);
		}
	}
	return OutChildren.Num();
}

bool FReferenceSkeleton::BoneIsChildOf(int32 ChildBoneIndex, int32 ParentBoneIndex) const
{
	if (!IsValidIndex(ChildBoneIndex) || !IsValidIndex(ParentBoneIndex))
	{
		return false;
	}
	for (int32 Index = GetParentIndex(ChildBoneIndex); Index != INDEX_NONE; Index = GetParentIndex(Index))
	{
		if (Index == ParentBoneIndex)
		{
			return true;
		}
	}
	return false;
}

FTransform FReferenceSkeleton::GetComponentSpaceRefPose(int32 BoneIndex) const
{
	FTransform Result = FTransform::Identity;
	// Composes the bone's local transform first, then each ancestor's: an offset of 5 under a root
	// at 10 gives 15. The root's parent index ends the loop, and an invalid BoneIndex returns
	// identity.
	for (int32 Index = BoneIndex; FinalRefBonePose.IsValidIndex(Index); Index = GetParentIndex(Index))
	{
		Result = Result * FinalRefBonePose[Index];
	}
	return Result;
}
