// What the locomotion component does with the body: foot and pelvis IK from line traces on pads,
// slopes and steep walls; turn in place from the "RotationAmount" curve on and off screen, its
// animation choice, scale, exact end and continuation after a montage end; and the three stairs
// traces that take a character onto tagged stairs and back to the ground.

#include "LocomotionFixture.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Locomotion/LocomotionNames.h"
#include "LevelFlow/GameplayActivationComponent.h"

// Fixture for the foot and pelvis offsets. A test builds the character first, then slides a pad
// under its left foot, so the right foot stays on the floor and serves as the reference that the
// left one is measured against.
class LocomotionFootIKTest : public LocomotionTest
{
protected:
	// A floor at 0 and a character on it with foot IK on and both foot curves full.
	ALocoTestCharacter* AddIKCharacter(bool bIgnoreFootIK = false)
	{
		AddBlock(FVector::ZeroVector);
		ALocoTestCharacter* Npc = AddCharacter(FVector(0.0, 0.0, StandingZ), 0.0, [&](ALocoTestCharacter& Character) {
			Character.Locomotion->bIgnoreFootIK = bIgnoreFootIK;
			Character.Locomotion->FootIKLeftBoneName = FName(TEXT("ik_foot_l"));
		});
		// Both curves at 1 give each foot its full weight. Their mean shows up as the pelvis
		// weight: 1 here, and 0.5 once a test drops the left curve to 0.
		Anim(Npc)->Curves.Add(LocomotionNames::Enable_FootIK_L(), 1.f);
		Anim(Npc)->Curves.Add(LocomotionNames::Enable_FootIK_R(), 1.f);
		return Npc;
	}

	// A pad under the left foot only (mesh y -15), top centre 8 up, that the capsule walks through.
	ALocoTestBlock* AddLeftPad(const FRotator& Tilt)
	{
		// The extents are half sizes, so the pad covers Y from -23 to -7 when flat and ends before
		// the body's centre line. Its top centre lies right under the foot, so a tilt turns the
		// surface there without changing its height.
		ALocoTestBlock* Pad = AddBlock(FVector(0.0, -15.0, 8.0), FVector2D(12.0, 8.0), Tilt);
		// Only the pawn channel is ignored: the capsule is not lifted or blocked by the pad, while
		// the foot traces still find it. If the capsule stood on the pad, the root would rise and
		// the height difference between the feet would no longer be the pad's.
		Pad->Box->SetCollisionResponseToChannel(ECC_Pawn, ECR_Ignore);
		return Pad;
	}
};

TEST_F(LocomotionFootIKTest, AFootOnAPadRisesByThePadAndTurnsWithItsNormal)
{
	// Flat, pitched and rolled pads test each axis alone. Pitch 20 gives the normal (-0.342, 0,
	// 0.940), and roll -15 gives (0, -0.259, 0.966).
	const FRotator Tilts[] = {FRotator::ZeroRotator, FRotator(20.0, 0.0, 0.0), FRotator(0.0, 0.0, -15.0)};
	for (const FRotator& Tilt : Tilts)
	{
		SCOPED_TRACE(*Tilt.ToString());
		Restart();
		ALocoTestCharacter* Npc = AddIKCharacter();
		AddLeftPad(Tilt);
		World->AdvanceSeconds(1.0);
		UALSComponent* Loco = Npc->Locomotion;
		const FVector Normal = Tilt.RotateVector(FVector(0.0, 0.0, 1.0));
		// Both feet share the floor point height (the root's) and the foot height, so they differ
		// by the pad's height under the foot plus the normal's share of the foot height.
		const FVector PadFoot(0.0, -15.0, 8.0);
		// The foot height of 13.5 is laid along the normal instead of straight up, so a tilt takes
		// a little off the rise. For pitch 20 this is 8 + (0.940 - 1) x 13.5, about 7.19, and the
		// foot shifts by -0.342 x 13.5, about -4.62, in X.
		const double Expected = PadFoot.Z + (Normal.Z - 1.0) * 13.5;
		EXPECT_NEAR(Loco->FootIKL.Z - Loco->FootIKR.Z, Expected, 0.05);
		EXPECT_NEAR(Loco->FootIKL.X, Normal.X * 13.5, 0.05);
		// Taking the angles back out of the normal returns the pad's own tilt: roll -15 for the
		// third pad, and pitch 20 for the second, where the minus sign undoes the negative X of
		// the normal.
		EXPECT_NEAR(Loco->FootIKRotationL.Roll, FMath::RadiansToDegrees(FMath::Atan2(Normal.Y, Normal.Z)), 0.05);
		EXPECT_NEAR(Loco->FootIKRotationL.Pitch, -FMath::RadiansToDegrees(FMath::Atan2(Normal.X, Normal.Z)), 0.05);
		EXPECT_TRUE(Loco->FootIKRotationR.IsNearlyZero(1.e-3));
		// The pelvis follows the lower foot.
		EXPECT_FLOAT_EQ(Loco->PelvisIKAlpha, 1.f);
		// The raised left foot is the higher one in all three cases, so the minimum is the right
		// foot's offset. Following the higher foot would pull the other one off the floor.
		EXPECT_NEAR(Loco->PelvisIK.Z, FMath::Min(Loco->FootIKL.Z, Loco->FootIKR.Z), 0.01);
		EXPECT_NEAR(Loco->PelvisIK.X, 0.0, 1.e-6);
	}
}

