#pragma once

// How much of a radial effect (an impulse, a force, damage) reaches a point at a distance from
// its origin. Every radial effect scales by this; what lies beyond the outer radius each caller
// decides for itself.

#include <cmath>

struct FRadialFalloff
{
	// Full strength up to InnerRadius, then (1 - t)^Exponent with t going from 0 at InnerRadius to 1
	// at OuterRadius; an exponent of 0 keeps full strength throughout.
	template <typename T>
	static T Scale(T Distance, T InnerRadius, T OuterRadius, T Exponent)
	{
		if (Exponent == T(0) || Distance <= InnerRadius)
		{
			return T(1);
		}
		const T Linear = T(1) - (Distance - InnerRadius) / (OuterRadius - InnerRadius);
		return Exponent == T(1) ? Linear : T(std::pow(Linear, Exponent));
	}

	// Impulses and forces: from full strength at the origin down to nothing at Radius when bLinear,
	// otherwise constant.
	static double ImpulseScale(double Distance, double Radius, bool bLinear)
	{
		return Scale(Distance, 0.0, Radius, bLinear ? 1.0 : 0.0);
	}
};
