// Yaw rates of the base movement under path following: curve turning (the radius and yaw rate by
// turn angle, the arc a running character takes instead of turning its velocity at once), and
// without it the rates by speed band and turn angle from the rate arrays.

#include "MovementTestTypes.h"

#include "AIController.h"
#include "NavigationSystem.h"
#include "Navigation/PathFollowingComponent.h"

namespace CurveTurningTestsPrivate
{
FVector AtYaw(double Yaw, double Speed)
{
	return FRotator(0.0, Yaw, 0.0).Vector() * Speed;
}

// Degrees of a heading's yaw.
double HeadingYaw(const FVector& Direction)
{
	return FMath::RadiansToDegrees(FMath::Atan2(Direction.Y, Direction.X));
}
}

class FCurveTurningTest : public FMovementTest
{
protected:
	// A running character facing +X, turning towards its movement.
	AMovementTestCharacter* AddRunner(const FVector& Feet)
	{
		AMovementTestCharacter* Character = AddCharacter<AMovementTestCharacter>(Feet);
		if (Character)
		{
			Settle(Character);
			Character->GetMovement()->bOrientRotationToMovement = true;
		}
		return Character;
	}
};

TEST_F(FCurveTurningTest, RequestedTurnSetsRadiusYawRateAndKeepsTheCurrentHeading)
{
	using namespace CurveTurningTestsPrivate;
	AMovementTestCharacter* Character = AddRunner(FVector::ZeroVector);
	ASSERT_NE(Character, nullptr);
	UMovementTestBaseMovement* Movement = Character->GetMovement();
	struct FCase
	{
		double Angle;
		// 500 - 3 x angle, kept within 200 and 450.
		float Radius;
	};
	const FCase Cases[] = {{90.0, 230.f}, {30.0, 410.f}, {20.0, 440.f}, {10.0, 450.f}, {150.0, 200.f}, {-60.0, 320.f}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Angle);
		Movement->CurveTurningTargetYawRate = 0.f;
		Movement->CurveTurningYawRate = 0.f;
		Movement->Velocity = FVector(600.0, 0.0, 0.0);
		const FVector Request = AtYaw(Case.Angle, 600.0);
		Movement->RequestDirectMove(Request, false);
		const float Rate = 600.f / Case.Radius * 57.3f * 2.f;
		EXPECT_TRUE(Movement->bCurveTurningActive);
		EXPECT_NEAR(Movement->CurveTurningTargetYawRate, Rate, 1e-3);
		EXPECT_NEAR(Movement->CurveTurningYawRate, Rate, 1e-3);
		EXPECT_TRUE(Movement->CurveTurningTargetVelocity.Equals(Request, 1e-6));
		// The character keeps going its own way at the requested speed.
		EXPECT_TRUE(Movement->RequestedVelocity.Equals(FVector(600.0, 0.0, 0.0), 1e-3)) << *Movement->RequestedVelocity.ToString();
	}

	// Rates are raised by requests, never lowered; a straight request aims at the minimum.
	Movement->CurveTurningTargetYawRate = 0.f;
	Movement->RequestDirectMove(AtYaw(90.0, 600.0), false);
	const float Sharp = Movement->CurveTurningYawRate;
	Movement->RequestDirectMove(AtYaw(30.0, 600.0), false);
	EXPECT_FLOAT_EQ(Movement->CurveTurningTargetYawRate, Sharp);
	Movement->RequestDirectMove(AtYaw(3.0, 600.0), false);
	EXPECT_FLOAT_EQ(Movement->CurveTurningTargetYawRate, 10.f);
	EXPECT_FLOAT_EQ(Movement->CurveTurningYawRate, Sharp);

	// A standing character sets off in its facing.
	Movement->Velocity = FVector::ZeroVector;
	Movement->RequestDirectMove(AtYaw(120.0, 300.0), false);
	EXPECT_TRUE(Movement->bCurveTurningActive);
	EXPECT_TRUE(Movement->RequestedVelocity.Equals(FVector(300.0, 0.0, 0.0), 1e-3)) << *Movement->RequestedVelocity.ToString();
}

