// The look-at's aim: limits and normalisation, interpolation, precise and tracking modes, resets,
// the speed of the aim, lead and sway, the socket-frame compensation and the render optimisation.

#include "LookAtTestFixture.h"

#include "Characters/Components/AI/LookAtComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/CharacterMovementComponent.h"

// Runs NormalizeAimOffset alone through a table first, then the clamp that LookAtLocation applies
// with the limits held at that moment, so each write to the limits has to come before the look it
// is meant for.
TEST_F(FLookAtTest, LimitsAndNormalisationKeepTheDesiredOffsetInRange)
{
	struct FCase
	{
		const TCHAR* Name;
		float MinYaw;
		float MaxYaw;
		double RawYaw;
		double ExpectedNormalised;
	};
	// Normalising picks the full-turn equivalent that fits the limits but does not clamp. With 0
	// to 300, -60 becomes -60 + 360 = 300; with -70 to 85, 400 becomes 40, while 180 has no
	// equivalent inside and comes back whole.
	const FCase Cases[] = {
		{TEXT("inside wide limits"), -200.f, 200.f, -170.0, -170.0},
		{TEXT("190 reads -170, inside wide limits"), -200.f, 200.f, 190.0, -170.0},
		{TEXT("the other way round reaches 300"), 0.f, 300.f, -60.0, 300.0},
		{TEXT("default limits keep 180"), -70.f, 85.f, 180.0, 180.0},
		{TEXT("beyond a full turn"), -70.f, 85.f, 400.0, 40.0},
	};
	ALookAtTestCharacter* Pawn = SpawnCharacter();
	ULookAtComponent* LookAt = Pawn->LookAt;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		LookAt->MinYaw = Case.MinYaw;
		LookAt->MaxYaw = Case.MaxYaw;
		EXPECT_NEAR(LookAt->NormalizeAimOffset(FRotator(0.0, Case.RawYaw, 0.0)).Yaw, Case.ExpectedNormalised, 1e-9);
	}

	// With the default limits a target behind is clamped to the right limit, one at -100 to the left.
	LookAt->MinYaw = -70.f;
	LookAt->MaxYaw = 85.f;
	LookAt->bAllowActorRotation = false;
	const FVector Eye = LookAt->GetEyePoint();
	// The conversion reports the unclamped 180; only the look below brings DestAimOffset into the
	// limits. The right limit is the nearer one, 95 degrees away against 110 to the left one.
	EXPECT_NEAR(LookAt->ConvertLocationToAimOffset(Eye - FVector(500.0, 0.0, 0.0)).Yaw, 180.0, 1e-6);
	LookAt->LookAtLocation(Eye - FVector(500.0, 0.0, 0.0), true);
	EXPECT_NEAR(LookAt->DestAimOffset.Yaw, 85.0, 1e-6);
	LookAt->LookAtLocation(Eye + FRotator(0.0, -100.0, 0.0).Vector() * 500.0, true);
	EXPECT_NEAR(LookAt->DestAimOffset.Yaw, -70.0, 1e-4);
	// A target below and ahead: its pitch, measured from the look-from socket, not the eyes.
	LookAt->LookAtLocation(Eye + FVector(300.0, 0.0, -300.0), true);
	// 300 ahead and 300 down is an angle of atan(300 / 300), so 45 degrees below level, and down
	// is negative.
	EXPECT_NEAR(LookAt->DestAimOffset.Pitch, -45.0, 1e-4);
	EXPECT_TRUE(Eye.Equals(Pawn->GetActorLocation() + LookAtTestBody::MeshOffset + LookAtTestBody::LookFrom, 1e-6));
	// A lower limit above the upper one wins.
	LookAt->SetNewYawInclinationAngles(30.f, 10.f);
	LookAt->LookAtLocation(Eye + FVector(500.0, 0.0, 0.0), true);
	// The target is straight ahead, yaw 0. The lower limit lifts it to 30 and the upper limit of
	// 10 must not be applied after that, or the result would be 10.
	EXPECT_NEAR(LookAt->DestAimOffset.Yaw, 30.0, 1e-6);
}

