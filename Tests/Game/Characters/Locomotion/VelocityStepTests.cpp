// The base movement's velocity step against the engine's, run on the same state by a character
// of each kind standing on the same floor: where they agree (braking, over the limit with the
// input along the velocity, a requested move without input, fluids) and where the game's step
// differs on purpose (braking friction, the minimum analog speed, a requested move over the limit).

#include "MovementTestTypes.h"

namespace VelocityStepTestsPrivate
{
struct FStepCase
{
	const TCHAR* Name;
	FVector Velocity;
	FVector Acceleration;
	float Analog = 0.f;
	// Zero: no requested move.
	FVector Request = FVector::ZeroVector;
	float Friction = 8.f;
	bool bFluid = false;
	float Braking = 2048.f;
	float MinAnalogSpeed = 0.f;
	bool bSeparateBrakingFriction = false;
	// When set, the base's result; otherwise it must match the engine's.
	TOptional<FVector> ExpectedBase = TOptional<FVector>();
	// The base's result is the engine's braking of the same velocity without input.
	bool bExpectEngineBraking = false;
	bool bBaseHasNoAcceleration = false;
};

template<class TMovement>
FVector RunStep(TMovement* Movement, const FStepCase& Case, float DeltaTime)
{
	Movement->StopActiveMovement();
	Movement->MaxWalkSpeed = 600.f;
	Movement->MinAnalogWalkSpeed = Case.MinAnalogSpeed;
	Movement->bUseSeparateBrakingFriction = Case.bSeparateBrakingFriction;
	Movement->BrakingFriction = 0.f;
	Movement->Velocity = Case.Velocity;
	Movement->SetInputState(Case.Acceleration, Case.Analog);
	if (!Case.Request.IsZero())
	{
		Movement->RequestDirectMove(Case.Request, false);
	}
	Movement->CalcVelocity(DeltaTime, Case.Friction, Case.bFluid, Case.Braking);
	return Movement->Velocity;
}
}

// A character of each kind side by side on the floor, both limited to 600: the game's running,
// the engine's walking.
class FVelocityStepTest : public FMovementTest
{
protected:
	void SetUp() override
	{
		FMovementTest::SetUp();
		Game = AddCharacter<AMovementTestCharacter>(FVector::ZeroVector);
		Engine = AddCharacter<AMovementTestEngineCharacter>(FVector(0.0, 500.0, 0.0));
		ASSERT_TRUE(Game && Engine);
		Settle(Game);
		Settle(Engine);
		Game->GetMovement()->MaxSpeedRunning = 600.f;
		Engine->GetMovement()->MaxWalkSpeed = 600.f;
	}

	AMovementTestCharacter* Game = nullptr;
	AMovementTestEngineCharacter* Engine = nullptr;
};

