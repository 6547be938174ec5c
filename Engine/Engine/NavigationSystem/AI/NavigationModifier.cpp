/*
 * Reduces a box or a set of world points to an upright prism: a convex XY footprint plus a Z
 * range. The box constructors turn their input into eight corners, so each constructor with
 * arguments ends in SetFromPoints, which flattens the points and hulls them. GetBounds goes the
 * other way, from footprint and heights back to a box.
 */
#include "AI/NavigationModifier.h"

#include <algorithm>

namespace NavigationModifierPrivate
{
double Cross(const FVector2D& O, const FVector2D& A, const FVector2D& B)
{
	// Positive for a left turn O, A, B and zero when they are in line: (0,0), (1,0), (0,1) gives
	// 1.
	return (A.X - O.X) * (B.Y - O.Y) - (A.Y - O.Y) * (B.X - O.X);
}

// Convex hull of the points (monotone chain), counter-clockwise, without repeated points.
TArray<FVector2D> ConvexHull(TArray<FVector2D> Points)
{
	std::sort(Points.begin(), Points.end(), [](const FVector2D& A, const FVector2D& B) { return A.X < B.X || (A.X == B.X && A.Y < B.Y); });
	TArray<FVector2D> Hull;
	if (Points.Num() < 3)
	{
		return Points;
	}
	Hull.SetNum(Points.Num() * 2);
	int32 Count = 0;
	for (int32 Index = 0; Index < Points.Num(); ++Index)
	{
		// Zero counts as no turn, so points in the middle of a straight edge are dropped.
		while (Count >= 2 && Cross(Hull[Count - 2], Hull[Count - 1], Points[Index]) <= 0.0)
		{
			--Count;
		}
		Hull[Count++] = Points[Index];
	}
	// Lower lies one above the finished lower chain, which keeps the upper chain from popping it.
	for (int32 Index = Points.Num() - 2, Lower = Count + 1; Index >= 0; --Index)
	{
		while (Count >= Lower && Cross(Hull[Count - 2], Hull[Count - 1], Points[Index]) <= 0.0)
		{
			--Count;
		}
		Hull[Count++] = Points[Index];
	}
	// The upper chain ends on the first point again; that repeat is cut off.
	Hull.SetNum(FMath::Max(Count - 1, 0));
	return Hull;
}
}

FAreaNavModifier::FAreaNavModifier(const FBox& LocalBox, const FTransform& LocalToWorld, TSubclassOf<UNavArea> InAreaClass)
	: AreaClass(InAreaClass)
{
	TArray<FVector> Corners;
	for (int32 Corner = 0; Corner < 8; ++Corner)
	{
		// Each low bit of Corner picks Max on one axis: 5 is Max X, Min Y, Max Z.
		const FVector Local((Corner & 1) ? LocalBox.Max.X : LocalBox.Min.X, (Corner & 2) ? LocalBox.Max.Y : LocalBox.Min.Y, (Corner & 4) ? LocalBox.Max.Z : LocalBox.Min.Z);
		Corners.Add(LocalToWorld.TransformPosition(Local));
	}
	SetFromPoints(Corners);
}

FAreaNavModifier::FAreaNavModifier(const FVector& Center, const FVector& Extent, const FQuat& Rotation, TSubclassOf<UNavArea> InAreaClass)
	: FAreaNavModifier(FBox(-Extent, Extent), FTransform(Rotation, Center), InAreaClass)
{
}

FAreaNavModifier::FAreaNavModifier(const TArray<FVector>& Points, TSubclassOf<UNavArea> InAreaClass)
	: AreaClass(InAreaClass)
{
	SetFromPoints(Points);
}

void FAreaNavModifier::SetFromPoints(const TArray<FVector>& Points)
{
	TArray<FVector2D> Flat;
	// The range starts inverted, so an empty point list leaves IsValid false.
	MinZ = TNumericLimits<double>::Max();
	MaxZ = -TNumericLimits<double>::Max();
	for (const FVector& Point : Points)
	{
		Flat.Add(FVector2D(Point.X, Point.Y));
		MinZ = FMath::Min(MinZ, Point.Z);
		MaxZ = FMath::Max(MaxZ, Point.Z);
	}
	Footprint = NavigationModifierPrivate::ConvexHull(Flat);
}

FBox FAreaNavModifier::GetBounds() const
{
	FBox Box(ForceInit);
	for (const FVector2D& Point : Footprint)
	{
		Box += FVector(Point.X, Point.Y, MinZ);
		Box += FVector(Point.X, Point.Y, MaxZ);
	}
	return Box;
}