TEST_F(FCurveTurningTest, CurveTurningNeedsItsFlagsAndFullSpeedOrNoInput)
{
	using namespace CurveTurningTestsPrivate;
	AMovementTestCharacter* Character = AddRunner(FVector::ZeroVector);
	ASSERT_NE(Character, nullptr);
	UMovementTestBaseMovement* Movement = Character->GetMovement();
	struct FCase
	{
		const TCHAR* Name;
		bool bEnable;
		bool bOrient;
		double RequestSpeed;
		bool bInput;
		bool bExpected;
	};
	const FCase Cases[] = {
		{TEXT("full speed"), true, true, 600.0, true, true},
		{TEXT("just under full speed"), true, true, 599.5, true, true},
		{TEXT("slow with input"), true, true, 300.0, true, false},
		{TEXT("slow without input"), true, true, 300.0, false, true},
		{TEXT("switched off"), false, true, 600.0, false, false},
		{TEXT("not oriented to movement"), true, false, 600.0, false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Movement->bEnableCurveTurning = Case.bEnable;
		Movement->bOrientRotationToMovement = Case.bOrient;
		Movement->Velocity = FVector(300.0, 0.0, 0.0);
		Movement->SetInputState(Case.bInput ? FVector(2048.0, 0.0, 0.0) : FVector::ZeroVector, Case.bInput ? 1.f : 0.f);
		const FVector Request = AtYaw(90.0, Case.RequestSpeed);
		Movement->RequestDirectMove(Request, false);
		EXPECT_EQ(Movement->bCurveTurningActive, Case.bExpected);
		EXPECT_EQ(Movement->ShouldUseCurveTurning(), Case.bExpected);
		const FVector Expected = Case.bExpected ? FVector(Case.RequestSpeed, 0.0, 0.0) : Request;
		EXPECT_TRUE(Movement->RequestedVelocity.Equals(Expected, 1e-3)) << *Movement->RequestedVelocity.ToString();
	}
}

TEST_F(FCurveTurningTest, RunnerTurnsOnAnArcAtTheCurveYawRateInsteadOfAtOnce)
{
	using namespace CurveTurningTestsPrivate;
	AMovementTestCharacter* Curving = AddRunner(FVector::ZeroVector);
	AMovementTestCharacter* Direct = AddRunner(FVector(0.0, -3000.0, 0.0));
	ASSERT_TRUE(Curving && Direct);
	Direct->GetMovement()->bEnableCurveTurning = false;
	for (AMovementTestCharacter* Character : {Curving, Direct})
	{
		Character->GetMovement()->Velocity = FVector(600.0, 0.0, 0.0);
	}
	// Path following asks for +Y every frame.
	auto StepFrames = [this, Curving, Direct](int32 Frames)
	{
		for (int32 Frame = 0; Frame < Frames; ++Frame)
		{
			Curving->GetMovement()->RequestDirectMove(FVector(0.0, 600.0, 0.0), false);
			Direct->GetMovement()->RequestDirectMove(FVector(0.0, 600.0, 0.0), false);
			World->Step();
		}
	};
	const float Rate = 600.f / 230.f * 57.3f * 2.f;
	StepFrames(6);
	const double Seconds = 6.0 * World->GetFrameSeconds();
	UMovementTestBaseMovement* Movement = Curving->GetMovement();
	EXPECT_NEAR(Movement->RotationRate.Yaw, Rate, 1.0);
	// The facing has turned at the curve rate; the velocity follows it, not the request.
	EXPECT_NEAR(Curving->GetActorRotation().Yaw, Rate * Seconds, 3.0);
	EXPECT_LT(HeadingYaw(Curving->GetVelocity()), Rate * Seconds + 1.0);
	// It runs the arc at about its speed.
	EXPECT_NEAR(Curving->GetVelocity().Size(), 600.0, 5.0);
	// Without curve turning the velocity swings round long before the character faces it.
	EXPECT_GT(HeadingYaw(Direct->GetVelocity()), 60.0);

	// Once it faces the request the target rate drops to the minimum and the rate eases down.
	StepFrames(30);
	EXPECT_NEAR(Curving->GetActorRotation().Yaw, 90.0, 1.0);
	EXPECT_NEAR(HeadingYaw(Curving->GetVelocity()), 90.0, 1.0);
	EXPECT_FLOAT_EQ(Movement->CurveTurningTargetYawRate, 10.f);
	EXPECT_LT(Movement->CurveTurningYawRate, Rate);
	EXPECT_GT(Movement->CurveTurningYawRate, Rate - 30.f * 100.f / 60.f - 1.f);
	// It kept going forwards while it turned.
	EXPECT_GT(Curving->GetActorLocation().X, 50.0);

	// Requests stop: the minimum rate, and curve turning stays as the last request left it.
	World->Step();
	World->Step();
	EXPECT_FLOAT_EQ(Movement->RotationRate.Yaw, 10.f);
	EXPECT_TRUE(Movement->bCurveTurningActive);
}

TEST_F(FCurveTurningTest, RatesWithoutCurveTurningComeFromTheSpeedBandAndAngle)
{
	using namespace CurveTurningTestsPrivate;
	AMovementTestCharacter* Character = AddRunner(FVector::ZeroVector);
	ASSERT_NE(Character, nullptr);
	UMovementTestBaseMovement* Movement = Character->GetMovement();
	Movement->bEnableCurveTurning = false;
	FRotationRateConfig& Config = Movement->RotationRateConfig;
	// Largest angle first; a rate of 0 takes the band's default.
	Config.YawRotationRateWalkArray = {{90, 50.f}, {45, 0.f}, {10, 80.f}};
	Config.YawRotationRateRunArray = {{60, 300.f}};
	// Land on each new rate at once.
	Config.YawRotationRateAcceleration = 1e6f;
	struct FCase
	{
		double Speed;
		double Angle;
		float Expected;
	};
	const FCase Cases[] = {
		{150.0, 100.0, 50.f},
		{150.0, 60.0, 120.f},
		{150.0, 30.0, 80.f},
		{150.0, -30.0, 80.f},
		{150.0, 8.0, 120.f},
		{150.0, 11.0, 80.f},
		{150.0, 4.0, 10.f},
		{200.05, 100.0, 50.f},
		{400.0, 70.0, 300.f},
		{400.0, 50.0, 240.f},
		{600.05, 70.0, 300.f},
		{650.0, 70.0, 360.f},
		{650.0, 2.0, 10.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.Speed << " at " << Case.Angle);
		Movement->Velocity = FVector(Case.Speed, 0.0, 0.0);
		Movement->RequestDirectMove(AtYaw(Case.Angle, 300.0), false);
		Movement->RunCurveTurning(1.f / 60.f);
		EXPECT_FLOAT_EQ(Movement->RotationRate.Yaw, Case.Expected);
	}

	// The rate steps towards the band's rate by the yaw acceleration.
	Config.YawRotationRateAcceleration = 100.f;
	Movement->RotationRate.Yaw = 120.f;
	Movement->Velocity = FVector(150.0, 0.0, 0.0);
	Movement->RequestDirectMove(AtYaw(100.0, 300.0), false);
	World->Step();
	EXPECT_NEAR(Movement->RotationRate.Yaw, 120.f - 100.f / 60.f, 1e-3);

	// No path: the minimum; a character that manages its own rate is left alone.
	World->Step();
	EXPECT_FLOAT_EQ(Movement->RotationRate.Yaw, 10.f);
	Movement->bCanEverModifyRotationRate = false;
	Movement->RotationRate.Yaw = 77.f;
	Movement->RequestDirectMove(AtYaw(100.0, 300.0), false);
	World->Step();
	EXPECT_FLOAT_EQ(Movement->RotationRate.Yaw, 77.f);
}

class FCurvePathTest : public FMovementTest
{
protected:
	void SetUp() override { NewWorld(1500.0); }
};

TEST_F(FCurvePathTest, AIFollowsAPathAroundAWallOnArcsToItsEnd)
{
	// A wall across the floor between start and goal.
	AddFloor(FVector(0.0, 0.0, 100.0), FVector(50.0, 700.0, 100.0));
	UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World->GetWorld());
	ASSERT_NE(NavSys, nullptr);
	NavSys->Build();
	AMovementTestCharacter* Character = AddCharacter<AMovementTestCharacter>(FVector(-600.0, 0.0, 0.0));
	ASSERT_NE(Character, nullptr);
	Character->bUseControllerRotationYaw = false;
	UMovementTestBaseMovement* Movement = Character->GetMovement();
	Movement->bOrientRotationToMovement = true;
	AAIController* Controller = World->Spawn<AAIController>(AAIController::StaticClass());
	ASSERT_NE(Controller, nullptr);
	Controller->Possess(Character);
	World->Step(2);

	const FVector Goal(600.0, 0.0, 0.0);
	ASSERT_EQ(Controller->MoveToLocation(Goal, 50.f), EPathFollowingRequestResult::RequestSuccessful);
	const UPathFollowingComponent* PathFollowing = Controller->GetPathFollowingComponent();
	ASSERT_NE(PathFollowing, nullptr);
	int32 CurvedFrames = 0;
	float HighestRate = 0.f;
	double SteepestTurn = 0.0;
	double LastYaw = Character->GetActorRotation().Yaw;
	int32 Frames = 0;
	for (; Frames < 1200 && PathFollowing->GetStatus() != EPathFollowingStatus::Idle; ++Frames)
	{
		World->Step();
		// The rate this frame turned at, set as its movement tick began.
		const float Rate = float(Movement->RotationRate.Yaw);
		CurvedFrames += Movement->bCurveTurningActive ? 1 : 0;
		HighestRate = FMath::Max(HighestRate, Movement->CurveTurningYawRate);
		const double Yaw = Character->GetActorRotation().Yaw;
		// Each frame's turn stays within that rate.
		const double Turn = FMath::Abs(FRotator::NormalizeAxis(Yaw - LastYaw));
		SteepestTurn = FMath::Max(SteepestTurn, Turn);
		EXPECT_LE(Turn, Rate * World->GetFrameSeconds() + 0.5) << "frame " << Frames;
		LastYaw = Yaw;
	}
	EXPECT_LT(Frames, 1200);
	const FVector Feet = Movement->GetActorFeetLocation();
	EXPECT_LT(FVector::Dist2D(Feet, Goal), 50.0 + 34.0 * 1.1 + 5.0) << *Feet.ToString();
	// The path turned round the wall's end, on arcs.
	EXPECT_GT(CurvedFrames, Frames / 2);
	EXPECT_GT(HighestRate, Movement->RotationRateConfig.MinYawRotationRate);
	EXPECT_GT(SteepestTurn, 1.0);
}
