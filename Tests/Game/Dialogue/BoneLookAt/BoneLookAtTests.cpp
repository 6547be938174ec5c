// The bone look-at node on a ten-bone mesh in a ticking world: its easing curves, the angle
// limits and planes, the blend into looking over its time, holding the bone, the re-blend on a
// new target and the constant-speed return once the target is gone.

#include "BoneLookAtTestTypes.h"
#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "GameFramework/Actor.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace BoneLookAtTestsPrivate
{
const FName Head(TEXT("head"));
const FVector HeadLocation(0.0, 0.0, 140.0);

double Degrees(double Radians)
{
	return FMath::RadiansToDegrees(Radians);
}
}

using namespace BoneLookAtTestsPrivate;

TEST(BoneLookAtEasing, CurvesAtTheirSamplePoints)
{
	struct FCase
	{
		EBoneInterpolationType Type;
		double Expected[4];
	};
	// At 0.25, 0.5, 0.75 and 1.2; every curve but Linear is clamped to [0, 1].
	const FCase Cases[] = {
		{EBoneInterpolationType::Linear, {0.25, 0.5, 0.75, 1.2}},
		{EBoneInterpolationType::Cubic, {0.15625, 0.5, 0.84375, 0.864}},
		{EBoneInterpolationType::Sinusoidal, {0.1464466, 0.5, 0.8535534, 0.9045085}},
		{EBoneInterpolationType::EaseInOutExponent2, {0.125, 0.5, 0.875, 0.92}},
		{EBoneInterpolationType::EaseInOutExponent3, {0.0625, 0.5, 0.9375, 1.0}},
		{EBoneInterpolationType::EaseInOutExponent5, {0.015625, 0.5, 0.984375, 1.0}},
	};
	const double Points[] = {0.25, 0.5, 0.75, 1.2};
	for (const FCase& Case : Cases)
	{
		for (int32 Index = 0; Index < 4; ++Index)
		{
			EXPECT_NEAR(BoneInterpolation::Ease(Points[Index], Case.Type), Case.Expected[Index], 1e-6) << int32(Case.Type) << " at " << Points[Index];
		}
	}
	// 3x² − 2x³ is −4 at 2.
	EXPECT_DOUBLE_EQ(BoneInterpolation::Ease(2.0, EBoneInterpolationType::Cubic), 0.0);
}

class BoneLookAtTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		AActor* Actor = World->Spawn<AActor>();
		USceneComponent* Root = NewObject<USceneComponent>(Actor, TEXT("Root"));
		Actor->SetRootComponent(Root);
		Root->RegisterComponent();
		Comp = NewObject<USkeletalMeshComponent>(Actor, TEXT("Mesh"));
		Comp->SetSkeletalMesh(MakeTenBoneMesh(Actor));
		Comp->SetupAttachment(Root);
		Actor->AddInstanceComponent(Comp);
		Comp->RegisterComponent();
		Comp->SetAnimInstanceClass(UBoneLookAtTestAnimInstance::StaticClass());
		Instance = Cast<UBoneLookAtTestAnimInstance>(Comp->GetAnimInstance());
		ASSERT_NE(Instance, nullptr);
		Node().BoneToModify = FBoneReference(Head);
		Instance->AddSkeletalControl(&Node());
	}

	void TearDown() override
	{
		if (Instance)
		{
			Instance->RemoveSkeletalControl(&Node());
		}
		World.Reset();
	}

	FAnimNode_MyLookAt& Node() { return Instance->Node; }

	// Looks at the point Degrees of yaw off the head's forward axis, Distance away at head height.
	void LookAtYaw(double YawDegrees, double Distance = 100.0)
	{
		const double Radians = FMath::DegreesToRadians(YawDegrees);
		Node().LookAtLocation = HeadLocation + FVector(FMath::Cos(Radians), FMath::Sin(Radians), 0.0) * Distance;
		Node().bInitialBlendInOutSwitch = true;
		Node().bHasTargetActor = true;
	}

	FVector HeadForward() const { return Comp->GetBoneQuaternion(Head, EBoneSpaces::ComponentSpace).RotateVector(FVector::ForwardVector); }
	double HeadYaw() const { return Degrees(FMath::Atan2(HeadForward().Y, HeadForward().X)); }
	double HeadPitch() const { return Degrees(FMath::Asin(FMath::Clamp(HeadForward().Z, -1.0, 1.0))); }

	TUniquePtr<FTestWorld> World;
	USkeletalMeshComponent* Comp = nullptr;
	UBoneLookAtTestAnimInstance* Instance = nullptr;
};

