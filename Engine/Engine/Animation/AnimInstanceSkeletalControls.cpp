// UAnimInstance: the skeletal-control nodes it runs after its montages.

#include "Animation/AnimInstance.h"

#include "Animation/AnimNodeBase.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "ReferenceSkeleton.h"

void UAnimInstance::AddSkeletalControl(FAnimNode_Base* Node)
{
	if (!Node || SkeletalControls.Contains(Node))
	{
		return;
	}
	RefreshRequiredBones();
	SkeletalControls.Add(Node);
	Node->Initialize_AnyThread(FAnimationInitializeContext(this, RequiredBones));
}

void UAnimInstance::RemoveSkeletalControl(FAnimNode_Base* Node)
{
	if (SkeletalControlPasses > 0)
	{
		// The list is walked by index: the place is cleared now and closed up after the pass.
		const int32 Index = Node ? SkeletalControls.Find(Node) : INDEX_NONE;
		if (Index != INDEX_NONE)
		{
			SkeletalControls[Index] = nullptr;
			bSkeletalControlRemovedInPass = true;
		}
		return;
	}
	SkeletalControls.Remove(Node);
}

template<typename FRun>
void UAnimInstance::RunSkeletalControls(FRun&& Run)
{
	const int32 Count = SkeletalControls.Num();
	++SkeletalControlPasses;
	for (int32 Index = 0; Index < Count && Index < SkeletalControls.Num(); ++Index)
	{
		if (FAnimNode_Base* Node = SkeletalControls[Index])
		{
			Run(*Node);
		}
	}
	if (--SkeletalControlPasses == 0 && bSkeletalControlRemovedInPass)
	{
		bSkeletalControlRemovedInPass = false;
		SkeletalControls.Remove(nullptr);
	}
}

void UAnimInstance::RefreshRequiredBones()
{
	const USkeletalMeshComponent* Component = GetOwningComponent();
	const USkeletalMesh* Mesh = Component ? Component->GetSkeletalMeshAsset() : nullptr;
	const int32 MeshBoneCount = Mesh ? Mesh->GetRefSkeleton().GetNum() : INDEX_NONE;
	// A mesh rebuilt in place (a merge) keeps its pointer, so its bone count is checked too.
	if (Mesh == RequiredBones.GetSkeletalMeshAsset() && MeshBoneCount == RequiredBonesMeshBoneCount)
	{
		return;
	}
	RequiredBones.InitializeToAllBones(Mesh);
	RequiredBonesMeshBoneCount = MeshBoneCount;
	const FAnimationCacheBonesContext Context(this, RequiredBones);
	for (FAnimNode_Base* Node : SkeletalControls)
	{
		if (Node)
		{
			Node->CacheBones_AnyThread(Context);
		}
	}
}

void UAnimInstance::UpdateSkeletalControls(float DeltaSeconds)
{
	if (SkeletalControls.Num() == 0)
	{
		return;
	}
	RefreshRequiredBones();
	const FAnimationUpdateContext Context(this, RequiredBones, DeltaSeconds);
	RunSkeletalControls([&Context](FAnimNode_Base& Node) { Node.Update_AnyThread(Context); });
}

void UAnimInstance::EvaluateSkeletalControls(TArray<FTransform>& InOutLocalPose)
{
	bSkeletalControlPoseFresh = false;
	if (SkeletalControls.Num() == 0)
	{
		return;
	}
	RefreshRequiredBones();
	if (!RequiredBones.IsValid())
	{
		return;
	}
	FComponentSpacePoseContext Output(this, RequiredBones, MoveTemp(SkeletalControlPose));
	// Component-space transforms are worked out only along the chains of the bones the nodes
	// read; the mesh then takes those still true instead of composing them again.
	Output.Pose.InitOnMeshLocalPose(RequiredBones, InOutLocalPose);
	RunSkeletalControls([&Output](FAnimNode_Base& Node) { Node.EvaluateComponentSpace_AnyThread(Output); });
	Output.Pose.FinishOnMeshLocalPose(InOutLocalPose);
	Output.Pose.KeepOnlyComposedComponentSpace();
	SkeletalControlPose = MoveTemp(Output.Pose);
	bSkeletalControlPoseFresh = true;
}
