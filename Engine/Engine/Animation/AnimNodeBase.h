#pragma once

// FAnimNode_Base and the contexts an anim instance runs its nodes with. Initialize once, cache
// bones whenever the required bones change, update once per anim update (with its delta time),
// evaluate whenever the mesh poses its bones. The component-space pose context carries the pose
// being built and the mesh it belongs to (its component-to-world for world-space inputs).

#include "CoreMinimal.h"
#include "BonePose.h"

#include "AnimNodeBase.generated.h"

class FBoneContainer;
class UAnimInstance;
class USkeletalMeshComponent;

struct FAnimationBaseContext
{
	FAnimationBaseContext(UAnimInstance* InAnimInstance, const FBoneContainer& InRequiredBones)
		: AnimInstance(InAnimInstance), RequiredBones(&InRequiredBones) {}

	UAnimInstance* GetAnimInstanceObject() const { return AnimInstance; }
	USkeletalMeshComponent* GetSkelMeshComponent() const;
	const FBoneContainer& GetRequiredBones() const { return *RequiredBones; }
	// The mesh's component-to-world (identity without a mesh).
	FTransform GetComponentTransform() const;
	// The level of detail the mesh shows (0 without a mesh).
	int32 GetLODLevel() const;

protected:
	UAnimInstance* AnimInstance = nullptr;
	const FBoneContainer* RequiredBones = nullptr;
};

struct FAnimationInitializeContext : public FAnimationBaseContext
{
	using FAnimationBaseContext::FAnimationBaseContext;
};

struct FAnimationCacheBonesContext : public FAnimationBaseContext
{
	using FAnimationBaseContext::FAnimationBaseContext;
};

struct FAnimationUpdateContext : public FAnimationBaseContext
{
	FAnimationUpdateContext(UAnimInstance* InAnimInstance, const FBoneContainer& InRequiredBones, float InDeltaTime)
		: FAnimationBaseContext(InAnimInstance, InRequiredBones), DeltaTime(InDeltaTime) {}

	float GetDeltaTime() const { return DeltaTime; }

private:
	float DeltaTime = 0.0f;
};

struct FComponentSpacePoseContext : public FAnimationBaseContext
{
	// The reference pose of the required bones.
	FComponentSpacePoseContext(UAnimInstance* InAnimInstance, const FBoneContainer& InRequiredBones);
	// Takes over a pose the caller sets up itself (its storage reused from frame to frame).
	FComponentSpacePoseContext(UAnimInstance* InAnimInstance, const FBoneContainer& InRequiredBones, FCSPose&& InPose)
		: FAnimationBaseContext(InAnimInstance, InRequiredBones), Pose(MoveTemp(InPose))
	{
	}

	void ResetToRefPose() { Pose.InitPose(GetRequiredBones()); }

	FCSPose Pose;
};

USTRUCT()
struct FAnimNode_Base
{
	GENERATED_BODY()

	FAnimNode_Base() = default;
	virtual ~FAnimNode_Base() = default;

	virtual void Initialize_AnyThread(const FAnimationInitializeContext& /*Context*/) {}
	virtual void CacheBones_AnyThread(const FAnimationCacheBonesContext& /*Context*/) {}
	virtual void Update_AnyThread(const FAnimationUpdateContext& /*Context*/) {}
	virtual void EvaluateComponentSpace_AnyThread(FComponentSpacePoseContext& /*Output*/) {}

	// The most detailed level of detail the node still runs at; INDEX_NONE: every level.
	virtual int32 GetLODThreshold() const { return INDEX_NONE; }
	bool IsLODEnabled(int32 LODLevel) const;
};
