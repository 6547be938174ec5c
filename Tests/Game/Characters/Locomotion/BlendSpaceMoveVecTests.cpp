// The blend-space movement vector anim instances read: its target from the movement direction
// relative to the facing and the gait-normalised speed, and how each interpolation mode follows
// the target on the movement ticks.

#include "MovementTestTypes.h"

class FBlendSpaceMoveVecTest : public FMovementTest
{
protected:
	// A character facing Yaw, computing the vector, running under input along InputYaw.
	AMovementTestCharacter* AddMover(double Yaw, EInterpolationModeBSMV Mode)
	{
		AMovementTestCharacter* Character = AddCharacter<AMovementTestCharacter>(FVector::ZeroVector, Yaw);
		if (Character)
		{
			Settle(Character);
			Character->GetMovement()->bCalcBlendSpaceMoveVec = true;
			Character->GetMovement()->InterpolationModeBSMV = Mode;
		}
		return Character;
	}

	void Push(AMovementTestCharacter* Character, double InputYaw, int32 Frames)
	{
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			Character->AddMovementInput(FRotator(0.0, InputYaw, 0.0).Vector());
			World->Step();
		}
	}
};

TEST_F(FBlendSpaceMoveVecTest, TargetIsTheHeadingFromTheFacingScaledByTheGait)
{
	struct FCase
	{
		const TCHAR* Name;
		double Facing;
		double Input;
		bool bRun;
		FVector Expected;
	};
	const double Half = 0.5 * FMath::Sqrt(3.0);
	const FCase Cases[] = {
		{TEXT("running forwards"), 0.0, 0.0, true, FVector(1.0, 0.0, 0.0)},
		{TEXT("running to the right"), 0.0, 90.0, true, FVector(0.0, 1.0, 0.0)},
		{TEXT("running backwards"), 0.0, 180.0, true, FVector(-1.0, 0.0, 0.0)},
		{TEXT("running at -45"), 0.0, -45.0, true, FVector(0.5 * FMath::Sqrt(2.0), -0.5 * FMath::Sqrt(2.0), 0.0)},
		// The heading is measured from the facing, whatever the world direction.
		{TEXT("turned character"), 30.0, 90.0, true, FVector(0.5, Half, 0.0)},
		{TEXT("walking to the right"), 0.0, 90.0, false, FVector(0.0, 0.5, 0.0)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		NewWorld();
		AMovementTestCharacter* Character = AddMover(Case.Facing, EInterpolationModeBSMV::INSTANT);
		ASSERT_NE(Character, nullptr);
		Character->GetMovement()->SetWantsToRun(Case.bRun);
		Push(Character, Case.Input, 90);
		UMovementTestBaseMovement* Movement = Character->GetMovement();
		EXPECT_TRUE(Movement->BlendSpaceMoveVecTarget.Equals(Case.Expected, 1e-3)) << *Movement->BlendSpaceMoveVecTarget.ToString();
		EXPECT_TRUE(Movement->GetBlendSpaceMoveVec().Equals(Case.Expected, 1e-3)) << *Movement->GetBlendSpaceMoveVec().ToString();
	}

	// Standing still: zero.
	AMovementTestCharacter* Character = AddMover(0.0, EInterpolationModeBSMV::INSTANT);
	ASSERT_NE(Character, nullptr);
	World->Step(30);
	EXPECT_EQ(Character->GetMovement()->GetBlendSpaceMoveVec(), FVector::ZeroVector);
}

TEST_F(FBlendSpaceMoveVecTest, ModesFollowTheTargetAtTheirRates)
{
	struct FCase
	{
		const TCHAR* Name;
		EInterpolationModeBSMV Mode;
		float MaxRate;
		float RunSpeed;
		// Units per second towards the target.
		double Rate;
	};
	const FCase Cases[] = {
		{TEXT("instant"), EInterpolationModeBSMV::INSTANT, 1.f, 600.f, 1e9},
		// The acceleration over the running speed.
		{TEXT("by acceleration"), EInterpolationModeBSMV::ACCELERATION_BASED, 1.f, 600.f, 2048.0 / 600.0},
		{TEXT("by acceleration, capped"), EInterpolationModeBSMV::ACCELERATION_BASED_WITH_MAX, 1.f, 600.f, 1.0},
		{TEXT("by acceleration, cap above it"), EInterpolationModeBSMV::ACCELERATION_BASED_WITH_MAX, 10.f, 600.f, 2048.0 / 600.0},
		// No running speed: measured against walking.
		{TEXT("no gait speed"), EInterpolationModeBSMV::ACCELERATION_BASED, 1.f, 0.f, 2048.0 / 200.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		NewWorld();
		AMovementTestCharacter* Character = AddMover(0.0, Case.Mode);
		ASSERT_NE(Character, nullptr);
		UMovementTestBaseMovement* Movement = Character->GetMovement();
		Movement->MaxInterpolationSpeedBSMV = Case.MaxRate;
		Movement->MaxSpeedRunning = Case.RunSpeed;
		// Already at speed: the target holds still from the first tick.
		Movement->Velocity = FVector(FMath::Max(Case.RunSpeed, 200.f), 0.0, 0.0);
		Push(Character, 0.0, 1);
		const FVector Target = Movement->BlendSpaceMoveVecTarget;
		ASSERT_GT(Target.X, 0.5);
		const double Step = FMath::Min(Case.Rate * World->GetFrameSeconds(), Target.Size());
		EXPECT_NEAR(Movement->GetBlendSpaceMoveVec().X, Step, 1e-4);
		Push(Character, 0.0, 2);
		EXPECT_TRUE(Movement->BlendSpaceMoveVecTarget.Equals(Target, 1e-4));
		EXPECT_NEAR(Movement->GetBlendSpaceMoveVec().X, FMath::Min(3.0 * Step, Target.X), 1e-4);
		// Derived components may ask for the target at once.
		Movement->bSnapBlendSpaceMoveVec = true;
		Push(Character, 0.0, 1);
		EXPECT_FALSE(Movement->bSnapBlendSpaceMoveVec);
		EXPECT_TRUE(Movement->GetBlendSpaceMoveVec().Equals(Target, 1e-4));
	}
}

TEST_F(FBlendSpaceMoveVecTest, InputVectorGivesTheDirectionBeforeTheVelocityFollows)
{
	struct FCase
	{
		bool bUseInput;
		bool bExpectSideways;
	};
	for (const FCase Case : {FCase{true, true}, FCase{false, false}})
	{
		SCOPED_TRACE(Case.bUseInput);
		NewWorld();
		AMovementTestCharacter* Character = AddMover(0.0, EInterpolationModeBSMV::INSTANT);
		ASSERT_NE(Character, nullptr);
		UMovementTestBaseMovement* Movement = Character->GetMovement();
		Movement->bCalcBlendSpaceMoveVecUsingInputVector = Case.bUseInput;
		Movement->Velocity = FVector(600.0, 0.0, 0.0);
		// One frame of input to the right while running forwards.
		Push(Character, 90.0, 1);
		const FVector Target = Movement->BlendSpaceMoveVecTarget;
		if (Case.bExpectSideways)
		{
			EXPECT_NEAR(Target.X, 0.0, 1e-3);
			EXPECT_GT(Target.Y, 0.85);
		}
		else
		{
			EXPECT_GT(Target.X, 0.8);
			EXPECT_LT(Target.Y, 0.5);
		}
	}
}
