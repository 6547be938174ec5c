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
	ComponentSpaceTransforms.SetNum(NumBones);
	ComponentSpaceFlags.SetNumZeroed(NumBones);
	for (uint8& Flag : ComponentSpaceFlags)
	{
		Flag = 0;
	}
}

void FCSPose::InitFromMeshLocalPose(const FBoneContainer& InBoneContainer, const TArray<FTransform>& MeshLocalPose)
{
	InitPose(InBoneContainer);
	const TArray<FBoneIndexType>& MeshIndices = InBoneContainer.GetBoneIndicesArray();
	for (int32 Index = 0; Index < MeshIndices.Num(); ++Index)
	{
		if (MeshLocalPose.IsValidIndex(MeshIndices[Index]))
		{
			LocalTransforms[Index] = MeshLocalPose[MeshIndices[Index]];
		}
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
	if (!ComponentSpaceFlags[Index])
	{
		// Parents precede children, so the recursion only walks up the chain.
		const FCompactPoseBoneIndex Parent = GetParentBoneIndex(BoneIndex);
		ComponentSpaceTransforms[Index] = Parent.IsValid() ? LocalTransforms[Index] * GetComponentSpaceTransform(Parent) : LocalTransforms[Index];
		ComponentSpaceFlags[Index] = 1;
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
	InvalidateChildren(BoneIndex);
}

void FCSPose::InvalidateChildren(const FCompactPoseBoneIndex& BoneIndex)
{
	// A bone below the changed one has the changed bone or an invalidated bone as its parent;
	// bones that were never computed are simply left to compute later.
	TArray<uint8> Below;
	Below.SetNumZeroed(LocalTransforms.Num());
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
	TArray<FBoneTransform> Sorted = BoneTransforms;
	Sorted.Sort([](const FBoneTransform& A, const FBoneTransform& B) { return A.BoneIndex < B.BoneIndex; });
	for (const FBoneTransform& Each : Sorted)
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
	for (int32 Index = 0; Index < MeshIndices.Num(); ++Index)
	{
		if (InOutMeshLocalPose.IsValidIndex(MeshIndices[Index]))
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