TEST_F(LocomotionFootIKTest, NoIKWhenIgnoredWithoutTheCurveOnASteepWallOrInTheAir)
{
	{
		SCOPED_TRACE("ignored");
		ALocoTestCharacter* Npc = AddIKCharacter(true);
		AddLeftPad(FRotator::ZeroRotator);
		World->AdvanceSeconds(0.5);
		// The pad is in place and both curves are full, so the ignore flag alone accounts for the
		// zero offsets.
		EXPECT_TRUE(Npc->Locomotion->FootIKL.IsZero());
		EXPECT_TRUE(Npc->Locomotion->PelvisIK.IsZero());
	}
	{
		SCOPED_TRACE("steep");
		Restart();
		ALocoTestCharacter* Npc = AddIKCharacter();
		// Rolled by 70 degrees the surface normal has a Z of only 0.34. Such a hit counts as a
		// wall and must neither lift nor turn the foot, whereas the 20 degree pad of the test
		// above is followed.
		AddLeftPad(FRotator(0.0, 0.0, 70.0));
		World->AdvanceSeconds(0.5);
		EXPECT_TRUE(Npc->Locomotion->FootIKL.IsZero());
		EXPECT_TRUE(Npc->Locomotion->FootIKRotationL.IsZero());
	}
	{
		SCOPED_TRACE("curve");
		Restart();
		ALocoTestCharacter* Npc = AddIKCharacter();
		AddLeftPad(FRotator::ZeroRotator);
		World->AdvanceSeconds(0.5);
		// Proves that the foot was raised before the curve drops. Without this check the zero
		// below would also pass if the IK had never run.
		EXPECT_GT(Npc->Locomotion->FootIKL.Z, 4.0);
		Anim(Npc)->Curves.Add(LocomotionNames::Enable_FootIK_L(), 0.f);
		World->Step(2);
		EXPECT_TRUE(Npc->Locomotion->FootIKL.IsZero());
		// The pelvis weight is the mean of the two foot curves, (0 + 1) / 2, so one disabled foot
		// halves the pelvis offset instead of removing it.
		EXPECT_FLOAT_EQ(Npc->Locomotion->PelvisIKAlpha, 0.5f);
	}
	{
		SCOPED_TRACE("in the air");
		Restart();
		ALocoTestCharacter* Npc = AddIKCharacter();
		AddLeftPad(FRotator(20.0, 0.0, 0.0));
		World->AdvanceSeconds(0.5);
		UALSComponent* Loco = Npc->Locomotion;
		const double Pitch = Loco->FootIKRotationL.Pitch;
		// There must be a clear rotation to ease out, since with a pitch of 0 the half-way
		// comparison below would hold whatever the component did.
		ASSERT_GT(FMath::Abs(Pitch), 10.0);
		Loco->SetMovementState(EALS_MovementState::InAir);
		// Exactly one frame: a second one would halve the rotation again, to a quarter of Pitch.
		World->Step();
		// The pelvis comes back at once, the offsets at their speed (100 a second: at once), the
		// rotations at theirs (30 a second: half way in a 60 Hz frame).
		EXPECT_TRUE(Loco->PelvisIK.IsZero());
		EXPECT_TRUE(Loco->FootIKL.IsZero());
		EXPECT_NEAR(Loco->FootIKRotationL.Pitch, Pitch * 0.5, 1.e-3);
		// Ragdoll leaves them as they are.
		Loco->SetMovementState(EALS_MovementState::Ragdoll);
		// If the easing still ran in ragdoll, this frame would bring the pitch down from a half to
		// a quarter of its first value.
		World->Step();
		EXPECT_NEAR(Loco->FootIKRotationL.Pitch, Pitch * 0.5, 1.e-3);
	}
}

