// The library's geometry helpers as case tables: line against circle, the spiral step, the
// direction between two actors, range, constant-speed interpolation, dice and the nearest actor.

#include "Core/Library/GlobalFunctionLibrary.h"
#include "GameFramework/Actor.h"
#include "Math/UnrealMathUtility.h"
#include "TestWorld.h"
#include "WorldQueryTestTypes.h"

#include <gtest/gtest.h>

namespace GeometryTestsPrivate
{
::testing::AssertionResult Near(const FVector& Actual, const FVector& Expected, double Tolerance = 0.01)
{
	// Equals compares each axis with the tolerance separately, not the distance between the
	// points.
	if (Actual.Equals(Expected, Tolerance))
	{
		return ::testing::AssertionSuccess();
	}
	// Both vectors are printed so that a failing table row shows its numbers.
	return ::testing::AssertionFailure() << "got (" << Actual.X << ", " << Actual.Y << ", " << Actual.Z << "), expected (" << Expected.X << ", " << Expected.Y << ", " << Expected.Z << ")";
}
} // namespace GeometryTestsPrivate

TEST(LibraryGeometry, IntersectLineCircleFindsTheCrossingsNearTheSegment)
{
	using namespace GeometryTestsPrivate;
	// Circle of radius 100 around (500, 0, 0); segments along X unless said otherwise.
	const FVector Center(500.0, 0.0, 0.0);
	// A point that is not found is expected as the zero vector. A single crossing goes into
	// Point0, whether it is the entry or the exit.
	struct FCase
	{
		const char* Name;
		FVector Start;
		FVector End;
		bool bResult;
		FVector Point0;
		FVector Point1;
	};
	// With y = 0 the crossings lie at x = 400 and x = 600. A segment may fall up to 5 short of one
	// and still count: ending at 596 is 4 short of the far crossing and gives both, while ending
	// at 550 is 50 short and gives the near one only. In the same way 396 reaches the circle and
	// 390 does not.
	const FCase Cases[] = {
		{"crosses the circle entirely", FVector(0, 0, 0), FVector(1000, 0, 0), true, FVector(400, 0, 0), FVector(600, 0, 0)},
		{"ends inside more than 5 short of the far crossing", FVector(0, 0, 0), FVector(550, 0, 0), true, FVector(400, 0, 0), FVector::ZeroVector},
		{"ends within 5 of the far crossing: both count", FVector(0, 0, 0), FVector(596, 0, 0), true, FVector(400, 0, 0), FVector(600, 0, 0)},
		{"starts inside and leaves: the exit only", FVector(450, 0, 0), FVector(1000, 0, 0), true, FVector(600, 0, 0), FVector::ZeroVector},
		{"stops more than 5 short of the circle", FVector(0, 0, 0), FVector(390, 0, 0), false, FVector::ZeroVector, FVector::ZeroVector},
		{"stops within 5 of the circle", FVector(0, 0, 0), FVector(396, 0, 0), true, FVector(400, 0, 0), FVector::ZeroVector},
		{"passes beside the circle", FVector(0, 150, 0), FVector(1000, 150, 0), false, FVector::ZeroVector, FVector::ZeroVector},
		{"touches it: one point", FVector(0, 100, 0), FVector(1000, 100, 0), true, FVector(500, 100, 0), FVector::ZeroVector},
		{"points away from it", FVector(0, 0, 0), FVector(-1000, 0, 0), false, FVector::ZeroVector, FVector::ZeroVector},
		{"equal ends", FVector(0, 0, 0), FVector(0, 0, 0), false, FVector::ZeroVector, FVector::ZeroVector},
		// Only the horizontal distance counts: a segment high above still crosses the cylinder.
		{"high above the centre", FVector(0, 0, 300), FVector(1000, 0, 300), true, FVector(400, 0, 300), FVector(600, 0, 300)},
	};
	for (const FCase& Case : Cases)
	{
		// The start value matches no expected point, so the zeros in the table show that the
		// function writes both outputs, even when it returns false.
		FVector Point0(9, 9, 9);
		FVector Point1(9, 9, 9);
		EXPECT_EQ(UGlobalFunctionLibrary::IntersectLineCircle(Case.Start, Case.End, Center, 100.0f, Point0, Point1), Case.bResult) << Case.Name;
		EXPECT_TRUE(Near(Point0, Case.Point0)) << Case.Name;
		EXPECT_TRUE(Near(Point1, Case.Point1)) << Case.Name;
	}
}