TEST_F(FLookAtTest, InterpolationFinishesAndTurnsThroughZero)
{
	ALookAtTestCharacter* Pawn = SpawnCharacter();
	ULookAtComponent* LookAt = Pawn->LookAt;
	// Both offsets are written directly and the world is not stepped, so the checks see exactly
	// these values.
	LookAt->CurrentAimOffset = FRotator(0.0, 179.8, 0.0);
	LookAt->DestAimOffset = FRotator(0.0, -179.9, 0.0);
	EXPECT_TRUE(LookAt->IsInterpolationFinished(0.5f)) << "the difference is 0.3 across the seam";
	// Subtracted plainly, 179.8 - (-179.9) is 359.7, far over the tolerance.
	EXPECT_FALSE(LookAt->IsInterpolationFinishedYawOnly(0.5f)) << "the yaw-only test does not wrap";
	LookAt->DestAimOffset = FRotator(0.0, 179.5, 0.0);
	// 179.8 against 179.5 is 0.3 apart with no seam between them: inside 0.5 here, outside 0.2 in
	// the next check.
	EXPECT_TRUE(LookAt->IsInterpolationFinishedYawOnly(0.5f));
	EXPECT_FALSE(LookAt->IsInterpolationFinished(0.2f));

	// From 170 to -170 the default routine goes the long way, through 0.
	const FRotator Step = ULookAtComponent::RInterpToByZero(FRotator(0.0, 170.0, 0.0), FRotator(0.0, -170.0, 0.0), 0.25f, 1.f);
	// The share covered is time x speed = 0.25 of -340 degrees, so the yaw lands on 85. The short
	// way over the seam would have given 175.
	EXPECT_NEAR(Step.Yaw, 170.0 - 0.25 * 340.0, 1e-9);
	// The two zero cases differ: no elapsed time keeps the current rotation, while a speed of zero
	// means no interpolation and returns the target at once.
	EXPECT_EQ(ULookAtComponent::RInterpToByZero(FRotator(0.0, 10.0, 0.0), FRotator(0.0, 20.0, 0.0), 0.f, 1.f).Yaw, 10.0);
	EXPECT_EQ(ULookAtComponent::RInterpToByZero(FRotator(0.0, 10.0, 0.0), FRotator(0.0, 20.0, 0.0), 0.1f, 0.f).Yaw, 20.0);
	EXPECT_EQ(LookAt->GetAimInterpFunction(), &ULookAtComponent::RInterpToByZero);

	// Limits beyond a half turn interpolate linearly, without wrapping.
	LookAt->MaxYaw = 200.f;
	// Called again after each change of MaxYaw so that the interpolation routine is picked from
	// the new limits; 200 is past a half turn and selects the linear one.
	LookAt->InitializeComponent();
	EXPECT_EQ(LookAt->GetAimInterpFunction(), &ULookAtComponent::InterpPitchYawLinear);
	const FRotator Linear = ULookAtComponent::InterpPitchYawLinear(FRotator(10.0, 190.0, 5.0), FRotator(20.0, -100.0, 0.0), 0.5f, 1.f);
	// Half of the way from 190 to -100 is 45. A wrapping routine would treat -100 as 260 and
	// arrive at 225, outside the limit of 200.
	EXPECT_NEAR(Linear.Yaw, 190.0 + 0.5 * -290.0, 1e-9);
	EXPECT_NEAR(Linear.Pitch, 15.0, 1e-9);
	EXPECT_EQ(Linear.Roll, 5.0) << "the roll stays";

	// In the world the tick brings the aim to the target.
	LookAt->MaxYaw = 85.f;
	LookAt->InitializeComponent();
	// Clears the offsets left by the checks above; from 179.8 the aim could not be expected
	// between 0 and 40 after one step.
	LookAt->CurrentAimOffset = LookAt->DestAimOffset = FRotator::ZeroRotator;
	ALookAtTestTarget* Target = SpawnTarget(LookAt->GetEyePoint() + FRotator(0.0, 40.0, 0.0).Vector() * 600.0);
	LookAt->LookAtTarget(Target);
	World->Step();
	EXPECT_TRUE(LookAt->IsLookingAtSomething());
	EXPECT_NEAR(LookAt->DestAimOffset.Yaw, 40.0, 1e-3);
	EXPECT_GT(LookAt->CurrentAimOffset.Yaw, 0.0);
	EXPECT_LT(LookAt->CurrentAimOffset.Yaw, 40.0);
	World->AdvanceSeconds(8.0);
	// This getter also updates the precise or tracking mode, so the mode is checked after it.
	EXPECT_NEAR(LookAt->GetCurrentAimOffsetPrecisely().Yaw, 40.0, 1e-3);
	EXPECT_FALSE(LookAt->IsLookAtPrecise()) << "arrived: tracking";
}