// Fixture for turns in place. It gives each entry of the turn configuration its own animation, so
// the sequence inside the playing montage tells which entry was chosen, and it counts the finished
// events. Tests start a turn on the locomotion component and step the world, mostly through
// RunTurn, until the component no longer wants to rotate.
class LocomotionTurnTest : public LocomotionTest
{
protected:
	// The standing and crouched sets turn by the same amounts but are separate objects, because
	// the tests compare pointers to tell the stances apart.
	struct FTurnAssets
	{
		UAnimSequence* NRight90 = nullptr;
		UAnimSequence* NLeft90 = nullptr;
		UAnimSequence* NRight180 = nullptr;
		UAnimSequence* NLeft180 = nullptr;
		UAnimSequence* CRight90 = nullptr;
		UAnimSequence* CLeft90 = nullptr;
		UAnimSequence* CRight180 = nullptr;
		UAnimSequence* CLeft180 = nullptr;
	};

	// Angle keeps its sign, negative for left turns. Divided into a requested angle of the same
	// side it gives a positive scale, as in -120 / -90.
	static FTurnInPlaceAsset MakeAsset(UAnimSequence* Animation, float Angle)
	{
		FTurnInPlaceAsset Asset;
		Asset.Animation = Animation;
		Asset.AnimatedAngle = Angle;
		Asset.SlotName = FName(TEXT("DefaultSlot"));
		Asset.PlayRate = 1.f;
		return Asset;
	}

	// Every animation turns 3 degrees a 30 Hz frame (6 for the half turns) for Length seconds.
	ALocoTestCharacter* AddTurner(float Length = 2.f)
	{
		// One fixture object serves all passes of a test's loop, so the count has to be cleared by
		// hand whenever a new character is made.
		Finished = 0;
		// At the default 2 seconds a quarter turn holds 60 frames x 3 = 180 degrees, so a single
		// play is more than enough for it. Tests that want the animation to run out first pass a
		// shorter Length.
		Turns.NRight90 = Assets->MakeTurn(Length, 3.f);
		Turns.NLeft90 = Assets->MakeTurn(Length, -3.f);
		Turns.NRight180 = Assets->MakeTurn(Length, 6.f);
		Turns.NLeft180 = Assets->MakeTurn(Length, -6.f);
		Turns.CRight90 = Assets->MakeTurn(Length, 3.f);
		Turns.CLeft90 = Assets->MakeTurn(Length, -3.f);
		Turns.CRight180 = Assets->MakeTurn(Length, 6.f);
		Turns.CLeft180 = Assets->MakeTurn(Length, -6.f);
		AddBlock(FVector::ZeroVector);
		ALocoTestCharacter* Npc = AddCharacter(FVector(0.0, 0.0, StandingZ), 0.0, [&](ALocoTestCharacter& Character) {
			FTurnInPlaceAnimationConfig& Config = Character.Locomotion->TurnInPlaceAnimationConfig;
			Config.NTurnRightNinetyDegrees = MakeAsset(Turns.NRight90, 90.f);
			Config.NTurnLeftNinetyDegrees = MakeAsset(Turns.NLeft90, -90.f);
			Config.NTurnRightNHundredEightyDegrees = MakeAsset(Turns.NRight180, 180.f);
			Config.NTurnLeftNHundredEightyDegrees = MakeAsset(Turns.NLeft180, -180.f);
			Config.CLFTurnRightNinetyDegrees = MakeAsset(Turns.CRight90, 90.f);
			Config.CLFTurnLeftNinetyDegrees = MakeAsset(Turns.CLeft90, -90.f);
			Config.CLFTurnRightNHundredEightyDegrees = MakeAsset(Turns.CRight180, 180.f);
			Config.CLFTurnLeftNHundredEightyDegrees = MakeAsset(Turns.CLeft180, -180.f);
			Character.LookAt->bAllowActorRotation = true;
		});
		// The target stands straight ahead of a character facing yaw 0, so looking at it calls for
		// no yaw of its own that would mix with the turn under test.
		Target = AddBlock(FVector(500.0, 0.0, 300.0), FVector2D(10.0, 10.0));
		Npc->LookAt->LookAt(Target);
		Npc->Locomotion->OnTurnInPlaceFinished.AddLambda([this]() { ++Finished; });
		World->Step(3);
		return Npc;
	}

	// Unwraps the montage that the component built around a sequence: first slot, first segment. A
	// null or empty montage gives null, so a comparison fails with a message instead of crashing.
	static UAnimSequenceBase* PlayedAnimation(const UAnimMontage* Montage)
	{
		if (!Montage || Montage->SlotAnimTracks.Num() == 0 || Montage->SlotAnimTracks[0].AnimTrack.AnimSegments.Num() == 0)
		{
			return nullptr;
		}
		return Montage->SlotAnimTracks[0].AnimTrack.AnimSegments[0].AnimReference;
	}

