/*
 * Grows, tests and combines axis-aligned rectangles, one axis at a time. An invalid rectangle
 * takes the first point or valid rectangle added to it as its whole content, which the point
 * constructor relies on.
 */
#include "Math/Box2D.h"

#include "Containers/UnrealString.h"

FBox2D::FBox2D(const FVector2D* Points, int32 Count) : FBox2D(ForceInit)
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		*this += Points[Index];
	}
}

FBox2D& FBox2D::operator+=(const FVector2D& Other)
{
	// The zero corners of an empty rectangle are placeholders and must not be merged as if they
	// were a point.
	if (bIsValid)
	{
		Min = FVector2D::Min(Min, Other);
		Max = FVector2D::Max(Max, Other);
	}
	else
	{
		Min = Max = Other;
		bIsValid = true;
	}
	return *this;
}

FBox2D& FBox2D::operator+=(const FBox2D& Other)
{
	if (bIsValid && Other.bIsValid)
	{
		Min = FVector2D::Min(Min, Other.Min);
		Max = FVector2D::Max(Max, Other.Max);
	}
	else if (Other.bIsValid)
	{
		*this = Other;
	}
	return *this;
}

void FBox2D::Init()
{
	Min = Max = FVector2D::ZeroVector;
	bIsValid = false;
}

bool FBox2D::IsInside(const FVector2D& TestPoint) const
{
	return TestPoint.X > Min.X && TestPoint.X < Max.X && TestPoint.Y > Min.Y && TestPoint.Y < Max.Y;
}

bool FBox2D::Intersect(const FBox2D& Other) const
{
	// Strict comparisons let rectangles that share only an edge count as meeting.
	if (Min.X > Other.Max.X || Other.Min.X > Max.X)
	{
		return false;
	}
	if (Min.Y > Other.Max.Y || Other.Min.Y > Max.Y)
	{
		return false;
	}
	return true;
}

FBox2D FBox2D::Overlap(const FBox2D& Other) const
{
	if (!Intersect(Other))
	{
		return FBox2D(ForceInit);
	}
	// Rectangles that only touch give a valid result with zero width or height.
	return FBox2D(FVector2D::Max(Min, Other.Min), FVector2D::Min(Max, Other.Max));
}

FVector2D FBox2D::GetClosestPointTo(const FVector2D& Point) const
{
	return FVector2D(FMath::Clamp(Point.X, Min.X, Max.X), FMath::Clamp(Point.Y, Min.Y, Max.Y));
}

double FBox2D::ComputeSquaredDistanceToPoint(const FVector2D& Point) const
{
	// A point inside is its own closest point, giving 0. With bounds 0 to 10, (13,-4) clamps to
	// (10,0) and gives 25.
	return FVector2D::DistSquared(Point, GetClosestPointTo(Point));
}

FBox2D FBox2D::MoveTo(const FVector2D& Destination) const
{
	const FVector2D Offset = Destination - GetCenter();
	return FBox2D(Min + Offset, Max + Offset);
}

FString FBox2D::ToString() const
{
	return FString::Printf(TEXT("bIsValid=%s, Min=(%s), Max=(%s)"), bIsValid ? TEXT("true") : TEXT("false"), *Min.ToString(), *Max.ToString());
}