TEST_F(BoneLookAtTest, AngleLimitsAndPlanesShapeTheTurn)
{
	struct FCase
	{
		const TCHAR* Name;
		float Limit;
		bool bParentClamp;
		double TargetYaw;
		double ExpectedYaw;
	};
	// A third of the way to the target, normalised: atan(1/2), not the 30 degrees asked.
	const FCase Cases[] = {
		{TEXT("limit 30 of a 90 turn"), 30.f, false, 90.0, 26.565051},
		{TEXT("limit 0 clamps nothing"), 0.f, false, 90.0, 90.0},
		{TEXT("limits over 180 act as 180"), 200.f, false, 90.0, 90.0},
		{TEXT("within the limit"), 60.f, false, 45.0, 45.0},
		{TEXT("an unresolved parent measures 90 degrees"), 30.f, true, 10.0, 3.329563},
		{TEXT("an unresolved parent under a wide limit"), 100.f, true, 10.0, 10.0},
	};
	Node().bEnableInterpolation = false;
	Node().bUseAngleClamp = true;
	Node().ParentBone = FBoneReference(TEXT("tail"));
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Node().MaxAngleDuringFreeRotation = Case.Limit;
		Node().bIncludeParentBoneInAngleClamp = Case.bParentClamp;
		LookAtYaw(Case.TargetYaw);
		World->Step();
		EXPECT_NEAR(HeadYaw(), Case.ExpectedYaw, 1e-3);
		EXPECT_NEAR(HeadPitch(), 0.0, 1e-6);
	}

	// A target at the bone itself leaves the animated rotation.
	Node().bUseAngleClamp = false;
	Node().LookAtLocation = HeadLocation;
	World->Step();
	EXPECT_NEAR(HeadYaw(), 0.0, 1e-6);

	// Kept to the plane across the right axis: the sideways part of the target is dropped.
	Node().bProjectToHorizontalPlane = true;
	Node().LookAtLocation = HeadLocation + FVector(100.0, 100.0, 100.0);
	World->Step();
	EXPECT_NEAR(HeadYaw(), 0.0, 1e-3);
	EXPECT_NEAR(HeadPitch(), 45.0, 1e-3);
	// The bone moves with the turn's result only in rotation.
	EXPECT_TRUE(Comp->GetBoneLocation(Head, EBoneSpaces::ComponentSpace).Equals(HeadLocation, 1e-6));
}

TEST_F(BoneLookAtTest, LookingBlendsInOverItsTime)
{
	struct FCase
	{
		float Time;
		EBoneInterpolationType Type;
		// Yaw in the first target frame, after 15 and after 30 more frames of 1/60 s. A quaternion
		// blend of a 90-degree turn is halfway by angle at half weight only, so a negative entry is
		// not checked.
		double Yaws[3];
	};
	const FCase Cases[] = {
		{0.5f, EBoneInterpolationType::Linear, {0.0, 45.0, 90.0}},
		{0.5f, EBoneInterpolationType::Cubic, {0.0, 45.0, 90.0}},
		{1.0f, EBoneInterpolationType::Linear, {0.0, -1.0, 45.0}},
		{0.0f, EBoneInterpolationType::Linear, {90.0, 90.0, 90.0}},
		{-1.0f, EBoneInterpolationType::Cubic, {90.0, 90.0, 90.0}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Time);
		// Looking away at once first, so every case starts from the animated rotation.
		Node().bInitialBlendInOutSwitch = false;
		Node().InterpolationTime = 0.f;
		World->Step(2);
		Node().InterpolationTime = Case.Time;
		Node().InterpolationType = Case.Type;
		LookAtYaw(90.0);
		World->Step();
		EXPECT_NEAR(HeadYaw(), Case.Yaws[0], 1e-3);
		World->Step(15);
		if (Case.Yaws[1] >= 0.0)
		{
			EXPECT_NEAR(HeadYaw(), Case.Yaws[1], 1e-3);
		}
		World->Step(15);
		EXPECT_NEAR(HeadYaw(), Case.Yaws[2], 1e-3);
	}
}

TEST_F(BoneLookAtTest, FrozenBoneHoldsItsRotationAndReblendsOnRelease)
{
	Node().InterpolationTime = 0.5f;
	LookAtYaw(90.0);
	World->Step(40);
	ASSERT_NEAR(HeadYaw(), 90.0, 1e-3);

	Node().bFreezeLookAtBone = true;
	LookAtYaw(0.0);
	World->Step(20);
	EXPECT_NEAR(HeadYaw(), 90.0, 1e-3);
	EXPECT_TRUE(Comp->GetBoneLocation(Head, EBoneSpaces::ComponentSpace).Equals(HeadLocation, 1e-6));
	EXPECT_NEAR(Comp->GetBoneTransform(Comp->GetBoneIndex(Head), FTransform::Identity).GetScale3D().X, 1.0, 1e-6);

	// Released: the blend starts again from the held rotation.
	Node().bFreezeLookAtBone = false;
	World->Step();
	EXPECT_NEAR(HeadYaw(), 90.0, 1e-3);
	World->Step(15);
	EXPECT_NEAR(HeadYaw(), 45.0, 1e-3);
	World->Step(15);
	EXPECT_NEAR(HeadYaw(), 0.0, 1e-3);
}

TEST_F(BoneLookAtTest, FollowReblendsOnANewTargetAndReturnsAtConstantSpeed)
{
	Node().InterpolationTime = 0.5f;
	Node().bFollowInterpolation = true;
	Node().FollowInterpolationTime = 1.0f;
	LookAtYaw(90.0);
	World->Step(40);
	ASSERT_NEAR(HeadYaw(), 90.0, 1e-3);

	// A new target: the flip-flop toggles and the head re-blends from where it looked.
	Node().bTargetChangedInterpolationFlipFlop = !Node().bTargetChangedInterpolationFlipFlop;
	LookAtYaw(0.0);
	World->Step();
	EXPECT_NEAR(HeadYaw(), 90.0, 1e-3);
	World->Step(30);
	EXPECT_NEAR(HeadYaw(), 45.0, 1e-3);
	World->Step(40);
	EXPECT_NEAR(HeadYaw(), 0.0, 1e-3);

	// Back to 90, then the target goes: 2 degrees a second toward the animated rotation.
	Node().bTargetChangedInterpolationFlipFlop = !Node().bTargetChangedInterpolationFlipFlop;
	LookAtYaw(90.0);
	World->Step(80);
	ASSERT_NEAR(HeadYaw(), 90.0, 1e-3);
	Node().bHasTargetActor = false;
	World->Step(60);
	EXPECT_NEAR(HeadYaw(), 88.0, 1e-2);
	World->Step(30);
	EXPECT_NEAR(HeadYaw(), 87.0, 1e-2);
}
