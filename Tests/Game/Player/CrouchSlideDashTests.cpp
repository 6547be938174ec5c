// The player's body moves: the smooth crouch with the stand-up room test, the held sprint after
// standing up, sliding, the ground dash along a slope, the jump bookkeeping and height, the
// speed limit by mode, and the owner the component insists on.

#include "PlayerMovementTestTypes.h"

#include "AudioDevice.h"
#include "Components/AudioComponent.h"
#include "Components/CapsuleComponent.h"
#include "GameFramework/Actor.h"
#include "Sound/SoundWave.h"
#include "UObject/Package.h"

namespace CrouchSlideDashTestsPrivate
{
// The standing position. The tests expect (5, 2, 20) when crouched, so X and Y are halved and Z
// drops by 44.
const FVector Pivot(10.0, 4.0, 64.0);

// Must be called before AddPlayer, since the values are applied by a hook that runs ahead of the
// character's BeginPlay. The lambda copies the curve pointer and the time, so it does not depend
// on this function's arguments staying alive.
void GivePivotAndCrouchCurve(UCurveFloat* Curve, float CrouchTime)
{
	GPlayerMovementTestBeforeBeginPlay = [Curve, CrouchTime](AFPPCharacter& Character) {
		Character.RotatingComponent->SetRelativeLocation(Pivot);
		Character.GetFPPMovementComponent()->CrouchCurve = Curve;
		Character.GetFPPMovementComponent()->CrouchTime = CrouchTime;
	};
}
}

// CrouchProgress runs from 1 when standing to 0 when crouched, and capsule and pivot are both
// computed from it. The test stops in the middle of the blend, at its end, and after the way back
// up.
TEST_F(FPlayerMovementTest, SmoothCrouchBlendsTheCapsuleAndPivotOverCrouchTime)
{
	using namespace CrouchSlideDashTestsPrivate;
	GivePivotAndCrouchCurve(MakeLine(0.f, 1.f), 0.5f);
	AddPlayer(FVector::ZeroVector);
	Player->Crouch();
	World->Step();
	ASSERT_TRUE(Movement->bCrouchBlending);
	EXPECT_TRUE(Player->bIsCrouched);

	// One frame has already passed in Step, so this brings the total to 0.25 s, half of the 0.5 s
	// crouch time.
	World->AdvanceSeconds(0.25 - Frame);
	// Half way: half-height and pivot height half way between standing and crouched; the pivot
	// already at the crouched X and Y.
	EXPECT_NEAR(Movement->CrouchProgress, 0.5f, 0.02f);
	// Standing is 88 and crouched is 40, a span of 48. At progress 0.5 the half-height is 40 + 24
	// = 64, and the pivot height below is 20 + 22 = 42.
	EXPECT_NEAR(HalfHeight(), 40.f + 48.f * Movement->CrouchProgress, 0.01f);
	const FVector Blended = Player->RotatingComponent->GetRelativeLocation();
	EXPECT_NEAR(Blended.X, 5.0, 1e-4);
	EXPECT_NEAR(Blended.Y, 2.0, 1e-4);
	EXPECT_NEAR(Blended.Z, 20.0 + 44.0 * Movement->CrouchProgress, 0.01);

	// 0.25 + 0.3 = 0.55 s, just past the crouch time.
	World->AdvanceSeconds(0.3);
	EXPECT_FALSE(Movement->bCrouchBlending);
	EXPECT_FLOAT_EQ(HalfHeight(), 40.f);
	EXPECT_TRUE(Player->RotatingComponent->GetRelativeLocation().Equals(FVector(5.0, 2.0, 20.0), 1e-4));
	EXPECT_TRUE(Movement->IsMovingOnGround());

	Player->UnCrouch();
	World->Step();
	EXPECT_TRUE(Movement->bUncrouchBlending);
	EXPECT_FALSE(Player->bIsCrouched);
	World->AdvanceSeconds(0.6);
	EXPECT_FALSE(Movement->bUncrouchBlending);
	EXPECT_FLOAT_EQ(HalfHeight(), 88.f);
	EXPECT_TRUE(Player->RotatingComponent->GetRelativeLocation().Equals(Pivot, 1e-4));
	EXPECT_TRUE(Movement->IsMovingOnGround());
}