// The pitch offset takes effect when a desired rotation is set, not when it is switched on or off,
// so every change is followed by a new SetDesiredRotation.
TEST_F(FLookAtTest, PitchOffsetIsAddedAndClamped)
{
	ALookAtTestCharacter* Pawn = SpawnCharacter();
	ULookAtComponent* LookAt = Pawn->LookAt;
	LookAt->OffsetAimPitch(true, 30.f);
	LookAt->SetDesiredRotation(FRotator(80.0, 10.0, 3.0));
	// 80 + 30 = 110, held at 90.
	EXPECT_NEAR(LookAt->DestAimOffset.Pitch, 90.0, 1e-6);
	EXPECT_NEAR(LookAt->DestAimOffset.Yaw, 10.0, 1e-6) << "the yaw gets none of it";
	EXPECT_EQ(LookAt->DestAimOffset.Roll, 3.0);
	LookAt->SetDesiredRotation(FRotator(20.0, 0.0, 0.0));
	EXPECT_NEAR(LookAt->DestAimOffset.Pitch, 50.0, 1e-5);
	// Switched off, the 30 passed along is ignored: the same request that gave 50 now gives 20.
	LookAt->OffsetAimPitch(false, 30.f);
	LookAt->SetDesiredRotation(FRotator(20.0, 0.0, 0.0));
	EXPECT_NEAR(LookAt->DestAimOffset.Pitch, 20.0, 1e-6);
}

// The threshold is 5 + 35 x distance / 1000, held at 40 from 10 m on: 100 cm gives 8.5 and 500 cm
// gives 22.5.
TEST_F(FLookAtTest, TrackingSnapsSmallChangesAndInterpolatesJumpsByDistance)
{
	struct FCase
	{
		double Distance;
		double Threshold;
	};
	// Interpolated between 5 degrees at the eye and 40 at 10 m.
	const FCase Cases[] = {{100.0, 8.5}, {500.0, 22.5}, {1000.0, 40.0}, {3000.0, 40.0}};
	ALookAtTestCharacter* Pawn = SpawnCharacter();
	ULookAtComponent* LookAt = Pawn->LookAt;
	LookAt->bAllowActorRotation = false;
	const FVector Eye = LookAt->GetEyePoint();
	for (const FCase& Case : Cases)
	{
		// One jump just under and one just over the threshold, so an error of more than 0.2
		// degrees in the threshold fails a case.
		for (const double Jump : {Case.Threshold - 0.2, Case.Threshold + 0.2})
		{
			SCOPED_TRACE(*FString::Printf(TEXT("%.0f cm, jump %.1f"), Case.Distance, Jump));
			LookAt->LookAtLocation(Eye + FRotator(0.0, 10.0, 0.0).Vector() * Case.Distance, true);
			// The aim is placed on the first point and put into tracking before the target jumps;
			// otherwise the jump would not be measured from a settled aim.
			LookAt->CurrentAimOffset = LookAt->DestAimOffset;
			LookAt->SetLookAtPrecise(false);
			LookAt->LookAtLocation(Eye + FRotator(0.0, 10.0 + Jump, 0.0).Vector() * Case.Distance, true);
			// Reading the aim is what makes the decision, so the mode is looked at only
			// afterwards.
			const FRotator Result = LookAt->GetCurrentAimOffsetPrecisely();
			const bool bFollowed = Jump < Case.Threshold;
			EXPECT_EQ(LookAt->IsLookAtPrecise(), !bFollowed);
			// A small jump is taken over at once. A large one returns to precise mode and the aim
			// is still at 10, because no time has passed to interpolate.
			EXPECT_NEAR(Result.Yaw, bFollowed ? 10.0 + Jump : 10.0, 1e-3);
		}
	}
	// Equal snapping distances use the far angle without dividing by zero.
	LookAt->MinSnappingDistance = LookAt->MaxSnappingDistance = 300.f;
	LookAt->LookAtLocation(Eye + FRotator(0.0, 10.0, 0.0).Vector() * 100.0, true);
	LookAt->CurrentAimOffset = LookAt->DestAimOffset;
	LookAt->SetLookAtPrecise(false);
	// The jump is 39 degrees, under the far angle of 40, so it is followed, although at 100 cm the
	// earlier distances would have allowed only 8.5.
	LookAt->LookAtLocation(Eye + FRotator(0.0, 49.0, 0.0).Vector() * 100.0, true);
	EXPECT_NEAR(LookAt->GetCurrentAimOffsetPrecisely().Yaw, 49.0, 1e-3);
	// Precise mode hands over to tracking within 0.1 degree.
	LookAt->SetLookAtPrecise(true);
	// 0.09 degrees off is inside the 0.1 handover, so the next read must leave precise mode.
	LookAt->CurrentAimOffset = LookAt->DestAimOffset + FRotator(0.0, 0.09, 0.0);
	LookAt->GetCurrentAimOffsetPrecisely();
	EXPECT_FALSE(LookAt->IsLookAtPrecise());
}

