#pragma once

// FBox: an axis-aligned box (Min, Max) with a validity flag; an invalid box is empty and the
// first point added to it becomes the whole box.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

class FString;

struct CORE_API FBox
{
	using FReal = double;

	FVector Min;
	FVector Max;
	uint8 IsValid;

	constexpr FBox() : Min(0.0), Max(0.0), IsValid(0) {}
	constexpr explicit FBox(EForceInit) : Min(0.0), Max(0.0), IsValid(0) {}
	constexpr FBox(const FVector& InMin, const FVector& InMax) : Min(InMin), Max(InMax), IsValid(1) {}
	// The bounds of the points; no points gives an invalid box.
	FBox(const FVector* Points, int32 Count);
	explicit FBox(const TArray<FVector>& Points);

	// The box of half-size Extent around Origin.
	static FBox BuildAABB(const FVector& Origin, const FVector& Extent) { return FBox(Origin - Extent, Origin + Extent); }

	bool operator==(const FBox& Other) const { return Min == Other.Min && Max == Other.Max; }
	bool operator!=(const FBox& Other) const { return !(*this == Other); }
	bool Equals(const FBox& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return Min.Equals(Other.Min, Tolerance) && Max.Equals(Other.Max, Tolerance);
	}

	// Grows to contain a point or another box.
	FBox& operator+=(const FVector& Other);
	FBox operator+(const FVector& Other) const { return FBox(*this) += Other; }
	FBox& operator+=(const FBox& Other);
	FBox operator+(const FBox& Other) const { return FBox(*this) += Other; }
	// 0 is Min, 1 is Max.
	FVector& operator[](int32 Index);
	const FVector& operator[](int32 Index) const;

	// Back to an invalid, empty box.
	void Init();

	FVector GetCenter() const { return (Min + Max) * 0.5; }
	FVector GetExtent() const { return (Max - Min) * 0.5; }
	FVector GetSize() const { return Max - Min; }
	double GetVolume() const { return (Max.X - Min.X) * (Max.Y - Min.Y) * (Max.Z - Min.Z); }
	void GetCenterAndExtents(FVector& Center, FVector& Extents) const
	{
		Extents = GetExtent();
		Center = Min + Extents;
	}
	FVector GetExtrema(int32 PointIndex) const { return PointIndex == 0 ? Min : Max; }

	// Strictly inside (points on a face are outside).
	bool IsInside(const FVector& In) const;
	bool IsInsideOrOn(const FVector& In) const;
	bool IsInside(const FBox& Other) const { return IsInside(Other.Min) && IsInside(Other.Max); }
	bool IsInsideXY(const FVector& In) const;
	bool IsInsideXY(const FBox& Other) const { return IsInsideXY(Other.Min) && IsInsideXY(Other.Max); }
	// Touching boxes intersect.
	bool Intersect(const FBox& Other) const;
	bool IntersectXY(const FBox& Other) const;
	// The common part of two boxes, or an invalid box when they do not meet.
	FBox Overlap(const FBox& Other) const;

	FBox ExpandBy(double W) const { return FBox(Min - FVector(W), Max + FVector(W)); }
	FBox ExpandBy(const FVector& V) const { return FBox(Min - V, Max + V); }
	FBox ExpandBy(const FVector& Neg, const FVector& Pos) const { return FBox(Min - Neg, Max + Pos); }
	FBox ShiftBy(const FVector& Offset) const { return FBox(Min + Offset, Max + Offset); }
	// The same box centred on Destination.
	FBox MoveTo(const FVector& Destination) const;

	// The axis-aligned box around this one moved by the matrix or transform.
	FBox TransformBy(const FMatrix& M) const;
	FBox TransformBy(const FTransform& M) const;
	FBox InverseTransformBy(const FTransform& M) const;

	FVector GetClosestPointTo(const FVector& Point) const;
	// Squared distance from Point to the box; 0 inside.
	double ComputeSquaredDistanceToPoint(const FVector& Point) const;

	// "IsValid=true, Min=(X=... Y=... Z=...), Max=(...)".
	FString ToString() const;
};
