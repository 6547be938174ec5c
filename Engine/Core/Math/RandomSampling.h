#pragma once

// Random directions built from a source of fractions in [0, 1]: FMath (the global generator) and
// FRandomStream (a seeded one) each pass their own, so both sample shapes the same way.

#include "CoreTypes.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

namespace RandomSampling
{
	// Dir tilted by Phi about its right axis, then spun by Theta about Dir itself; unit length.
	CORE_API FVector TiltAndSpin(const FVector& Dir, double Theta, double Phi);

	// Uniform unit vector; rejection sampling in the unit ball keeps the directions uniform.
	template<typename FractionSourceType>
	FVector UnitVector(FractionSourceType&& NextFraction)
	{
		FVector Result;
		double L = 0.0;
		do
		{
			Result.X = NextFraction() * 2.0 - 1.0;
			Result.Y = NextFraction() * 2.0 - 1.0;
			Result.Z = NextFraction() * 2.0 - 1.0;
			L = Result.SizeSquared();
		} while (L > 1.0 || L < UE_KINDA_SMALL_NUMBER);
		return Result * (1.0 / FMath::Sqrt(L));
	}

	// Uniform unit vector within ConeHalfAngleRad of Dir; a closed cone draws nothing and gives Dir's direction.
	template<typename FractionSourceType>
	FVector ConeVector(const FVector& Dir, float ConeHalfAngleRad, FractionSourceType&& NextFraction)
	{
		if (ConeHalfAngleRad > 0.f)
		{
			const double RandU = NextFraction();
			const double RandV = NextFraction();

			// Uniform spherical coordinates, with the polar angle folded into [0, ConeHalfAngleRad).
			const double Theta = 2.0 * UE_DOUBLE_PI * RandU;
			const double Phi = FMath::Fmod(FMath::Acos((2.0 * RandV) - 1.0), double(ConeHalfAngleRad));
			return TiltAndSpin(Dir, Theta, Phi);
		}
		return Dir.GetSafeNormal();
	}

	// Unit vector within an elliptical cone around Dir; a closed cone draws nothing and gives Dir's direction.
	template<typename FractionSourceType>
	FVector EllipticalConeVector(const FVector& Dir, float HorizontalConeHalfAngleRad, float VerticalConeHalfAngleRad, FractionSourceType&& NextFraction)
	{
		if (VerticalConeHalfAngleRad > 0.f && HorizontalConeHalfAngleRad > 0.f)
		{
			const double RandU = NextFraction();
			const double RandV = NextFraction();

			const double Theta = 2.0 * UE_DOUBLE_PI * RandU;
			// The cone's half-angle at Theta is the radius of the ellipse (x/a)^2 + (y/b)^2 = 1 in polar form.
			const double InvRadiusSquared = FMath::Square(FMath::Cos(Theta) / double(VerticalConeHalfAngleRad)) +
				FMath::Square(FMath::Sin(Theta) / double(HorizontalConeHalfAngleRad));
			const double Phi = FMath::Fmod(FMath::Acos((2.0 * RandV) - 1.0), FMath::Sqrt(1.0 / InvRadiusSquared));
			return TiltAndSpin(Dir, Theta, Phi);
		}
		return Dir.GetSafeNormal();
	}
}
