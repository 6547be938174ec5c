#pragma once

// Skeletal-control nodes of the kinds a game writes, an anim instance that carries them as
// members, and meshes and actors built in code, for the skeletal control suite.

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimNode_SkeletalControlBase.h"
#include "BoneReference.h"

#include <initializer_list>

#include "SkeletalControlTestTypes.generated.h"

class AActor;
class FTestWorld;
class USkeletalMesh;

struct FSkeletalControlTestBone
{
	const TCHAR* Name;
	// Null for the root.
	const TCHAR* Parent;
	FVector Location;
	FRotator Rotation = FRotator::ZeroRotator;
};

// A mesh (with a skeleton of its own) whose bones sit at those parent-space locations and rotations.
USkeletalMesh* MakeSkeletalControlTestMesh(UObject* Outer, std::initializer_list<FSkeletalControlTestBone> Bones, int32 NumLODs = 1);
// An actor at Location whose registered root component is a plain scene component.
AActor* SpawnSkeletalControlTestActor(FTestWorld& World, const FVector& Location);

// Turns BoneToModify so that its X axis points at a world-space location.
struct FSkeletalControlTestAimNode : public FAnimNode_SkeletalControlBase
{
	FBoneReference BoneToModify;
	FVector TargetLocation = FVector::ZeroVector;
	int32 Updates = 0;
	float UpdatedTime = 0.0f;
	int32 Evaluations = 0;
	// Taken off the anim instance as this node is evaluated (it may be this node itself).
	FAnimNode_Base* RemoveWhenEvaluated = nullptr;

	// The bone's component-space transform turned to face TargetInComponent.
	static FTransform AimAt(const FTransform& Bone, const FVector& TargetInComponent);

protected:
	void UpdateInternal(const FAnimationUpdateContext& Context) override;
	void EvaluateSkeletalControl_AnyThread(FComponentSpacePoseContext& Output, TArray<FBoneTransform>& OutBoneTransforms) override;
	bool IsValidToEvaluate(const USkeleton* Skeleton, const FBoneContainer& RequiredBones) override;
	void InitializeBoneReferences(const FBoneContainer& RequiredBones) override;
};

// Two bones: UpperBone aims at the target, LowerBone rides on its end but keeps the
// component-space rotation it had (a forearm held level while the upper arm swings). It writes
// the lower bone first, so the pose has to apply parents first.
struct FSkeletalControlTestTwoBoneNode : public FAnimNode_SkeletalControlBase
{
	FBoneReference UpperBone;
	FBoneReference LowerBone;
	FVector TargetLocation = FVector::ZeroVector;

protected:
	void EvaluateSkeletalControl_AnyThread(FComponentSpacePoseContext& Output, TArray<FBoneTransform>& OutBoneTransforms) override;
	bool IsValidToEvaluate(const USkeleton* Skeleton, const FBoneContainer& RequiredBones) override;
	void InitializeBoneReferences(const FBoneContainer& RequiredBones) override;
};

UCLASS()
class USkeletalControlTestAnimInstance : public UAnimInstance
{
	GENERATED_BODY()

public:
	FSkeletalControlTestAimNode Aim;
	FSkeletalControlTestTwoBoneNode TwoBone;
};
