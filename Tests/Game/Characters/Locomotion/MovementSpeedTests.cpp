// Speeds of the base movement on real characters: the limit per gait, style and mode, the floor
// under it, the factor by the angle between velocity and facing, the weapon factor easing to its
// target, and the gait-normalised relative movement vector.

#include "MovementTestTypes.h"

namespace MovementSpeedTestsPrivate
{
// A velocity of Speed at Yaw degrees from +X, for a character facing +X.
FVector VelocityAt(double Yaw, double Speed)
{
	// The vector is level: yaw 0 is +X and yaw 90 is +Y, so VelocityAt(180, 100) is (-100, 0, 0).
	return FRotator(0.0, Yaw, 0.0).Vector() * Speed;
}
}

// Writes mode, crouch state and wishes straight onto one character and reads the limit without
// stepping the world, so each row tests the choice of speed alone and not the transitions between
// states.
TEST_F(FMovementTest, GaitSpeedComesFromModeCrouchAndWishesWithSprintBeforeRun)
{
	AMovementTestCharacter* Character = AddCharacter<AMovementTestCharacter>(FVector::ZeroVector);
	ASSERT_NE(Character, nullptr);
	Settle(Character);
	UMovementTestBaseMovement* Movement = Character->GetMovement();
	// The rows below that expect 200 rest on this default.
	EXPECT_FLOAT_EQ(Movement->MaxWalkSpeed, 200.f);
	EXPECT_FALSE(Movement->bAlwaysCheckFloor);
	// Every mode gets a limit of its own, so a speed taken from the wrong mode shows up as a wrong
	// number.
	Movement->MaxWalkSpeedCrouched = 150.f;
	Movement->MaxSwimSpeed = 310.f;
	Movement->MaxFlySpeed = 820.f;
	Movement->MaxCustomMovementSpeed = 90.f;

	struct FCase
	{
		EMovementMode Mode;
		bool bCrouch;
		bool bRun;
		bool bSprint;
		bool bCanRun;
		bool bCanSprint;
		float Expected;
	};
	// On the ground, crouching beats both wishes, then sprint beats run. A sprint that is not
	// allowed falls back to run (600), and with neither allowed to walking (200). Falling ignores
	// the wishes and gives the walking speed.
	const FCase Cases[] = {
		{MOVE_Walking, false, true, false, true, true, 600.f},
		{MOVE_Walking, false, true, true, true, true, 700.f},
		{MOVE_Walking, false, false, true, true, true, 700.f},
		{MOVE_Walking, false, false, false, true, true, 200.f},
		{MOVE_Walking, false, true, true, true, false, 600.f},
		{MOVE_Walking, false, true, true, false, false, 200.f},
		{MOVE_Walking, true, true, true, true, true, 150.f},
		{MOVE_NavWalking, false, true, false, true, true, 600.f},
		{MOVE_Falling, false, true, true, true, true, 200.f},
		{MOVE_Swimming, false, true, false, true, true, 310.f},
		{MOVE_Flying, false, true, false, true, true, 820.f},
		{MOVE_Custom, false, true, false, true, true, 90.f},
		{MOVE_None, false, true, false, true, true, 0.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "mode " << int32(Case.Mode) << " crouch " << Case.bCrouch << " run " << Case.bRun << " sprint " << Case.bSprint
			<< " can " << Case.bCanRun << Case.bCanSprint);
		// Set directly, so no mode change or crouch handling runs between rows.
		Movement->MovementMode = Case.Mode;
		Character->bIsCrouched = Case.bCrouch;
		Movement->SetWantsToRun(Case.bRun);
		Movement->SetWantsToSprint(Case.bSprint);
		Movement->bCanEverRun = Case.bCanRun;
		Movement->bCanEverSprint = Case.bCanSprint;
		EXPECT_FLOAT_EQ(ICommonMovementInterface::Execute_GetMaxSpeedUnmodified(Movement), Case.Expected);
	}

	// The mode is still MOVE_None from the last row, whose limit was 0, so these speeds depend on
	// the style asked about and not on the mode. EXTREME_FAST and DEFAULT have no speed of their
	// own and give the walking speed.
	const TPair<EMovementStyle, float> Styles[] = {{EMovementStyle::CROUCH, 150.f}, {EMovementStyle::WALK, 200.f}, {EMovementStyle::RUN, 600.f},
		{EMovementStyle::SPRINT, 700.f}, {EMovementStyle::EXTREME_FAST, 200.f}, {EMovementStyle::DEFAULT, 200.f}};
	for (const TPair<EMovementStyle, float>& Style : Styles)
	{
		EXPECT_FLOAT_EQ(Movement->GetMaxSpeedForMovementStyle(Style.Key), Style.Value) << int32(Style.Key);
	}
}

