// Skeletal-control nodes run by an anim instance on a mesh in a ticking world: what they write
// lands in the pose in component space, blended by their alpha, gated by level of detail, with
// the bones below following; and the pose, bone container and bone references they work with,
// and a sequence's whole pose at a time.

#include "SkeletalControlTestTypes.h"
#include "TestWorld.h"

#include "Animation/AnimSequence.h"
#include "BoneContainer.h"
#include "BonePose.h"
#include "BoneReference.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "ReferenceSkeleton.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace SkeletalControlTestsPrivate
{
const FName UpperArm(TEXT("upperarm"));
const FName LowerArm(TEXT("lowerarm"));
const FName Hand(TEXT("hand"));
const FName Head(TEXT("head"));

// Reference pose, component space: upperarm (0, 0, 100), lowerarm 50 ahead of it, hand 40 ahead
// of that; spine (0, 0, 80), head 30 above it. Every bone unrotated.
USkeletalMesh* MakeArmMesh(UObject* Outer)
{
	return MakeSkeletalControlTestMesh(Outer, {{TEXT("root"), nullptr, FVector::ZeroVector}, {TEXT("upperarm"), TEXT("root"), FVector(0.0, 0.0, 100.0)},
		{TEXT("lowerarm"), TEXT("upperarm"), FVector(50.0, 0.0, 0.0)}, {TEXT("hand"), TEXT("lowerarm"), FVector(40.0, 0.0, 0.0)},
		{TEXT("spine"), TEXT("root"), FVector(0.0, 0.0, 80.0)}, {TEXT("head"), TEXT("spine"), FVector(0.0, 0.0, 30.0)}}, 3);
}

// The heading of Direction around Z, in degrees.
double Yaw(const FVector& Direction)
{
	return FMath::RadiansToDegrees(FMath::Atan2(Direction.Y, Direction.X));
}
}

using namespace SkeletalControlTestsPrivate;

// An actor at (1000, 0, 0) carries the mesh 100 units ahead, turned 90 degrees of yaw and scaled
// 2, so every world-space input goes through a real component-to-world.
class SkeletalControlTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Actor = SpawnSkeletalControlTestActor(*World, FVector(1000.0, 0.0, 0.0));
		ASSERT_NE(Actor, nullptr);
		Mesh = MakeArmMesh(Actor);
		Comp = NewObject<USkeletalMeshComponent>(Actor, TEXT("Mesh"));
		Comp->SetSkeletalMesh(Mesh);
		Comp->SetupAttachment(Actor->GetRootComponent());
		Actor->AddInstanceComponent(Comp);
		Comp->RegisterComponent();
		Comp->SetRelativeTransform(FTransform(FRotator(0.0, 90.0, 0.0), FVector(100.0, 0.0, 0.0), FVector(2.0)));
		Comp->SetAnimInstanceClass(USkeletalControlTestAnimInstance::StaticClass());
		Instance = Cast<USkeletalControlTestAnimInstance>(Comp->GetAnimInstance());
		ASSERT_NE(Instance, nullptr);
	}

	FVector ToWorld(const FVector& ComponentSpace) const { return Comp->GetComponentTransform().TransformPosition(ComponentSpace); }
	FVector BoneInComponent(FName Bone) const { return Comp->GetBoneLocation(Bone, EBoneSpaces::ComponentSpace); }

	TUniquePtr<FTestWorld> World;
	AActor* Actor = nullptr;
	USkeletalMesh* Mesh = nullptr;
	USkeletalMeshComponent* Comp = nullptr;
	USkeletalControlTestAnimInstance* Instance = nullptr;
};