	// A world without players draws every visible primitive: a hidden mesh is off screen (once
	// its last drawing is older than the engine's tolerance).
	void SetOnScreen(ALocoTestCharacter* Npc, bool bOnScreen)
	{
		Npc->GetMesh()->SetVisibility(bOnScreen);
		// The wait has to outlast the default tolerance of WasRecentlyRendered, 0.2 seconds, or a
		// mesh just hidden would still count as drawn.
		World->AdvanceSeconds(0.3);
		ASSERT_EQ(Npc->GetMesh()->WasRecentlyRendered(), bOnScreen);
	}

	// Steps until the turn is over (or Seconds pass); the turn montages seen, in order.
	TArray<UAnimMontage*> RunTurn(ALocoTestCharacter* Npc, double Seconds = 5.0)
	{
		TArray<UAnimMontage*> Seen;
		const int32 Frames = int32(Seconds / World->GetFrameSeconds());
		// The limit, about 300 frames at 60 Hz for the default 5 seconds, keeps a turn that never
		// ends from hanging the test. Running into it is not reported here; a caller that depends
		// on the end checks WantsToRotateInPlace itself.
		for (int32 Frame = 0; Frame < Frames && Npc->Locomotion->WantsToRotateInPlace(); ++Frame)
		{
			UAnimMontage* Montage = Npc->Locomotion->GetTurnMontage();
			// A montage is recorded when it differs from the last one seen, so the length of the
			// result is the number of plays and not the number of frames.
			if (Montage && (Seen.Num() == 0 || Seen.Last() != Montage))
			{
				Seen.Add(Montage);
			}
			World->Step();
		}
		return Seen;
	}

	FTurnAssets Turns;
	ALocoTestBlock* Target = nullptr;
	int32 Finished = 0;
};

TEST_F(LocomotionTurnTest, TheTurnAnimationIsChosenByStanceSideAndTheHalfTurnThreshold)
{
	struct FCase
	{
		bool bCrouched;
		double Yaw;
		// A member pointer rather than a sequence: the table is built before AddTurner fills
		// Turns, and every case fills it anew, so a plain pointer stored here would not match.
		UAnimSequence* FTurnAssets::* Expected;
	};
	// The half turn starts at exactly 130 degrees on either side, while 129.9 still takes the
	// quarter turn. A yaw of 0 counts as a right turn.
	const FCase Cases[] = {
		{false, 90.0, &FTurnAssets::NRight90},
		{false, -90.0, &FTurnAssets::NLeft90},
		{false, 129.9, &FTurnAssets::NRight90},
		{false, 130.0, &FTurnAssets::NRight180},
		{false, -130.0, &FTurnAssets::NLeft180},
		{false, 0.0, &FTurnAssets::NRight90},
		{true, 45.0, &FTurnAssets::CRight90},
		{true, -45.0, &FTurnAssets::CLeft90},
		{true, 170.0, &FTurnAssets::CRight180},
		{true, -170.0, &FTurnAssets::CLeft180},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("crouched %d yaw %.1f"), Case.bCrouched, Case.Yaw));
		Restart();
		ALocoTestCharacter* Npc = AddTurner();
		if (Case.bCrouched)
		{
			// The stance is taken from this event, so broadcasting it is enough and the character
			// need not really crouch. It must come before TurnInPlace, which picks the animation
			// at once.
			Movement(Npc)->OnMovementStyleChanged.Broadcast(EMovementStyle::CROUCH);
		}
		Npc->Locomotion->TurnInPlace(FRotator(0.0, Case.Yaw, 0.0), 1.f, 0.f, false);
		EXPECT_EQ(PlayedAnimation(Npc->Locomotion->GetTurnMontage()), Turns.*Case.Expected);
		EXPECT_TRUE(Npc->Locomotion->WantsToRotateInPlace());
		// No frame has passed, so the whole angle remains. The remaining angle is a magnitude and
		// the desired change keeps the side: a yaw of -130 gives 130 and -130.
		EXPECT_FLOAT_EQ(Npc->Locomotion->GetTurnRemainingAngle(), float(FMath::Abs(Case.Yaw)));
		EXPECT_FLOAT_EQ(Npc->Locomotion->DesiredRotationChange, float(Case.Yaw));
	}
}

