#include "BonePose.h"

#include "BoneContainer.h"

void FCSPose::BeginPose(int32 NumBones)
{
	// SetNum keeps what a reused pose had allocated.
	ComponentSpaceTransforms.SetNum(NumBones);
	BoneStamps.SetNum(NumBones);
	WrittenBones.Reset();
	LastComponentSpaceBone = INDEX_NONE;
	if (++Stamp == 0)
	{
		// The stamps wrapped around: old ones could pass for the new, so clear them once.
		for (FBoneStamps& Each : BoneStamps)
		{
			Each = FBoneStamps();
		}
		Stamp = 1;
	}
}

void FCSPose::MarkComponentSpace(int32 Index)
{
	BoneStamps[Index].ComponentSpace = Stamp;
	LastComponentSpaceBone = FMath::Max(LastComponentSpaceBone, Index);
}

void FCSPose::MarkLocalWritten(int32 Index)
{
	if (BoneStamps[Index].LocalWritten != Stamp)
	{
		BoneStamps[Index].LocalWritten = Stamp;
		WrittenBones.Add(Index);
	}
}

int32 FCSPose::ParentOf(int32 Index) const
{
	const TArray<FCompactPoseBoneIndex>& Parents = BoneContainer->GetCompactPoseParentBoneArray();
	return Parents.IsValidIndex(Index) ? Parents[Index].GetInt() : INDEX_NONE;
}

void FCSPose::InitPose(const FBoneContainer& InBoneContainer)
{
	BoneContainer = &InBoneContainer;
	MeshLocalPose = nullptr;
	bMeshBonesInOrder = false;
	const int32 NumBones = InBoneContainer.GetCompactPoseNumBones();
	LocalTransforms.SetNum(NumBones);
	BeginPose(NumBones);
	// The reference pose is all new to whatever pose it is copied over.
	for (int32 Index = 0; Index < NumBones; ++Index)
	{
		LocalTransforms[Index] = InBoneContainer.GetRefPoseTransform(FCompactPoseBoneIndex(Index));
		MarkLocalWritten(Index);
	}
}

void FCSPose::InitFromMeshLocalPose(const FBoneContainer& InBoneContainer, const TArray<FTransform>& MeshLocalPose)
{
	BoneContainer = &InBoneContainer;
	this->MeshLocalPose = nullptr;
	bMeshBonesInOrder = false;
	const TArray<FBoneIndexType>& MeshIndices = InBoneContainer.GetBoneIndicesArray();
	const int32 NumBones = InBoneContainer.GetCompactPoseNumBones();
	LocalTransforms.SetNum(NumBones);
	BeginPose(NumBones);
	for (int32 Index = 0; Index < NumBones; ++Index)
	{
		const bool bInMeshPose = MeshIndices.IsValidIndex(Index) && MeshLocalPose.IsValidIndex(MeshIndices[Index]);
		LocalTransforms[Index] = bInMeshPose ? MeshLocalPose[MeshIndices[Index]] : InBoneContainer.GetRefPoseTransform(FCompactPoseBoneIndex(Index));
		if (!bInMeshPose)
		{
			MarkLocalWritten(Index);
		}
	}
}

void FCSPose::InitOnMeshLocalPose(const FBoneContainer& InBoneContainer, TArray<FTransform>& InOutMeshLocalPose)
{
	const TArray<FBoneIndexType>& MeshIndices = InBoneContainer.GetBoneIndicesArray();
	const int32 NumBones = InBoneContainer.GetCompactPoseNumBones();
	// The required bones are sorted and unique, so N bones ending at mesh index N - 1 are 0..N-1.
	const bool bInOrder = NumBones > 0 && NumBones == InOutMeshLocalPose.Num() && MeshIndices.Num() == NumBones && MeshIndices.Last() == NumBones - 1;
	if (!bInOrder)
	{
		InitFromMeshLocalPose(InBoneContainer, InOutMeshLocalPose);
		return;
	}
	BoneContainer = &InBoneContainer;
	MeshLocalPose = &InOutMeshLocalPose;
	bMeshBonesInOrder = true;
	BeginPose(NumBones);
}

void FCSPose::FinishOnMeshLocalPose(TArray<FTransform>& InOutMeshLocalPose)
{
	if (MeshLocalPose == &InOutMeshLocalPose)
	{
		// Written in place already.
		MeshLocalPose = nullptr;
		return;
	}
	CopyToMeshLocalPose(InOutMeshLocalPose);
}

FCompactPoseBoneIndex FCSPose::GetParentBoneIndex(const FCompactPoseBoneIndex& BoneIndex) const
{
	return BoneContainer ? BoneContainer->GetParentBoneIndex(BoneIndex) : FCompactPoseBoneIndex(INDEX_NONE);
}

const FTransform& FCSPose::GetLocalSpaceTransform(const FCompactPoseBoneIndex& BoneIndex) const
{
	return IsValidIndex(BoneIndex) ? Locals()[BoneIndex.GetInt()] : FTransform::Identity;
}

