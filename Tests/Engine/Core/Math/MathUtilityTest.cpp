/*
 * Checks the FMath helpers against hand-worked numbers: rounding, clamping, wrapping, angles,
 * range mapping, easing, frame-by-frame interpolation and simple geometry. Many tests walk a table
 * of inputs and expected results, and name the row in the failure message because EXPECT_ checks
 * carry on after a miss. The interpolation tests instead feed each result back in as the next
 * start, as a game loop would. No state is shared between tests, so their order does not matter.
 */
#include "Math/Box.h"
#include "Math/Plane.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"

#include <gtest/gtest.h>

TEST(MathUtilityTest, RoundingFollowsEngineRules)
{
	struct FCase
	{
		double Value;
		int64 Floor;
		int64 Ceil;
		int64 Round;
		int64 Trunc;
	};
	// Halves round up (towards +infinity), not away from zero.
	const FCase Cases[] = {
		{1.5, 1, 2, 2, 1},
		{-1.5, -2, -1, -1, -1},
		{-0.5, -1, 0, 0, 0},
		{2.49, 2, 3, 2, 2},
		{-2.7, -3, -2, -3, -2},
	};
	for (const FCase& Case : Cases)
	{
		// The checks below do not print their input, so the trace names the row that failed.
		SCOPED_TRACE(Case.Value);
		EXPECT_EQ(FMath::FloorToInt(Case.Value), Case.Floor);
		EXPECT_EQ(FMath::CeilToInt(Case.Value), Case.Ceil);
		EXPECT_EQ(FMath::RoundToInt(Case.Value), Case.Round);
		EXPECT_EQ(FMath::TruncToInt(Case.Value), Case.Trunc);
		// 2.49 and -2.7 are inexact in float, but far enough from a half to round the same way as
		// in double.
		EXPECT_EQ(FMath::RoundToInt(float(Case.Value)), int32(Case.Round));
	}
	// Frac measures from the floor, -0.25 - (-1) = 0.75, while Fractional measures from the
	// truncated value and keeps the sign.
	EXPECT_DOUBLE_EQ(FMath::Frac(-0.25), 0.75);
	EXPECT_DOUBLE_EQ(FMath::Fractional(-0.25), -0.25);
}

TEST(MathUtilityTest, MixedTypesAndClamp)
{
	EXPECT_EQ(FMath::Clamp(5, 0, 3), 3);
	EXPECT_EQ(FMath::Clamp(-1, 0, 3), 0);
	// A double with float limits must be worked out in a type that keeps the fraction.
	EXPECT_DOUBLE_EQ(FMath::Clamp(0.5, 0.f, 1.f), 0.5);
	EXPECT_DOUBLE_EQ(FMath::Max(1.0f, 2.5), 2.5);
	EXPECT_EQ(FMath::Min(int64(7), 3), 3);
	EXPECT_EQ(FMath::Max3(1, 9, 4), 9);
	EXPECT_EQ(FMath::Sign(-3.0), -1.0);
	EXPECT_TRUE(FMath::IsNearlyEqual(1.0, 1.0 + 1e-9));
	EXPECT_FALSE(FMath::IsNearlyEqual(1.0f, 1.001f));
	EXPECT_TRUE(FMath::IsNearlyEqual(1.0f, 1.001, 0.01));
	EXPECT_TRUE(FMath::IsNearlyZero(1e-9));
	// A zero divisor must give 0 here, where the C library's fmod gives NaN.
	EXPECT_DOUBLE_EQ(FMath::Fmod(5.0, 0.0), 0.0);
	// IsWithin includes the lower end and excludes the upper one; IsWithinInclusive takes both.
	EXPECT_TRUE(FMath::IsWithin(0, 0, 1));
	EXPECT_FALSE(FMath::IsWithin(1, 0, 1));
	EXPECT_TRUE(FMath::IsWithinInclusive(1, 0, 1));
}

TEST(MathUtilityTest, IntegerHelpers)
{
	EXPECT_TRUE(FMath::IsPowerOfTwo(64u));
	EXPECT_FALSE(FMath::IsPowerOfTwo(65));
	// Powers of two map to themselves, and 0 goes up to 1, the smallest power.
	const uint32 RoundUpCases[][2] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {17, 32}, {1024, 1024}};
	for (const auto& Case : RoundUpCases)
	{
		EXPECT_EQ(FMath::RoundUpToPowerOfTwo(Case[0]), Case[1]) << Case[0];
	}
	// 10 / 3 leaves a remainder and goes up to 4; 9 / 3 is exact and must not gain one.
	EXPECT_EQ(FMath::DivideAndRoundUp(10, 3), 4);
	EXPECT_EQ(FMath::DivideAndRoundUp(9, 3), 3);
}

