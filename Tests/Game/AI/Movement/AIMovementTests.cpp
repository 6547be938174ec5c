// The AI character movement in a ticking world: randomised speeds, the speed multipliers and the
// directional factor, braking with and without a stop animation, rotate-before-walk, the slowed
// and woken tick, avoidance corrections, montages that never tilt the pawn, a dead pawn that does
// not move; and the turn animations: the choice of entry, the start thresholds, the look ahead,
// the broadcasts of a turn, a start that fails and the avoidance timer.

#include "MovementTestTypes.h"
#include "TestAnimationAssets.h"
#include "TestWorld.h"

#include "Animation/AnimInstance.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/BoxComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "TimerManager.h"
#include "UObject/StrongObjectPtr.h"

#include <gtest/gtest.h>

namespace
{
// Checks AI character movement on a flat floor, partly by calling one step of the component and
// partly by letting the world tick. Direct calls isolate a single result, such as one braking step
// or the choice of a turn entry, while ticks bring in time: hold times, montage ends and timers.
// Pawns come from SpawnPawn already walking and one step old, and the tests then write movement
// fields to set up a case. This helper makes a turn entry from a montage of the given length and
// an angle in degrees, negative for a turn to the left.
FRotAnimDescription Turn(int32 Angle, float Seconds = 0.5f)
{
	FRotAnimDescription Entry;
	Entry.Animation = MakeTestMontage(Seconds);
	Entry.Angle = Angle;
	return Entry;
}
}

class AIMovementTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		AMoveTestBlock* Floor = World->Spawn<AMoveTestBlock>(AMoveTestBlock::StaticClass(), FTransform(FVector(0.0, 0.0, -50.0)));
		// The extent is half the size, so with its centre at -50 the floor's top lies at height 0
		// and the pawns spawned at 90 stand above it.
		Floor->Box->SetBoxExtent(FVector(5000.0, 5000.0, 50.0));
	}

	void TearDown() override { World.Reset(); }

	// Gives back a pawn in walking mode that has been through one world step, so the values it
	// sets up when play begins are in place. A failed spawn gives null, though the world is
	// stepped all the same.
	template <typename T = AMoveTestCharacter>
	T* SpawnPawn(const FVector& Location = FVector(0.0, 0.0, 90.0), bool bPossess = true)
	{
		T* Pawn = World->Spawn<T>(T::StaticClass(), FTransform(Location));
		if (Pawn && bPossess)
		{
			AMoveTestController* Controller = World->Spawn<AMoveTestController>();
			Controller->Possess(Pawn);
		}
		if (Pawn)
		{
			// Set by hand so that a test does not have to wait for the pawn to land before it
			// walks.
			Pawn->Move()->SetMovementMode(MOVE_Walking);
		}
		World->Step(1);
		return Pawn;
	}

	TUniquePtr<FTestWorld> World;
};

// ---- Speeds ----

TEST_F(AIMovementTest, RandomSpeedsSpreadRoundTheirValuesAndDifferBetweenPawns)
{
	// A fixed seed makes the engine's random numbers repeat from run to run, so the two pawns get
	// the same differing speeds each time.
	FMath::RandInit(11);
	AMoveTestRandomSpeedCharacter* First = SpawnPawn<AMoveTestRandomSpeedCharacter>(FVector(0.0, 0.0, 90.0));
	AMoveTestRandomSpeedCharacter* Second = SpawnPawn<AMoveTestRandomSpeedCharacter>(FVector(500.0, 0.0, 90.0));
	// This pawn has no random spread and supplies the middle values that the others may miss by up
	// to 25.
	AMoveTestCharacter* Plain = SpawnPawn(FVector(-500.0, 0.0, 90.0));
	ASSERT_TRUE(First && Second && Plain);
	const float Walk = Plain->Move()->MaxWalkSpeed;
	const float Run = Plain->Move()->MaxSpeedRunning;
	for (const AMoveTestRandomSpeedCharacter* Pawn : {First, Second})
	{
		EXPECT_LE(FMath::Abs(Pawn->Move()->MaxWalkSpeed - Walk), 25.f);
		EXPECT_LE(FMath::Abs(Pawn->Move()->MaxSpeedRunning - Run), 25.f);
	}
	// Walking and running speeds are compared separately, since a spread applied to only one of
	// them would leave the other equal.
	EXPECT_NE(First->Move()->MaxWalkSpeed, Second->Move()->MaxWalkSpeed);
	EXPECT_NE(First->Move()->MaxSpeedRunning, Second->Move()->MaxSpeedRunning);
}

