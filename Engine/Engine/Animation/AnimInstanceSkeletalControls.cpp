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
	SkeletalControls.Remove(Node);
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
		Node->CacheBones_AnyThread(Context);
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
	const TArray<FAnimNode_Base*> Nodes = SkeletalControls;
	for (FAnimNode_Base* Node : Nodes)
	{
		Node->Update_AnyThread(Context);
	}
}

void UAnimInstance::EvaluateSkeletalControls(TArray<FTransform>& InOutLocalPose)
{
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
	Output.Pose.InitFromMeshLocalPose(RequiredBones, InOutLocalPose);
	const TArray<FAnimNode_Base*> Nodes = SkeletalControls;
	for (FAnimNode_Base* Node : Nodes)
	{
		Node->EvaluateComponentSpace_AnyThread(Output);
	}
	Output.Pose.CopyToMeshLocalPose(InOutLocalPose);
	SkeletalControlPose = MoveTemp(Output.Pose);
}
