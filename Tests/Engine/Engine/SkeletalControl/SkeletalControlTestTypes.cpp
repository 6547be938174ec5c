/*
 * Builds small skeletons and actors in code and supplies two control nodes that aim bones at a
 * world-space target. A node first resolves its bone names against the required bones, and the
 * validity check then decides whether it may be evaluated. Evaluation brings the target into
 * component space, reads the current pose and adds new component-space transforms to the output
 * list, leaving the pose itself alone. Both nodes share AimAt for the turn.
 */
#include "SkeletalControlTestTypes.h"

#include "Animation/Skeleton.h"
#include "BoneContainer.h"
#include "Components/SceneComponent.h"
#include "Engine/SkeletalMesh.h"
#include "GameFramework/Actor.h"
#include "ReferenceSkeleton.h"
#include "TestWorld.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

USkeletalMesh* MakeSkeletalControlTestMesh(UObject* Outer, std::initializer_list<FSkeletalControlTestBone> Bones, int32 NumLODs)
{
	USkeleton* Skeleton = NewObject<USkeleton>(Outer);
	FReferenceSkeleton& RefSkeleton = Skeleton->GetMutableReferenceSkeleton();
	for (const FSkeletalControlTestBone& Bone : Bones)
	{
		// The parent is looked up among the bones added so far, so a parent must be listed before
		// its children. A name not found gives INDEX_NONE, the same value a root has.
		const int32 Parent = Bone.Parent ? RefSkeleton.FindBoneIndex(FName(Bone.Parent)) : INDEX_NONE;
		EXPECT_TRUE(RefSkeleton.AddRawBone(FName(Bone.Name), Parent, FTransform(Bone.Rotation, Bone.Location))) << Bone.Name;
	}
	USkeletalMesh* Mesh = NewObject<USkeletalMesh>(Outer);
	Mesh->SetSkeleton(Skeleton);
	Mesh->NumLODs = NumLODs;
	return Mesh;
}

AActor* SpawnSkeletalControlTestActor(FTestWorld& World, const FVector& Location)
{
	AActor* Actor = World.Spawn<AActor>(AActor::StaticClass(), FTransform(Location));
	if (!Actor)
	{
		return nullptr;
	}
	USceneComponent* Root = NewObject<USceneComponent>(Actor, TEXT("Root"));
	Actor->SetRootComponent(Root);
	Root->RegisterComponent();
	// A plain AActor has no root to hold the spawn transform, so the location is set again once
	// Root is in place.
	Actor->SetActorLocation(Location);
	return Actor;
}

FTransform FSkeletalControlTestAimNode::AimAt(const FTransform& Bone, const FVector& TargetInComponent)
{
	const FVector Direction = (TargetInComponent - Bone.GetLocation()).GetSafeNormal();
	const FVector Current = Bone.GetRotation().RotateVector(FVector::ForwardVector);
	FTransform Result = Bone;
	// The shortest turn from the current X axis to the target is applied after the bone's own
	// rotation. An unrotated bone at (0, 0, 100) with its target at (0, 100, 100) turns 90 degrees
	// of yaw; location and scale stay.
	Result.SetRotation((FQuat::FindBetweenNormals(Current, Direction) * Bone.GetRotation()).GetNormalized());
	return Result;
}

void FSkeletalControlTestAimNode::UpdateInternal(const FAnimationUpdateContext& Context)
{
	++Updates;
	UpdatedTime += Context.GetDeltaTime();
}

void FSkeletalControlTestAimNode::EvaluateSkeletalControl_AnyThread(FComponentSpacePoseContext& Output, TArray<FBoneTransform>& OutBoneTransforms)
{
	++Evaluations;
	// Runs before the bone is written, so a node that removes itself still delivers its result in
	// this pass.
	if (RemoveWhenEvaluated && Output.GetAnimInstanceObject())
	{
		Output.GetAnimInstanceObject()->RemoveSkeletalControl(RemoveWhenEvaluated);
	}
	const FCompactPoseBoneIndex Index = BoneToModify.GetCompactPoseIndex(Output.GetRequiredBones());
	const FVector Target = Output.GetComponentTransform().InverseTransformPosition(TargetLocation);
	OutBoneTransforms.Add(FBoneTransform(Index, AimAt(Output.Pose.GetComponentSpaceTransform(Index), Target)));
}

bool FSkeletalControlTestAimNode::IsValidToEvaluate(const USkeleton* /*Skeleton*/, const FBoneContainer& RequiredBones)
{
	return BoneToModify.IsValidToEvaluate(RequiredBones);
}

void FSkeletalControlTestAimNode::InitializeBoneReferences(const FBoneContainer& RequiredBones)
{
	BoneToModify.Initialize(RequiredBones);
}

void FSkeletalControlTestTwoBoneNode::EvaluateSkeletalControl_AnyThread(FComponentSpacePoseContext& Output, TArray<FBoneTransform>& OutBoneTransforms)
{
	const FBoneContainer& Bones = Output.GetRequiredBones();
	const FCompactPoseBoneIndex Upper = UpperBone.GetCompactPoseIndex(Bones);
	const FCompactPoseBoneIndex Lower = LowerBone.GetCompactPoseIndex(Bones);
	const FTransform UpperBefore = Output.Pose.GetComponentSpaceTransform(Upper);
	const FTransform LowerBefore = Output.Pose.GetComponentSpaceTransform(Lower);
	const FTransform UpperAfter = FSkeletalControlTestAimNode::AimAt(UpperBefore, Output.GetComponentTransform().InverseTransformPosition(TargetLocation));
	FTransform LowerAfter = LowerBefore;
	// Carries the lower bone's location along by expressing it in the old upper frame and mapping
	// it out through the new one. With the upper bone at (0, 0, 100), the lower 50 ahead and the
	// target straight up, it lands at (0, 0, 150) with its rotation unchanged.
	LowerAfter.SetLocation(UpperAfter.TransformPosition(UpperBefore.InverseTransformPosition(LowerBefore.GetLocation())));
	OutBoneTransforms.Add(FBoneTransform(Lower, LowerAfter));
	OutBoneTransforms.Add(FBoneTransform(Upper, UpperAfter));
}

bool FSkeletalControlTestTwoBoneNode::IsValidToEvaluate(const USkeleton* /*Skeleton*/, const FBoneContainer& RequiredBones)
{
	return UpperBone.IsValidToEvaluate(RequiredBones) && LowerBone.IsValidToEvaluate(RequiredBones);
}

void FSkeletalControlTestTwoBoneNode::InitializeBoneReferences(const FBoneContainer& RequiredBones)
{
	UpperBone.Initialize(RequiredBones);
	LowerBone.Initialize(RequiredBones);
}
