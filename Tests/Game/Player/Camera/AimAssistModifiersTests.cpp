// The aim-assist camera modifiers on the game's camera manager: magnetism, the walking pan, the
// snap, the timed snap and the slow down, each as a table of situations and what one view pass
// does to the view.

#include "CameraModifiersTestSupport.h"

#include "Components/SkeletalMeshComponent.h"
#include "Player/AimAssist/AimAssistViewAngle.h"
#include "Player/AimAssist/MagnetismCameraModifier.h"
#include "Player/AimAssist/PanOnEnemyWhileWalkingModifier.h"
#include "Player/AimAssist/SlowDownCameraModifier.h"
#include "Player/AimAssist/SnapCameraModifier.h"
#include "Player/AimAssist/TimedSnapCameraModifier.h"

using FAimAssistModifiers = FCameraModifiersTest;

// Checks that the pull is stick size x strength x the capped angle x frame time. The target's side
// sets the sign of the pull; the stick's direction only picks which cap applies.
TEST_F(FAimAssistModifiers, MagnetismPullsWithTheStickCappedByItsDirection)
{
	UMagnetismCameraModifier* Magnetism = Find<UMagnetismCameraModifier>();
	ASSERT_NE(Magnetism, nullptr);
	ASSERT_EQ(Magnetism->PlayerController, Controller);
	// The two caps differ threefold, so a row that used the wrong one would miss its expected yaw
	// by far more than the tolerance.
	Magnetism->MagnetismStrength = 0.1f;
	Magnetism->ActivationThreshold = 0.9f;
	Magnetism->MaxAcceleration = 1.5f;
	Magnetism->MaxSlowdown = 0.5f;
	// The walking pan stays out of the way.
	Find<UPanOnEnemyWhileWalkingModifier>()->PanActivationThreshold = 0.0f;

	struct FCase
	{
		const char* Name;
		bool bGamepad;
		bool bAssist;
		// Compared with ActivationThreshold, which is inclusive here: 0.9 still pulls and 0.95
		// does not.
		float Deviation;
		double TargetYaw;
		// The sign tells whether the stick turns towards the target or away from it, and the size
		// scales the pull.
		double InputYaw;
		double ExpectedYaw;
	};
	constexpr double Dt = 0.1;
	// With full stick towards a target 10 degrees away, the angle is capped at 1.5, giving 1 x 0.1
	// x 1.5 x 0.1 = 0.015 degrees. Turning away caps it at 0.5 and gives 0.005. A target 1 degree
	// away is under the cap and gives 0.01.
	const FCase Cases[] = {
		{"mouse never pulls", false, true, 0.5f, 10.0, 1.0, 0.0},
		{"a resting stick gets no pull", true, true, 0.5f, 10.0, 0.0, 0.0},
		{"towards: the angle capped at the acceleration", true, true, 0.5f, 10.0, 1.0, 1.0 * 0.1 * 1.5 * Dt},
		{"away: still towards, capped at the slowdown", true, true, 0.5f, 10.0, -1.0, 1.0 * 0.1 * 0.5 * Dt},
		{"half the stick, half the pull", true, true, 0.5f, 10.0, 0.5, 0.5 * 0.1 * 1.5 * Dt},
		{"a small angle is not capped", true, true, 0.5f, 1.0, 1.0, 1.0 * 0.1 * 1.0 * Dt},
		{"target on the left pulls left", true, true, 0.5f, -10.0, 1.0, -1.0 * 0.1 * 0.5 * Dt},
		{"at the threshold it still pulls", true, true, 0.9f, 10.0, 1.0, 1.0 * 0.1 * 1.5 * Dt},
		{"aim passing too far off", true, true, 0.95f, 10.0, 1.0, 0.0},
		{"aim assist off", true, false, 0.5f, 10.0, 1.0, 0.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UGlobalFunctionLibrary::SetUsingController(Controller, Case.bGamepad);
		Controller->bAimAssistEnabled = Case.bAssist;
		Controller->AimAssistDeviation = Case.Deviation;
		Controller->SetAimAssistTargetLocation(PointFromEyes(0.0, Case.TargetYaw));
		const FRotator View = Pass(Dt, FRotator::ZeroRotator, FRotator(0.0, Case.InputYaw, 0.0));
		EXPECT_NEAR(View.Yaw, Case.ExpectedYaw, 1e-4);
		EXPECT_NEAR(View.Pitch, 0.0, 1e-4);
	}

	// Pitch follows the pitch input the same way.
	UGlobalFunctionLibrary::SetUsingController(Controller, true);
	// The last row switched aim assist off, so it has to come back on before the pitch pass.
	Controller->bAimAssistEnabled = true;
	Controller->AimAssistDeviation = 0.5f;
	Controller->SetAimAssistTargetLocation(PointFromEyes(10.0, 0.0));
	const FRotator View = Pass(Dt, FRotator::ZeroRotator, FRotator(1.0, 0.0, 0.0));
	// Again 0.015 degrees, now in pitch, while the yaw stays put because neither the target nor
	// the stick is off to the side.
	EXPECT_NEAR(View.Pitch, 0.1 * 1.5 * Dt, 1e-4);
	EXPECT_NEAR(View.Yaw, 0.0, 1e-4);
}

// Checks that the pan turns opposite to the sideways part of the walk, by an amount that shrinks
// as PanScale grows. A zero scale or a zero distance to the target must leave the view unchanged.
TEST_F(FAimAssistModifiers, PanTurnsAgainstSidewaysWalkingOnlyWithSomethingToDivideBy)
{
	UPanOnEnemyWhileWalkingModifier* Pan = Find<UPanOnEnemyWhileWalkingModifier>();
	ASSERT_NE(Pan, nullptr);
	ASSERT_EQ(Pan->PlayerController, Controller);
	// Magnetism acts only up to its threshold, so zero keeps it out for the deviations of 0.5 and
	// 0.6 used below.
	Find<UMagnetismCameraModifier>()->ActivationThreshold = 0.0f;
	// Facing along X makes the forward row's fixed vector truly forward and Right truly sideways.
	Character->SetActorRotation(FRotator::ZeroRotator);
	const FVector Right = Character->GetRootComponent()->GetRightVector();

	struct FCase
	{
		const char* Name;
		float Scale;
		float Threshold;
		float Deviation;
		bool bAssist;
		FVector Walk;
		bool bTargetAtEyes;
		// In degrees: a scale of 0.01 gives 1 / 10 = 0.1, and doubling the scale halves it to
		// 0.05.
		double ExpectedYaw;
	};
	// The pan's threshold is exclusive, unlike the one of magnetism: a deviation of 0.6 against a
	// threshold of 0.6 does not pan.
	const FCase Cases[] = {
		{"walking right turns left", 0.01f, 0.6f, 0.5f, true, Right, false, -1.0 / (1000.0 * 0.01)},
		{"walking left turns right", 0.01f, 0.6f, 0.5f, true, -Right, false, 1.0 / (1000.0 * 0.01)},
		{"forward walking does not pan", 0.01f, 0.6f, 0.5f, true, FVector(1.0, 0.0, 0.0), false, 0.0},
		{"no movement input", 0.01f, 0.6f, 0.5f, true, FVector::ZeroVector, false, 0.0},
		{"a larger scale pans less", 0.02f, 0.6f, 0.5f, true, Right, false, -1.0 / (1000.0 * 0.02)},
		{"no scale leaves the view", 0.0f, 0.6f, 0.5f, true, Right, false, 0.0},
		{"a target at the eyes leaves the view", 0.01f, 0.6f, 0.5f, true, Right, true, 0.0},
		{"deviation at the threshold", 0.01f, 0.6f, 0.6f, true, Right, false, 0.0},
		{"aim assist off", 0.01f, 0.6f, 0.5f, false, Right, false, 0.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Pan->PanScale = Case.Scale;
		Pan->PanActivationThreshold = Case.Threshold;
		Controller->AimAssistDeviation = Case.Deviation;
		Controller->bAimAssistEnabled = Case.bAssist;
		// The third argument is the distance, so zero puts the target exactly on the eyes.
		Controller->SetAimAssistTargetLocation(Case.bTargetAtEyes ? PointFromEyes(0.0, 0.0, 0.0) : PointFromEyes(0.0, 30.0));
		Character->AddMovementInput(Case.Walk, 1.0f, true);
		// Consuming moves the pending input into the last input vector, which is what the check
		// below reads. In the row without input this also clears the walk of the row before.
		Character->ConsumeMovementInputVector();
		ASSERT_TRUE(Character->GetLastMovementInputVector().Equals(Case.Walk, 1e-6));
		// The frame time does not matter: walking moves the target per frame.
		for (const float Dt : {0.01f, 0.1f})
		{
			const FRotator View = Pass(Dt, FRotator::ZeroRotator);
			EXPECT_NEAR(View.Yaw, Case.ExpectedYaw, 1e-4) << "dt " << Dt;
			// Covers pitch and roll too, which the yaw check would not notice.
			EXPECT_FALSE(View.ContainsNaN());
		}
	}
}

// Checks one pass per row: how far the snap turns, and which situations end it and take it off the
// camera.
TEST_F(FAimAssistModifiers, SnapTurnsOntoTheTargetUntilItArrivesOrIsLeft)
{
	// With both standing modifiers held off by a zero threshold, the yaw measured below comes from
	// the snap.
	Find<UMagnetismCameraModifier>()->ActivationThreshold = 0.0f;
	Find<UPanOnEnemyWhileWalkingModifier>()->PanActivationThreshold = 0.0f;
	AActor* Instigated = World->GetWorld()->SpawnActor<AActor>(AActor::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
	ASSERT_NE(Instigated, nullptr);
	// The last row puts this actor under the crosshair; having the player's character as its
	// instigator is what ends the snap there.
	Instigated->SetInstigator(Character);

	struct FCase
	{
		const char* Name;
		double TargetYaw;
		double InputYaw;
		bool bTraceEmpty;
		bool bRestingOnInstigated;
		bool bStillSnapping;
		double ExpectedYaw;
	};
	constexpr float Dt = 0.1f;
	constexpr float Speed = 5.0f;
	// A running snap covers a share of the remaining angle: 0.1 x 5 is half, so 10 degrees gives 5
	// and 0.8 gives 0.4. A row that ends the snap expects no turn at all in that same pass.
	const FCase Cases[] = {
		{"turns by speed times time of the way", 10.0, 0.0, false, false, true, 10.0 * Dt * Speed},
		{"input towards keeps it going", 10.0, 1.0, false, false, true, 10.0 * Dt * Speed},
		{"within 0.1 degrees it has arrived", 0.05, 0.0, false, false, false, 0.0},
		{"steering away ends it", 10.0, -1.0, false, false, false, 0.0},
		{"steering away closer than a degree does not", 0.8, -1.0, false, false, true, 0.8 * Dt * Speed},
		{"nothing under the crosshair ends it", 10.0, 0.0, true, false, false, 0.0},
		{"resting on an instigated actor ends it at once", 10.0, 0.0, false, true, false, 0.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// One default hit without an actor is enough to keep the snap going; an empty array ends
		// it.
		Controller->FromEyeWeaponTraceResults = Case.bTraceEmpty ? TArray<FHitResult>{} : TArray<FHitResult>{FHitResult()};
		Controller->Closest = Case.bRestingOnInstigated ? FHitResult(Instigated, nullptr, FVector::ZeroVector, FVector::UpVector) : FHitResult();
		USnapCameraModifier* Snap = Add<USnapCameraModifier>();
		ASSERT_NE(Snap, nullptr);
		// The time of zero does not end this kind of snap, whereas the timed one gives up at once
		// with it.
		Snap->StartSnap(PointFromEyes(0.0, Case.TargetYaw), 0.0f, Speed);
		const FRotator View = Pass(Dt, FRotator::ZeroRotator, FRotator(0.0, Case.InputYaw, 0.0));
		EXPECT_EQ(Snap->bIsSnapping, Case.bStillSnapping);
		EXPECT_EQ(Find<USnapCameraModifier>() == Snap, Case.bStillSnapping) << "a finished snap leaves the camera";
		EXPECT_NEAR(View.Yaw, Case.ExpectedYaw, 1e-3);
		// A snap that is still running would otherwise stay on the camera and turn the view in the
		// next row as well.
		Camera->RemoveCameraModifier(Snap);
	}
}

// Checks that the clock alone can end a snap that is still far from its target.
TEST_F(FAimAssistModifiers, TimedSnapGivesUpWhenItsTimeRunsOut)
{
	Find<UMagnetismCameraModifier>()->ActivationThreshold = 0.0f;
	Find<UPanOnEnemyWhileWalkingModifier>()->PanActivationThreshold = 0.0f;
	struct FCase
	{
		const char* Name;
		float Time;
		float Speed;
		// Time divided by the frame time: 0.5 / 0.125 = 4 turning frames, 0.25 / 0.125 = 2, and
		// none for zero. These values are exact in binary, so the countdown lands on zero without
		// a rounding remainder.
		int32 FramesTurning;
	};
	constexpr float Dt = 0.125f;
	const FCase Cases[] = {
		{"half a second of slow turning", 0.5f, 0.1f, 4},
		{"a quarter of a second", 0.25f, 0.1f, 2},
		{"no time at all", 0.0f, 0.1f, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UTimedSnapCameraModifier* Snap = Add<UTimedSnapCameraModifier>();
		ASSERT_NE(Snap, nullptr);
		Snap->StartSnap(PointFromEyes(0.0, 40.0), Case.Time, Case.Speed);
		EXPECT_FLOAT_EQ(Snap->SnapTimeLeft, Case.Time);
		FRotator View = FRotator::ZeroRotator;
		for (int32 Frame = 0; Frame < Case.FramesTurning; ++Frame)
		{
			const FRotator Before = View;
			// The result is fed back in as the next view, so the turn builds up over the frames.
			View = Pass(Dt, View);
			EXPECT_GT(View.Yaw, Before.Yaw) << "frame " << Frame;
			// Holds even after the pass that uses up the last of the time; the snap leaves on the
			// pass after that.
			EXPECT_EQ(Find<UTimedSnapCameraModifier>(), Snap) << "frame " << Frame;
		}
		const FRotator Before = View;
		View = Pass(Dt, View);
		EXPECT_NEAR(View.Yaw, Before.Yaw, 1e-6) << "the frame after the time has run out";
		EXPECT_EQ(Find<UTimedSnapCameraModifier>(), nullptr);
		EXPECT_FALSE(Snap->bIsSnapping);
		EXPECT_FLOAT_EQ(Snap->SnapTimeLeft, 0.0f);
		EXPECT_LT(View.Yaw, 40.0) << "it had not arrived";
	}
}

// Checks that the hold is stick size x strength x the capped angle, directed at the target, and
// that it applies only when the stick turns away from a target at least a degree off.
TEST_F(FAimAssistModifiers, SlowDownHoldsBackOnlyInputTurningAway)
{
	Find<UMagnetismCameraModifier>()->ActivationThreshold = 0.0f;
	Find<UPanOnEnemyWhileWalkingModifier>()->PanActivationThreshold = 0.0f;
	struct FCase
	{
		const char* Name;
		double TargetYaw;
		double InputYaw;
		bool bTraceEmpty;
		bool bOnCharacter;
		bool bAssist;
		double ExpectedYaw;
		// Time stops only when the hold is ruled out by the trace, the character under the
		// crosshair or the aim-assist switch. Turning towards the target, or being within a degree
		// of it, still uses time up.
		bool bTimeRuns;
	};
	constexpr float Strength = 0.2f;
	constexpr float MaxAngle = 5.0f;
	// Full stick away from 10 degrees gives 1 x 0.2 x 5 = 1 degree, and half the stick gives 0.5.
	// For a target at -3 the angle is below the cap, so the result is -0.6.
	const FCase Cases[] = {
		{"turning away is pulled back, capped angle", 10.0, -1.0, false, false, true, 1.0 * Strength * MaxAngle, true},
		{"half the stick, half the hold", 10.0, -0.5, false, false, true, 0.5 * Strength * MaxAngle, true},
		{"an angle under the cap", -3.0, 1.0, false, false, true, -1.0 * Strength * 3.0, true},
		{"turning towards is left alone", 10.0, 1.0, false, false, true, 0.0, true},
		{"closer than a degree is left alone", 0.5, -1.0, false, false, true, 0.0, true},
		{"nothing under the crosshair: no hold, no time", 10.0, -1.0, true, false, true, 0.0, false},
		{"on a character already: no hold, no time", 10.0, -1.0, false, true, true, 0.0, false},
		{"aim assist off: no hold, no time", 10.0, -1.0, false, false, false, 0.0, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Controller->bAimAssistEnabled = Case.bAssist;
		Controller->FromEyeWeaponTraceResults = Case.bTraceEmpty ? TArray<FHitResult>{} : TArray<FHitResult>{FHitResult()};
		Controller->Closest = Case.bOnCharacter ? FHitResult(Character, Character->GetMesh(), FVector::ZeroVector, FVector::UpVector) : FHitResult();
		USlowDownCameraModifier* SlowDown = Add<USlowDownCameraModifier>();
		ASSERT_NE(SlowDown, nullptr);
		SlowDown->StartSlowDown(PointFromEyes(0.0, Case.TargetYaw), Strength, 1.0f, MaxAngle);
		// Not scaled by the frame time.
		const FRotator View = Pass(0.25f, FRotator::ZeroRotator, FRotator(0.0, Case.InputYaw, 0.0));
		EXPECT_NEAR(View.Yaw, Case.ExpectedYaw, 1e-3);
		// One pass of 0.25 takes the starting time of 1 down to 0.75, or leaves it at 1 where time
		// does not run.
		EXPECT_FLOAT_EQ(SlowDown->SlowDownTimeLeft, Case.bTimeRuns ? 0.75f : 1.0f);
		// Every row ends with time left, so the modifier has to be removed by hand or its hold
		// would add to the next row's.
		Camera->RemoveCameraModifier(SlowDown);
	}

	// The last frame of its time still holds back, then it leaves the camera.
	Controller->bAimAssistEnabled = true;
	Controller->FromEyeWeaponTraceResults = {FHitResult()};
	Controller->Closest = FHitResult();
	USlowDownCameraModifier* SlowDown = Add<USlowDownCameraModifier>();
	// The time of 0.25 covers exactly two passes of 0.125.
	SlowDown->StartSlowDown(PointFromEyes(10.0, 0.0), Strength, 0.25f, MaxAngle);
	FRotator View = Pass(0.125f, FRotator::ZeroRotator, FRotator(-1.0, 0.0, 0.0));
	EXPECT_NEAR(View.Pitch, Strength * MaxAngle, 1e-3) << "pitch works as yaw does";
	EXPECT_EQ(Find<USlowDownCameraModifier>(), SlowDown);
	View = Pass(0.125f, FRotator::ZeroRotator, FRotator(-1.0, 0.0, 0.0));
	EXPECT_NEAR(View.Pitch, Strength * MaxAngle, 1e-3);
	// Unlike the timed snap, it leaves on the very pass that uses up its time, with no idle pass
	// after it.
	EXPECT_EQ(Find<USlowDownCameraModifier>(), nullptr);
}

// Runs the snap through real world frames, where the traces and the aim-assist update supply the
// controller state that the other tests set by hand.
TEST_F(FAimAssistModifiers, TimedSnapInRunningFramesTurnsOntoTheTracedTarget)
{
	Find<UMagnetismCameraModifier>()->ActivationThreshold = 0.0f;
	Find<UPanOnEnemyWhileWalkingModifier>()->PanActivationThreshold = 0.0f;
	Controller->FromEyeWeaponTraceResults.Reset();
	Controller->SetControlRotation(FRotator::ZeroRotator);
	// The camera needs a frame to take up the new control rotation before its view point is read.
	World->Step(1);
	// Two degrees right of the camera's line, well inside the sphere's reach of that line.
	FVector CameraLocation;
	FRotator CameraRotation;
	Camera->GetCameraViewPoint(CameraLocation, CameraRotation);
	// Two degrees at a distance of 1000 is about 35 units to the side.
	const FVector TargetLocation = CameraLocation + (CameraRotation + FRotator(0.0, 2.0, 0.0)).Vector() * 1000.0;
	ACameraModifiersSnapTarget* Target = World->Spawn<ACameraModifiersSnapTarget>(ACameraModifiersSnapTarget::StaticClass(), FTransform(FRotator::ZeroRotator, TargetLocation));
	ASSERT_NE(Target, nullptr);
	// The look-at trace finds the sphere and the aim-assist update takes it.
	World->Step(5);
	ASSERT_FALSE(Controller->FromEyeWeaponTraceResults.IsEmpty());
	EXPECT_LT(Controller->AimAssistDeviation, 1.0f);
	EXPECT_TRUE(Controller->GetAimAssistTargetLocation().Equals(TargetLocation, 1e-3));

	UTimedSnapCameraModifier* Snap = Add<UTimedSnapCameraModifier>();
	ASSERT_NE(Snap, nullptr);
	Snap->StartSnap(Controller->GetAimAssistTargetLocation(), 2.0f, 10.0f);
	// Each frame turns further, until it arrives or the look-at trace comes back empty.
	const double Desired = AimAssistViewAngle::DesiredRotation(Character, TargetLocation).Yaw;
	double Yaw = 0.0;
	// The frame limit makes a snap that never ends fail the check below instead of looping
	// forever.
	for (int32 Frame = 0; Frame < 60 && Snap->bIsSnapping; ++Frame)
	{
		World->Step(1);
		// Normalizing keeps a small turn to the left negative, so 359.9 reads as -0.1 and fails
		// the check instead of passing as a large turn to the right.
		const double Now = FRotator::NormalizeAxis(Controller->GetControlRotation().Yaw);
		// Equality is allowed because the pass that ends the snap may not turn the view.
		EXPECT_GE(Now, Yaw) << "frame " << Frame;
		Yaw = Now;
	}
	EXPECT_FALSE(Snap->bIsSnapping);
	EXPECT_EQ(Find<UTimedSnapCameraModifier>(), nullptr) << "a finished snap leaves the camera";
	EXPECT_GT(Yaw, 1.5);
	// The margin equals the 0.1 degrees within which a snap counts as arrived.
	EXPECT_LE(Yaw, Desired + 0.1);
	EXPECT_TRUE(Controller->FromEyeWeaponTraceResults.IsEmpty() || FMath::Abs(Yaw - Desired) <= 0.1) << "it ends by arriving or by losing the trace";
	EXPECT_GT(Snap->SnapTimeLeft, 0.0f) << "it ended before its time ran out";
}