// With a crouch time of 1 s, progress falls by 0.4 in 0.4 s and reaches about 0.6. Standing up
// then has to climb from there instead of starting a full blend.
TEST_F(FPlayerMovementTest, CrouchReversedMidBlendContinuesFromItsProgress)
{
	using namespace CrouchSlideDashTestsPrivate;
	GivePivotAndCrouchCurve(MakeLine(0.f, 1.f), 1.f);
	AddPlayer(FVector::ZeroVector);
	Player->Crouch();
	World->AdvanceSeconds(0.4);
	const float Reached = Movement->CrouchProgress;
	ASSERT_NEAR(Reached, 0.6f, 0.03f);
	Player->UnCrouch();
	World->Step();
	EXPECT_TRUE(Movement->bUncrouchBlending);
	// One step adds one frame's share of the 1 s blend to the progress reached.
	EXPECT_NEAR(Movement->CrouchProgress, Reached + Frame, 1e-3);
	// From 0.6, another 0.45 passes 1, so the blend is over. A blend restarted from the crouched
	// end would still be under way.
	World->AdvanceSeconds(0.45);
	EXPECT_FLOAT_EQ(HalfHeight(), 88.f);
}

TEST_F(FPlayerMovementTest, CrouchTimeThatIsNotPositiveCompletesTheBlendInOneStep)
{
	using namespace CrouchSlideDashTestsPrivate;
	const float CrouchTimes[] = {0.f, -0.5f};
	for (const float CrouchTime : CrouchTimes)
	{
		SCOPED_TRACE(testing::Message() << "crouch time " << CrouchTime);
		// The hook works when a player is added, so the second crouch time needs a new world. The
		// first one uses the world that the fixture has already made.
		if (CrouchTime != CrouchTimes[0])
		{
			TearDown();
			SetUp();
		}
		GivePivotAndCrouchCurve(MakeLine(0.f, 1.f), CrouchTime);
		AddPlayer(FVector::ZeroVector);
		Player->Crouch();
		World->Step();
		EXPECT_FALSE(Movement->bCrouchBlending);
		EXPECT_FLOAT_EQ(Movement->CrouchProgress, 0.f);
		EXPECT_FLOAT_EQ(HalfHeight(), 40.f);
		Player->UnCrouch();
		World->Step();
		EXPECT_FALSE(Movement->bUncrouchBlending);
		EXPECT_FLOAT_EQ(Movement->CrouchProgress, 1.f);
		EXPECT_FLOAT_EQ(HalfHeight(), 88.f);
	}
}

// A request to stand is kept while there is no room and carried out as soon as there is. UnCrouch
// is called once, and removing the ceiling is enough to set the blend going.
TEST_F(FPlayerMovementTest, StandingUpUnderALowCeilingWaitsForRoom)
{
	using namespace CrouchSlideDashTestsPrivate;
	GivePivotAndCrouchCurve(MakeLine(0.f, 1.f), 0.5f);
	AddPlayer(FVector::ZeroVector);
	Player->Crouch();
	World->AdvanceSeconds(0.6);
	ASSERT_FLOAT_EQ(HalfHeight(), 40.f);
	// Clear of the crouched capsule (top near 82), in the way of the standing one (near 178).
	APlayerMovementTestBlock* Ceiling = AddBlock(FVector(0.0, 0.0, 150.0), FVector(300.0, 300.0, 30.0));

	Player->UnCrouch();
	World->AdvanceSeconds(0.5);
	// The character still counts as crouched and no blend has begun, so a blocked request does not
	// leave it half way up.
	EXPECT_TRUE(Player->bIsCrouched);
	EXPECT_FALSE(Movement->bUncrouchBlending);
	EXPECT_FLOAT_EQ(HalfHeight(), 40.f);

	Ceiling->Destroy();
	World->Step();
	EXPECT_TRUE(Movement->bUncrouchBlending);
	EXPECT_FALSE(Player->bIsCrouched);
	World->AdvanceSeconds(0.2);
	// 0.2 s of the 0.5 s blend has passed, so the capsule is still growing instead of having
	// jumped to full height.
	EXPECT_LT(HalfHeight(), 88.f);
	World->AdvanceSeconds(0.4);
	EXPECT_FLOAT_EQ(HalfHeight(), 88.f);
}

