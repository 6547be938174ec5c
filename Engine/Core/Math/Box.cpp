/*
 * Grows, tests, combines and transforms axis-aligned 3D boxes. Growth starts from an invalid box
 * whose first point becomes both corners, and the point constructors and InverseTransformBy rely
 * on this. Queries work axis by axis on Min and Max, and operations that return a box leave the
 * original unchanged.
 */
#include "Math/Box.h"

#include "Containers/UnrealString.h"
#include "Math/Matrix.h"
#include "Math/Transform.h"

// Starts invalid, so a Count of zero leaves it so and Points is not read.
FBox::FBox(const FVector* Points, int32 Count) : FBox(ForceInit)
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		*this += Points[Index];
	}
}

FBox::FBox(const TArray<FVector>& Points) : FBox(Points.GetData(), Points.Num())
{
}

FBox& FBox::operator+=(const FVector& Other)
{
	// Without the flag, the zero corners of an empty box would count as a point: adding (5,5,5)
	// would give a box from 0 to 5.
	if (IsValid)
	{
		Min = Min.ComponentMin(Other);
		Max = Max.ComponentMax(Other);
	}
	else
	{
		Min = Max = Other;
		IsValid = 1;
	}
	return *this;
}

FBox& FBox::operator+=(const FBox& Other)
{
	if (IsValid && Other.IsValid)
	{
		Min = Min.ComponentMin(Other.Min);
		Max = Max.ComponentMax(Other.Max);
	}
	else if (Other.IsValid)
	{
		*this = Other;
	}
	return *this;
}

FVector& FBox::operator[](int32 Index)
{
	check(Index == 0 || Index == 1);
	return Index == 0 ? Min : Max;
}

const FVector& FBox::operator[](int32 Index) const
{
	check(Index == 0 || Index == 1);
	return Index == 0 ? Min : Max;
}

void FBox::Init()
{
	Min = Max = FVector::ZeroVector;
	IsValid = 0;
}

bool FBox::IsInside(const FVector& In) const
{
	// Strict comparisons mean a box with no thickness on some axis has no inside.
	return In.X > Min.X && In.X < Max.X && In.Y > Min.Y && In.Y < Max.Y && In.Z > Min.Z && In.Z < Max.Z;
}

bool FBox::IsInsideOrOn(const FVector& In) const
{
	return In.X >= Min.X && In.X <= Max.X && In.Y >= Min.Y && In.Y <= Max.Y && In.Z >= Min.Z && In.Z <= Max.Z;
}

bool FBox::IsInsideXY(const FVector& In) const
{
	return In.X > Min.X && In.X < Max.X && In.Y > Min.Y && In.Y < Max.Y;
}

bool FBox::Intersect(const FBox& Other) const
{
	// A gap on one axis is enough to keep the boxes apart. The comparison is strict, so a Max.X of
	// 5 meets a Min.X of 5.
	if (Min.X > Other.Max.X || Other.Min.X > Max.X)
	{
		return false;
	}
	if (Min.Y > Other.Max.Y || Other.Min.Y > Max.Y)
	{
		return false;
	}
	if (Min.Z > Other.Max.Z || Other.Min.Z > Max.Z)
	{
		return false;
	}
	return true;
}

bool FBox::IntersectXY(const FBox& Other) const
{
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

FBox FBox::Overlap(const FBox& Other) const
{
	if (!Intersect(Other))
	{
		return FBox(ForceInit);
	}
	// The larger Min and smaller Max bound the shared part: 0 to 10 and 6 to 15 give 6 to 10.
	// Touching boxes give a valid box of zero thickness.
	return FBox(Min.ComponentMax(Other.Min), Max.ComponentMin(Other.Max));
}

FBox FBox::MoveTo(const FVector& Destination) const
{
	const FVector Offset = Destination - GetCenter();
	return FBox(Min + Offset, Max + Offset);
}

FBox FBox::TransformBy(const FMatrix& M) const
{
	// The two-corner constructor marks its result valid, so an empty box must leave early to stay
	// empty.
	if (!IsValid)
	{
		return FBox(ForceInit);
	}
	// The new extent along each world axis sums the absolute axis rows weighted by the old extent.
	const FVector Origin = GetCenter();
	const FVector Extent = GetExtent();
	const FVector NewOrigin = M.TransformPosition(Origin);
	// Absolute values stop negative axis parts from cancelling extent. A quarter turn about Z
	// takes extent (3,1,2) to (1,3,2).
	const FVector NewExtent = M.GetScaledAxis(EAxis::X).GetAbs() * Extent.X + M.GetScaledAxis(EAxis::Y).GetAbs() * Extent.Y +
		M.GetScaledAxis(EAxis::Z).GetAbs() * Extent.Z;
	return FBox(NewOrigin - NewExtent, NewOrigin + NewExtent);
}

FBox FBox::TransformBy(const FTransform& M) const
{
	return TransformBy(M.ToMatrixWithScale());
}

FBox FBox::InverseTransformBy(const FTransform& M) const
{
	if (!IsValid)
	{
		return FBox(ForceInit);
	}
	FBox NewBox(ForceInit);
	for (int32 Corner = 0; Corner < 8; ++Corner)
	{
		// Bits 0, 1 and 2 of Corner choose Max over Min on X, Y and Z, so 5 is (Max.X, Min.Y,
		// Max.Z).
		const FVector Vertex((Corner & 1) ? Max.X : Min.X, (Corner & 2) ? Max.Y : Min.Y, (Corner & 4) ? Max.Z : Min.Z);
		NewBox += M.InverseTransformPosition(Vertex);
	}
	return NewBox;
}

FVector FBox::GetClosestPointTo(const FVector& Point) const
{
	return FVector(FMath::Clamp(Point.X, Min.X, Max.X), FMath::Clamp(Point.Y, Min.Y, Max.Y), FMath::Clamp(Point.Z, Min.Z, Max.Z));
}

double FBox::ComputeSquaredDistanceToPoint(const FVector& Point) const
{
	double DistSquared = 0.0;
	// Axes within range add nothing. For a box from 0 to 10, the point (13,5,-4) gives 9 + 0 + 16
	// = 25.
	for (int32 Axis = 0; Axis < 3; ++Axis)
	{
		if (Point[Axis] < Min[Axis])
		{
			DistSquared += FMath::Square(Point[Axis] - Min[Axis]);
		}
		else if (Point[Axis] > Max[Axis])
		{
			DistSquared += FMath::Square(Point[Axis] - Max[Axis]);
		}
	}
	return DistSquared;
}

FString FBox::ToString() const
{
	return FString::Printf(TEXT("IsValid=%s, Min=(%s), Max=(%s)"), IsValid ? TEXT("true") : TEXT("false"), *Min.ToString(), *Max.ToString());
}
