#pragma once

// FBoxSphereBounds: a box and a sphere sharing one origin, the usual bounds of a component.

#include "CoreTypes.h"
#include "Math/Box.h"
#include "Math/MathFwd.h"
#include "Math/Sphere.h"
#include "Math/Vector.h"

class FString;

struct CORE_API FBoxSphereBounds
{
	using FReal = double;

	FVector Origin;
	FVector BoxExtent;
	double SphereRadius;

	constexpr FBoxSphereBounds() : Origin(0.0), BoxExtent(0.0), SphereRadius(0.0) {}
	constexpr explicit FBoxSphereBounds(EForceInit) : Origin(0.0), BoxExtent(0.0), SphereRadius(0.0) {}
	constexpr FBoxSphereBounds(const FVector& InOrigin, const FVector& InBoxExtent, double InSphereRadius)
		: Origin(InOrigin), BoxExtent(InBoxExtent), SphereRadius(InSphereRadius)
	{
	}
	// The box's centre and extent; the radius is the smaller of the box's and what holds the sphere.
	FBoxSphereBounds(const FBox& Box, const FSphere& Sphere);
	explicit FBoxSphereBounds(const FBox& Box);
	explicit FBoxSphereBounds(const FSphere& Sphere);
	FBoxSphereBounds(const FVector* Points, uint32 NumPoints);

	// Bounds holding both.
	FBoxSphereBounds operator+(const FBoxSphereBounds& Other) const;
	bool operator==(const FBoxSphereBounds& Other) const
	{
		return Origin == Other.Origin && BoxExtent == Other.BoxExtent && SphereRadius == Other.SphereRadius;
	}
	bool operator!=(const FBoxSphereBounds& Other) const { return !(*this == Other); }

	FBox GetBox() const { return FBox(Origin - BoxExtent, Origin + BoxExtent); }
	FVector GetBoxExtrema(uint32 Extrema) const { return Extrema ? Origin + BoxExtent : Origin - BoxExtent; }
	FSphere GetSphere() const { return FSphere(Origin, SphereRadius); }
	double ComputeSquaredDistanceFromBoxToPoint(const FVector& Point) const;
	FBoxSphereBounds ExpandBy(double ExpandAmount) const
	{
		return FBoxSphereBounds(Origin, BoxExtent + FVector(ExpandAmount), SphereRadius + ExpandAmount);
	}
	FBoxSphereBounds TransformBy(const FMatrix& M) const;
	FBoxSphereBounds TransformBy(const FTransform& M) const;
	bool ContainsNaN() const { return Origin.ContainsNaN() || BoxExtent.ContainsNaN() || !FMath::IsFinite(SphereRadius); }

	static FBoxSphereBounds Union(const FBoxSphereBounds& A, const FBoxSphereBounds& B) { return A + B; }

	// "Origin=X=... Y=... Z=..., BoxExtent=(X=...), SphereRadius=(...)".
	FString ToString() const;
};