TEST_F(LocomotionTurnTest, ARunningTurnIsReplacedOnlyWhenAskedAndAMissingAnimationPlaysNothing)
{
	ALocoTestCharacter* Npc = AddTurner();
	UALSComponent* Loco = Npc->Locomotion;
	Loco->TurnInPlace(FRotator(0.0, 90.0, 0.0), 1.f, 0.f, false);
	UAnimMontage* First = Loco->GetTurnMontage();
	ASSERT_NE(First, nullptr);
	// The last argument decides whether a running turn may be replaced. No frame passes between
	// these calls, so the first montage is certainly still playing.
	Loco->TurnInPlace(FRotator(0.0, -90.0, 0.0), 1.f, 0.f, false);
	EXPECT_EQ(Loco->GetTurnMontage(), First);
	Loco->TurnInPlace(FRotator(0.0, -90.0, 0.0), 1.f, 0.f, true);
	EXPECT_NE(Loco->GetTurnMontage(), First);
	EXPECT_EQ(PlayedAnimation(Loco->GetTurnMontage()), Turns.NLeft90);

	// 150 degrees standing would choose this entry. With its animation gone the request must leave
	// the current montage in place, even though replacing is allowed.
	Loco->TurnInPlaceAnimationConfig.NTurnRightNHundredEightyDegrees.Animation = nullptr;
	UAnimMontage* Current = Loco->GetTurnMontage();
	Loco->TurnInPlace(FRotator(0.0, 150.0, 0.0), 1.f, 0.f, true);
	EXPECT_EQ(Loco->GetTurnMontage(), Current);
}

// The rotation scale is the montage's rate of 3, multiplied by requested over animated angle when
// the asset asks for it, or when a quarter turn is stretched past 90 degrees. So 120 gives 4
// without the flag, 60 gives 3 without and 2 with it, and 150, which uses the half turn, gives 3
// and 2.5.
TEST_F(LocomotionTurnTest, TheRotationScaleStretchesTurnsBeyondTheAnimatedAngleBelowTheHalfTurn)
{
	struct FCase
	{
		double Yaw;
		bool bScaleTurnAngle;
		float Expected;
	};
	// Play rate 1.5 asked at twice the speed: 3.
	const FCase Cases[] = {
		{60.0, false, 3.f},
		{120.0, false, 120.f / 90.f * 3.f},
		{60.0, true, 60.f / 90.f * 3.f},
		{-120.0, false, -120.f / -90.f * 3.f},
		{150.0, false, 3.f},
		{150.0, true, 150.f / 180.f * 3.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("yaw %.0f scale %d"), Case.Yaw, Case.bScaleTurnAngle));
		Restart();
		ALocoTestCharacter* Npc = AddTurner();
		FTurnInPlaceAnimationConfig& Config = Npc->Locomotion->TurnInPlaceAnimationConfig;
		// The left half turn is left out because no case reaches it. The loop goes over addresses
		// so that the component's own configuration is changed and not copies.
		for (FTurnInPlaceAsset* Asset : {&Config.NTurnRightNinetyDegrees, &Config.NTurnLeftNinetyDegrees, &Config.NTurnRightNHundredEightyDegrees})
		{
			Asset->PlayRate = 1.5f;
			Asset->bScaleTurnAngle = Case.bScaleTurnAngle;
		}
		Npc->Locomotion->TurnInPlace(FRotator(0.0, Case.Yaw, 0.0), 2.f, 0.f, false);
		EXPECT_NEAR(Npc->Locomotion->TurnInPlaceRotationScale, Case.Expected, 1.e-4);
		const FAnimMontageInstance* Instance = Anim(Npc)->GetActiveInstanceForMontage(Npc->Locomotion->GetTurnMontage());
		ASSERT_NE(Instance, nullptr);
		// The angle ratio affects the rotation alone; the animation itself plays at 1.5 x 2 in
		// every case.
		EXPECT_FLOAT_EQ(Instance->GetPlayRate(), 3.f);
	}
}