TEST(MathUtilityTest, WrapKeepsRangeEndsAndWrapsBothWays)
{
	struct FCase
	{
		double X;
		double Expected;
	};
	// Both ends are legal results, so 10 stays 10 instead of becoming 0. Values outside move by
	// the range size, 10, until they are inside: 20 stops at 10, -10 stops at 0, and 35 takes
	// three steps to 5.
	const FCase Cases[] = {{5.0, 5.0}, {0.0, 0.0}, {10.0, 10.0}, {12.0, 2.0}, {20.0, 10.0}, {-3.0, 7.0}, {-10.0, 0.0}, {35.0, 5.0}};
	for (const FCase& Case : Cases)
	{
		EXPECT_DOUBLE_EQ(FMath::Wrap(Case.X, 0.0, 10.0), Case.Expected) << Case.X;
	}
	// For integers the step is also Max - Min, 4 and not 5: -1 + 4 = 3, and 9 - 4 - 4 = 1.
	EXPECT_EQ(FMath::Wrap(-1, 0, 4), 3);
	EXPECT_EQ(FMath::Wrap(9, 0, 4), 1);
}

TEST(MathUtilityTest, AngleHelpers)
{
	struct FDeltaCase
	{
		double A1;
		double A2;
		double Delta;
	};
	// The delta is A2 - A1 brought into (-180, 180]. From 170 to -170 that is -340 + 360 = 20, and
	// an exact half turn stays +180.
	const FDeltaCase DeltaCases[] = {
		{0, 90, 90}, {170, -170, 20}, {-170, 170, -20}, {10, 350, -20}, {0, 180, 180}, {0, 720, 0}, {45, 45, 0},
	};
	for (const FDeltaCase& Case : DeltaCases)
	{
		EXPECT_NEAR(FMath::FindDeltaAngleDegrees(Case.A1, Case.A2), Case.Delta, 1e-9) << Case.A1 << " -> " << Case.A2;
	}

	// Whole turns are removed until the angle lies within a half turn: 1000 - 3 * 360 = -80.
	const double UnwindCases[][2] = {{190, -170}, {-190, 170}, {540, 180}, {720, 0}, {-45, -45}, {1000, -80}};
	for (const auto& Case : UnwindCases)
	{
		EXPECT_NEAR(FMath::UnwindDegrees(Case[0]), Case[1], 1e-9) << Case[0];
	}
	EXPECT_NEAR(FMath::UnwindRadians(3.0 * UE_DOUBLE_PI / 2.0), -UE_DOUBLE_PI / 2.0, 1e-12);
	EXPECT_NEAR(FMath::FindDeltaAngleRadians(0.1, 2.0 * UE_DOUBLE_PI - 0.1), -0.2, 1e-12);

	// Arc from Min to Max going the positive way; outside goes to the nearer end.
	const double ClampCases[][4] = {
		{0, -45, 45, 0}, {60, -45, 45, 45}, {-100, -45, 45, -45}, {170, -45, 45, 45}, {-170, -45, 45, -45},
		{180, 90, 270, 180}, {10, 90, 270, 90}, {-10, 90, 270, -90},
	};
	// The result is also unwound, so an end given as 270 comes back as -90. For -10 in [90, 270],
	// the end 90 is 100 degrees away and 270 is 80 away, so the answer is 270, written -90.
	for (const auto& Case : ClampCases)
	{
		EXPECT_NEAR(FMath::ClampAngle(Case[0], Case[1], Case[2]), Case[3], 1e-9) << Case[0] << " in [" << Case[1] << ", " << Case[2] << "]";
	}
}

TEST(MathUtilityTest, MappedRanges)
{
	struct FCase
	{
		FVector2D In;
		FVector2D Out;
		double Value;
		double Clamped;
		double Unclamped;
	};
	// Each range is (start, end) and may run backwards: 2.5 in {10, 0} is (2.5 - 10) / (0 - 10) =
	// 0.75 of the way. An input range of no width acts as a step: 3 reaches the output's end, 2
	// stays at its start.
	const FCase Cases[] = {
		{{0, 10}, {0, 100}, 5, 50, 50},
		{{0, 10}, {0, 100}, 15, 100, 150},
		{{0, 10}, {0, 100}, -5, 0, -50},
		{{0, 10}, {100, 0}, 2, 80, 80},
		{{10, 0}, {0, 1}, 2.5, 0.75, 0.75},
		{{3, 3}, {0, 1}, 3, 1, 1},
		{{3, 3}, {0, 1}, 2, 0, 0},
	};
	for (const FCase& Case : Cases)
	{
		// At 15 in 0..10 the fraction is 1.5, so the clamped form stops at 100 while the unclamped
		// one goes on to 150.
		EXPECT_NEAR(FMath::GetMappedRangeValueClamped(Case.In, Case.Out, Case.Value), Case.Clamped, 1e-9) << Case.Value;
		EXPECT_NEAR(FMath::GetMappedRangeValueUnclamped(Case.In, Case.Out, Case.Value), Case.Unclamped, 1e-9) << Case.Value;
	}
}

