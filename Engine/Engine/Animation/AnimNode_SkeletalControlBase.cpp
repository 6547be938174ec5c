/*
 * Runs a bone-changing node in two phases that share ActualAlpha: the update settles the weight
 * and advances the derived node, and evaluation reads that weight to blend the node's bones into
 * the pose. An evaluation therefore reflects the latest update.
 */
#include "Animation/AnimNode_SkeletalControlBase.h"

#include "BoneContainer.h"

void FAnimNode_SkeletalControlBase::Initialize_AnyThread(const FAnimationInitializeContext& Context)
{
	FAnimNode_Base::Initialize_AnyThread(Context);
	InitializeBoneReferences(Context.GetRequiredBones());
}

void FAnimNode_SkeletalControlBase::CacheBones_AnyThread(const FAnimationCacheBonesContext& Context)
{
	FAnimNode_Base::CacheBones_AnyThread(Context);
	InitializeBoneReferences(Context.GetRequiredBones());
}

void FAnimNode_SkeletalControlBase::Update_AnyThread(const FAnimationUpdateContext& Context)
{
	// Cleared before the level-of-detail exit, so a skipped node does not keep blending with its
	// previous weight.
	ActualAlpha = 0.0f;
	// The mesh's level of detail is asked only by a node that has a threshold.
	if (GetLODThreshold() != INDEX_NONE && !IsLODEnabled(Context.GetLODLevel()))
	{
		return;
	}
	ActualAlpha = FMath::Clamp(Alpha, 0.0f, 1.0f);
	const FBoneContainer& RequiredBones = Context.GetRequiredBones();
	if (ActualAlpha > ZeroAlphaThreshold && IsValidToEvaluate(RequiredBones.GetSkeletonAsset(), RequiredBones))
	{
		UpdateInternal(Context);
	}
}

void FAnimNode_SkeletalControlBase::EvaluateComponentSpace_AnyThread(FComponentSpacePoseContext& Output)
{
	const FBoneContainer& RequiredBones = Output.GetRequiredBones();
	// The update stores ActualAlpha even when the bones are invalid, so validity is tested again
	// here.
	if (ActualAlpha <= ZeroAlphaThreshold || !IsValidToEvaluate(RequiredBones.GetSkeletonAsset(), RequiredBones))
	{
		return;
	}
	BoneTransforms.Reset();
	EvaluateSkeletalControl_AnyThread(Output, BoneTransforms);
	if (BoneTransforms.Num() > 0)
	{
		Output.Pose.LocalBlendCSBoneTransforms(BoneTransforms, ActualAlpha);
	}
}