TEST_F(AIMovementTest, TheSmallerMultiplierWinsAndTheDirectionSetsTheFactor)
{
	AMoveTestCharacter* Pawn = SpawnPawn();
	UMoveTestAIMovement* Move = Pawn->Move();
	Move->ForwardsMultiplier = 1.f;
	Move->StrafingMultiplier = 0.8f;
	Move->BackwardsMultiplier = 0.5f;

	struct FCase
	{
		const char* Name;
		FVector Velocity;
		float Smooth;
		float Speed;
		float Factor;
	};
	// The body faces +X, so the velocity alone sets the direction. Between the two multipliers the
	// smaller one counts: 0.3 and 0.6 give 0.3, not their product 0.18.
	const FCase Cases[] = {
		{"standing: no direction", FVector::ZeroVector, 1.f, 1.f, 1.f},
		{"forward", FVector(100.0, 0.0, 0.0), 1.f, 1.f, 1.f},
		{"sideways", FVector(0.0, 100.0, 0.0), 1.f, 1.f, 0.8f},
		{"back", FVector(-100.0, 0.0, 0.0), 1.f, 1.f, 0.5f},
		{"the speed multiplier", FVector(100.0, 0.0, 0.0), 1.f, 0.4f, 0.4f},
		{"the smooth multiplier", FVector(100.0, 0.0, 0.0), 0.3f, 0.6f, 0.3f},
		{"stopped by the speed multiplier", FVector(100.0, 0.0, 0.0), 1.f, 0.f, 0.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Move->Velocity = Case.Velocity;
		Move->SetSmoothMovementSpeedMultiplier(Case.Smooth);
		Move->SetSpeedMultiplier(Case.Speed);
		EXPECT_NEAR(Move->GetDirectionalSpeedMultiplier(), Case.Factor, 1e-4);
	}
	// The last case has left the speed multiplier at 0, and both multipliers are put back to 1
	// before the walking speed is checked.
	EXPECT_FLOAT_EQ(Move->GetMaxSpeed(), 0.f) << "a speed multiplier of 0 stops the pawn";
	Move->SetSpeedMultiplier(1.f);
	Move->SetSmoothMovementSpeedMultiplier(1.f);
	Move->Velocity = FVector(100.0, 0.0, 0.0);
	EXPECT_FLOAT_EQ(Move->GetCurrentMaxSpeed(), Move->MaxWalkSpeed);
}

// ---- Walk stop ----

TEST_F(AIMovementTest, BrakingFromSpeedHalvesTheVelocityOnceWithoutAStopAnimation)
{
	AMoveTestCharacter* Pawn = SpawnPawn();
	UMoveTestAIMovement* Move = Pawn->Move();
	// The walking speed must be the current maximum, or MaxWalkSpeed would not count as full
	// speed.
	Move->SetWantsToRun(false);
	const FVector Fast(Move->MaxWalkSpeed, 0.0, 0.0);
	Move->Velocity = Fast;
	Move->ApplyVelocityBraking(0.05f, 8.f, 2048.f);
	// The result is exactly half, with no trace of the friction of 8 or the deceleration of 2048
	// passed in, so the halving replaces the engine's braking for this step.
	EXPECT_TRUE(Move->Velocity.Equals(Fast * 0.5, 1e-3)) << *Move->Velocity.ToString();
	// Below 90 % of the speed the engine brakes as usual.
	const FVector Slow = Move->Velocity;
	// Half the walking speed is under the 90 % mark. With no friction the engine takes off
	// deceleration times time, 200 x 0.05 = 10 units per second, which is far less than another
	// halving.
	Move->ApplyVelocityBraking(0.05f, 0.f, 200.f);
	EXPECT_LT(Move->Velocity.Size(), Slow.Size());
	EXPECT_GT(Move->Velocity.Size(), Slow.Size() * 0.5);
	EXPECT_FALSE(Move->bWalkStopRequest);
}

TEST_F(AIMovementTest, AStopAnimationHoldsTheSpeedUntilItTakesOver)
{
	AMoveTestAlly* Ally = SpawnPawn<AMoveTestAlly>();
	ASSERT_NE(Ally, nullptr);
	UMoveTestAIMovement* Move = Ally->Move();
	Move->SetWantsToRun(false);
	Move->bUseStopAnimations = true;
	// Empty sequences are enough, since the test only compares which one was chosen.
	UAnimSequence* LeftFoot = NewObject<UAnimSequence>(Ally);
	UAnimSequence* RightFoot = NewObject<UAnimSequence>(Ally);
	// Only the forward entries without a weapon are filled, so other directions and states find no
	// animation.
	Move->WalkStopAnimations.Forward.NoWeaponWithLeftFoot = LeftFoot;
	Move->WalkStopAnimations.Forward.NoWeaponWithRightFoot = RightFoot;
	const FVector Fast(Move->MaxWalkSpeed, 0.0, 0.0);
	Move->Velocity = Fast;
	// Walking forward at full speed: the blend-space vector the base computes.
	Move->BlendSpaceMoveVec = FVector(0.5, 0.0, 0.0);

	Move->ApplyVelocityBraking(0.05f, 8.f, 2048.f);
	// With an animation found, the movement asks for a stop and keeps its speed, because the
	// animation is meant to slow the pawn and halving first would leave it too slow.
	EXPECT_EQ(Move->CurrentStopAnimation, LeftFoot);
	EXPECT_FLOAT_EQ(Move->StopAnimationPlayRate, 1.f);
	EXPECT_TRUE(Move->bWalkStopRequest);
	EXPECT_EQ(Move->Velocity, Fast) << "the braking step is undone";
	Move->ApplyVelocityBraking(0.05f, 8.f, 2048.f);
	// The second call meets a pending request and neither brakes nor halves, so the speed holds
	// for as many braking steps as the animation needs to begin.
	EXPECT_EQ(Move->Velocity, Fast) << "braking stays suspended";

	// The request turns into a stop under way. The two flags change together, and braking stays
	// suspended under either of them.
	Move->ActualStopWalking(true);
	EXPECT_FALSE(Move->bWalkStopRequest);
	EXPECT_TRUE(Move->bStoppingStarted);
	Move->ApplyVelocityBraking(0.05f, 8.f, 2048.f);
	EXPECT_EQ(Move->Velocity, Fast);
	Move->StopMovementImmediately();
	// The stop is ended by the movement's tick and not by the call that zeroes the velocity, so a
	// step is needed before another stop can be tested.
	World->Step(1);
	EXPECT_FALSE(Move->bStoppingStarted) << "a tick with no velocity ends the stop";

	// The right foot leads the next one; a fighter without its entries gets none and halves.
	Move->Velocity = Fast;
	Move->ApplyVelocityBraking(0.05f, 8.f, 2048.f);
	EXPECT_EQ(Move->CurrentStopAnimation, RightFoot);
	// The second stop is taken through the same steps to its end, or the fighter's braking below
	// would still be suspended.
	Move->ActualStopWalking(false);
	Move->StopMovementImmediately();
	World->Step(1);
	Ally->FriendlyAIState = EFriendlyAIState::FIGHTER;
	Move->Velocity = Fast;
	Move->ApplyVelocityBraking(0.05f, 8.f, 2048.f);
	// A stop without an entry for the ally's state clears the previous animation and falls back to
	// the halving.
	EXPECT_EQ(Move->CurrentStopAnimation, nullptr);
	EXPECT_TRUE(Move->Velocity.Equals(Fast * 0.5, 1e-3));
}

// ---- Walking gate ----

TEST_F(AIMovementTest, APawnThatMustFaceItsPathTurnsInPlaceFirst)
{
	AMoveTestCharacter* Pawn = SpawnPawn();
	UMoveTestAIMovement* Move = Pawn->Move();
	Move->bMustBeRotatedToMovement = true;
	Move->bOrientRotationToMovement = true;
	Move->bTurnUsingRootMotion = false;
	// Turning by root motion is switched off so that the rotation rate, 180 degrees a second,
	// turns the pawn and no turn animation is needed.
	Move->RotationRate = FRotator(0.0, 180.0, 0.0);
	const FVector Start = Pawn->GetActorLocation();
	// The path starts behind the pawn.
	Move->RequestDirectMove(FVector(-Move->MaxWalkSpeed, 0.0, 0.0), false);
	World->Step(1);
	EXPECT_LT(FVector::Dist2D(Pawn->GetActorLocation(), Start), 1.0) << "no walking before it faces the path";
	// The difference in yaw is what holds the walk back, so it must be well above zero while the
	// pawn stands.
	EXPECT_GT(FMath::Abs(Move->DesiredRotationDeltaYaw), 1.f);
	bool bFaced = false;
	// The bound makes a pawn that never faces its path fail the last check instead of looping for
	// ever.
	for (int32 Frame = 0; Frame < 120 && !bFaced; ++Frame)
	{
		// The engine uses up a requested velocity in each movement update, so it is asked for
		// again every frame, as path following does.
		Move->RequestDirectMove(FVector(-Move->MaxWalkSpeed, 0.0, 0.0), false);
		World->Step(1);
		bFaced = FVector::Dist2D(Pawn->GetActorLocation(), Start) > 1.0;
		if (!bFaced)
		{
			// Normalising takes care of the wrap at 180: a yaw of -179 gives -359, which becomes 1
			// degree. While the pawn has not left its place it must still be off by more than half
			// a degree.
			EXPECT_GT(FMath::Abs(FRotator::NormalizeAxis(Pawn->GetActorRotation().Yaw - 180.0)), 0.5);
		}
	}
	EXPECT_TRUE(bFaced) << "it walks once it faces the path";
}

// ---- Tick rate ----

TEST_F(AIMovementTest, AnIdlePawnTicksSlowlyUntilWokenOrTurned)
{
	AMoveTestCharacter* Pawn = SpawnPawn();
	UMoveTestAIMovement* Move = Pawn->Move();
	Move->bUseTickOptimization = true;
	// A few idle steps give the component time to notice that nothing moves before it slows its
	// own tick.
	World->Step(3);
	ASSERT_TRUE(Move->IsTickSlowed());
	EXPECT_FLOAT_EQ(Move->GetComponentTickInterval(), 0.1f);

	// A wake request from outside: every frame again from the next tick, for a hold time.
	Move->bTickWakeRequested = true;
	// The slowed component ticks only every 0.1 s, so the wait has to be longer than that for the
	// request to be seen.
	World->AdvanceSeconds(0.15);
	EXPECT_FALSE(Move->IsTickSlowed());
	EXPECT_FLOAT_EQ(Move->GetComponentTickInterval(), 0.f);
	World->AdvanceSeconds(0.5);
	EXPECT_TRUE(Move->IsTickSlowed()) << "standing still again after the hold";

	// A pawn that keeps turning stays at full rate.
	Move->bTickWakeRequested = true;
	// Wakes the pawn before the loop, since a slowed component would not notice the first turns
	// until its next tick.
	World->AdvanceSeconds(0.15);
	for (int32 Frame = 0; Frame < 20; ++Frame)
	{
		// The pawn never changes its place here, so only the 3 degrees a frame can keep the tick
		// at full rate.
		Pawn->SetActorRotation(FRotator(0.0, 3.0 * Frame, 0.0));
		World->Step(1);
		EXPECT_FALSE(Move->IsTickSlowed()) << Frame;
	}
}

// ---- Avoidance and montages ----

TEST_F(AIMovementTest, AvoidanceCorrectionsAreClampedOrScaledToTheFactor)
{
	AMoveTestCharacter* Pawn = SpawnPawn();
	UMoveTestAIMovement* Move = Pawn->Move();
	Move->SetCurveTurningActive(false);
	Move->Velocity = FVector(100.0, 0.0, 0.0);
	// 5000 is far above any walking speed, so the clamp must act; its direction, sideways to the
	// velocity, is a plain Y axis that is easy to check.
	FVector Avoid(0.0, 5000.0, 0.0);
	Move->PostProcessAvoidanceVelocity(Avoid);
	EXPECT_NEAR(Avoid.Size(), Move->GetMaxSpeed(), 1e-3) << "factor 1: clamped only";

	Move->AvoidanceVectorLengthFactor = 0.5f;
	Avoid = FVector(0.0, 50.0, 0.0);
	Move->PostProcessAvoidanceVelocity(Avoid);
	// With a factor other than 1 the length is set and not limited: the input is 50 long, but the
	// result is half the running speed whatever that input was.
	EXPECT_NEAR(Avoid.Size(), Move->MaxSpeedRunning * 0.5, 1e-3);
	// Y holds the whole length, so only the size was changed and not the direction.
	EXPECT_NEAR(Avoid.Y, Avoid.Size(), 1e-3);

	// While curve turning the correction is left alone.
	Move->SetCurveTurningActive(true);
	Avoid = FVector(0.0, 5000.0, 0.0);
	Move->PostProcessAvoidanceVelocity(Avoid);
	EXPECT_EQ(Avoid, FVector(0.0, 5000.0, 0.0));
}

TEST_F(AIMovementTest, MovesDuringAMontageNeverTiltThePawn)
{
	AMoveTestCharacter* Pawn = SpawnPawn();
	UMoveTestAIMovement* Move = Pawn->Move();
	const FQuat Tilted = FRotator(20.0, 45.0, -10.0).Quaternion();
	// The move has no distance, so only the rotation is tested. It leaves the pawn tilted, which
	// means that the next call has to level it and not merely keep it level.
	Move->MoveUpdatedComponent(FVector::ZeroVector, Tilted, false);
	EXPECT_NEAR(Pawn->GetActorRotation().Pitch, 20.0, 1e-3) << "no montage: as asked";

	UAnimMontage* Montage = MakeTestMontage(2.f);
	// Montage_Play returns the length, or 0 when it could not start, so a failed start stops the
	// test here and does not pass as a result.
	ASSERT_GT(Pawn->GetMesh()->GetAnimInstance()->Montage_Play(Montage), 0.f);
	Move->MoveUpdatedComponent(FVector::ZeroVector, Tilted, false);
	EXPECT_NEAR(Pawn->GetActorRotation().Pitch, 0.0, 0.1);
	EXPECT_NEAR(Pawn->GetActorRotation().Roll, 0.0, 0.1);
	// Only pitch and roll are taken out; without the yaw the pawn could not turn while a montage
	// plays.
	EXPECT_NEAR(Pawn->GetActorRotation().Yaw, 45.0, 1e-3);

	// The montage is still playing, so the tilt comes back because of this flag alone.
	Move->bRollRotationIsIntendent = true;
	Move->MoveUpdatedComponent(FVector::ZeroVector, Tilted, false);
	EXPECT_NEAR(Pawn->GetActorRotation().Pitch, 20.0, 1e-3) << "intended tilt stays";
}

TEST_F(AIMovementTest, ADeadPawnDoesNotMoveNotEvenByGravity)
{
	// Spawned well above the floor, so a living pawn would have fallen visibly within the ten
	// steps.
	AMoveTestMortalCharacter* Pawn = SpawnPawn<AMoveTestMortalCharacter>(FVector(0.0, 0.0, 400.0));
	ASSERT_NE(Pawn, nullptr);
	UMoveTestAIMovement* Move = Pawn->Move();
	// The health value is written directly, so the movement is stopped by the value itself and not
	// by anything a death sets off.
	Pawn->Health->Health = 0.f;
	Move->SetMovementMode(MOVE_Falling);
	Move->Velocity = FVector(300.0, 0.0, 0.0);
	const FVector Before = Pawn->GetActorLocation();
	World->Step(10);
	// The location must be exactly the same: neither the sideways velocity of 300 nor gravity may
	// have moved it.
	EXPECT_EQ(Pawn->GetActorLocation(), Before);

	// Raising the health is enough to let it fall again, so the block is checked as the pawn moves
	// and not stored once.
	Pawn->Health->Health = 100.f;
	World->Step(10);
	EXPECT_LT(Pawn->GetActorLocation().Z, Before.Z) << "alive, it falls";
}

// ---- Turn animations ----

TEST_F(AIMovementTest, TheNearestEntryWinsAndTheFirstOfEqualOnes)
{
	AMoveTestCharacter* Pawn = SpawnPawn();
	UMoveTestAIMovement* Move = Pawn->Move();
	EXPECT_EQ(Move->GetBestTurnAnimationIndex(30.f), -1) << "no list";
	Move->TurnMontages = {Turn(-90), Turn(90), Turn(180)};
	// Copies the list into the one used for the current turn, which is where the index is looked
	// up.
	Move->FillTurns();
	struct FCase
	{
		float Angle;
		int32 Index;
	};
	// Differences do not wrap at 180: -170 is 350 from the entry at 180 but 80 from -90, so index
	// 0 wins. 135 is 45 from both 90 and 180 and 0 is 90 from both -90 and 90, and each takes the
	// earlier entry.
	for (const FCase& Case : {FCase{-100.f, 0}, FCase{135.f, 1}, FCase{-170.f, 0}, FCase{170.f, 2}, FCase{0.f, 0}})
	{
		EXPECT_EQ(Move->GetBestTurnAnimationIndex(Case.Angle), Case.Index) << Case.Angle;
	}
	AMoveTestCharacter* Single = SpawnPawn(FVector(500.0, 0.0, 90.0));
	Single->Move()->TurnMontages = {Turn(90)};
	Single->Move()->FillTurns();
	// The entry is 240 degrees off and still chosen, so there is no greatest distance beyond which
	// the lookup gives up.
	EXPECT_EQ(Single->Move()->GetBestTurnAnimationIndex(-150.f), 0);
}

TEST_F(AIMovementTest, TurnsStartByAngleAndSpeedAndModerateTurnsLookAhead)
{
	AMoveTestCharacter* Pawn = SpawnPawn();
	UMoveTestAIMovement* Move = Pawn->Move();
	ABaseAIController* Controller = Cast<ABaseAIController>(Pawn->GetController());
	ASSERT_NE(Controller, nullptr);
	const FRotAnimDescription Entry = Turn(90);
	const auto Direction = [](float Degrees) { return FRotator(0.0, Degrees, 0.0).Vector() * 200.0; };
	struct FCase
	{
		const char* Name;
		bool bFullSpeed;
		float Angle;
		bool bTurn;
		bool bLookAhead;
	};
	// A pawn starting off turns from 80 degrees and one at full speed from 160, the limits
	// included and the side ignored. Below that the controller looks ahead instead, except at
	// small angles such as 15.
	const FCase Cases[] = {
		{"starting off at 80", false, 80.f, true, false},
		{"starting off at 79.9", false, 79.9f, false, true},
		{"full speed at 159", true, 159.f, false, true},
		{"full speed at 160", true, 160.f, true, false},
		{"full speed to the left at -160", true, -160.f, true, false},
		{"15 degrees: neither", true, 15.f, false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Stopping, refilling the list, zeroing the rotation and dropping the look undo the case
		// before. With the body at yaw 0 the angle of the request is the angle of the turn.
		Move->StopMovementImmediately();
		Move->TurnMontages = {Entry};
		Pawn->SetActorRotation(FRotator::ZeroRotator);
		Controller->ResetLookAtLocation(Controller->GetLookAtLocationPoint(), EGameplaySystemControlScheme::NotDefined);
		Move->Velocity = Case.bFullSpeed ? FVector(Move->GetCurrentMaxSpeed(), 0.0, 0.0) : FVector::ZeroVector;
		Move->SetAccelerationForTest(FVector::ZeroVector);
		Move->Request(Direction(Case.Angle));
		// Runs the turn logic alone without a world tick, so the pawn has not moved or turned when
		// the results are read.
		Move->RunTurnStep(0.016f);
		EXPECT_EQ(Move->IsTurnAnimationPlaying(), Case.bTurn);
		EXPECT_EQ(Controller->IsLookingAtLocation(), Case.bLookAhead);
		if (Case.bLookAhead)
		{
			// The request is 200 long but the look goes 1000 units ahead, so only its direction is
			// used.
			EXPECT_NEAR(FVector::Dist2D(Controller->GetLookAtLocationPoint(), Pawn->GetActorLocation()), 1000.0, 1e-3);
			EXPECT_FLOAT_EQ(Move->GetLookAtResetTimer(), 0.1f);
		}
	}
	// The look ahead lets go after a tenth of a second.
	Move->StopMovementImmediately();
	Move->Velocity = FVector(Move->GetCurrentMaxSpeed(), 0.0, 0.0);
	// 100 degrees would start a turn from a standstill, but at full speed it is below 160 and
	// gives a look ahead.
	Move->Request(Direction(100.f));
	Move->RunTurnStep(0.016f);
	ASSERT_TRUE(Controller->IsLookingAtLocation());
	Move->bTurnUsingRootMotion = false;
	// Longer than the 0.1 s on the reset timer, so the look must have been let go by now.
	World->AdvanceSeconds(0.15);
	EXPECT_FALSE(Controller->IsLookingAtLocation());
}

TEST_F(AIMovementTest, WithoutListsNothingTurnsAndTheLookAtListIsKeptUntilTheTurnEnds)
{
	AMoveTestCharacter* Pawn = SpawnPawn();
	UMoveTestAIMovement* Move = Pawn->Move();
	ABaseAIController* Controller = Cast<ABaseAIController>(Pawn->GetController());
	Move->Request(FVector(-200.0, 0.0, 0.0));
	Move->RunTurnStep(0.016f);
	EXPECT_FALSE(Move->IsTurnAnimationPlaying());
	EXPECT_FALSE(Controller->IsLookingAtLocation()) << "no look-at request either";

	// The start list while a move is requested, chosen once for the turn.
	Pawn->LookAt->Rotations = {Turn(180)};
	Pawn->LookAt->StartAnimsWithRotation = {Turn(-180), Turn(180)};
	Move->RunTurnStep(0.016f);
	ASSERT_TRUE(Move->IsTurnAnimationPlaying());
	// The two lists differ in length so that the count shows which was taken: two entries mean the
	// start list, one would be the rotations.
	EXPECT_EQ(Move->GetCurrentTurnMontages().Num(), 2);
	// Emptying the source while the turn plays shows that the movement works from its own copy; a
	// fresh lookup would now find the single rotation.
	Pawn->LookAt->StartAnimsWithRotation.Reset();
	Move->RunTurnStep(0.016f);
	EXPECT_EQ(Move->GetCurrentTurnMontages().Num(), 2) << "kept until the turn ends";
	Move->Request(FVector::ZeroVector);
	Move->RunTurnStep(0.016f);
	EXPECT_FALSE(Move->IsTurnAnimationPlaying()) << "no move: the turn stops";
	// The copy is dropped with the turn, so the next turn chooses its list anew.
	EXPECT_EQ(Move->GetCurrentTurnMontages().Num(), 0);
}

TEST_F(AIMovementTest, ATurnBroadcastsOnceEachWayAndAFailedStartNothing)
{
	AMoveTestCharacter* Pawn = SpawnPawn();
	UMoveTestAIMovement* Move = Pawn->Move();
	// The strong pointer keeps the listener from being collected while the world ticks below.
	TStrongObjectPtr<UMoveTestTurnListener> Listener(NewObject<UMoveTestTurnListener>());
	Move->RootMotionTurning.AddDynamic(Listener.Get(), &UMoveTestTurnListener::OnTurning);
	Move->bTurnOffAvoidanceForTurnAnimation = true;
	// The saved value is what avoidance goes back to after a turn, so it is set along with the
	// live flag.
	Move->SetSavedAvoidance(true);
	Move->bUseRVOAvoidance = true;
	Move->TurnMontages = {Turn(180, 0.3f)};
	Move->Request(FVector(-200.0, 0.0, 0.0));
	Move->RunTurnStep(0.016f);
	ASSERT_TRUE(Move->IsTurnAnimationPlaying());
	EXPECT_TRUE(Move->bDuringRotAndStartingMovement);
	EXPECT_FALSE(Move->bUseRVOAvoidance) << "avoidance off for the turn";
	EXPECT_EQ(Move->GetTurnCallbackCount(), 1);
	// A step taken while the turn plays must not announce it again, so the listener still holds a
	// single true.
	Move->RunTurnStep(0.016f);
	EXPECT_EQ(Listener->States, TArray<bool>({true}));

	// The montage ends: one false, and avoidance comes back after its delay.
	Move->bTurnUsingRootMotion = false;
	// Longer than the 0.3 s montage, so its end is reached by ticking and not by a direct call.
	World->AdvanceSeconds(0.5);
	EXPECT_EQ(Listener->States, TArray<bool>({true, false}));
	EXPECT_FALSE(Move->IsTurnAnimationPlaying());
	EXPECT_FALSE(Move->bDuringRotAndStartingMovement);
	EXPECT_TRUE(World->GetWorld()->GetTimerManager().IsTimerActive(Move->GetAvoidanceBackOnTimer()));
	World->AdvanceSeconds(2.0);
	EXPECT_TRUE(Move->bUseRVOAvoidance);

	// Without an anim instance nothing plays: no broadcast, but the avoidance timer starts.
	Listener->States.Reset();
	// Without a class the mesh has no anim instance, so a montage cannot start.
	Pawn->GetMesh()->SetAnimInstanceClass(nullptr);
	Move->bTurnUsingRootMotion = true;
	Move->Request(FVector(-200.0, 0.0, 0.0));
	Move->RunTurnStep(0.016f);
	EXPECT_FALSE(Move->IsTurnAnimationPlaying());
	EXPECT_TRUE(Listener->States.IsEmpty());
	// The timer starts even though no turn played; avoidance switched off for the attempt would
	// otherwise stay off.
	EXPECT_TRUE(World->GetWorld()->GetTimerManager().IsTimerActive(Move->GetAvoidanceBackOnTimer()));
}

TEST_F(AIMovementTest, TwoFinishedTurnsDoNotExtendTheAvoidanceTimer)
{
	AMoveTestCharacter* Pawn = SpawnPawn();
	UMoveTestAIMovement* Move = Pawn->Move();
	Move->bTurnOffAvoidanceForTurnAnimation = true;
	Move->SetSavedAvoidance(true);
	Move->AvoidanceTurnedOffDurationWhileUsingTurnAnimations = 0.f;
	FTimerManager& Timers = World->GetWorld()->GetTimerManager();
	Move->RotAnimationFinished(nullptr, false);
	// The setting is 0 here, so the fallback of 3 s applies and the starting point for the
	// comparison is known.
	EXPECT_FLOAT_EQ(Timers.GetTimerRemaining(Move->GetAvoidanceBackOnTimer()), 3.f) << "3 s when the setting is not positive";
	World->AdvanceSeconds(1.0);
	const float Remaining = Timers.GetTimerRemaining(Move->GetAvoidanceBackOnTimer());
	Move->RotAnimationFinished(nullptr, false);
	// About 2 s are left after waiting one. A restarted timer would read 3 again, and a row of
	// quick turns would then put avoidance off further with each one.
	EXPECT_FLOAT_EQ(Timers.GetTimerRemaining(Move->GetAvoidanceBackOnTimer()), Remaining);
	EXPECT_EQ(Move->GetTurnCallbackCount(), 0) << "a call without a bound turn changes no turn state";
}