TEST_F(SkeletalControlTest, TwoBoneNodeEvaluatedIntoPose)
{
	// Targets in component space; the node is given them in world space.
	const FVector Targets[] = {
		FVector(0.0, 0.0, 300.0),
		FVector(0.0, 200.0, 100.0),
		FVector(100.0, 100.0, 200.0),
		FVector(-30.0, -40.0, 100.0),
	};
	FSkeletalControlTestTwoBoneNode& Node = Instance->TwoBone;
	Node.UpperBone = FBoneReference(UpperArm);
	Node.LowerBone = FBoneReference(LowerArm);
	Instance->AddSkeletalControl(&Node);
	const FVector Shoulder(0.0, 0.0, 100.0);
	for (const FVector& Target : Targets)
	{
		SCOPED_TRACE(*Target.ToString());
		Node.TargetLocation = ToWorld(Target);
		World->Step(1);

		const FVector Direction = (Target - Shoulder).GetSafeNormal();
		const FVector Elbow = Shoulder + Direction * 50.0;
		EXPECT_TRUE(BoneInComponent(UpperArm).Equals(Shoulder, 1e-3));
		EXPECT_TRUE(Comp->GetBoneQuaternion(UpperArm, EBoneSpaces::ComponentSpace).RotateVector(FVector::ForwardVector).Equals(Direction, 1e-4));
		EXPECT_TRUE(BoneInComponent(LowerArm).Equals(Elbow, 1e-3));
		// The lower bone kept its rotation, so the hand below it is 40 straight ahead of it.
		EXPECT_TRUE(Comp->GetBoneQuaternion(LowerArm, EBoneSpaces::ComponentSpace).Equals(FQuat::Identity, 1e-4));
		EXPECT_TRUE(BoneInComponent(Hand).Equals(Elbow + FVector(40.0, 0.0, 0.0), 1e-3));
		EXPECT_TRUE(Comp->GetBoneLocation(Hand).Equals(ToWorld(Elbow + FVector(40.0, 0.0, 0.0)), 1e-2));
		// Bones the node does not touch stay in the reference pose.
		EXPECT_TRUE(BoneInComponent(Head).Equals(FVector(0.0, 0.0, 110.0), 1e-3));
	}

	// Without the node the next frame is the reference pose again.
	Instance->RemoveSkeletalControl(&Node);
	World->Step(1);
	EXPECT_TRUE(BoneInComponent(Hand).Equals(FVector(90.0, 0.0, 100.0), 1e-3));
}

