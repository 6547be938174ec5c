#pragma once

// FAnimNode_SkeletalControlBase: a node that changes bones of the component-space pose. A
// derived node resolves its bones (InitializeBoneReferences), says whether it can run on the
// bones at hand (IsValidToEvaluate), advances its own state (UpdateInternal) and writes the new
// component-space transforms of its bones (EvaluateSkeletalControl_AnyThread). The base runs it
// only when its alpha is relevant and the level of detail allows, and blends what it writes
// into the pose by that alpha; bones below the written ones follow.

#include "CoreMinimal.h"
#include "Animation/AnimNodeBase.h"

#include "AnimNode_SkeletalControlBase.generated.h"

class USkeleton;

USTRUCT(BlueprintInternalUseOnly)
struct FAnimNode_SkeletalControlBase : public FAnimNode_Base
{
	GENERATED_BODY()

	// Weights at or below this leave the pose as it is.
	static constexpr float ZeroAlphaThreshold = 0.00001f;

	FAnimNode_SkeletalControlBase() = default;

	void Initialize_AnyThread(const FAnimationInitializeContext& Context) override;
	void CacheBones_AnyThread(const FAnimationCacheBonesContext& Context) override;
	void Update_AnyThread(const FAnimationUpdateContext& Context) override;
	void EvaluateComponentSpace_AnyThread(FComponentSpacePoseContext& Output) override;
	int32 GetLODThreshold() const override { return LODThreshold; }

	// The weight of the node's result, clamped to [0, 1] at each update.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Alpha", meta = (PinShownByDefault))
	float Alpha = 1.0f;

	// See FAnimNode_Base::GetLODThreshold.
	UPROPERTY(EditAnywhere, Category = "Performance")
	int32 LODThreshold = INDEX_NONE;

	// The alpha of the last update (0 when the node did not run).
	UPROPERTY(Transient)
	float ActualAlpha = 0.0f;

protected:
	virtual void UpdateInternal(const FAnimationUpdateContext& /*Context*/) {}
	// Appends the new component-space transforms of the bones the node changes, in any order.
	virtual void EvaluateSkeletalControl_AnyThread(FComponentSpacePoseContext& /*Output*/, TArray<FBoneTransform>& /*OutBoneTransforms*/) {}
	virtual bool IsValidToEvaluate(const USkeleton* /*Skeleton*/, const FBoneContainer& /*RequiredBones*/) { return false; }
	virtual void InitializeBoneReferences(const FBoneContainer& /*RequiredBones*/) {}

private:
	TArray<FBoneTransform> BoneTransforms;
};
