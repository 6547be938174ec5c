/*
 * Checks the random number sources: the global generator seeded by RandInit, the separate one
 * seeded by SRandInit, and FRandomStream, which carries its own seed. The tests seed first and
 * then draw, so a failure repeats on the next run. They compare whole sequences for repeatability,
 * and use many draws to check ranges and directions.
 */
#include "Math/Box.h"
#include "Math/RandomStream.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

#include <gtest/gtest.h>

#include <vector>

namespace RandomTestHelpers
{
	// Angle in radians between two directions.
	double AngleBetween(const FVector& A, const FVector& B)
	{
		// Both vectors are normalised first, so the dot product is the cosine whatever their
		// lengths.
		return FMath::Acos(A.GetSafeNormal() | B.GetSafeNormal());
	}
}

TEST(RandomTest, GlobalGeneratorMatchesClassicRand)
{
	FMath::RandInit(1);
	// Fixed values for seed 1, so a change to the generator's arithmetic shows up here.
	const int32 Expected[] = {41, 18467, 6334, 26500, 19169};
	for (int32 Value : Expected)
	{
		EXPECT_EQ(FMath::Rand(), Value);
	}
	FMath::RandInit(1);
	// FRand divides Rand by 32767, so a draw of 32767 gives exactly 1.
	EXPECT_FLOAT_EQ(FMath::FRand(), 41.0f / 32767.0f);
}

TEST(RandomTest, SeededSequencesRepeat)
{
	// Mixes draws from both global generators, so a repeat needs both seeds set again.
	auto Draw = []()
	{
		std::vector<double> Values;
		for (int32 Index = 0; Index < 50; ++Index)
		{
			Values.push_back(FMath::FRand());
			Values.push_back(FMath::RandRange(-5, 5));
			Values.push_back(FMath::FRandRange(10.0, 20.0));
			Values.push_back(FMath::RandBool() ? 1.0 : 0.0);
			Values.push_back(FMath::SRand());
		}
		return Values;
	};
	FMath::RandInit(1234);
	FMath::SRandInit(99);
	const std::vector<double> First = Draw();
	FMath::RandInit(1234);
	FMath::SRandInit(99);
	EXPECT_EQ(Draw(), First);
	FMath::SRandInit(99);
	// The seed read back is the one from SRandInit, not the 1234 given to RandInit.
	EXPECT_EQ(FMath::GetRandSeed(), 99);
}

TEST(RandomTest, RangesStayInsideAndCoverTheirEnds)
{
	FMath::RandInit(7);
	bool bSeen[5] = {};
	for (int32 Index = 0; Index < 2000; ++Index)
	{
		const int32 Value = FMath::RandRange(3, 7);
		// These must be ASSERTs: a value outside 3..7 would index past bSeen below.
		ASSERT_GE(Value, 3);
		ASSERT_LE(Value, 7);
		bSeen[Value - 3] = true;

		const float Fraction = FMath::FRand();
		ASSERT_GE(Fraction, 0.0f);
		ASSERT_LE(Fraction, 1.0f);
		const double Ranged = FMath::FRandRange(-2.0, 2.0);
		ASSERT_GE(Ranged, -2.0);
		ASSERT_LE(Ranged, 2.0);
		const float Smooth = FMath::SRand();
		// SRand stays below 1, whereas FRand above may reach it.
		ASSERT_GE(Smooth, 0.0f);
		ASSERT_LT(Smooth, 1.0f);
	}
	for (bool bValueSeen : bSeen)
	{
		EXPECT_TRUE(bValueSeen);
	}
	EXPECT_EQ(FMath::RandHelper(0), 0);
	EXPECT_EQ(FMath::RandRange(5, 5), 5);

	// The box is flat in Z, so its points lie on a face and need the inclusive test.
	const FBox Box(FVector(-1, 2, 3), FVector(1, 4, 3));
	for (int32 Index = 0; Index < 100; ++Index)
	{
		ASSERT_TRUE(Box.IsInsideOrOn(FMath::RandPointInBox(Box)));
		ASSERT_LE(FMath::RandPointInCircle(5.f).Size(), 5.0);
	}
}