TEST(LibraryGeometry, SpiralStepTurnsAtMostTheRotationAndBlendsTheRadius)
{
	using namespace GeometryTestsPrivate;
	const FVector Center(0, 0, 0);
	struct FCase
	{
		const char* Name;
		FVector Start;
		FVector Goal;
		float RotationDeg;
		FVector Expected;
	};
	// The share of the yaw covered by the step is also the share of the radius change. In the last
	// row the yaw goes from 90 to 0 in a step of 30, a third of the way, so the radius falls by a
	// third of 200, from 400 to about 333.3, at yaw 60.
	const FCase Cases[] = {
		{"goal at the start's yaw is reached at once", FVector(100, 0, 0), FVector(300, 0, 0), 10.0f, FVector(300, 0, 0)},
		// A quarter turn from radius 100 to 200 in steps of 45: half the yaw, half the radius change.
		{"half of a quarter turn", FVector(100, 0, 0), FVector(0, 200, 0), 45.0f, FVector(150.0 * FMath::Sqrt(0.5), 150.0 * FMath::Sqrt(0.5), 0)},
		{"a step past the goal stops on it", FVector(100, 0, 0), FVector(0, 200, 0), 120.0f, FVector(0, 200, 0)},
		{"shrinking towards the centre", FVector(0, 400, 0), FVector(200, 0, 0), 30.0f, FVector(400.0 - 200.0 / 3.0, 0, 0).RotateAngleAxis(60.0, FVector::UpVector)},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_TRUE(Near(UGlobalFunctionLibrary::CalculateNextLocationOnSpiral(Case.Start, Case.Goal, Center, Case.RotationDeg), Case.Expected, 0.05)) << Case.Name;
	}

	// The short way round, across the 180 degree seam: from yaw 174.3 to -174.3 is 11.4 degrees,
	// and a step of 5 lands at 179.3 with the (equal) radius kept.
	const FVector Result = UGlobalFunctionLibrary::CalculateNextLocationOnSpiral(FVector(-100, 10, 0), FVector(-100, -10, 0), Center, 5.0f);
	// Atan2(10, 100) is about 5.7 degrees, which puts the start at about 174.3.
	const double StartYaw = 180.0 - FMath::RadiansToDegrees(FMath::Atan2(10.0, 100.0));
	// The result, about 179.3, stays short of the seam, so Atan2 returns it without a change of
	// sign and the two angles can be compared directly.
	EXPECT_NEAR(FMath::RadiansToDegrees(FMath::Atan2(Result.Y, Result.X)), StartYaw + 5.0, 0.01);
	EXPECT_NEAR(Result.Size2D(), FVector(-100, 10, 0).Size(), 0.01);
}

