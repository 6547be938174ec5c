#pragma once

// FSphere: a bounding sphere (Center, radius W).

#include "CoreTypes.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

class FString;

struct CORE_API FSphere
{
	using FReal = double;

	FVector Center;
	double W;

	constexpr FSphere() : Center(0.0), W(0.0) {}
	constexpr explicit FSphere(EForceInit) : Center(0.0), W(0.0) {}
	constexpr FSphere(const FVector& InV, double InW) : Center(InV), W(InW) {}
	// A sphere around the points: the centre of their box and the farthest point's distance.
	FSphere(const FVector* Pts, int32 Count);

	bool Equals(const FSphere& Sphere, double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return Center.Equals(Sphere.Center, Tolerance) && FMath::Abs(W - Sphere.W) <= Tolerance;
	}
	// Whether this sphere lies inside Other.
	bool IsInside(const FSphere& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	bool IsInside(const FVector& In, double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	bool Intersects(const FSphere& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	FSphere TransformBy(const FMatrix& M) const;
	FSphere TransformBy(const FTransform& M) const;
	double GetVolume() const;

	// Grows to the smallest sphere holding both.
	FSphere& operator+=(const FSphere& Other);
	FSphere operator+(const FSphere& Other) const { return FSphere(*this) += Other; }

	FString ToString() const;
};