TEST(RandomTest, UnitVectorsAndConesStayInside)
{
	FMath::RandInit(2024);
	const FVector Dir = FVector(1, 2, -0.5).GetSafeNormal();
	const float HalfAngle = FMath::DegreesToRadians(15.f);
	double Widest = 0.0;
	for (int32 Index = 0; Index < 500; ++Index)
	{
		ASSERT_TRUE(FMath::VRand().IsNormalized());

		// The axis is passed at three times unit length to show that its length does not change
		// the cone.
		const FVector Cone = FMath::VRandCone(Dir * 3.0, HalfAngle);
		ASSERT_TRUE(Cone.IsNormalized());
		const double Angle = RandomTestHelpers::AngleBetween(Cone, Dir);
		ASSERT_LE(Angle, HalfAngle + 1e-6);
		Widest = FMath::Max(Widest, Angle);

		// With two different half angles the cone is elliptic, and the wider one, 20 degrees,
		// bounds the angle from the axis.
		const FVector Elliptic = FMath::VRandCone(Dir, FMath::DegreesToRadians(5.f), FMath::DegreesToRadians(20.f));
		ASSERT_LE(RandomTestHelpers::AngleBetween(Elliptic, Dir), FMath::DegreesToRadians(20.f) + 1e-6);
	}
	// Spread over the cone, not bunched on its axis.
	EXPECT_GT(Widest, HalfAngle * 0.8);
	EXPECT_TRUE(FMath::VRandCone(Dir, 0.f).Equals(Dir));
}

TEST(RandomTest, RandomStreamIsSeededAndIndependent)
{
	FRandomStream Stream(42);
	EXPECT_EQ(Stream.GetInitialSeed(), 42);
	EXPECT_EQ(Stream.GetUnsignedInt(), 562893853u);
	// Rewinds to the initial seed, so the sequence recorded below starts at the first draw.
	Stream.Reset();

	FMath::RandInit(5);
	// Notes what seed 5 yields first; after the second RandInit the next Rand must give it again
	// unless something else has drawn in between.
	const int32 GlobalFirst = FMath::Rand();
	FMath::RandInit(5);

	// Holds three values per round, read back below at Index * 3, + 1 and + 2. A double stores
	// float and int32 values exactly, so the replay can compare for equality.
	std::vector<double> First;
	for (int32 Index = 0; Index < 100; ++Index)
	{
		const float Fraction = Stream.GetFraction();
		ASSERT_GE(Fraction, 0.0f);
		ASSERT_LT(Fraction, 1.0f);
		First.push_back(Fraction);
		const int32 Ranged = Stream.RandRange(-3, 3);
		ASSERT_GE(Ranged, -3);
		ASSERT_LE(Ranged, 3);
		First.push_back(Ranged);
		First.push_back(Stream.FRandRange(1.0, 2.0));
	}
	// Drawing from the stream did not advance the global generator.
	EXPECT_EQ(FMath::Rand(), GlobalFirst);

	Stream.Reset();
	FRandomStream Copy(42);
	for (int32 Index = 0; Index < 100; ++Index)
	{
		EXPECT_EQ(Stream.GetFraction(), float(First[Index * 3]));
		EXPECT_EQ(Stream.RandRange(-3, 3), int32(First[Index * 3 + 1]));
		EXPECT_EQ(Stream.FRandRange(1.0, 2.0), First[Index * 3 + 2]);
		EXPECT_EQ(Copy.GetFraction(), float(First[Index * 3]));
		// The results are dropped, but the draws keep Copy in step with Stream for the next round.
		Copy.RandRange(-3, 3);
		Copy.FRandRange(1.0, 2.0);
	}
	EXPECT_NE(FRandomStream(43).GetUnsignedInt(), FRandomStream(42).GetUnsignedInt());

	const FVector Dir(0, 0, 1);
	for (int32 Index = 0; Index < 200; ++Index)
	{
		ASSERT_TRUE(Stream.GetUnitVector().IsNormalized());
		ASSERT_LE(RandomTestHelpers::AngleBetween(Stream.VRandCone(Dir, 0.3f), Dir), 0.3 + 1e-6);
		ASSERT_LE(RandomTestHelpers::AngleBetween(Stream.VRandCone(Dir, 0.1f, 0.4f), Dir), 0.4 + 1e-6);
	}
}