TEST_F(FLookAtTest, ResetsClearTheLookWithinTolerance)
{
	ALookAtTestCharacter* Pawn = SpawnCharacter();
	ULookAtComponent* LookAt = Pawn->LookAt;
	LookAt->bAllowActorRotation = false;
	const FVector Point = LookAt->GetEyePoint() + FVector(400.0, 200.0, 0.0);
	struct FCase
	{
		FVector Offset;
		bool bResets;
	};
	// The tolerance of 0.1 holds for each axis, not for the length: the first offset is about 0.17
	// long and still resets, while 0.11 on a single axis does not.
	const FCase Cases[] = {{FVector(0.099, 0.099, 0.099), true}, {FVector(-0.099, 0.0, 0.099), true}, {FVector(0.0, 0.11, 0.0), false}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*Case.Offset.ToString());
		LookAt->LookAtLocation(Point, true);
		// An earlier case may have cleared the look, so it is set anew and confirmed; without this
		// a reset could appear to work on nothing.
		ASSERT_TRUE(LookAt->IsLookingAtSomething());
		LookAt->ResetLookAtLocation(Point + Case.Offset);
		EXPECT_EQ(LookAt->IsLookingAtSomething(), !Case.bResets);
	}

	LookAt->LookAtLocation(Point, true);
	LookAt->CurrentAimOffset = LookAt->DestAimOffset;
	// With true the current aim stays where it was and can travel back to zero over the next
	// ticks; with false, further down, both offsets are zeroed at once.
	LookAt->ResetLookAt(true);
	EXPECT_TRUE(LookAt->DestAimOffset.IsZero());
	EXPECT_FALSE(LookAt->CurrentAimOffset.IsZero()) << "with interpolation only the desired offset goes";
	EXPECT_TRUE(LookAt->GetTargetPoint().IsZero());
	EXPECT_TRUE(LookAt->IsLookAtPrecise());
	LookAt->LookAtLocation(Point, true);
	LookAt->CurrentAimOffset = LookAt->DestAimOffset;
	LookAt->ResetLookAt(false);
	EXPECT_TRUE(LookAt->DestAimOffset.IsZero());
	EXPECT_TRUE(LookAt->CurrentAimOffset.IsZero());

	// A persistent look is re-applied every tick until a reset; an actor's look ends with the actor.
	LookAt->LookAtLocation(Point, false);
	World->Step();
	EXPECT_TRUE(LookAt->IsLookingAtSomething());
	EXPECT_TRUE(LookAt->GetTargetPoint().Equals(Point, 1e-9));
	ALookAtTestTarget* Target = SpawnTarget(Point + FVector(0.0, 0.0, 300.0));
	LookAt->LookAtTarget(Target);
	// Were the location kept, the tick would have two looks to re-apply.
	EXPECT_TRUE(LookAt->GetPersistentLookAtLocation().IsZero()) << "a new actor replaces the location";
	World->Step();
	EXPECT_TRUE(LookAt->GetTargetPoint().Equals(Target->GetActorLocation(), 1e-6));
	LookAt->ResetLookAt(true);
	EXPECT_EQ(LookAt->GetLookAtTarget(), nullptr);
	EXPECT_FALSE(LookAt->IsLookingAtSomething());
}