TEST_F(LocomotionTurnTest, TheCurveTurnsTheBodyPerFrameAndTheTurnEndsOnTheExactAngle)
{
	// The rotation has a different source on and off screen, but both must end on the same exact
	// angle.
	for (const bool bOnScreen : {false, true})
	{
		SCOPED_TRACE(bOnScreen ? "on screen" : "off screen");
		Restart();
		ALocoTestCharacter* Npc = AddTurner();
		SetOnScreen(Npc, bOnScreen);
		const double StartYaw = Npc->GetActorRotation().Yaw;
		// The look-at hands the body over, then the turn animation plays.
		Npc->LookAt->StartExternalRotationHandle(FRotator(0.0, 100.0, 0.0));
		// The look-at is suspended while the turn owns the body, and takes its target up again
		// once the turn is over, as checked after RunTurn.
		EXPECT_FALSE(Npc->LookAt->IsLookingAtSomething());
		Npc->Locomotion->TurnInPlace(FRotator(0.0, 100.0, 0.0), 1.f, 0.f, false);
		UAnimMontage* Montage = Npc->Locomotion->GetTurnMontage();
		ASSERT_NE(Montage, nullptr);
		if (!bOnScreen)
		{
			// Off screen the animation's own curve, 3 degrees a 30 Hz frame scaled by 100/90:
			// 1.5 x 100/90 a 60 Hz frame.
			World->Step(10);
			// 100 degrees lies between 90 and the half turn threshold, so the quarter turn is
			// stretched by 100/90: ten frames give about 16.67 degrees.
			EXPECT_NEAR(FRotator::NormalizeAxis(Npc->GetActorRotation().Yaw - StartYaw), 10 * 1.5 * 100.0 / 90.0, 1.e-3);
		}
		RunTurn(Npc);
		EXPECT_FALSE(Npc->Locomotion->WantsToRotateInPlace());
		EXPECT_NEAR(FRotator::NormalizeAxis(Npc->GetActorRotation().Yaw - StartYaw), 100.0, 1.e-3);
		EXPECT_EQ(Npc->Locomotion->GetTurnRemainingAngle(), 0.f);
		EXPECT_TRUE(Npc->LookAt->IsLookingAtSomething());
		// The montage blends out over 0.4 s; its end then reports the finished turn.
		EXPECT_TRUE(Anim(Npc)->Montage_GetIsStopped(Montage));
		// 0.3 seconds is still inside the blend out and 0.5 in total is past it, so the pair of
		// checks ties the event to the montage's end and not to the moment the angle was reached.
		World->AdvanceSeconds(0.3);
		EXPECT_EQ(Finished, 0);
		World->AdvanceSeconds(0.2);
		EXPECT_EQ(Finished, 1);
		EXPECT_EQ(Npc->Locomotion->GetTurnMontage(), nullptr);
		// What is left of the animation during the blend out must not turn the body any further.
		EXPECT_NEAR(FRotator::NormalizeAxis(Npc->GetActorRotation().Yaw - StartYaw), 100.0, 1.e-3);
	}
}

TEST_F(LocomotionTurnTest, ATurnLongerThanItsAnimationGoesOnAfterTheMontageEnds)
{
	for (const bool bOnScreen : {false, true})
	{
		SCOPED_TRACE(bOnScreen ? "on screen" : "off screen");
		Restart();
		// Half a second of 3 degrees a 30 Hz frame: about 45 degrees per play.
		ALocoTestCharacter* Npc = AddTurner(0.5f);
		SetOnScreen(Npc, bOnScreen);
		const double StartYaw = Npc->GetActorRotation().Yaw;
		Npc->Locomotion->TurnInPlace(FRotator(0.0, -90.0, 0.0), 1.f, 0.f, false);
		const TArray<UAnimMontage*> Seen = RunTurn(Npc);
		// Two plays of about 45 degrees can fall just short of 90, so a third is allowed.
		EXPECT_GE(Seen.Num(), 2);
		for (UAnimMontage* Montage : Seen)
		{
			EXPECT_EQ(PlayedAnimation(Montage), Turns.NLeft90);
		}
		EXPECT_FALSE(Npc->Locomotion->WantsToRotateInPlace());
		EXPECT_NEAR(FRotator::NormalizeAxis(Npc->GetActorRotation().Yaw - StartYaw), -90.0, 1.e-3);
		World->AdvanceSeconds(1.0);
		// Several montages have ended by now, but an end with angle still to go starts the next
		// play and is not reported; only the last one is.
		EXPECT_EQ(Finished, 1);
	}
}

TEST_F(LocomotionTurnTest, ADeactivatedOwnerHearsNoMontageEnd)
{
	ALocoTestCharacter* Npc = AddTurner(0.5f);
	UGameplayActivationComponent* Activation = Npc->FindComponentByClass<UGameplayActivationComponent>();
	ASSERT_NE(Activation, nullptr);
	// The delegate is fired directly, which makes the component stop listening for montage ends.
	// Starting a turn still works.
	Activation->OnDeactivatedOwner.Broadcast(Npc);
	Npc->Locomotion->TurnInPlace(FRotator(0.0, 30.0, 0.0), 1.f, 0.f, false);
	UAnimMontage* Montage = Npc->Locomotion->GetTurnMontage();
	World->AdvanceSeconds(2.0);
	EXPECT_EQ(Finished, 0);
	// Two seconds are far beyond the half second animation, yet the montage is still remembered,
	// because clearing it is part of the end handling that was not called.
	EXPECT_EQ(Npc->Locomotion->GetTurnMontage(), Montage);

	Activation->OnActivatedOwner.Broadcast(Npc);
	// Replacing is allowed here so that the new turn starts whatever state the remembered montage
	// is in.
	Npc->Locomotion->TurnInPlace(FRotator(0.0, 30.0, 0.0), 1.f, 0.f, true);
	RunTurn(Npc);
	World->AdvanceSeconds(1.0);
	EXPECT_EQ(Finished, 1);
}