TEST(MathUtilityTest, EasingCurvesHitTheirEnds)
{
	// 2 + 2 * Alpha gives 2 and 4, the values where each curve must begin and end whatever its
	// shape between.
	for (float Alpha : {0.f, 1.f})
	{
		EXPECT_NEAR(FMath::InterpEaseInOut(2.0, 4.0, Alpha, 3.f), 2.0 + 2.0 * Alpha, 1e-6);
		EXPECT_NEAR(FMath::InterpSinInOut(2.0, 4.0, Alpha), 2.0 + 2.0 * Alpha, 1e-6);
		EXPECT_NEAR(FMath::InterpExpoIn(2.0, 4.0, Alpha), 2.0 + 2.0 * Alpha, 1e-3);
		EXPECT_NEAR(FMath::InterpCircularOut(2.0, 4.0, Alpha), 2.0 + 2.0 * Alpha, 1e-6);
	}
	// Ease-in is slow at the start, ease-out fast.
	EXPECT_LT(FMath::InterpEaseIn(0.0, 1.0, 0.25f, 2.f), 0.25);
	// With exponent 2, ease-in gives 0.25^2 = 0.0625 and ease-out 1 - 0.75^2 = 0.4375.
	EXPECT_GT(FMath::InterpEaseOut(0.0, 1.0, 0.25f, 2.f), 0.25);
	EXPECT_DOUBLE_EQ(FMath::SmoothStep(0.0, 2.0, 1.0), 0.5);
	EXPECT_DOUBLE_EQ(FMath::SmoothStep(0.0, 2.0, -1.0), 0.0);
	// With both tangents zero, the halfway point is the plain average of 1 and 3.
	EXPECT_DOUBLE_EQ(FMath::CubicInterp(1.0, 0.0, 3.0, 0.0, 0.5), 2.0);
	EXPECT_DOUBLE_EQ(FMath::BiLerp(0.0, 1.0, 2.0, 3.0, 0.5, 0.5), 1.5);
	EXPECT_EQ(FMath::Lerp(FVector(0, 0, 0), FVector(10, 20, 30), 0.5f), FVector(5, 10, 15));
}

TEST(MathUtilityTest, ScalarInterpToReachesTargetWithoutOvershoot)
{
	// Speed <= 0 jumps straight to the target.
	EXPECT_DOUBLE_EQ(FMath::FInterpTo(0.0, 10.0, 0.1, 0.0), 10.0);
	// A big step is clamped to the remaining distance.
	EXPECT_DOUBLE_EQ(FMath::FInterpTo(0.0, 10.0, 1.0, 5.0), 10.0);
	// The step is the distance times DeltaTime * Speed: 10 * 0.1 * 2 = 2.
	EXPECT_DOUBLE_EQ(FMath::FInterpTo(0.0f, 10.0f, 0.1f, 2.0f), 2.0f);

	double Value = 0.0;
	int32 Frames = 0;
	// Each frame covers 5 / 60 = 1/12 of what is left, so in exact arithmetic the gap would never
	// close, yet the value must land on 100 exactly. The frame limit turns a run that never
	// arrives into a failure instead of a hang.
	while (Value != 100.0 && Frames < 2000)
	{
		Value = FMath::FInterpTo(Value, 100.0, 1.0 / 60.0, 5.0);
		ASSERT_LE(Value, 100.0);
		++Frames;
	}
	EXPECT_EQ(Value, 100.0);

	double Constant = 0.0;
	// A step is 0.1 * 1.5 = 0.15, so the target is reached in the seventh frame and the remaining
	// frames check that the value stays there.
	for (int32 Frame = 0; Frame < 20; ++Frame)
	{
		const double Previous = Constant;
		Constant = FMath::FInterpConstantTo(Constant, 1.0, 0.1f, 1.5f);
		EXPECT_LE(Constant - Previous, 0.15 + 1e-6);
		EXPECT_LE(Constant, 1.0);
	}
	EXPECT_DOUBLE_EQ(Constant, 1.0);
	EXPECT_DOUBLE_EQ(FMath::FInterpConstantTo(5.0, -5.0, 1.0, 3.0), 2.0);
}