TEST_F(FPlayerMovementTest, StandingUpWithSprintHeldResumesItAndToleratesLowSpeedBriefly)
{
	using namespace CrouchSlideDashTestsPrivate;
	GivePivotAndCrouchCurve(MakeLine(0.f, 1.f), 0.2f);
	AddPlayer(FVector::ZeroVector);
	Player->Crouch();
	World->AdvanceSeconds(0.3);
	Movement->StartSprint();
	// Starting a sprint while crouched has no effect. The wish set on the next line is what the
	// end of the stand-up blend picks up.
	EXPECT_FALSE(Movement->IsSprinting());
	Movement->SetWantsToSprint(true);
	Player->UnCrouch();
	World->Step();
	ASSERT_TRUE(Movement->bUncrouchBlending);
	// Stops on the frame the blend ends, so the grace time is measured from there. The limit of 60
	// steps turns a blend that never ends into a failed assertion instead of a hang.
	for (int32 Step = 0; Step < 60 && Movement->bUncrouchBlending; ++Step)
	{
		World->Step();
	}
	ASSERT_FALSE(Movement->bUncrouchBlending);
	EXPECT_TRUE(Movement->IsSprinting());
	EXPECT_FLOAT_EQ(Movement->SprintMaximumIdleTime, 50.f);
	// Standing still, yet the sprint holds for the grace time...
	World->AdvanceSeconds(0.25);
	EXPECT_TRUE(Movement->IsSprinting());
	// ...and stops soon after it.
	World->AdvanceSeconds(0.25);
	EXPECT_FALSE(Movement->IsSprinting());
	// The longer allowance is for this one sprint, and the limit is back at 0.1 once the sprint
	// has stopped.
	EXPECT_FLOAT_EQ(Movement->SprintMaximumIdleTime, 0.1f);
}

TEST_F(FPlayerMovementTest, SlideStartsFastEnoughAndEndsBelowTheMaintainSpeed)
{
	AddPlayer(FVector(-15000.0, 0.0, 0.0));
	World->AdvanceSeconds(0.5);
	// Settling after the spawn may already have raised these events, so the test counts from here.
	const int32 StartedBefore = Listener->Started;
	const int32 StoppedBefore = Listener->Stopped;
	// The slower speed comes first, while no slide is running. Together the two place the starting
	// speed between 650 and 750.
	const TPair<double, bool> Starts[] = {{650.0, false}, {750.0, true}};
	for (const TPair<double, bool>& Start : Starts)
	{
		Movement->Velocity = FVector(Start.Key, 0.0, 0.0);
		Movement->TryStartSlide();
		EXPECT_EQ(Movement->IsSliding(), Start.Value) << Start.Key;
	}
	// The limit narrows to 15 degrees for the slide and is back at 45 after it, as checked further
	// down.
	EXPECT_NEAR(Movement->GetWalkableFloorAngle(), 15.f, 1e-3f);
	// While sliding the limit is the sprint speed, so the slide is not braked down to walking.
	EXPECT_FLOAT_EQ(ICommonMovementInterface::Execute_GetMaxSpeedUnmodified(Movement), 800.f);

	double Time = 0.0;
	double LastSlidingSpeed = 0.0;
	// The speed is taken before each step, so after the loop LastSlidingSpeed belongs to the last
	// frame that began sliding. At least 500 there and below 500 now means the slide ended on
	// crossing 500. The 10 s cap ends the loop if the slide does not stop.
	for (; Time < 10.0 && Movement->IsSliding(); Time += Frame)
	{
		LastSlidingSpeed = Movement->Velocity.Size();
		World->Step();
	}
	EXPECT_FALSE(Movement->IsSliding());
	EXPECT_GE(LastSlidingSpeed, 500.0);
	EXPECT_LT(Movement->Velocity.Size(), 500.0);
	EXPECT_NEAR(Movement->GetWalkableFloorAngle(), 45.f, 1e-3f);

	// Friction and braking cut to a twentieth: a plain stop from the same speed is over within
	// a few frames.
	EXPECT_GT(Time, 0.3);
	Movement->Velocity = FVector(750.0, 0.0, 0.0);
	// The same 750 without a slide falls below 500 within six frames, while the slide lasted more
	// than 0.3 s.
	World->Step(6);
	EXPECT_LT(Movement->Velocity.Size(), 500.0);

	// One start and one stop of moving; the start looked for the surface underfoot.
	World->AdvanceSeconds(0.5);
	EXPECT_EQ(Listener->Started - StartedBefore, 1);
	EXPECT_EQ(Listener->Stopped - StoppedBefore, 1);
	EXPECT_TRUE(Movement->GetStandingHit().bBlockingHit);
	EXPECT_TRUE(FVector(Movement->GetStandingHit().Normal).Equals(FVector::UpVector, 1e-4));
}