TEST_F(FLookAtTest, TheAimSpeedRisesWithThePawnsSpeed)
{
	struct FCase
	{
		float Speed;
		float Target;
	};
	// 1 at rest and up to the threshold; above it speed x 0.1, clamped to [1, 5].
	const FCase Cases[] = {{0.f, 1.f}, {100.f, 1.f}, {101.f, 5.f}, {400.f, 5.f}};
	// 101 x 0.1 = 10.1 is already over the upper clamp, so the target jumps from 1 to 5 just past
	// the threshold, and 100 itself still counts as slow.
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Speed);
		ALookAtTestCharacter* Pawn = SpawnCharacter();
		ULookAtComponent* LookAt = Pawn->LookAt;
		// The movement is held so the velocity stays what the test says.
		UCharacterMovementComponent* Movement = Pawn->GetCharacterMovement();
		Movement->SetComponentTickEnabled(false);
		Movement->Velocity = FVector(Case.Speed, 0.0, 0.0);
		// One tick is 1/60 s: with a target of 5 the speed moves from 1 to 1 + 4 / 60, about
		// 1.067.
		World->Step();
		// The speed follows its target at SpeedInterpolationSpeed.
		EXPECT_NEAR(LookAt->GetCurrentAimInterpSpeed(), 1.f + (Case.Target - 1.f) / 60.f, 1e-4);
		LookAt->SpeedInterpolationSpeed = 0.f;
		World->Step();
		EXPECT_NEAR(LookAt->GetCurrentAimInterpSpeed(), Case.Target, 1e-5) << "without a rate it jumps";
		Pawn->Destroy();
	}
	ALookAtTestCharacter* Pawn = SpawnCharacter();
	Pawn->LookAt->SetMinMaxInterpSpeed(2.f, 3.f);
	// The current speed takes the new minimum immediately, without a tick.
	EXPECT_EQ(Pawn->LookAt->GetCurrentAimInterpSpeed(), 2.f);
}