TEST_F(SkeletalControlTest, AlphaLevelOfDetailAndUnresolvedBonesGateTheNode)
{
	struct FCase
	{
		const TCHAR* Name;
		const TCHAR* Bone;
		float Alpha;
		int32 ForcedLOD;
		int32 LODThreshold;
		double ExpectedYaw;
		bool bExpectUpdates;
	};
	// The target lies 90 degrees to the side of the upper arm.
	const FCase Cases[] = {
		{TEXT("full alpha"), TEXT("upperarm"), 1.0f, 0, INDEX_NONE, 90.0, true},
		{TEXT("half alpha turns half way"), TEXT("upperarm"), 0.5f, 0, INDEX_NONE, 45.0, true},
		{TEXT("alpha above one is clamped"), TEXT("upperarm"), 3.0f, 0, INDEX_NONE, 90.0, true},
		{TEXT("zero alpha does not run"), TEXT("upperarm"), 0.0f, 0, INDEX_NONE, 0.0, false},
		{TEXT("negative alpha does not run"), TEXT("upperarm"), -1.0f, 0, INDEX_NONE, 0.0, false},
		{TEXT("level of detail within the threshold"), TEXT("upperarm"), 1.0f, 2, 1, 90.0, true},
		{TEXT("level of detail past the threshold"), TEXT("upperarm"), 1.0f, 3, 1, 0.0, false},
		{TEXT("bone the mesh lacks"), TEXT("tail"), 1.0f, 0, INDEX_NONE, 0.0, false},
		{TEXT("no bone named"), TEXT(""), 1.0f, 0, INDEX_NONE, 0.0, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FSkeletalControlTestAimNode Node;
		Node.BoneToModify = FBoneReference(FName(Case.Bone));
		Node.Alpha = Case.Alpha;
		Node.LODThreshold = Case.LODThreshold;
		Node.TargetLocation = ToWorld(FVector(0.0, 100.0, 100.0));
		Comp->SetForcedLOD(Case.ForcedLOD);
		Instance->AddSkeletalControl(&Node);
		World->Step(3);
		Instance->RemoveSkeletalControl(&Node);

		EXPECT_NEAR(Yaw(BoneInComponent(LowerArm) - BoneInComponent(UpperArm)), Case.ExpectedYaw, 1e-3);
		EXPECT_NEAR((BoneInComponent(Hand) - BoneInComponent(UpperArm)).Size(), 90.0, 1e-3);
		EXPECT_EQ(Node.Updates, Case.bExpectUpdates ? 3 : 0);
		EXPECT_NEAR(Node.UpdatedTime, Case.bExpectUpdates ? 3.0 * World->GetFrameSeconds() : 0.0, 1e-4);
	}
}

TEST_F(SkeletalControlTest, NodesRunInOrderEachOnThePoseTheLastOneLeft)
{
	// The second node aims the lower arm at a point the first node's swing brought it next to.
	FSkeletalControlTestAimNode& First = Instance->Aim;
	First.BoneToModify = FBoneReference(UpperArm);
	First.TargetLocation = ToWorld(FVector(0.0, 100.0, 100.0));
	FSkeletalControlTestAimNode Second;
	Second.BoneToModify = FBoneReference(LowerArm);
	Second.TargetLocation = ToWorld(FVector(0.0, 50.0, 200.0));
	Instance->AddSkeletalControl(&First);
	Instance->AddSkeletalControl(&Second);
	Instance->AddSkeletalControl(&First);
	EXPECT_EQ(Instance->GetSkeletalControls().Num(), 2);
	World->Step(1);

	EXPECT_TRUE(BoneInComponent(LowerArm).Equals(FVector(0.0, 50.0, 100.0), 1e-3));
	EXPECT_TRUE(BoneInComponent(Hand).Equals(FVector(0.0, 50.0, 140.0), 1e-3));
}

TEST_F(SkeletalControlTest, TheMeshPoseIsItsLocalPoseComposedFromTheRootWhateverTheNodesWorkedOut)
{
	// The mesh takes the bones the nodes already put in component space; every one of them must
	// be exactly what composing the final local pose gives, over several frames of moving targets.
	// The bones are turned in the reference pose, so a transform written in component space and
	// composed again from its local one differ in their last bits.
	USkeletalMesh* Turned = MakeSkeletalControlTestMesh(Actor, {{TEXT("root"), nullptr, FVector::ZeroVector, FRotator(0.0, 10.0, 0.0)},
		{TEXT("a"), TEXT("root"), FVector(0.0, 0.0, 100.0), FRotator(20.0, 30.0, 0.0)}, {TEXT("b"), TEXT("a"), FVector(50.0, 0.0, 0.0), FRotator(0.0, -40.0, 15.0)},
		{TEXT("c"), TEXT("b"), FVector(40.0, 0.0, 0.0), FRotator(-25.0, 35.0, 0.0)}, {TEXT("d"), TEXT("c"), FVector(30.0, 0.0, 0.0), FRotator(10.0, 20.0, -30.0)},
		{TEXT("e"), TEXT("root"), FVector(0.0, 0.0, 80.0), FRotator(5.0, 50.0, 0.0)}});
	Comp->SetSkeletalMesh(Turned);
	// A new mesh brings a new anim instance.
	UAnimInstance* Anim = Comp->GetAnimInstance();
	ASSERT_NE(Anim, nullptr);
	struct FCase
	{
		const TCHAR* Name;
		const TCHAR* FirstBone;
		const TCHAR* SecondBone;
		float Alpha;
	};
	const FCase Cases[] = {
		{TEXT("a bone with children"), TEXT("b"), nullptr, 1.0f},
		{TEXT("a leaf"), TEXT("d"), nullptr, 1.0f},
		{TEXT("the root"), TEXT("root"), nullptr, 1.0f},
		{TEXT("a parent then its child"), TEXT("b"), TEXT("c"), 1.0f},
		{TEXT("a child then its parent"), TEXT("c"), TEXT("b"), 1.0f},
		// The bone between them is worked out from the first one's written transform.
		{TEXT("a bone then one two below it"), TEXT("b"), TEXT("d"), 1.0f},
		{TEXT("two chains"), TEXT("d"), TEXT("e"), 1.0f},
		{TEXT("blended by half"), TEXT("c"), nullptr, 0.5f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FSkeletalControlTestAimNode First;
		First.BoneToModify = FBoneReference(FName(Case.FirstBone));
		First.Alpha = Case.Alpha;
		FSkeletalControlTestAimNode Second;
		Second.BoneToModify = FBoneReference(FName(Case.SecondBone ? Case.SecondBone : TEXT("")));
		Anim->AddSkeletalControl(&First);
		Anim->AddSkeletalControl(&Second);
		for (int32 Frame = 0; Frame < 4; ++Frame)
		{
			First.TargetLocation = ToWorld(FVector(37.0 - 19.0 * Frame, 71.0 + 13.0 * Frame, 160.0 - 23.0 * Frame));
			Second.TargetLocation = ToWorld(FVector(-41.0 + 7.0 * Frame, 29.0, 133.0 + 11.0 * Frame));
			World->Step(1);

			const TArray<FTransform>& Local = Comp->GetBoneSpaceTransforms();
			const TArray<FTransform>& Composed = Comp->GetComponentSpaceTransforms();
			const FReferenceSkeleton& RefSkeleton = Turned->GetRefSkeleton();
			ASSERT_EQ(Composed.Num(), RefSkeleton.GetNum());
			TArray<FTransform> Expected;
			for (int32 Bone = 0; Bone < RefSkeleton.GetNum(); ++Bone)
			{
				const int32 Parent = RefSkeleton.GetParentIndex(Bone);
				Expected.Add(Parent == INDEX_NONE ? Local[Bone] : Local[Bone] * Expected[Parent]);
				SCOPED_TRACE(*RefSkeleton.GetBoneName(Bone).ToString());
				EXPECT_EQ(Composed[Bone].GetRotation(), Expected[Bone].GetRotation()) << Frame;
				EXPECT_EQ(Composed[Bone].GetTranslation(), Expected[Bone].GetTranslation()) << Frame;
				EXPECT_EQ(Composed[Bone].GetScale3D(), Expected[Bone].GetScale3D()) << Frame;
			}
		}
		// The node did turn its bone away from the reference pose.
		const int32 FirstIndex = Turned->GetRefSkeleton().FindBoneIndex(FName(Case.FirstBone));
		EXPECT_FALSE(Comp->GetBoneSpaceTransforms()[FirstIndex].GetRotation().Equals(Turned->GetRefSkeleton().GetRefBonePose()[FirstIndex].GetRotation(), 1e-3));
		Anim->RemoveSkeletalControl(&First);
		Anim->RemoveSkeletalControl(&Second);
	}
}

TEST_F(SkeletalControlTest, ANodeRemovedWhileTheNodesRunDoesNotRunAndTheOthersStillDo)
{
	struct FCase
	{
		const TCHAR* Name;
		// Which node removes which (0, 1, 2).
		int32 Remover;
		int32 Removed;
		int32 ExpectedEvaluations[3];
	};
	const FCase Cases[] = {
		{TEXT("a node removes itself"), 0, 0, {1, 1, 1}},
		{TEXT("a node removes a later one"), 0, 2, {1, 1, 0}},
		{TEXT("a node removes an earlier one"), 1, 0, {1, 1, 1}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FSkeletalControlTestAimNode Nodes[3];
		const TCHAR* Bones[] = {TEXT("upperarm"), TEXT("lowerarm"), TEXT("head")};
		for (int32 Index = 0; Index < 3; ++Index)
		{
			Nodes[Index].BoneToModify = FBoneReference(FName(Bones[Index]));
			Nodes[Index].TargetLocation = ToWorld(FVector(0.0, 100.0, 100.0));
			Instance->AddSkeletalControl(&Nodes[Index]);
		}
		Nodes[Case.Remover].RemoveWhenEvaluated = &Nodes[Case.Removed];
		World->Step(1);

		TArray<FAnimNode_Base*> Expected;
		for (int32 Index = 0; Index < 3; ++Index)
		{
			EXPECT_EQ(Nodes[Index].Evaluations, Case.ExpectedEvaluations[Index]) << Index;
			if (Index != Case.Removed)
			{
				Expected.Add(&Nodes[Index]);
			}
		}
		// The list is closed up once the pass is over, and the next frame runs what is left.
		EXPECT_EQ(Instance->GetSkeletalControls(), Expected);
		Nodes[Case.Remover].RemoveWhenEvaluated = nullptr;
		World->Step(1);
		for (int32 Index = 0; Index < 3; ++Index)
		{
			EXPECT_EQ(Nodes[Index].Evaluations, Case.ExpectedEvaluations[Index] + (Index != Case.Removed ? 1 : 0)) << Index;
		}
		for (FSkeletalControlTestAimNode& Node : Nodes)
		{
			Instance->RemoveSkeletalControl(&Node);
		}
		EXPECT_EQ(Instance->GetSkeletalControls().Num(), 0);
	}
}

TEST(SkeletalControlPose, RequiredBonesKeepTheirChainsAndReferencesResolveAgainstThem)
{
	USkeletalMesh* Mesh = MakeArmMesh(GetTransientPackage());
	// lowerarm and head: their parents up to the root come along, the hand does not.
	FBoneContainer Bones({FBoneIndexType(2), FBoneIndexType(5)}, Mesh);
	ASSERT_TRUE(Bones.IsValid());
	const TArray<FBoneIndexType> ExpectedMeshIndices = {0, 1, 2, 4, 5};
	EXPECT_EQ(Bones.GetBoneIndicesArray(), ExpectedMeshIndices);
	const int32 ExpectedParents[] = {INDEX_NONE, 0, 1, 0, 3};
	for (int32 Index = 0; Index < Bones.GetCompactPoseNumBones(); ++Index)
	{
		EXPECT_EQ(Bones.GetParentBoneIndex(FCompactPoseBoneIndex(Index)).GetInt(), ExpectedParents[Index]) << Index;
	}

	struct FCase
	{
		const TCHAR* Bone;
		int32 MeshIndex;
		int32 CompactIndex;
	};
	const FCase Cases[] = {
		{TEXT("root"), 0, 0},
		{TEXT("head"), 5, 4},
		{TEXT("hand"), INDEX_NONE, INDEX_NONE},
		{TEXT("tail"), INDEX_NONE, INDEX_NONE},
		{TEXT(""), INDEX_NONE, INDEX_NONE},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Bone);
		FBoneReference Reference(FName(Case.Bone));
		EXPECT_EQ(Reference.Initialize(Bones), Case.MeshIndex != INDEX_NONE);
		EXPECT_EQ(Reference.BoneIndex, Case.MeshIndex);
		EXPECT_EQ(Reference.IsValidToEvaluate(Bones), Case.MeshIndex != INDEX_NONE);
		EXPECT_EQ(Reference.GetCompactPoseIndex(Bones).GetInt(), Case.CompactIndex);
	}

	// Through the pose, a bone outside the required ones is left as it was.
	TArray<FTransform> Local = Mesh->GetRefSkeleton().GetRefBonePose();
	Local[3].SetLocation(FVector(7.0, 0.0, 0.0));
	FCSPose Pose;
	Pose.InitFromMeshLocalPose(Bones, Local);
	Pose.SetComponentSpaceTransform(FCompactPoseBoneIndex(1), FTransform(FRotator(0.0, 90.0, 0.0), FVector(0.0, 0.0, 100.0)));
	EXPECT_TRUE(Pose.GetComponentSpaceTransform(FCompactPoseBoneIndex(2)).GetLocation().Equals(FVector(0.0, 50.0, 100.0), 1e-4));
	Pose.CopyToMeshLocalPose(Local);
	EXPECT_TRUE(Local[1].GetRotation().Equals(FRotator(0.0, 90.0, 0.0).Quaternion(), 1e-6));
	EXPECT_TRUE(Local[2].Equals(FTransform(FVector(50.0, 0.0, 0.0)), 1e-6));
	EXPECT_TRUE(Local[3].GetLocation().Equals(FVector(7.0, 0.0, 0.0)));
}

TEST(SkeletalControlPose, TransformsConvertBetweenControlSpaces)
{
	USkeletalMesh* Mesh = MakeArmMesh(GetTransientPackage());
	FBoneContainer Bones;
	Bones.InitializeToAllBones(Mesh);
	FCSPose Pose;
	Pose.InitPose(Bones);
	// The upper arm turned to face +Y: the lower arm sits at (0, 50, 100) facing +Y too.
	Pose.SetLocalSpaceTransform(FCompactPoseBoneIndex(1), FTransform(FRotator(0.0, 90.0, 0.0), FVector(0.0, 0.0, 100.0)));
	const FTransform ComponentToWorld(FRotator(0.0, 180.0, 0.0), FVector(1000.0, 0.0, 0.0), FVector(2.0));
	const FCompactPoseBoneIndex LowerArmIndex(2);

	struct FCase
	{
		EBoneControlSpace Space;
		// Where a point 10 ahead (+X) in that space is in component space.
		FVector Expected;
	};
	const FCase Cases[] = {
		{BCS_ComponentSpace, FVector(10.0, 0.0, 0.0)},
		{BCS_WorldSpace, FVector(495.0, 0.0, 0.0)},
		{BCS_ParentBoneSpace, FVector(0.0, 10.0, 100.0)},
		{BCS_BoneSpace, FVector(0.0, 60.0, 100.0)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(int32(Case.Space));
		FTransform Transform(FVector(10.0, 0.0, 0.0));
		Pose.ConvertBoneSpaceTransformToCS(ComponentToWorld, Transform, LowerArmIndex, Case.Space);
		EXPECT_TRUE(Transform.GetLocation().Equals(Case.Expected, 1e-4)) << *Transform.GetLocation().ToString();
		Pose.ConvertCSTransformToBoneSpace(ComponentToWorld, Transform, LowerArmIndex, Case.Space);
		EXPECT_TRUE(Transform.GetLocation().Equals(FVector(10.0, 0.0, 0.0), 1e-4)) << *Transform.GetLocation().ToString();
	}
}

TEST(SkeletalControlPose, ASequencePoseAtATimeStacksItsTracksOverTheReferencePose)
{
	USkeletalMesh* Mesh = MakeArmMesh(GetTransientPackage());
	FBoneContainer Bones;
	Bones.InitializeToAllBones(Mesh);
	// The upper arm turns a quarter to +Y over one second; the lower arm bends its own quarter
	// from 0.5 s on; the other bones have no track.
	UAnimSequence* Sequence = NewObject<UAnimSequence>(GetTransientPackage());
	Sequence->SequenceLength = 1.f;
	FAnimBoneTrack& Upper = Sequence->BoneTracks.AddDefaulted_GetRef();
	Upper.BoneName = UpperArm;
	Upper.Keys = {{0.f, FRotator(0.0, 0.0, 0.0)}, {1.f, FRotator(0.0, 90.0, 0.0)}};
	FAnimBoneTrack& Lower = Sequence->BoneTracks.AddDefaulted_GetRef();
	Lower.BoneName = LowerArm;
	Lower.Keys = {{0.5f, FRotator(0.0, 0.0, 0.0)}, {1.f, FRotator(0.0, 90.0, 0.0)}};

	struct FCase
	{
		float Time;
		FVector Hand;
		double HandYaw;
	};
	const FCase Cases[] = {
		{0.f, FVector(90.0, 0.0, 100.0), 0.0},
		{1.f, FVector(-40.0, 50.0, 100.0), 180.0},
		// Past the end the last keys hold.
		{2.f, FVector(-40.0, 50.0, 100.0), 180.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Time);
		FCSPose Pose;
		Sequence->GetBonePose(Pose, Bones, Case.Time);
		ASSERT_EQ(Pose.GetNumBones(), 6);
		const FTransform& HandTransform = Pose.GetComponentSpaceTransform(FCompactPoseBoneIndex(3));
		EXPECT_TRUE(HandTransform.GetLocation().Equals(Case.Hand, 1e-3)) << *HandTransform.GetLocation().ToString();
		EXPECT_NEAR(FMath::Abs(HandTransform.Rotator().Yaw), Case.HandYaw, 1e-3);
		// Untracked bones keep the reference pose.
		EXPECT_TRUE(Pose.GetComponentSpaceTransform(FCompactPoseBoneIndex(5)).Equals(FTransform(FVector(0.0, 0.0, 110.0)), 1e-4));
	}
}