TEST_F(LocomotionTurnTest, WithoutActorRotationAllowedTheAnimationPlaysButTheBodyStays)
{
	ALocoTestCharacter* Npc = AddTurner();
	Npc->LookAt->bAllowActorRotation = false;
	const double StartYaw = Npc->GetActorRotation().Yaw;
	Npc->Locomotion->TurnInPlace(FRotator(0.0, 90.0, 0.0), 1.f, 0.f, false);
	EXPECT_NE(Npc->Locomotion->GetTurnMontage(), nullptr);
	EXPECT_FALSE(Npc->Locomotion->WantsToRotateInPlace());
	// The curve turns 3 x 30 = 90 degrees a second, so a body that followed it would be far from
	// its start by now.
	World->AdvanceSeconds(1.0);
	EXPECT_NEAR(Npc->GetActorRotation().Yaw, StartYaw, 1.e-6);
}

// Fixture for stairs. A placed foot, reported through SetPlacedLeg, starts the check, and the
// traces answer in later frames, so tests step the world between placing a foot and reading the
// state.
class LocomotionStairsTest : public LocomotionTest
{
protected:
	static inline const FName StairsTag{TEXT("stairs")};

	ALocoTestCharacter* AddStairsCharacter(const FVector& Location)
	{
		return AddCharacter(Location, 0.0, [](ALocoTestCharacter& Character) {
			UALSComponent* Loco = Character.Locomotion;
			Loco->bShouldUseStairsMovement = true;
			Loco->FootLeftBoneName = FName(TEXT("ik_foot_l"));
			Loco->FootRightBoneName = FName(TEXT("ik_foot_r"));
			Loco->FootLeftFrontBoneName = FName(TEXT("ball_l"));
			Loco->FootRightFrontBoneName = FName(TEXT("ball_r"));
			Loco->ForwardOffsetForStairsHeightTrace = 40.f;
			Loco->DownOffsetForStairsHeightTrace = 300.f;
			// Different speeds for up and down let a test read the direction taken from
			// MaxWalkSpeed.
			Loco->StairsAnimationConfig.UpMovementSpeedDuringPlayingAnimation = 120.f;
			Loco->StairsAnimationConfig.DownMovementSpeedDuringPlayingAnimation = 80.f;
			Loco->StairsAnimationConfig.StairsToGroundBlendOutTime = 0.5f;
		});
	}

	// Stairs whose first step starts at X = 5, TopZ high; the capsule walks through them.
	ALocoTestBlock* AddStairs(double TopZ, bool bComponentTag = false)
	{
		ALocoTestBlock* Stairs = AddBlock(FVector(105.0, 0.0, TopZ), FVector2D(100.0, 100.0));
		// The capsule must pass through so that the character can stand at the edge with its front
		// foot over the first step; the traces still hit the box.
		Stairs->Box->SetCollisionResponseToChannel(ECC_Pawn, ECR_Ignore);
		(bComponentTag ? Stairs->Box->ComponentTags : Stairs->Tags).Add(StairsTag);
		return Stairs;
	}
};

