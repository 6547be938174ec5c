// The VR device stand-ins: the head-mounted display switch, tracked controllers moving their
// component each frame, and haptic effects playing per hand for their duration.

#include "VRDeviceTestTypes.h"
#include "TestWorld.h"

#include "GameFramework/PlayerController.h"
#include "Haptics/HapticFeedbackEffect_Base.h"
#include "HeadMountedDisplay/HeadMountedDisplayFunctionLibrary.h"

#include <gtest/gtest.h>

// The switch is static and outlives the test, so the test turns it off again and later tests find
// it as this one did.
TEST(HeadMountedDisplay, IsOffUntilSwitchedOn)
{
	EXPECT_FALSE(UHeadMountedDisplayFunctionLibrary::IsHeadMountedDisplayEnabled());
	UHeadMountedDisplayFunctionLibrary::SetHeadMountedDisplayEnabled(true);
	EXPECT_TRUE(UHeadMountedDisplayFunctionLibrary::IsHeadMountedDisplayEnabled());
	UHeadMountedDisplayFunctionLibrary::SetHeadMountedDisplayEnabled(false);
	EXPECT_FALSE(UHeadMountedDisplayFunctionLibrary::IsHeadMountedDisplayEnabled());
}

// Each hand goes through a round trip: setting it by enum value must also set MotionSource to the
// name that GetSourceName gives for that hand.
TEST(MotionController, TrackingSourceNamesEveryHand)
{
	UMotionControllerComponent* Controller = NewObject<UMotionControllerComponent>();
	for (int32 Index = 0; Index < int32(EControllerHand::ControllerHand_Count); ++Index)
	{
		const EControllerHand Hand = EControllerHand(Index);
		Controller->SetTrackingSource(Hand);
		EXPECT_EQ(Controller->GetTrackingSource(), Hand) << Index;
		EXPECT_EQ(Controller->MotionSource, UMotionControllerComponent::GetSourceName(Hand));
	}
	// Right is set first so that the Left expected below comes from the fallback for an unknown
	// source name and cannot be a leftover of the previous hand.
	Controller->SetTrackingSource(EControllerHand::Right);
	EXPECT_EQ(Controller->MotionSource, FName(TEXT("Right")));
	Controller->SetTrackingMotionSource(FName(TEXT("NoSuchDevice")));
	EXPECT_EQ(Controller->GetTrackingSource(), EControllerHand::Left);
}

TEST(MotionController, TrackedPoseBecomesTheRelativeTransformEachFrame)
{
	struct FCase
	{
		ETrackingStatus Status;
		bool bFollows;
	};
	// InertialOnly moves the component just as Tracked does. Only NotTracked leaves it where the
	// hand was spawned.
	const FCase Cases[] = {
		{ ETrackingStatus::Tracked, true },
		{ ETrackingStatus::InertialOnly, true },
		{ ETrackingStatus::NotTracked, false },
	};
	// This world has no player, so the pose has to reach the component through the frame step
	// alone.
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	for (const FCase& Case : Cases)
	{
		AVRDeviceTestHand* Hand = World.Spawn<AVRDeviceTestHand>(AVRDeviceTestHand::StaticClass(), FTransform(FVector(100.0, 0.0, 50.0)));
		ASSERT_NE(Hand, nullptr);
		// The yaw of 90 turns the controller's forward axis from +X to +Y, which shows whether the
		// rotation reaches the grip as well as the position.
		const FTransform Pose(FRotator(0.0, 90.0, 0.0), FVector(20.0, -5.0, 120.0));
		Hand->Controller->SetTrackedPose(Pose, Case.Status);
		// SetTrackedPose only stores the pose. The component moves when the world steps.
		EXPECT_TRUE(Hand->Controller->GetRelativeLocation().IsNearlyZero()) << "applied before a frame ran";
		World.Step(1);

		// The pose is relative to the hand's origin, so a followed pose gives 100 + 20, 0 - 5 and
		// 50 + 120, which is (120, -5, 170). An untracked one stays at (100, 0, 50).
		const FVector Expected = Case.bFollows ? FVector(120.0, -5.0, 170.0) : FVector(100.0, 0.0, 50.0);
		EXPECT_TRUE(Hand->Controller->GetComponentLocation().Equals(Expected, 1e-3)) << *Hand->Controller->GetComponentLocation().ToString();
		// The grip sits 10 ahead of the controller, along its facing.
		const FVector GripExpected = Case.bFollows ? Expected + FVector(0.0, 10.0, 0.0) : Expected + FVector(10.0, 0.0, 0.0);
		EXPECT_TRUE(Hand->Grip->GetComponentLocation().Equals(GripExpected, 1e-3)) << *Hand->Grip->GetComponentLocation().ToString();
		EXPECT_EQ(Hand->Controller->IsTracked(), Case.Status != ETrackingStatus::NotTracked);

		if (Case.bFollows)
		{
			// A new pose shows on the next frame.
			Hand->Controller->SetTrackedPose(FTransform(FVector(0.0, 0.0, 80.0)), Case.Status);
			// The second pose replaces the first and does not add to it: the height is 50 + 80 =
			// 130, and X and Y return to the origin's 100 and 0.
			World.Step(1);
			EXPECT_TRUE(Hand->Controller->GetComponentLocation().Equals(FVector(100.0, 0.0, 130.0), 1e-3));
		}
		// The world is shared by all cases, so each case removes its hand before the next one
		// spawns at the same place.
		Hand->Destroy();
	}
}