// The dash has to follow the surface normal found underfoot, so the test first makes sure that the
// standing hit matches the slope and then compares the direction travelled with the slope's angle.
TEST_F(FPlayerMovementTest, DashOnASlopeMovesAlongItAndStaysOnTheGround)
{
	const double Slope = 20.0;
	AddBlock(FVector(0.0, 0.0, 200.0), FVector(3000.0, 1000.0, 50.0), FRotator(Slope, 0.0, 0.0));
	// The slope's top is near Z 435 here.
	AddPlayer(FVector(500.0, 0.0, 460.0));
	const FVector Normal = FRotator(Slope, 0.0, 0.0).RotateVector(FVector::UpVector);
	Movement->FindStandingOnPoint();
	// Gives the surface query time to answer before its hit is read.
	World->Step(2);
	ASSERT_TRUE(Movement->GetStandingHit().bBlockingHit);
	EXPECT_TRUE(FVector(Movement->GetStandingHit().Normal).Equals(Normal, 1e-3));

	const FVector Start = Player->GetActorLocation();
	Movement->DashAlongGround(3000.f, 300.f);
	bool bLeftTheGround = false;
	double Time = 0.0;
	for (; Time < 3.0 && Listener->DashFinished == 0; Time += Frame)
	{
		World->Step();
		// Collected over all frames, so a single frame in the air is enough to fail the test.
		bLeftTheGround |= !Movement->IsMovingOnGround();
	}
	EXPECT_EQ(Listener->DashFinished, 1);
	EXPECT_FALSE(bLeftTheGround);
	EXPECT_FALSE(Movement->IsDashLaunched());
	const FVector Moved = Player->GetActorLocation() - Start;
	EXPECT_GT(Moved.X, 50.0);
	// Rise over run as an angle. On a 20 degree slope, 50 units forward go with about 18.2 units
	// up; a level dash would give 0.
	EXPECT_NEAR(FMath::RadiansToDegrees(FMath::Atan2(Moved.Z, Moved.X)), Slope, 1.5);

	// A plain launch still leaves the ground.
	Player->LaunchCharacter(FVector(0.0, 0.0, 500.0), true, true);
	World->Step();
	EXPECT_TRUE(Movement->IsFalling());
}

// Follows one jump from take-off to landing. The height check rests on v² / (2g): 420² is 176400,
// divided by 1960 gives 90. The flight takes about 2 * 420 / 980 = 0.86 s, which is why the
// landing time must be more than 0.5 s after the start.
TEST_F(FPlayerMovementTest, JumpKeepsItsStartAndLandingTimesAndTheHeightLeft)
{
	AddPlayer(FVector::ZeroVector);
	World->AdvanceSeconds(0.5);
	// Drops the mode changes from settling on the floor, so the last entry belongs to the jump.
	Listener->Modes.Empty();
	ASSERT_TRUE(Movement->DoJump(false));
	EXPECT_TRUE(Movement->IsJumping());
	EXPECT_FALSE(Movement->IsFallingFromHeight());
	EXPECT_FLOAT_EQ(Movement->JumpStartTime, float(World->GetWorld()->GetTimeSeconds()));
	// 420 up under -980 carries 90 higher.
	EXPECT_NEAR(Movement->GetCurrentJumpHeight(), 90.f, 1e-3f);
	ASSERT_FALSE(Listener->Modes.IsEmpty());
	EXPECT_EQ(Listener->Modes.Last().Value, MOVE_Falling);

	for (int32 Step = 0; Step < 120 && Movement->IsJumping(); ++Step)
	{
		World->Step();
	}
	EXPECT_FALSE(Movement->IsJumping());
	EXPECT_GT(Movement->LandTime, Movement->JumpStartTime + 0.5f);
	// Each entry pairs the mode that was left with the mode that was entered.
	EXPECT_EQ(Listener->Modes.Last().Key, MOVE_Falling);
	EXPECT_EQ(Listener->Modes.Last().Value, MOVE_Walking);

	// Falling without a jump is falling from height; no gravity, no height.
	Movement->SetMovementMode(MOVE_Falling);
	EXPECT_TRUE(Movement->IsFallingFromHeight());
	Movement->GravityScale = 0.f;
	Movement->Velocity.Z = 420.0;
	// The upward speed is still 420, but with zero gravity the height formula would divide by
	// zero, so the expected answer is 0.
	EXPECT_FLOAT_EQ(Movement->GetCurrentJumpHeight(), 0.f);
}