// Drives a character with steady input until its speed settles, then compares both the speed
// reached and the limit. The expected values are gait times factor: sideways 600 x 0.5 = 300,
// backwards 600 x 0.25 = 150.
TEST_F(FMovementTest, WalkingReachesTheDirectionalLimitAndNeverDropsBelowTheFloor)
{
	using namespace MovementSpeedTestsPrivate;
	struct FCase
	{
		const TCHAR* Name;
		double InputYaw;
		bool bCrouch;
		bool bStopped;
		float Expected;
	};
	// Forwards 1, strafing 0.5, backwards 0.25; running 600, walking 200, crouched 150.
	const FCase Cases[] = {
		{TEXT("forwards"), 0.0, false, false, 600.f},
		{TEXT("sideways"), 90.0, false, false, 300.f},
		{TEXT("backwards"), 180.0, false, false, 150.f},
		// Crouched, the crouched speed is the floor however far the factor lowers the gait.
		{TEXT("crouched backwards"), 180.0, true, false, 150.f},
		{TEXT("stopped"), 0.0, false, true, 0.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A fresh world per case, so no velocity, crouch or stop carries over.
		NewWorld();
		AMovementTestCharacter* Character = AddCharacter<AMovementTestCharacter>(FVector::ZeroVector);
		ASSERT_NE(Character, nullptr);
		Settle(Character);
		UMovementTestBaseMovement* Movement = Character->GetMovement();
		Movement->ForwardsMultiplier = 1.f;
		Movement->StrafingMultiplier = 0.5f;
		Movement->BackwardsMultiplier = 0.25f;
		Movement->MaxWalkSpeedCrouched = 150.f;
		Movement->SetIsMovementStopped(Case.bStopped);
		if (Case.bCrouch)
		{
			// This is only a wish; the movement acts on it during a step, so the crouch can be
			// checked after stepping.
			Movement->SetWantsToCrouch(true);
			World->Step();
			ASSERT_TRUE(Character->bIsCrouched);
		}
		const FVector Input = FRotator(0.0, Case.InputYaw, 0.0).Vector();
		for (int32 Frame = 0; Frame < 90; ++Frame)
		{
			// Input is used up by each movement update, so it has to be added again every frame.
			Character->AddMovementInput(Input);
			World->Step();
		}
		EXPECT_NEAR(Movement->Velocity.Size2D(), Case.Expected, 0.5);
		// The factor depends on the current velocity, so this limit is only meaningful while the
		// character is still moving in the input's direction.
		EXPECT_NEAR(Movement->GetMaxSpeed(), Case.Expected, 0.5);
		// Neither direction nor a stop touches the unmodified limit: it stays 600 even in the
		// stopped case.
		EXPECT_FLOAT_EQ(ICommonMovementInterface::Execute_GetMaxSpeedUnmodified(Movement), Case.bCrouch ? 150.f : 600.f);
	}
	// The crouched floor: 150 x 0.25 would be slower than crouching allows.
	AMovementTestCharacter* Character = AddCharacter<AMovementTestCharacter>(FVector(500.0, 0.0, 0.0));
	ASSERT_NE(Character, nullptr);
	Settle(Character);
	UMovementTestBaseMovement* Movement = Character->GetMovement();
	Movement->BackwardsMultiplier = 0.25f;
	Movement->MaxWalkSpeedCrouched = 150.f;
	Character->bIsCrouched = true;
	// The velocity is written without a step, just to make the factor the backwards one.
	Movement->Velocity = VelocityAt(180.0, 100.0);
	EXPECT_FLOAT_EQ(Movement->GetMaxSpeed(), 150.f);
	Character->bIsCrouched = false;
	// A running speed below the walking speed is raised to it before the factor applies: 200 x
	// 0.25 = 50, not 100 x 0.25 = 25. Standing, the factor may therefore take the limit below 200,
	// unlike the crouched floor, which holds after the factor.
	Movement->MaxSpeedRunning = 100.f;
	EXPECT_FLOAT_EQ(Movement->GetMaxSpeed(), 200.f * 0.25f);
}

TEST_F(FMovementTest, DirectionalMultiplierBlendsForwardsStrafingAndBackwardsByAngle)
{
	using namespace MovementSpeedTestsPrivate;
	// The facing is 30 degrees off +X, so a factor measured from the world axis instead of the
	// facing would fail.
	AMovementTestCharacter* Character = AddCharacter<AMovementTestCharacter>(FVector::ZeroVector, 30.0);
	ASSERT_NE(Character, nullptr);
	UMovementTestBaseMovement* Movement = Character->GetMovement();
	Movement->ForwardsMultiplier = 1.f;
	Movement->StrafingMultiplier = 0.6f;
	Movement->BackwardsMultiplier = 0.2f;
	struct FCase
	{
		double Angle;
		double Speed;
		float Expected;
	};
	// The blend is linear on each side of 90 degrees and ignores the sign of the angle. At 45 it
	// is halfway between 1 and 0.6, so 0.8; at 135 halfway between 0.6 and 0.2, so 0.4. At -150 it
	// is two thirds of the way from strafing to backwards, about 0.333.
	const FCase Cases[] = {
		{0.0, 400.0, 1.f},
		{45.0, 400.0, 0.8f},
		{90.0, 400.0, 0.6f},
		{-90.0, 400.0, 0.6f},
		{135.0, 400.0, 0.4f},
		{180.0, 400.0, 0.2f},
		{-150.0, 400.0, 0.2f * 2.f / 3.f + 0.6f / 3.f},
		// Standing: the weapon factor alone, whatever the direction.
		{180.0, 0.09, 1.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.Angle << " at " << Case.Speed);
		// Angles are from the facing (yaw 30).
		Movement->Velocity = VelocityAt(30.0 + Case.Angle, Case.Speed);
		Movement->WeaponSpeedModifier = 1.f;
		EXPECT_NEAR(Movement->GetDirectionalSpeedMultiplier(), Case.Expected, 1e-4);
		// The weapon factor scales the whole blend, the standing case included.
		Movement->WeaponSpeedModifier = 0.5f;
		EXPECT_NEAR(Movement->GetDirectionalSpeedMultiplier(), Case.Expected * 0.5f, 1e-4);
	}
	// A climb straight up is at right angles to the facing.
	Movement->WeaponSpeedModifier = 1.f;
	Movement->Velocity = FVector(0.0, 0.0, 300.0);
	EXPECT_NEAR(Movement->GetDirectionalSpeedMultiplier(), 0.6f, 1e-4);
}

// The setter changes only the target; the value in use follows on ticks. Each tick covers the
// share rate x frame time of the distance left, so the steps shrink as it nears the target.
TEST_F(FMovementTest, WeaponModifierEasesToItsTargetOnTicksWhileAllowed)
{
	AMovementTestCharacter* Character = AddCharacter<AMovementTestCharacter>(FVector::ZeroVector);
	ASSERT_NE(Character, nullptr);
	Settle(Character);
	UMovementTestBaseMovement* Movement = Character->GetMovement();
	const float Dt = float(World->GetFrameSeconds());

	Movement->SetWeaponSpeedModifier(0.5f);
	EXPECT_FLOAT_EQ(Movement->WeaponSpeedModifierTarget, 0.5f);
	World->Step();
	// One step from 1 towards 0.5 at a rate of 2.2. With a frame of 1/60 second this is 1 - 0.5 x
	// 2.2 / 60, about 0.9817, and the next step gives about 0.9640.
	const float AfterOne = 1.f - 0.5f * 2.2f * Dt;
	EXPECT_NEAR(Movement->WeaponSpeedModifier, AfterOne, 1e-5);
	World->Step();
	EXPECT_NEAR(Movement->WeaponSpeedModifier, AfterOne + (0.5f - AfterOne) * 2.2f * Dt, 1e-5);
	World->AdvanceSeconds(10.0);
	EXPECT_NEAR(Movement->WeaponSpeedModifier, 0.5f, 1e-4);
	// It slows a standing and a walking character alike.
	EXPECT_NEAR(Movement->GetMaxSpeed(), 300.f, 0.1f);

	// A rate that is not positive takes the target at once.
	Movement->WeaponSpeedModifierInterpolationSpeed = 0.f;
	Movement->SetWeaponSpeedModifier(0.8f);
	// Even an immediate change waits for a tick.
	World->Step();
	EXPECT_FLOAT_EQ(Movement->WeaponSpeedModifier, 0.8f);

	// Weapons have no say when the character does not allow it, and the current value freezes.
	Movement->bModifyMovementMultiplierWhileShooting = false;
	Movement->SetWeaponSpeedModifier(0.3f);
	EXPECT_FLOAT_EQ(Movement->WeaponSpeedModifierTarget, 0.8f);
	// Written past the setter, which has just refused a value, to show that the tick checks the
	// permission as well: five steps leave 0.8 in place.
	Movement->WeaponSpeedModifierTarget = 0.1f;
	World->Step(5);
	EXPECT_FLOAT_EQ(Movement->WeaponSpeedModifier, 0.8f);
}

// Speed is mapped piecewise: 0 to walking gives 0 to 0.5, walking to running 0.5 to 1, running to
// sprinting 1 to 1.5. Above the sprint speed the last slope continues.
TEST_F(FMovementTest, RelativeMovementVectorMapsSpeedOntoGaitBands)
{
	using namespace MovementSpeedTestsPrivate;
	AMovementTestCharacter* Character = AddCharacter<AMovementTestCharacter>(FVector::ZeroVector);
	ASSERT_NE(Character, nullptr);
	UMovementTestBaseMovement* Movement = Character->GetMovement();
	Movement->MaxWalkSpeedCrouched = 100.f;
	struct FCase
	{
		double Speed;
		bool bCrouch;
		float Run;
		float Sprint;
		float Expected;
	};
	// For example, 400 is halfway from 200 to 600 and gives 0.75; 650 is halfway from 600 to 700
	// and gives 1.25; 800 lies two band widths above 600 and gives 2. Crouched, 50 of 100 is half
	// of the lowest band, so 0.25.
	const FCase Cases[] = {
		{0.0, false, 600.f, 700.f, 0.f},
		{100.0, false, 600.f, 700.f, 0.25f},
		{200.0, false, 600.f, 700.f, 0.5f},
		{400.0, false, 600.f, 700.f, 0.75f},
		{600.0, false, 600.f, 700.f, 1.f},
		{650.0, false, 600.f, 700.f, 1.25f},
		{700.0, false, 600.f, 700.f, 1.5f},
		{800.0, false, 600.f, 700.f, 2.f},
		// Crouched, the lowest band is measured against the crouched speed.
		{50.0, true, 600.f, 700.f, 0.25f},
		// Equal running and sprinting speeds: anything faster counts as a full sprint.
		{650.0, false, 600.f, 600.f, 1.5f},
		{600.0, false, 600.f, 600.f, 1.f},
		// A band whose top speed is not above 0 gives nothing.
		{650.0, false, 600.f, 0.f, 0.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.Speed << " crouch " << Case.bCrouch << " run " << Case.Run << " sprint " << Case.Sprint);
		Character->bIsCrouched = Case.bCrouch;
		Movement->MaxSpeedRunning = Case.Run;
		Movement->MaxSpeedSprinting = Case.Sprint;
		// Yaw 70 would give unequal X and Y if direction mattered; both must carry the same
		// number, so only the speed counts.
		Movement->Velocity = VelocityAt(70.0, Case.Speed);
		const FVector Relative = Movement->GetRelativeMovementVector();
		// Equal running and sprinting speeds make a band of zero width, which must not end in a
		// division by zero.
		EXPECT_TRUE(FMath::IsFinite(Relative.X));
		EXPECT_NEAR(Relative.X, Case.Expected, 1e-5);
		EXPECT_NEAR(Relative.Y, Case.Expected, 1e-5);
		EXPECT_EQ(Relative.Z, 0.0);
	}
	Character->bIsCrouched = false;
	Movement->MaxSpeedRunning = 600.f;
	// Standing still with a walking speed of 0 would be 0 / 0 in the lowest band; the answer has
	// to be an exact zero.
	Movement->MaxWalkSpeed = 0.f;
	Movement->Velocity = FVector::ZeroVector;
	EXPECT_EQ(Movement->GetRelativeMovementVector(), FVector::ZeroVector);
}
