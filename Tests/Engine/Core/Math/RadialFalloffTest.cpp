/*
 * Checks how FRadialFalloff turns a distance into a strength: Scale holds 1 up to the inner radius
 * and then falls to 0 at the outer one, while ImpulseScale falls from the origin itself.
 */
#include "Math/RadialFalloff.h"

#include <gtest/gtest.h>

TEST(RadialFalloffTest, FullInsideTheInnerRadiusThenFallingWithTheExponent)
{
	struct FCase
	{
		const char* Name;
		double Distance;
		double Inner;
		double Outer;
		double Exponent;
		double Expected;
	};
	// At 200 between 100 and 300 the linear share is 1 - 100 / 200 = 0.5, which is then raised to
	// the exponent: 0.5^2 = 0.25 and 0.5^0.5 = 0.7071.
	const FCase Cases[] = {
		{"inside the inner radius", 50.0, 100.0, 300.0, 1.0, 1.0},
		{"at the inner radius", 100.0, 100.0, 300.0, 2.0, 1.0},
		{"half way, linear", 200.0, 100.0, 300.0, 1.0, 0.5},
		{"half way, squared", 200.0, 100.0, 300.0, 2.0, 0.25},
		{"half way, square root", 200.0, 100.0, 300.0, 0.5, 0.70710678},
		{"at the outer radius", 300.0, 100.0, 300.0, 1.0, 0.0},
		{"exponent 0 is constant", 290.0, 100.0, 300.0, 0.0, 1.0},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_NEAR(FRadialFalloff::Scale(Case.Distance, Case.Inner, Case.Outer, Case.Exponent), Case.Expected, 1.e-6) << Case.Name;
		EXPECT_NEAR(FRadialFalloff::Scale(float(Case.Distance), float(Case.Inner), float(Case.Outer), float(Case.Exponent)), Case.Expected, 1.e-5) << Case.Name;
	}

	// Impulses and forces fall linearly from the origin, or stay constant.
	EXPECT_DOUBLE_EQ(FRadialFalloff::ImpulseScale(0.0, 400.0, true), 1.0);
	// 1 - 300 / 400 = 0.25.
	EXPECT_DOUBLE_EQ(FRadialFalloff::ImpulseScale(300.0, 400.0, true), 0.25);
	EXPECT_DOUBLE_EQ(FRadialFalloff::ImpulseScale(400.0, 400.0, true), 0.0);
	EXPECT_DOUBLE_EQ(FRadialFalloff::ImpulseScale(300.0, 400.0, false), 1.0);
	EXPECT_DOUBLE_EQ(FRadialFalloff::ImpulseScale(0.0, 0.0, true), 1.0) << "no reach, no division";
}
