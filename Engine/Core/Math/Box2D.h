/*
 * Holds a rectangle as two corners plus a flag that tells an empty one from one of zero size.
 * Operators grow it in place or on a copy, while the measuring and shifting methods work directly
 * on the corners.
 */
#pragma once

// FBox2D: an axis-aligned rectangle (Min, Max) with a validity flag.

#include "CoreTypes.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector2D.h"

class FString;

struct CORE_API FBox2D
{
	using FReal = double;

	// Min and Max are meaningful bounds only while bIsValid is set.
	FVector2D Min;
	FVector2D Max;
	bool bIsValid;

	constexpr FBox2D() : Min(0.0), Max(0.0), bIsValid(false) {}
	constexpr explicit FBox2D(EForceInit) : Min(0.0), Max(0.0), bIsValid(false) {}
	// Corners are stored as given, without sorting, so InMin must not exceed InMax on either axis.
	constexpr FBox2D(const FVector2D& InMin, const FVector2D& InMax) : Min(InMin), Max(InMax), bIsValid(true) {}
	FBox2D(const FVector2D* Points, int32 Count);

	bool operator==(const FBox2D& Other) const { return Min == Other.Min && Max == Other.Max; }
	bool operator!=(const FBox2D& Other) const { return !(*this == Other); }
	FBox2D& operator+=(const FVector2D& Other);
	// Grows a copy, leaving this rectangle as it was.
	FBox2D operator+(const FVector2D& Other) const { return FBox2D(*this) += Other; }
	FBox2D& operator+=(const FBox2D& Other);
	FBox2D operator+(const FBox2D& Other) const { return FBox2D(*this) += Other; }

	void Init();
	double GetArea() const { return (Max.X - Min.X) * (Max.Y - Min.Y); }
	FVector2D GetCenter() const { return (Min + Max) * 0.5; }
	FVector2D GetExtent() const { return (Max - Min) * 0.5; }
	FVector2D GetSize() const { return Max - Min; }
	void GetCenterAndExtents(FVector2D& Center, FVector2D& Extents) const
	{
		// Extents is computed first because Center is derived from it.
		Extents = GetExtent();
		Center = Min + Extents;
	}
	// Strictly inside.
	bool IsInside(const FVector2D& TestPoint) const;
	// Both corners strictly inside imply the whole rectangle is; a rectangle is therefore not
	// inside itself.
	bool IsInside(const FBox2D& Other) const { return IsInside(Other.Min) && IsInside(Other.Max); }
	bool Intersect(const FBox2D& Other) const;
	FBox2D Overlap(const FBox2D& Other) const;
	FVector2D GetClosestPointTo(const FVector2D& Point) const;
	double ComputeSquaredDistanceToPoint(const FVector2D& Point) const;
	// A negative W shrinks: 0 to 10 with -2 becomes 2 to 8. Beyond half the size, the corners
	// cross.
	FBox2D ExpandBy(double W) const { return FBox2D(Min - FVector2D(W, W), Max + FVector2D(W, W)); }
	FBox2D ShiftBy(const FVector2D& Offset) const { return FBox2D(Min + Offset, Max + Offset); }
	FBox2D MoveTo(const FVector2D& Destination) const;

	FString ToString() const;
};