TEST_F(FLookAtTest, LeadIsClampedAndPulledBackOntoTheChord)
{
	ALookAtTestCharacter* Pawn = SpawnCharacter();
	ULookAtComponent* LookAt = Pawn->LookAt;
	LookAt->bAllowActorRotation = false;
	const FVector Eye = LookAt->GetEyePoint();
	const FVector Start = Eye + FVector(1000.0, 0.0, 0.0);
	struct FCase
	{
		const TCHAR* Name;
		FVector Velocity;
		double ExpectedAngle;
	};
	// 100 cm/s sideways at 10 m: lead 0.3 s (the lower clamp), 30 cm to the side, brought onto the
	// chord between the +-5 degree directions. 2000 cm/s: 0.5 s, 10 m to the side, held at 5 degrees.
	const FCase Cases[] = {
		{TEXT("slow"), FVector(0.0, 100.0, 0.0), FMath::RadiansToDegrees(FMath::Atan2(30.0, 1000.0 * FMath::Cos(FMath::DegreesToRadians(5.0))))},
		{TEXT("fast"), FVector(0.0, 2000.0, 0.0), 5.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ALookAtTestTarget* Target = SpawnTarget(Start);
		Target->SetVelocity(Case.Velocity);
		LookAt->LookAtTarget(Target);
		// Lead is applied only in precise mode, so the angles below would mean nothing without
		// this.
		ASSERT_TRUE(LookAt->IsLookAtPrecise());
		World->Step();
		const FVector Used = LookAt->GetTargetPoint() - Eye;
		// The slow case gives about 1.725 degrees. Without the pull onto the chord it would be
		// atan(30 / 1000), about 1.718, and the tolerance is tight enough to tell them apart.
		EXPECT_NEAR(FMath::RadiansToDegrees(FMath::Atan2(Used.Y, Used.X)), Case.ExpectedAngle, 1e-3);
		// The chord lies 1000 x cos 5, about 996.2, ahead of the eye. The fast case sits on its
		// end, where the length is exactly 1000, hence the small allowance.
		EXPECT_LE(Used.Size(), 1000.0 + 1e-6) << "on the chord, not the circle";
		Target->Destroy();
		// Clears the look so that the next case starts from a fresh target in precise mode.
		LookAt->ResetLookAt(false);
	}
	// Tracking mode does not lead.
	ALookAtTestTarget* Target = SpawnTarget(Start);
	Target->SetVelocity(FVector(0.0, 2000.0, 0.0));
	LookAt->LookAtTarget(Target);
	// Has to follow LookAtTarget, since a new target starts in precise mode.
	LookAt->SetLookAtPrecise(false);
	World->Step();
	EXPECT_TRUE(LookAt->GetTargetPoint().Equals(Start, 1e-6));
}

TEST_F(FLookAtTest, SwayIsReRandomisedOnARepeatedTargetWithoutABroadcast)
{
	ALookAtTestCharacter* Pawn = SpawnCharacter();
	ULookAtComponent* LookAt = Pawn->LookAt;
	LookAt->bAllowActorRotation = false;
	// With prediction off, the sway is the only thing that can move the point away from the
	// target.
	LookAt->bTryToPredictLocation = false;
	LookAt->bLookAtTargetOscilationEnabled = true;
	LookAt->LookAtTargetOscilationX.Amplitude = 20.f;
	LookAt->LookAtTargetOscilationX.Frequency = 2.f;
	LookAt->LookAtTargetOscilationY.Amplitude = 10.f;
	LookAt->LookAtTargetOscilationY.Frequency = 3.f;
	LookAt->LookAtTargetOscilationY.bRandomizeInitialOffset = false;
	UTargetChangeRecorder* Recorder = NewObject<UTargetChangeRecorder>();
	// Only a raw pointer refers to the recorder here, so it is rooted against garbage collection
	// until the end of the test.
	Recorder->AddToRoot();
	LookAt->OnLookAtTargetChanged.AddDynamic(Recorder, &UTargetChangeRecorder::OnChanged);
	ALookAtTestTarget* Target = SpawnTarget(LookAt->GetEyePoint() + FVector(800.0, 0.0, 0.0));

	// A fixed seed makes the random phases repeat from run to run, so the check that the second
	// phase differs cannot fail by chance.
	FMath::RandInit(1234);
	LookAt->LookAtTarget(Target);
	EXPECT_EQ(Recorder->Count, 1);
	const double FirstPhase = LookAt->GetOscillationPhaseX();
	EXPECT_EQ(LookAt->GetOscillationPhaseY(), 0.0) << "no random start asked";
	EXPECT_GE(FirstPhase, 0.0);
	EXPECT_LE(FirstPhase, 2.0 * UE_DOUBLE_PI);
	LookAt->LookAtTarget(Target);
	EXPECT_EQ(Recorder->Count, 1) << "the same actor again is no change";
	EXPECT_NE(LookAt->GetOscillationPhaseX(), FirstPhase);

	// One tick: the phases advance by their frequencies and the point sways in the pawn's frame.
	const double PhaseX = LookAt->GetOscillationPhaseX();
	World->Step();
	const double Dt = 1.0 / 60.0;
	// The phase grows by frequency x time with no factor of 2 pi, so the frequency is in radians
	// per second: 2 / 60, about 0.033, for X.
	EXPECT_NEAR(LookAt->GetOscillationPhaseX(), PhaseX + 2.0 * Dt, 1e-6);
	EXPECT_NEAR(LookAt->GetOscillationPhaseY(), 3.0 * Dt, 1e-6);
	const FVector Sway = LookAt->GetTargetPoint() - Target->GetActorLocation();
	// The sine uses the phase after this tick's advance. For Y that is 10 x sin(0.05), about 0.5.
	EXPECT_NEAR(Sway.X, 20.0 * FMath::Sin(PhaseX + 2.0 * Dt), 1e-3);
	EXPECT_NEAR(Sway.Y, 10.0 * FMath::Sin(3.0 * Dt), 1e-3);
	Recorder->RemoveFromRoot();
}

// Two pawns get the same look and the same turn, and only one compensates, so the difference
// between their aims is the compensation itself.
TEST_F(FLookAtTest, SocketFrameCompensationKeepsTheHeadsWorldDirection)
{
	ALookAtTestCharacter* Plain = SpawnCharacter(FVector(0.0, 0.0, 100.0));
	ALookAtTestCharacter* Compensated = SpawnCharacter(FVector(0.0, 600.0, 100.0));
	Compensated->LookAt->bCorrectAimInterpWithActorRot = true;
	for (ALookAtTestCharacter* Pawn : {Plain, Compensated})
	{
		Pawn->LookAt->bAllowActorRotation = false;
		// Keeps the movement component from moving or turning the pawns, leaving SetActorRotation
		// as the only turn.
		Pawn->GetCharacterMovement()->SetComponentTickEnabled(false);
		// A persistent look, re-applied on every tick, so that both aims are still on their way
		// when the pawns turn.
		Pawn->LookAt->LookAtLocation(Pawn->LookAt->GetEyePoint() + FRotator(0.0, 30.0, 0.0).Vector() * 1000.0, false);
	}
	// Gives the component a rotation to compare with before the pawns turn.
	World->Step();
	EXPECT_TRUE(Compensated->LookAt->GetActorRotationDelta().IsNearlyZero(1e-6));
	for (ALookAtTestCharacter* Pawn : {Plain, Compensated})
	{
		Pawn->SetActorRotation(FRotator(0.0, 10.0, 0.0));
	}
	const double PlainBefore = Plain->LookAt->CurrentAimOffset.Yaw;
	// Turning the actor alone does not touch the aim; the correction comes with the next tick.
	ASSERT_NEAR(Compensated->LookAt->CurrentAimOffset.Yaw, PlainBefore, 1e-6);
	World->Step();
	EXPECT_NEAR(Compensated->LookAt->GetActorRotationDelta().Yaw, 10.0, 1e-4);
	// The whole 10 degrees is taken off, on top of the same interpolation step as the plain pawn.
	// Subtracted before that step, part of it would be interpolated away again.
	EXPECT_NEAR(Compensated->LookAt->CurrentAimOffset.Yaw, Plain->LookAt->CurrentAimOffset.Yaw - 10.0, 1e-4);
	EXPECT_TRUE(Plain->LookAt->GetActorRotationDelta().IsZero());
	// No turn, no compensation.
	World->Step();
	// The delta covers a single tick: 10 for the tick after the turn, then zero, so the same turn
	// is not taken off twice.
	EXPECT_TRUE(Compensated->LookAt->GetActorRotationDelta().IsNearlyZero(1e-6));
}

// Goes through three states in order: rendered, hidden with the optimisation off, and hidden with
// it on. Only the last may leave the socket and add up offsets.
TEST_F(FLookAtTest, OffScreenTheLookRotationComesFromTheOffsets)
{
	ALookAtTestCharacter* Pawn = SpawnCharacter();
	ALookAtTestCharacter* Torso = SpawnCharacter(FVector(0.0, 800.0, 100.0));
	ULookAtComponent* LookAt = Pawn->LookAt;
	LookAt->ParentLookAtComponent = Torso->LookAt;
	Pawn->SetActorRotation(FRotator(0.0, 20.0, 0.0));
	LookAt->CurrentAimOffset = FRotator(5.0, 15.0, 0.0);
	Torso->LookAt->CurrentAimOffset = FRotator(0.0, 10.0, 0.0);
	World->Step();
	ASSERT_TRUE(Pawn->GetMesh()->WasRecentlyRendered());
	EXPECT_TRUE(LookAt->GetLookRotation().Equals(Pawn->GetMesh()->GetSocketRotation(TEXT("LookFrom")), 1e-6)) << "on screen: the socket";
	LookAt->bUseRenderOptimization = false;
	Pawn->GetMesh()->SetVisibility(false);
	// Longer than the 0.2 seconds for which WasRecentlyRendered still answers true by default.
	World->AdvanceSeconds(0.3);
	ASSERT_FALSE(Pawn->GetMesh()->WasRecentlyRendered());
	EXPECT_TRUE(LookAt->GetLookRotation().Equals(Pawn->GetMesh()->GetSocketRotation(TEXT("LookFrom")), 1e-6)) << "without the optimisation: the socket";
	LookAt->bUseRenderOptimization = true;
	// Built from the offsets as they are now, because the ticks since they were set may have moved
	// them. Rotators add component by component, so the parent's aim is summed in: yaws of 15 and
	// 10 would add 25 to the reference.
	const FRotator Expected = LookAt->GetReferenceRotation() + LookAt->CurrentAimOffset + Torso->LookAt->CurrentAimOffset;
	EXPECT_TRUE(LookAt->GetLookRotation().Equals(Expected, 1e-6)) << *LookAt->GetLookRotation().ToString();
}
