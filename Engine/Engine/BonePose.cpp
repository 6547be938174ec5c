#include "BonePose.h"

#include "BoneContainer.h"

void FCSPose::InitPose(const FBoneContainer& InBoneContainer)
{
	BoneContainer = &InBoneContainer;
	const int32 NumBones = InBoneContainer.GetCompactPoseNumBones();
	LocalTransforms.SetNum(NumBones);
	for (int32 Index = 0; Index < NumBones; ++Index)
	{
		LocalTransforms[Index] = InBoneContainer.GetRefPoseTransform(FCompactPoseBoneIndex(Index));
	}
	// The reference pose is all new to whatever pose it is copied over.
	ResetFlags(NumBones, 1);
}

void FCSPose::ResetFlags(int32 NumBones, uint8 LocalsWritten)
{
	// SetNum keeps what a reused pose had allocated.
	ComponentSpaceTransforms.SetNum(NumBones);
	ComponentSpaceFlags.SetNum(NumBones);
	LocalChangedFlags.SetNum(NumBones);
	for (int32 Index = 0; Index < NumBones; ++Index)
	{
		ComponentSpaceFlags[Index] = 0;
		LocalChangedFlags[Index] = LocalsWritten;
	}
}

void FCSPose::InitFromMeshLocalPose(const FBoneContainer& InBoneContainer, const TArray<FTransform>& MeshLocalPose)
{
	BoneContainer = &InBoneContainer;
	const TArray<FBoneIndexType>& MeshIndices = InBoneContainer.GetBoneIndicesArray();
	const int32 NumBones = InBoneContainer.GetCompactPoseNumBones();
	LocalTransforms.SetNum(NumBones);
	for (int32 Index = 0; Index < NumBones; ++Index)
	{
		const bool bInMeshPose = MeshIndices.IsValidIndex(Index) && MeshLocalPose.IsValidIndex(MeshIndices[Index]);
		LocalTransforms[Index] = bInMeshPose ? MeshLocalPose[MeshIndices[Index]] : InBoneContainer.GetRefPoseTransform(FCompactPoseBoneIndex(Index));
	}
	ResetFlags(NumBones, 0);
	for (int32 Index = 0; Index < NumBones; ++Index)
	{
		LocalChangedFlags[Index] = MeshIndices.IsValidIndex(Index) && MeshLocalPose.IsValidIndex(MeshIndices[Index]) ? 0 : 1;
	}
}

FCompactPoseBoneIndex FCSPose::GetParentBoneIndex(const FCompactPoseBoneIndex& BoneIndex) const
{
	return BoneContainer ? BoneContainer->GetParentBoneIndex(BoneIndex) : FCompactPoseBoneIndex(INDEX_NONE);
}

const FTransform& FCSPose::GetLocalSpaceTransform(const FCompactPoseBoneIndex& BoneIndex) const
{
	return IsValidIndex(BoneIndex) ? LocalTransforms[BoneIndex.GetInt()] : FTransform::Identity;
}

const FTransform& FCSPose::GetComponentSpaceTransform(const FCompactPoseBoneIndex& BoneIndex)
{
	if (!IsValidIndex(BoneIndex))
	{
		return FTransform::Identity;
	}
	const int32 Index = BoneIndex.GetInt();
	if (ComponentSpaceFlags[Index])
	{
		return ComponentSpaceTransforms[Index];
	}
	// Only the bone's own chain is worked out: climb to the first bone already known, then
	// compose back down. A chain deeper than the stack below finishes its top by recursion.
	constexpr int32 MaxChain = 128;
	int32 Chain[MaxChain];
	int32 Depth = 0;
	int32 Top = Index;
	while (Depth < MaxChain && !ComponentSpaceFlags[Top])
	{
		Chain[Depth++] = Top;
		const FCompactPoseBoneIndex Parent = GetParentBoneIndex(FCompactPoseBoneIndex(Top));
		if (!Parent.IsValid())
		{
			break;
		}
		Top = Parent.GetInt();
	}
	while (Depth > 0)
	{
		const int32 Bone = Chain[--Depth];
		const FCompactPoseBoneIndex Parent = GetParentBoneIndex(FCompactPoseBoneIndex(Bone));
		ComponentSpaceTransforms[Bone] = Parent.IsValid() ? LocalTransforms[Bone] * GetComponentSpaceTransform(Parent) : LocalTransforms[Bone];
		ComponentSpaceFlags[Bone] = 1;
	}
	return ComponentSpaceTransforms[Index];
}

void FCSPose::SetLocalSpaceTransform(const FCompactPoseBoneIndex& BoneIndex, const FTransform& NewTransform)
{
	if (!IsValidIndex(BoneIndex))
	{
		return;
	}
	LocalTransforms[BoneIndex.GetInt()] = NewTransform;
	ComponentSpaceFlags[BoneIndex.GetInt()] = 0;
	LocalChangedFlags[BoneIndex.GetInt()] = 1;
	InvalidateChildren(BoneIndex);
}