TEST(LibraryGeometry, DirectionBetweenTwoActorsByTheTargetsBearing)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	// The instigator at the origin looks along +X (Y is its right).
	AWorldQueryBox* Instigator = World.Spawn<AWorldQueryBox>(AWorldQueryBox::StaticClass(), FTransform(FVector::ZeroVector));
	// Spawned well above the instigator; collision is turned off on both before a row places them
	// at the same point.
	AWorldQueryBox* Target = World.Spawn<AWorldQueryBox>(AWorldQueryBox::StaticClass(), FTransform(FVector(0, 0, 500)));
	ASSERT_TRUE(Instigator && Target);
	Instigator->Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	Target->Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);

	struct FCase
	{
		const char* Name;
		FVector TargetLocation;
		ECommonDirection Expected;
	};
	// The factors are the tangents of 40 and 50 degrees: 500 * 0.8391 sideways for 500 ahead is a
	// bearing of 40. The rows therefore lie on either side of the change from front or back to a
	// side.
	const FCase Cases[] = {
		{"straight ahead", FVector(500, 0, 0), ECommonDirection::FRONT},
		{"straight behind", FVector(-500, 0, 0), ECommonDirection::BACK},
		{"on the right", FVector(0, 500, 0), ECommonDirection::RIGHT},
		{"on the left", FVector(0, -500, 0), ECommonDirection::LEFT},
		{"ahead, 40 degrees right", FVector(500, 500 * 0.8391, 0), ECommonDirection::FRONT},
		{"ahead, 50 degrees right", FVector(500, 500 * 1.1918, 0), ECommonDirection::RIGHT},
		{"behind, 40 degrees left", FVector(-500, -500 * 0.8391, 0), ECommonDirection::BACK},
		{"behind, 50 degrees left", FVector(-500, -500 * 1.1918, 0), ECommonDirection::LEFT},
		// No direction at all: the angle is 90 and the side test says right.
		{"same location", FVector::ZeroVector, ECommonDirection::RIGHT},
	};
	for (const FCase& Case : Cases)
	{
		Target->SetActorLocation(Case.TargetLocation);
		// Reset for each row, so a result left from the previous one cannot pass.
		ECommonDirection Direction = ECommonDirection::NONE;
		UGlobalFunctionLibrary::DirectionBetweenTwoActors(Instigator, Target, Direction);
		EXPECT_EQ(Direction, Case.Expected) << Case.Name;
	}

	// The instigator's own facing counts: turned to face +Y, a target at +Y is ahead.
	Instigator->SetActorRotation(FRotator(0, 90, 0));
	// In the table this same location was on the right; after the turn it is ahead.
	Target->SetActorLocation(FVector(0, 500, 0));
	ECommonDirection Direction = ECommonDirection::NONE;
	UGlobalFunctionLibrary::DirectionBetweenTwoActors(Instigator, Target, Direction);
	EXPECT_EQ(Direction, ECommonDirection::FRONT);

	// Started at a real direction, so NONE can only come from the function's own write when an
	// actor is null.
	Direction = ECommonDirection::FRONT;
	UGlobalFunctionLibrary::DirectionBetweenTwoActors(nullptr, Target, Direction);
	EXPECT_EQ(Direction, ECommonDirection::NONE);
	Direction = ECommonDirection::FRONT;
	UGlobalFunctionLibrary::DirectionBetweenTwoActors(Instigator, nullptr, Direction);
	EXPECT_EQ(Direction, ECommonDirection::NONE);
}

TEST(LibraryGeometry, RangeAndConstantSpeedInterpolation)
{
	using namespace GeometryTestsPrivate;
	const FVector Center(100, 100, 0);
	struct FRangeCase
	{
		FVector Target;
		float Radius;
		bool bExpected;
	};
	// The distances are 50, 100, 99 and 0. The test is strict, so 100 against a radius of 100
	// fails, and a radius of 0 does not even contain its own centre.
	const FRangeCase RangeCases[] = {
		{FVector(150, 100, 0), 100.0f, true},
		// The bound itself is out of range.
		{FVector(200, 100, 0), 100.0f, false},
		{FVector(100, 100, 99), 100.0f, true},
		{FVector(100, 100, 0), 0.0f, false},
	};
	for (const FRangeCase& Case : RangeCases)
	{
		EXPECT_EQ(UGlobalFunctionLibrary::IsInRange(Case.Target, Center, Case.Radius), Case.bExpected) << Case.Target.X << ", " << Case.Target.Z;
	}

	struct FInterpCase
	{
		const char* Name;
		FVector Current;
		FVector Target;
		float DeltaTime;
		float Speed;
		FVector Expected;
	};
	// The step length is DeltaTime * Speed, capped at the distance left: 0.5 * 20 = 10 units in
	// the first row. (3, 4, 0) is 5 away, so a step of 5 just arrives and one of 50 is cut short.
	// The diagonal target is 50 away and a step of 10 covers a fifth of it, (0, 6, 8).
	const FInterpCase InterpCases[] = {
		{"one step along the way", FVector(0, 0, 0), FVector(100, 0, 0), 0.5f, 20.0f, FVector(10, 0, 0)},
		{"a step that reaches the target", FVector(0, 0, 0), FVector(3, 4, 0), 1.0f, 5.0f, FVector(3, 4, 0)},
		{"a step past it stops on it", FVector(0, 0, 0), FVector(3, 4, 0), 1.0f, 50.0f, FVector(3, 4, 0)},
		{"no speed stays", FVector(1, 2, 3), FVector(100, 0, 0), 1.0f, 0.0f, FVector(1, 2, 3)},
		{"negative speed stays", FVector(1, 2, 3), FVector(100, 0, 0), 1.0f, -5.0f, FVector(1, 2, 3)},
		{"already there with no step", FVector(7, 7, 7), FVector(7, 7, 7), 0.0f, 0.0f, FVector(7, 7, 7)},
		{"diagonal", FVector(0, 0, 0), FVector(0, 30, 40), 1.0f, 10.0f, FVector(0, 6, 8)},
	};
	for (const FInterpCase& Case : InterpCases)
	{
		EXPECT_TRUE(Near(UGlobalFunctionLibrary::VInterpConstantTo(Case.Current, Case.Target, Case.DeltaTime, Case.Speed), Case.Expected, 1e-4)) << Case.Name;
	}
}