// The table sets out the precedence: a slide wins over crouching, crouching over sprint and run,
// and sprint over walking. These gaits count in walking mode only; when falling, the plain walk
// limit of 200 applies even with sprint and run set.
TEST_F(FPlayerMovementTest, MaximumSpeedFollowsTheModeSlideCrouchSprintAndRun)
{
	AddPlayer(FVector::ZeroVector);
	// The limits differ from one another, so a wrong result shows which one was used.
	Movement->MaxWalkSpeed = 200.f;
	Movement->MaxWalkSpeedCrouched = 150.f;
	Movement->MaxSwimSpeed = 310.f;
	Movement->MaxFlySpeed = 820.f;
	Movement->MaxCustomMovementSpeed = 90.f;
	struct FCase
	{
		EMovementMode Mode;
		bool bSlide;
		bool bCrouch;
		bool bSprint;
		bool bRun;
		float Expected;
	};
	const FCase Cases[] = {
		{MOVE_Walking, true, true, false, false, 800.f},
		{MOVE_Walking, false, true, true, true, 150.f},
		{MOVE_Walking, false, false, true, false, 800.f},
		{MOVE_Walking, false, false, false, true, 600.f},
		{MOVE_Walking, false, false, false, false, 200.f},
		{MOVE_Falling, false, false, true, true, 200.f},
		{MOVE_Swimming, false, false, true, true, 310.f},
		{MOVE_Flying, false, false, false, false, 820.f},
		{MOVE_Custom, false, false, false, false, 90.f},
		{MOVE_NavWalking, false, false, true, true, 0.f},
		{MOVE_None, false, false, false, true, 0.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "mode " << int32(Case.Mode) << " slide " << Case.bSlide << " crouch " << Case.bCrouch << " sprint " << Case.bSprint << " run " << Case.bRun);
		// Starts each case from plain walking, so the slide or sprint of the previous case does
		// not carry over.
		Movement->MovementMode = MOVE_Walking;
		Player->bIsCrouched = false;
		Movement->StopSprint();
		Movement->EndSlide();
		if (Case.bSprint)
		{
			Movement->StartSprint();
		}
		if (Case.bSlide)
		{
			Movement->Velocity = FVector(800.0, 0.0, 0.0);
			Movement->TryStartSlide();
		}
		// Set after the sprint and the slide have started, because a crouched character cannot
		// start a sprint. Writing the flag directly also avoids the crouch blend.
		Player->bIsCrouched = Case.bCrouch;
		Movement->SetWantsToRun(Case.bRun);
		// The mode comes last and is written to the field, so the state built up in walking mode
		// is kept and the speed lookup alone is tested.
		Movement->MovementMode = Case.Mode;
		EXPECT_FLOAT_EQ(ICommonMovementInterface::Execute_GetMaxSpeedUnmodified(Movement), Case.Expected);
	}

	// The animation ratio is the speed over the gait's limit.
	Movement->MovementMode = MOVE_Walking;
	Player->bIsCrouched = false;
	Movement->StopSprint();
	Movement->Velocity = FVector(100.0, 0.0, 0.0);
	// 100 over the walk limit of 200 is 0.5. With the sprint limit of 800 the same velocity gives
	// 0.125 below.
	EXPECT_TRUE(Movement->GetRelativeMovementVector().Equals(FVector(0.5, 0.5, 0.0)));
	Movement->StartSprint();
	EXPECT_TRUE(Movement->GetRelativeMovementVector().Equals(FVector(0.125, 0.125, 0.0)));
}