void FCSPose::SetComponentSpaceTransform(const FCompactPoseBoneIndex& BoneIndex, const FTransform& NewTransform)
{
	if (!IsValidIndex(BoneIndex))
	{
		return;
	}
	const int32 Index = BoneIndex.GetInt();
	const FCompactPoseBoneIndex Parent = GetParentBoneIndex(BoneIndex);
	LocalTransforms[Index] = Parent.IsValid() ? NewTransform.GetRelativeTransform(GetComponentSpaceTransform(Parent)) : NewTransform;
	ComponentSpaceTransforms[Index] = NewTransform;
	ComponentSpaceFlags[Index] = 1;
	LocalChangedFlags[Index] = 1;
	InvalidateChildren(BoneIndex);
}

void FCSPose::InvalidateChildren(const FCompactPoseBoneIndex& BoneIndex)
{
	// A bone below the changed one has the changed bone or an invalidated bone as its parent;
	// bones that were never computed are simply left to compute later.
	TArray<uint8>& Below = BelowScratch;
	Below.SetNum(LocalTransforms.Num());
	for (uint8& Flag : Below)
	{
		Flag = 0;
	}
	Below[BoneIndex.GetInt()] = 1;
	for (int32 Index = BoneIndex.GetInt() + 1; Index < LocalTransforms.Num(); ++Index)
	{
		const FCompactPoseBoneIndex Parent = GetParentBoneIndex(FCompactPoseBoneIndex(Index));
		if (Parent.IsValid() && Below[Parent.GetInt()])
		{
			Below[Index] = 1;
			ComponentSpaceFlags[Index] = 0;
		}
	}
}

void FCSPose::SafeSetCSBoneTransforms(const TArray<FBoneTransform>& BoneTransforms)
{
	LocalBlendCSBoneTransforms(BoneTransforms, 1.0f);
}

void FCSPose::LocalBlendCSBoneTransforms(const TArray<FBoneTransform>& BoneTransforms, float Alpha)
{
	// Parents first; a single bone (the usual case) needs no sorted copy.
	TArray<FBoneTransform> Sorted;
	const TArray<FBoneTransform>* InOrder = &BoneTransforms;
	if (BoneTransforms.Num() > 1)
	{
		Sorted = BoneTransforms;
		Sorted.Sort([](const FBoneTransform& A, const FBoneTransform& B) { return A.BoneIndex < B.BoneIndex; });
		InOrder = &Sorted;
	}
	for (const FBoneTransform& Each : *InOrder)
	{
		if (!IsValidIndex(Each.BoneIndex))
		{
			continue;
		}
		if (Alpha >= 1.0f)
		{
			SetComponentSpaceTransform(Each.BoneIndex, Each.Transform);
			continue;
		}
		FTransform Blended;
		Blended.Blend(GetComponentSpaceTransform(Each.BoneIndex), Each.Transform, FMath::Max(0.0f, Alpha));
		SetComponentSpaceTransform(Each.BoneIndex, Blended);
	}
}

void FCSPose::CopyToMeshLocalPose(TArray<FTransform>& InOutMeshLocalPose) const
{
	if (!BoneContainer)
	{
		return;
	}
	const TArray<FBoneIndexType>& MeshIndices = BoneContainer->GetBoneIndicesArray();
	// Bones nobody wrote still hold what the mesh pose gave them.
	for (int32 Index = 0; Index < MeshIndices.Num(); ++Index)
	{
		const bool bWritten = !LocalChangedFlags.IsValidIndex(Index) || LocalChangedFlags[Index];
		if (bWritten && LocalTransforms.IsValidIndex(Index) && InOutMeshLocalPose.IsValidIndex(MeshIndices[Index]))
		{
			InOutMeshLocalPose[MeshIndices[Index]] = LocalTransforms[Index];
		}
	}
}

void FCSPose::ConvertBoneSpaceTransformToCS(const FTransform& ComponentTransform, FTransform& InOutTransform, const FCompactPoseBoneIndex& BoneIndex, EBoneControlSpace Space)
{
	switch (Space)
	{
	case BCS_WorldSpace:
		InOutTransform = InOutTransform.GetRelativeTransform(ComponentTransform);
		break;
	case BCS_ParentBoneSpace:
	{
		const FCompactPoseBoneIndex Parent = GetParentBoneIndex(BoneIndex);
		if (Parent.IsValid())
		{
			InOutTransform = InOutTransform * GetComponentSpaceTransform(Parent);
		}
		break;
	}
	case BCS_BoneSpace:
		InOutTransform = InOutTransform * GetComponentSpaceTransform(BoneIndex);
		break;
	default:
		break;
	}
}

void FCSPose::ConvertCSTransformToBoneSpace(const FTransform& ComponentTransform, FTransform& InOutTransform, const FCompactPoseBoneIndex& BoneIndex, EBoneControlSpace Space)
{
	switch (Space)
	{
	case BCS_WorldSpace:
		InOutTransform = InOutTransform * ComponentTransform;
		break;
	case BCS_ParentBoneSpace:
	{
		const FCompactPoseBoneIndex Parent = GetParentBoneIndex(BoneIndex);
		if (Parent.IsValid())
		{
			InOutTransform = InOutTransform.GetRelativeTransform(GetComponentSpaceTransform(Parent));
		}
		break;
	}
	case BCS_BoneSpace:
		InOutTransform = InOutTransform.GetRelativeTransform(GetComponentSpaceTransform(BoneIndex));
		break;
	default:
		break;
	}
}