TEST(LibraryGeometry, DiceGiveEveryFaceAndNeverMore)
{
	// A fixed seed makes the throws repeatable, so the count check below does not pass or fail by
	// chance from run to run.
	FMath::RandInit(21);
	constexpr int32 Sides = 6;
	// One element more than there are sides, so a face is its own index; element 0 stays unused.
	int32 Counts[Sides + 1] = {};
	for (int32 Throw = 0; Throw < 6000; ++Throw)
	{
		// Zero is not a face, so a throw that left the result unwritten would fail the lower
		// bound.
		int32 Result = 0;
		UGlobalFunctionLibrary::ThrowDice(Sides, Result);
		ASSERT_GE(Result, 1);
		ASSERT_LE(Result, Sides);
		++Counts[Result];
	}
	for (int32 Face = 1; Face <= Sides; ++Face)
	{
		// 6000 throws over 6 faces give 1000 each on average. The standard deviation is about 29,
		// so 150 leaves roughly five of them.
		EXPECT_NEAR(Counts[Face], 1000, 150) << "face " << Face;
	}

	// Zero and negative counts behave like a die with one side and give 1.
	for (const int32 Sides : {0, -3, 1})
	{
		int32 Result = 0;
		UGlobalFunctionLibrary::ThrowDice(Sides, Result);
		EXPECT_EQ(Result, 1) << Sides << " sides";
	}

	// The same seed throws the same dice.
	TArray<int32> First;
	TArray<int32> Second;
	for (TArray<int32>* Throws : {&First, &Second})
	{
		// Seeded again before each list; otherwise the second would carry on the sequence where
		// the first stopped.
		FMath::RandInit(7);
		for (int32 Throw = 0; Throw < 20; ++Throw)
		{
			int32 Result = 0;
			UGlobalFunctionLibrary::ThrowDice(20, Result);
			Throws->Add(Result);
		}
	}
	EXPECT_EQ(First, Second);
}

TEST(LibraryGeometry, NearestActorIsMeasuredFromTheRoot)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	const auto Place = [&World](const FVector& Location)
	{
		AWorldQueryBox* Box = World.Spawn<AWorldQueryBox>(AWorldQueryBox::StaticClass(), FTransform(Location));
		Box->Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		return Box;
	};
	AWorldQueryBox* From = Place(FVector(0, 0, 0));
	// From the origin, Far is 900 away and the other two are both 300 away, which sets up the tie.
	AWorldQueryBox* Far = Place(FVector(900, 0, 0));
	AWorldQueryBox* Near = Place(FVector(0, -300, 0));
	AWorldQueryBox* AlsoNear = Place(FVector(0, 300, 0));

	EXPECT_EQ(UGlobalFunctionLibrary::FindNearestActor(From, {Far, nullptr, Near, AlsoNear}), Near) << "nulls skipped, the first of equals kept";
	EXPECT_EQ(UGlobalFunctionLibrary::FindNearestActor(From, {Far}), Far);
	// An empty list and a missing start actor both give null.
	EXPECT_EQ(UGlobalFunctionLibrary::FindNearestActor(From, {}), nullptr);
	EXPECT_EQ(UGlobalFunctionLibrary::FindNearestActor(nullptr, {Far, Near}), nullptr);

	// From x = 800, Far is 100 away and the other two about 854, so the answer changes with the
	// start actor's location.
	From->SetActorLocation(FVector(800, 0, 0));
	EXPECT_EQ(UGlobalFunctionLibrary::FindNearestActor(From, {Far, Near, AlsoNear}), Far);
}