TEST_F(FPlayerMovementTest, ConstructsOnACharacterAndIsFatalOnAnyOtherOwner)
{
	AddPlayer(FVector::ZeroVector);
	EXPECT_FLOAT_EQ(Movement->MaxSpeedSprinting, 800.f);
	EXPECT_TRUE(Movement->bAlwaysCheckFloor);
	EXPECT_FALSE(Movement->bCanEverJump);
	ASSERT_NE(Movement->BreatheAudioComponent, nullptr);
	EXPECT_EQ(Movement->BreatheAudioComponent->GetName(), TEXT("BreatheAudioComponent"));
	EXPECT_EQ(Movement->BreatheAudioComponent->GetOwner(), Player);

	AActor* NotACharacter = World->Spawn<AActor>(AActor::StaticClass());
	ASSERT_NE(NotACharacter, nullptr);
	// The death test runs the statement in a child process and matches the message it prints, so
	// the test run itself goes on. The component's name, Legs, has to appear in that message.
	EXPECT_DEATH(NewObject<UFPPMovementComponent>(NotACharacter, TEXT("Legs")), "Component Legs requires actor of type ACharacter");
}

// Gives each event its own sound object, so the device's list of played sounds tells them apart.
// Crouching runs twice, once allowed and once not, and the jump follows with both of its sounds.
TEST_F(FPlayerMovementTest, CrouchStandAndJumpSoundAndABlendIsSilentWhenCrouchingIsNeverAllowed)
{
	using namespace CrouchSlideDashTestsPrivate;
	GivePivotAndCrouchCurve(MakeLine(0.f, 1.f), 0.2f);
	AddPlayer(FVector::ZeroVector);
	FAudioDevice* Audio = FAudioDevice::GetForWorld(World->GetWorld());
	ASSERT_NE(Audio, nullptr);
	USoundWave* CrouchSound = NewObject<USoundWave>(GetTransientPackage());
	USoundWave* StandSound = NewObject<USoundWave>(GetTransientPackage());
	USoundWave* JumpSound = NewObject<USoundWave>(GetTransientPackage());
	USoundWave* LandSound = NewObject<USoundWave>(GetTransientPackage());
	Movement->DefaultSoundAndNoise.CrouchSound = CrouchSound;
	Movement->DefaultSoundAndNoise.UnCrouchSound = StandSound;
	Movement->DefaultSoundAndNoise.JumpStartSound = JumpSound;
	Movement->DefaultSoundAndNoise.JumpEndSound = LandSound;
	// Counts by object identity, so a sound that played twice gives 2 and fails the checks for 1.
	auto Played = [Audio](const USoundBase* Sound) {
		int32 Count = 0;
		for (const FAudioPlayedSound& Entry : Audio->GetPlayedSounds())
		{
			Count += Entry.Sound == Sound ? 1 : 0;
		}
		return Count;
	};

	// The sound's floor trace answers a few frames later.
	const TPair<bool, int32> Cases[] = {{true, 1}, {false, 0}};
	for (const TPair<bool, int32>& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "can ever crouch " << Case.Key);
		// With this off the character still crouches and stands, as the assertions below require,
		// but neither sound may play.
		Movement->bCanEverCrouch = Case.Key;
		Audio->ClearPlayedSounds();
		Player->Crouch();
		// Covers the 0.2 s blend and the few frames until the floor trace answers.
		World->AdvanceSeconds(0.4);
		ASSERT_TRUE(Player->bIsCrouched);
		Player->UnCrouch();
		World->AdvanceSeconds(0.4);
		ASSERT_FALSE(Player->bIsCrouched);
		EXPECT_EQ(Played(CrouchSound), Case.Value);
		EXPECT_EQ(Played(StandSound), Case.Value);
	}

	Audio->ClearPlayedSounds();
	ASSERT_TRUE(Movement->DoJump(false));
	for (int32 Step = 0; Step < 120 && Movement->IsJumping(); ++Step)
	{
		World->Step();
	}
	// The loop ends on the landing frame, and the landing sound needs these extra frames for its
	// trace.
	World->Step(3);
	EXPECT_EQ(Played(JumpSound), 1);
	EXPECT_EQ(Played(LandSound), 1);
}