// Gives each test its own world with a player controller, plus an effect that lasts half a second.
// The times in the tests are chosen around that 0.5.
class HapticEffects : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// A fatal failure in SetUp keeps the test body from running, so the tests can use World
		// and Controller without checking them again.
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		Controller = World.GetPlayerController();
		ASSERT_NE(Controller, nullptr);
		Effect = NewObject<UHapticFeedbackEffect_Base>();
		Effect->Duration = 0.5f;
	}

	FTestWorld World;
	APlayerController* Controller = nullptr;
	UHapticFeedbackEffect_Base* Effect = nullptr;
};

TEST_F(HapticEffects, PlayOnOneHandForTheEffectsDuration)
{
	// The last argument turns looping off, so the effect has to end by itself.
	Controller->PlayHapticEffect(Effect, EControllerHand::Right, 0.7f, false);
	const FActiveHapticFeedbackEffect* Active = Controller->GetActiveHapticEffect(EControllerHand::Right);
	ASSERT_NE(Active, nullptr);
	EXPECT_EQ(Active->HapticEffect.Get(), Effect);
	EXPECT_FLOAT_EQ(Active->Scale, 0.7f);
	EXPECT_EQ(Controller->GetActiveHapticEffect(EControllerHand::Left), nullptr);

	// At 0.4 s the effect is still inside its 0.5 s. The next step brings it to 0.55 s, and then
	// the entry for the hand is gone.
	World.AdvanceSeconds(0.4);
	EXPECT_NE(Controller->GetActiveHapticEffect(EControllerHand::Right), nullptr);
	World.AdvanceSeconds(0.15);
	EXPECT_EQ(Controller->GetActiveHapticEffect(EControllerHand::Right), nullptr) << "ended after its duration";
	// StopHapticEffect returns whether there was an effect to stop, so an effect that has run out
	// gives false.
	EXPECT_FALSE(Controller->StopHapticEffect(EControllerHand::Right)) << "nothing left to stop";
}

TEST_F(HapticEffects, LoopUntilStoppedAndReplacePerHand)
{
	// The scale is clamped to the range 0 to 1: the 2 given here is stored as 1, and the -1 given
	// for the right hand as 0.
	Controller->PlayHapticEffect(Effect, EControllerHand::Left, 2.f, true);
	Controller->PlayHapticEffect(Effect, EControllerHand::Right, -1.f, false);
	EXPECT_FLOAT_EQ(Controller->GetActiveHapticEffect(EControllerHand::Left)->Scale, 1.f);
	EXPECT_FLOAT_EQ(Controller->GetActiveHapticEffect(EControllerHand::Right)->Scale, 0.f) << "scale 0 still plays, silently";

	World.AdvanceSeconds(0.3);
	// Playing again on a hand starts over on that hand only.
	Controller->PlayHapticEffect(Effect, EControllerHand::Right, 0.5f, false);
	// The right hand has now had 0.3 + 0.3 = 0.6 s in all but only 0.3 s since the replay. It
	// would have ended by now had the play time not started over.
	World.AdvanceSeconds(0.3);
	EXPECT_NE(Controller->GetActiveHapticEffect(EControllerHand::Right), nullptr);
	World.AdvanceSeconds(0.3);
	EXPECT_EQ(Controller->GetActiveHapticEffect(EControllerHand::Right), nullptr);
	ASSERT_NE(Controller->GetActiveHapticEffect(EControllerHand::Left), nullptr) << "a looping effect outlives its duration";
	// The left hand has been looping for 0.9 s, yet its PlayTime stays below 0.5 because it wraps
	// at the duration.
	EXPECT_LT(Controller->GetActiveHapticEffect(EControllerHand::Left)->PlayTime, Effect->Duration);

	EXPECT_TRUE(Controller->StopHapticEffect(EControllerHand::Left));
	EXPECT_FALSE(Controller->StopHapticEffect(EControllerHand::Left));
	// Nothing was ever played on Gun, so stopping it gives false, the same as stopping a hand
	// twice.
	EXPECT_FALSE(Controller->StopHapticEffect(EControllerHand::Gun));
	EXPECT_TRUE(Controller->ActiveHapticEffects.IsEmpty());
}

TEST_F(HapticEffects, KeepPlayingWhilePausedAndStopOnANullEffect)
{
	Controller->PlayHapticEffect(Effect, EControllerHand::Left);
	World.SetPaused(true);
	// 0.6 s is longer than the effect, so its end shows that haptic time runs on while the world
	// is paused.
	World.AdvanceSeconds(0.6);
	EXPECT_EQ(Controller->GetActiveHapticEffect(EControllerHand::Left), nullptr);
	World.SetPaused(false);

	// The effect loops and no time passes before the next call, so only the null effect can have
	// ended it.
	Controller->PlayHapticEffect(Effect, EControllerHand::Left, 1.f, true);
	Controller->PlayHapticEffect(nullptr, EControllerHand::Left);
	EXPECT_EQ(Controller->GetActiveHapticEffect(EControllerHand::Left), nullptr);
}