TEST_F(LocomotionStairsTest, AStepOntoTaggedStairsFindsTheirDirectionAndTheirSpeed)
{
	struct FCase
	{
		const TCHAR* Name;
		double StairsTop;
		bool bComponentTag;
		EPlacedLegSide Side;
		bool bUp;
		EStairsMovementAnimationType Type;
		float Speed;
	};
	const FCase Cases[] = {
		{TEXT("up, left"), 20.0, false, EPlacedLegSide::Left, true, EStairsMovementAnimationType::MoveUpLeftForward, 120.f},
		{TEXT("up, right, component tag"), 20.0, true, EPlacedLegSide::Right, true, EStairsMovementAnimationType::MoveUpRightForward, 120.f},
		{TEXT("down, left"), -20.0, false, EPlacedLegSide::Left, false, EStairsMovementAnimationType::MoveDownLeftForward, 80.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Restart();
		// The floor ends under the character's front for the way down.
		AddBlock(FVector(-1000.0, 0.0, 0.0), FVector2D(1010.0, 1000.0));
		// The floor ends at X = 10 and the stairs begin at 5. With their top at -20 they are
		// hidden under the floor up to 10, and only a trace beyond that edge finds the lower step.
		AddStairs(Case.StairsTop, Case.bComponentTag);
		ALocoTestCharacter* Npc = AddStairsCharacter(FVector(0.0, 0.0, StandingZ));
		World->Step(5);
		UALSComponent* Loco = Npc->Locomotion;
		// Read before the stairs change it, to check later that leaving them restores the original
		// speed.
		const float WalkSpeed = Movement(Npc)->MaxWalkSpeed;

		Loco->SetPlacedLeg(Case.Side);
		EXPECT_NEAR(Loco->GetStepLength(), 30.f, 1.e-3);
		// The front-foot trace, then the height trace, each answering in a later frame.
		World->Step(3);
		EXPECT_EQ(Loco->EMovementState, EALS_MovementState::OnStairs);
		EXPECT_EQ(Loco->IsStairsUp(), Case.bUp);
		EXPECT_EQ(Loco->GetStairsAnimationType(), Case.Type);
		EXPECT_FLOAT_EQ(Movement(Npc)->MaxWalkSpeed, Case.Speed);
		EXPECT_FALSE(Loco->IsStairsCheckRequested());

		// Off the stairs: the next step asks to leave, the one after leaves and blends out.
		Npc->SetActorLocation(FVector(-600.0, 0.0, StandingZ));
		World->Step(2);
		Loco->SetPlacedLeg(Case.Side == EPlacedLegSide::Left ? EPlacedLegSide::Right : EPlacedLegSide::Left);
		World->Step(3);
		EXPECT_TRUE(Loco->IsStairsExitRequested());
		EXPECT_EQ(Loco->EMovementState, EALS_MovementState::OnStairs);
		Loco->SetPlacedLeg(Case.Side);
		// No frame is stepped after this second foot: the exit was already requested, so placing
		// the foot leaves the stairs at once without waiting for a trace.
		EXPECT_EQ(Loco->EMovementState, EALS_MovementState::Grounded);
		EXPECT_TRUE(Loco->IsStairsBlendingOut());
		EXPECT_FALSE(Loco->IsStairsExitRequested());
		EXPECT_FLOAT_EQ(Movement(Npc)->MaxWalkSpeed, WalkSpeed);
		// The type outlives the state change so that the blend out still has its animation, and it
		// falls back to None after the configured 0.5 seconds.
		EXPECT_EQ(Loco->GetStairsAnimationType(), Case.Type);
		World->AdvanceSeconds(0.6);
		EXPECT_FALSE(Loco->IsStairsBlendingOut());
		EXPECT_EQ(Loco->GetStairsAnimationType(), EStairsMovementAnimationType::None);
	}
}

TEST_F(LocomotionStairsTest, UntaggedStepsAndStepsDuringTheBlendOutAreNoStairs)
{
	AddBlock(FVector::ZeroVector);
	// A raised step with no tag.
	ALocoTestBlock* Step = AddBlock(FVector(105.0, 0.0, 20.0), FVector2D(100.0, 100.0));
	Step->Box->SetCollisionResponseToChannel(ECC_Pawn, ECR_Ignore);
	ALocoTestCharacter* Npc = AddStairsCharacter(FVector(0.0, 0.0, StandingZ));
	World->Step(5);
	Npc->Locomotion->SetPlacedLeg(EPlacedLegSide::Left);
	World->Step(4);
	EXPECT_EQ(Npc->Locomotion->EMovementState, EALS_MovementState::Grounded);
	// A hit without the tag must also end the request, otherwise the check would stay pending.
	EXPECT_FALSE(Npc->Locomotion->IsStairsCheckRequested());

	// Tagged now, but the character is blending out of other stairs: ignored.
	Step->Tags.Add(StairsTag);
	// The state is set directly, skipping detection, because only the way out matters here. The
	// two steps below then ask to leave and leave.
	Npc->Locomotion->SetMovementState(EALS_MovementState::OnStairs);
	Npc->SetActorLocation(FVector(-600.0, 0.0, StandingZ));
	World->Step(2);
	Npc->Locomotion->SetPlacedLeg(EPlacedLegSide::Left);
	World->Step(3);
	Npc->Locomotion->SetPlacedLeg(EPlacedLegSide::Left);
	ASSERT_TRUE(Npc->Locomotion->IsStairsBlendingOut());
	Npc->SetActorLocation(FVector(0.0, 0.0, StandingZ));
	World->Step(2);
	const float StepLength = Npc->Locomotion->GetStepLength();
	Npc->Locomotion->SetPlacedLeg(EPlacedLegSide::Right);
	World->Step(3);
	EXPECT_EQ(Npc->Locomotion->EMovementState, EALS_MovementState::Grounded);
	// Two and three frames are well inside the 0.5 second blend out. The unchanged step length
	// shows that the foot was dropped before anything was measured, not just that its trace found
	// nothing.
	EXPECT_EQ(Npc->Locomotion->GetStepLength(), StepLength);
}