const FTransform& FCSPose::GetComponentSpaceTransform(const FCompactPoseBoneIndex& BoneIndex)
{
	if (!IsValidIndex(BoneIndex))
	{
		return FTransform::Identity;
	}
	const int32 Index = BoneIndex.GetInt();
	if (BoneStamps[Index].ComponentSpace == Stamp)
	{
		return ComponentSpaceTransforms[Index];
	}
	// Only the bone's own chain is worked out: climb to the first bone already known, then
	// compose back down. A chain deeper than the stack below finishes its top by recursion.
	const TArray<FTransform>& Local = Locals();
	constexpr int32 MaxChain = 128;
	int32 Chain[MaxChain];
	int32 Depth = 0;
	int32 Top = Index;
	while (Depth < MaxChain && BoneStamps[Top].ComponentSpace != Stamp)
	{
		Chain[Depth++] = Top;
		const int32 Parent = ParentOf(Top);
		if (Parent == INDEX_NONE)
		{
			break;
		}
		Top = Parent;
	}
	while (Depth > 0)
	{
		const int32 Bone = Chain[--Depth];
		const int32 Parent = ParentOf(Bone);
		if (Parent == INDEX_NONE)
		{
			ComponentSpaceTransforms[Bone] = Local[Bone];
		}
		else
		{
			const FTransform& ParentTransform = BoneStamps[Parent].ComponentSpace == Stamp ? ComponentSpaceTransforms[Parent] : GetComponentSpaceTransform(FCompactPoseBoneIndex(Parent));
			FTransform::Multiply(&ComponentSpaceTransforms[Bone], &Local[Bone], &ParentTransform);
		}
		MarkComponentSpace(Bone);
	}
	return ComponentSpaceTransforms[Index];
}

void FCSPose::SetLocalSpaceTransform(const FCompactPoseBoneIndex& BoneIndex, const FTransform& NewTransform)
{
	if (!IsValidIndex(BoneIndex))
	{
		return;
	}
	const int32 Index = BoneIndex.GetInt();
	Locals()[Index] = NewTransform;
	BoneStamps[Index].ComponentSpace = 0;
	MarkLocalWritten(Index);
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
	Locals()[Index] = Parent.IsValid() ? NewTransform.GetRelativeTransform(GetComponentSpaceTransform(Parent)) : NewTransform;
	ComponentSpaceTransforms[Index] = NewTransform;
	MarkComponentSpace(Index);
	MarkLocalWritten(Index);
	InvalidateChildren(BoneIndex);
}

void FCSPose::ForgetBelowForgotten(int32 FirstIndex)
{
	// A bone worked out has its parent worked out, so one still known whose parent is not has
	// just lost it. Bones never worked out have no worked-out bones below them: the scan ends
	// at the last bone worked out.
	for (int32 Index = FMath::Max(FirstIndex, 0); Index <= LastComponentSpaceBone; ++Index)
	{
		if (BoneStamps[Index].ComponentSpace != Stamp)
		{
			continue;
		}
		const int32 Parent = ParentOf(Index);
		if (Parent != INDEX_NONE && BoneStamps[Parent].ComponentSpace != Stamp)
		{
			BoneStamps[Index].ComponentSpace = 0;
		}
	}
}

void FCSPose::InvalidateChildren(const FCompactPoseBoneIndex& BoneIndex)
{
	// The changed bone itself may be known again (written in component space), so its children
	// go by their parent; everything further down goes by its forgotten parent.
	const int32 Changed = BoneIndex.GetInt();
	for (int32 Index = Changed + 1; Index <= LastComponentSpaceBone; ++Index)
	{
		if (BoneStamps[Index].ComponentSpace != Stamp)
		{
			continue;
		}
		const int32 Parent = ParentOf(Index);
		if (Parent == Changed || (Parent != INDEX_NONE && BoneStamps[Parent].ComponentSpace != Stamp))
		{
			BoneStamps[Index].ComponentSpace = 0;
		}
	}
}

void FCSPose::KeepOnlyComposedComponentSpace()
{
	// A written bone's component-space transform is what was asked for, not quite its new local
	// transform composed over its parent; the bones worked out below it came from that.
	int32 FirstWritten = LastComponentSpaceBone + 1;
	for (const int32 Index : WrittenBones)
	{
		BoneStamps[Index].ComponentSpace = 0;
		FirstWritten = FMath::Min(FirstWritten, Index);
	}
	ForgetBelowForgotten(FirstWritten + 1);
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
	if (!BoneContainer || MeshLocalPose == &InOutMeshLocalPose)
	{
		return;
	}
	const TArray<FBoneIndexType>& MeshIndices = BoneContainer->GetBoneIndicesArray();
	const TArray<FTransform>& Local = Locals();
	// Bones nobody wrote still hold what the mesh pose gave them.
	for (const int32 Index : WrittenBones)
	{
		if (Local.IsValidIndex(Index) && MeshIndices.IsValidIndex(Index) && InOutMeshLocalPose.IsValidIndex(MeshIndices[Index]))
		{
			InOutMeshLocalPose[MeshIndices[Index]] = Local[Index];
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