TEST_F(FVelocityStepTest, VelocityStepMatchesTheEngineExceptWhereTheGameChangesIt)
{
	using namespace VelocityStepTestsPrivate;
	UMovementTestBaseMovement* GameMovement = Game->GetMovement();
	UMovementTestEngineMovement* EngineMovement = Engine->GetMovement();
	const float Dt = 1.f / 60.f;

	FStepCase Cases[] = {
		{.Name = TEXT("braking without input"), .Velocity = FVector(600.0, 0.0, 0.0), .Acceleration = FVector::ZeroVector, .bBaseHasNoAcceleration = true},
		{.Name = TEXT("braking at a slant"), .Velocity = FVector(300.0, -200.0, 0.0), .Acceleration = FVector::ZeroVector, .Braking = 500.f, .bBaseHasNoAcceleration = true},
		{.Name = TEXT("accelerating"), .Velocity = FVector(100.0, 0.0, 0.0), .Acceleration = FVector(0.0, 2048.0, 0.0), .Analog = 1.f},
		{.Name = TEXT("over the limit, input along"), .Velocity = FVector(900.0, 0.0, 0.0), .Acceleration = FVector(2048.0, 0.0, 0.0), .Analog = 1.f},
		{.Name = TEXT("over the limit, input across"), .Velocity = FVector(900.0, 0.0, 0.0), .Acceleration = FVector(0.0, 2048.0, 0.0), .Analog = 1.f},
		{.Name = TEXT("requested move without input"), .Velocity = FVector(300.0, 0.0, 0.0), .Acceleration = FVector::ZeroVector, .Request = FVector(0.0, 600.0, 0.0)},
		{.Name = TEXT("requested move slower than the velocity"), .Velocity = FVector(500.0, 0.0, 0.0), .Acceleration = FVector::ZeroVector, .Request = FVector(200.0, 0.0, 0.0)},
		{.Name = TEXT("fluid, no input"), .Velocity = FVector(300.0, 0.0, 0.0), .Acceleration = FVector::ZeroVector, .Friction = 0.5f, .bFluid = true, .Braking = 0.f,
			.bBaseHasNoAcceleration = true},
		{.Name = TEXT("fluid with input"), .Velocity = FVector(200.0, 0.0, 0.0), .Acceleration = FVector(0.0, 2048.0, 0.0), .Analog = 1.f, .Friction = 0.5f, .bFluid = true},
		// The game's step has no minimum analog speed: a quarter push is a quarter of the limit, so
		// 300 is over it and brakes as if there were no input (the engine keeps accelerating).
		{.Name = TEXT("light input"), .Velocity = FVector(300.0, 0.0, 0.0), .Acceleration = FVector(512.0, 0.0, 0.0), .Analog = 0.25f, .MinAnalogSpeed = 400.f,
			.bExpectEngineBraking = true},
		// Just over the requested speed: the engine brakes well below it, the game holds the limit
		// and only the request's own deceleration (5 units this frame) takes it under.
		{.Name = TEXT("requested move over the limit"), .Velocity = FVector(605.0, 0.0, 0.0), .Acceleration = FVector::ZeroVector, .Request = FVector(600.0, 0.0, 0.0),
			.ExpectedBase = FVector(595.0, 0.0, 0.0)},
	};
	for (const FStepCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FVector EngineResult = RunStep(EngineMovement, Case, Dt);
		const FVector GameResult = RunStep(GameMovement, Case, Dt);
		FStepCase Braking = Case;
		Braking.Acceleration = FVector::ZeroVector;
		Braking.Analog = 0.f;
		const FVector Expected = Case.ExpectedBase.IsSet() ? Case.ExpectedBase.GetValue() : (Case.bExpectEngineBraking ? RunStep(EngineMovement, Braking, Dt) : EngineResult);
		EXPECT_TRUE(GameResult.Equals(Expected, 1e-3)) << "game " << *GameResult.ToString() << " expected " << *Expected.ToString() << " engine "
			<< *EngineResult.ToString();
		if (Case.ExpectedBase.IsSet() || Case.bExpectEngineBraking)
		{
			EXPECT_FALSE(EngineResult.Equals(Expected, 1.0)) << "the engine's step differs here";
		}
		EXPECT_EQ(GameMovement->HasNoAcceleration(), Case.bBaseHasNoAcceleration);
	}

	// Separate braking friction is the engine's choice only: the game brakes with the plain friction.
	FStepCase Plain{.Name = TEXT("plain"), .Velocity = FVector(600.0, 0.0, 0.0), .Acceleration = FVector::ZeroVector};
	FStepCase Separate = Plain;
	Separate.bSeparateBrakingFriction = true;
	const FVector EnginePlain = RunStep(EngineMovement, Plain, Dt);
	const FVector EngineSeparate = RunStep(EngineMovement, Separate, Dt);
	const FVector GameSeparate = RunStep(GameMovement, Separate, Dt);
	EXPECT_TRUE(GameSeparate.Equals(EnginePlain, 1e-3)) << *GameSeparate.ToString();
	EXPECT_GT(EngineSeparate.X, EnginePlain.X + 1.0);
}

TEST_F(FVelocityStepTest, BrakingOnTicksStopsBothCharactersAlike)
{
	// Up to speed under input, then let go.
	for (int32 Frame = 0; Frame < 60; ++Frame)
	{
		Game->AddMovementInput(FVector(1.0, 0.0, 0.0));
		Engine->AddMovementInput(FVector(1.0, 0.0, 0.0));
		World->Step();
	}
	ASSERT_NEAR(Game->GetVelocity().Size(), 600.0, 0.5);
	ASSERT_NEAR(Engine->GetVelocity().Size(), 600.0, 0.5);
	const double GameStart = Game->GetActorLocation().X;
	const double EngineStart = Engine->GetActorLocation().X;
	int32 Frames = 0;
	for (; Frames < 120 && !Game->GetVelocity().IsZero(); ++Frames)
	{
		World->Step();
		EXPECT_NEAR(Game->GetVelocity().X, Engine->GetVelocity().X, 1e-3) << "frame " << Frames;
	}
	EXPECT_LT(Frames, 60);
	EXPECT_TRUE(Engine->GetVelocity().IsZero());
	EXPECT_TRUE(Game->GetMovement()->HasNoAcceleration());
	EXPECT_NEAR(Game->GetActorLocation().X - GameStart, Engine->GetActorLocation().X - EngineStart, 1e-2);
	EXPECT_GT(Game->GetActorLocation().X - GameStart, 10.0);
}

TEST_F(FVelocityStepTest, LightInputSettlesAtItsShareOfTheLimitWithoutAMinimumSpeed)
{
	Game->GetMovement()->MinAnalogWalkSpeed = 400.f;
	Engine->GetMovement()->MinAnalogWalkSpeed = 400.f;
	for (int32 Frame = 0; Frame < 120; ++Frame)
	{
		Game->AddMovementInput(FVector(1.0, 0.0, 0.0), 0.25f);
		Engine->AddMovementInput(FVector(1.0, 0.0, 0.0), 0.25f);
		World->Step();
	}
	EXPECT_NEAR(Game->GetVelocity().Size(), 150.0, 0.5);
	EXPECT_NEAR(Engine->GetVelocity().Size(), 400.0, 0.5);
	EXPECT_FALSE(Game->GetMovement()->HasNoAcceleration());
}