TEST(MathUtilityTest, VectorInterpTo)
{
	const FVector Target(100, 0, 0);
	FVector Constant = FVector::ZeroVector;
	for (int32 Frame = 0; Frame < 9; ++Frame)
	{
		Constant = FMath::VInterpConstantTo(Constant, Target, 0.1f, 100.f);
	}
	EXPECT_TRUE(Constant.Equals(FVector(90, 0, 0), 1e-4));
	// The step of 50 is larger than the 10 left, so the result must be the target itself.
	Constant = FMath::VInterpConstantTo(Constant, Target, 0.5f, 100.f);
	EXPECT_EQ(Constant, Target);

	// 0.1 * 5 covers half of the distance.
	EXPECT_TRUE(FMath::VInterpTo(FVector::ZeroVector, Target, 0.1f, 5.f).Equals(FVector(50, 0, 0), 1e-4));
	EXPECT_EQ(FMath::VInterpTo(FVector::ZeroVector, Target, 0.1f, 0.f), Target);
	EXPECT_TRUE(FMath::Vector2DInterpTo(FVector2D(0, 0), FVector2D(10, 10), 0.5f, 1.f).Equals(FVector2D(5, 5)));
}

TEST(MathUtilityTest, SegmentsLinesAndPlanes)
{
	const FVector A(0, 0, 0);
	const FVector B(10, 0, 0);
	EXPECT_EQ(FMath::ClosestPointOnSegment(FVector(5, 3, 0), A, B), FVector(5, 0, 0));
	EXPECT_EQ(FMath::ClosestPointOnSegment(FVector(-5, 3, 0), A, B), A);
	EXPECT_EQ(FMath::ClosestPointOnSegment(FVector(15, 3, 0), A, B), B);
	// The nearest point is the end B, (3, 4) away, hence 5. The endless line through A passes
	// directly below the point, so the next check gives 4.
	EXPECT_DOUBLE_EQ(FMath::PointDistToSegment(FVector(13, 4, 0), A, B), 5.0);
	EXPECT_DOUBLE_EQ(FMath::PointDistToLine(FVector(13, 4, 0), FVector(1, 0, 0), A), 4.0);
	EXPECT_EQ(FMath::ClosestPointOnInfiniteLine(A, B, FVector(15, 3, 0)), FVector(15, 0, 0));

	const FPlane Ground(FVector(0, 0, 5), FVector::UpVector);
	EXPECT_TRUE(FMath::LinePlaneIntersection(FVector(1, 1, 10), FVector(1, 1, 0), Ground).Equals(FVector(1, 1, 5)));
	// The ray takes an origin and a direction, unlike the line above, which takes two points.
	EXPECT_TRUE(FMath::RayPlaneIntersection(FVector(2, 0, 0), FVector(0, 0, 1), Ground).Equals(FVector(2, 0, 5)));
	EXPECT_DOUBLE_EQ(Ground.PlaneDot(FVector(7, 7, 8)), 3.0);

	FVector Hit;
	EXPECT_TRUE(FMath::SegmentIntersection2D(FVector(0, 0, 0), FVector(10, 10, 0), FVector(0, 10, 0), FVector(10, 0, 0), Hit));
	EXPECT_TRUE(Hit.Equals(FVector(5, 5, 0)));
	EXPECT_FALSE(FMath::SegmentIntersection2D(FVector(0, 0, 0), FVector(10, 0, 0), FVector(0, 1, 0), FVector(10, 1, 0), Hit));
	// The endless lines would meet at (5, 5), but the first segment stops at (4, 4).
	EXPECT_FALSE(FMath::SegmentIntersection2D(FVector(0, 0, 0), FVector(4, 4, 0), FVector(0, 10, 0), FVector(10, 0, 0), Hit));
}

TEST(MathUtilityTest, BoxQueries)
{
	const FBox Box(FVector(-10, -10, -10), FVector(10, 10, 10));
	struct FLineCase
	{
		FVector Start;
		FVector End;
		bool bHits;
	};
	// A start inside the box counts as a hit. The third line passes beside the box at Y = 15, and
	// the fourth stops at X = -15, short of the face at -10.
	const FLineCase LineCases[] = {
		{{-20, 0, 0}, {20, 0, 0}, true},
		{{0, 0, 0}, {50, 50, 50}, true},
		{{-20, 15, 0}, {20, 15, 0}, false},
		{{-20, 0, 0}, {-15, 0, 0}, false},
		{{-20, -20, 0}, {20, 20, 0}, true},
	};
	for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(LineCases)); ++Index)
	{
		const FLineCase& Case = LineCases[Index];
		EXPECT_EQ(FMath::LineBoxIntersection(Box, Case.Start, Case.End, Case.End - Case.Start), Case.bHits) << "case " << Index;
	}
	// The second argument is the squared radius. The nearest box point is (10, 0, 0), 5 away, so
	// 25 just touches and counts, while 24 falls short.
	EXPECT_TRUE(FMath::SphereAABBIntersection(FVector(15, 0, 0), 25.0, Box));
	EXPECT_FALSE(FMath::SphereAABBIntersection(FVector(15, 0, 0), 24.0, Box));
}
