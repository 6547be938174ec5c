#pragma once

// FAnimNode_MyLookAt: turns one bone so that a bone-local axis points at a world location. It
// blends into and out of looking, can keep the turn inside a plane and under an angle limit,
// can hold the bone where it is, and re-blends when the target changes. The graph sets the
// first four switches and LookAtLocation every frame; the rest are settings of the node.

#include "CoreMinimal.h"
#include "Animation/AnimNode_SkeletalControlBase.h"
#include "BoneReference.h"
#include "Dialogue/Animation/BoneInterpolationType.h"

#include "AnimNode_MyLookAt.generated.h"

USTRUCT(BlueprintInternalUseOnly)
struct FAnimNode_MyLookAt : public FAnimNode_SkeletalControlBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input", meta = (PinShownByDefault))
	bool bInitialBlendInOutSwitch = false;

	// Toggles whenever the target changes.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input", meta = (PinShownByDefault))
	bool bTargetChangedInterpolationFlipFlop = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input", meta = (PinShownByDefault))
	bool bHasTargetActor = false;

	// Holds the bone's rotation and scale; it still follows the animated translation.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input", meta = (PinShownByDefault))
	bool bFreezeLookAtBone = false;

	UPROPERTY(EditAnywhere, Category = "Settings")
	FBoneReference BoneToModify;

	// The bone-local axis made to point at the target.
	UPROPERTY(EditAnywhere, Category = "Settings")
	FVector ForwardVector = FVector(1.0, 0.0, 0.0);

	UPROPERTY(EditAnywhere, Category = "Settings")
	bool bProjectToVerticalPlane = false;

	UPROPERTY(EditAnywhere, Category = "Settings")
	FVector UpPlaneNormal = FVector(0.0, 0.0, 1.0);

	UPROPERTY(EditAnywhere, Category = "Settings")
	bool bProjectToHorizontalPlane = false;

	UPROPERTY(EditAnywhere, Category = "Settings")
	FVector RightPlaneNormal = FVector(0.0, 1.0, 0.0);

	// World space.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input", meta = (PinShownByDefault))
	FVector LookAtLocation = FVector(100.0, 0.0, 0.0);

	UPROPERTY(EditAnywhere, Category = "Limits")
	bool bUseAngleClamp = false;

	// Degrees.
	UPROPERTY(EditAnywhere, Category = "Limits")
	float MaxHorizontalAngle = 0.0f;

	UPROPERTY(EditAnywhere, Category = "Limits")
	float MaxVerticalAngle = 0.0f;

	UPROPERTY(EditAnywhere, Category = "Limits")
	float MaxAngleDuringFreeRotation = 0.0f;

	UPROPERTY(EditAnywhere, Category = "Limits")
	bool bIncludeParentBoneInAngleClamp = false;

	UPROPERTY(EditAnywhere, Category = "Limits")
	FBoneReference ParentBone;

	UPROPERTY(EditAnywhere, Category = "Limits")
	FVector ParentBoneForwardVector = FVector(1.0, 0.0, 0.0);

	UPROPERTY(EditAnywhere, Category = "Interpolation")
	bool bEnableInterpolation = true;

	UPROPERTY(EditAnywhere, Category = "Interpolation")
	EBoneInterpolationType InterpolationType = EBoneInterpolationType::Linear;

	// Seconds; 0 or less blends at once.
	UPROPERTY(EditAnywhere, Category = "Interpolation")
	float InterpolationTime = 0.5f;

	UPROPERTY(EditAnywhere, Category = "Interpolation")
	bool bFollowInterpolation = false;

	// Degrees per second of the return to the animated rotation.
	UPROPERTY(EditAnywhere, Category = "Interpolation")
	float ConstantInterpSpeed = 2.0f;

	// Seconds; 0 or less blends at once.
	UPROPERTY(EditAnywhere, Category = "Interpolation")
	float FollowInterpolationTime = 1.0f;

	UPROPERTY(EditAnywhere, Category = "Interpolation")
	EBoneInterpolationType FollowInterpolationType = EBoneInterpolationType::Linear;

	// The quaternion blend from A toward B by T, the short way round.
	static FQuat BlendRotation(const FQuat& A, const FQuat& B, double T);

protected:
	void InitializeBoneReferences(const FBoneContainer& RequiredBones) override;
	bool IsValidToEvaluate(const USkeleton* Skeleton, const FBoneContainer& RequiredBones) override;
	void UpdateInternal(const FAnimationUpdateContext& Context) override;
	void EvaluateSkeletalControl_AnyThread(FComponentSpacePoseContext& Output, TArray<FBoneTransform>& OutBoneTransforms) override;

private:
	// One turn toward the target: from rotation Q at location T whose axis points along D, kept
	// in the plane of the bone-local normal N (zero: none) and under Limit degrees; then blended.
	FQuat LookStep(const FVector& Target, const FQuat& Q, const FVector& T, const FVector& D, bool bHasTarget, const FVector& N, float Limit);
	// The last output rotation moved toward Animated at ConstantInterpSpeed.
	FQuat ReturnAtConstantSpeed(const FQuat& Animated) const;

	FQuat BlendStartRotation = FQuat::Identity;
	FQuat FollowStartRotation = FQuat::Identity;
	float InitialBlendElapsed = 0.0f;
	float FollowBlendElapsed = 0.0f;
	float LastDeltaTime = 0.0f;
	bool bTargetMode = false;
	bool bInitialBlendFinished = false;
	bool bFollowBlendRunning = false;
	FVector BoneDirection = FVector::ZeroVector;
	FVector ParentBoneDirection = FVector::ZeroVector;
	FTransform LastOutputTransform = FTransform::Identity;
	bool bLastFlipFlop = false;
	bool bInitialised = false;
	bool bFrozen = false;
};
