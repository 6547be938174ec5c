/*
 * Answers a node's questions about its mesh by going from the anim instance to its owning
 * component, with neutral results when either is null, and gates nodes by level of detail.
 */
#include "Animation/AnimNodeBase.h"

#include "Animation/AnimInstance.h"
#include "Components/SkeletalMeshComponent.h"

USkeletalMeshComponent* FAnimationBaseContext::GetSkelMeshComponent() const
{
	return AnimInstance ? AnimInstance->GetOwningComponent() : nullptr;
}

FTransform FAnimationBaseContext::GetComponentTransform() const
{
	const USkeletalMeshComponent* Component = GetSkelMeshComponent();
	return Component ? Component->GetComponentTransform() : FTransform::Identity;
}

int32 FAnimationBaseContext::GetLODLevel() const
{
	const USkeletalMeshComponent* Component = GetSkelMeshComponent();
	return Component ? Component->GetPredictedLODLevel() : 0;
}

FComponentSpacePoseContext::FComponentSpacePoseContext(UAnimInstance* InAnimInstance, const FBoneContainer& InRequiredBones)
	: FAnimationBaseContext(InAnimInstance, InRequiredBones)
{
	Pose.InitPose(InRequiredBones);
}

bool FAnimNode_Base::IsLODEnabled(int32 LODLevel) const
{
	const int32 Threshold = GetLODThreshold();
	// Larger numbers are coarser levels: threshold 2 runs at 0 to 2, not 3.
	return Threshold == INDEX_NONE || LODLevel <= Threshold;
}
