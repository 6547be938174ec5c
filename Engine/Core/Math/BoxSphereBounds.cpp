/*
 * Builds, merges and transforms bounds made of a box and a sphere around one origin. The origin
 * and extent come from the box, and the radius is then chosen around that origin. Where two radii
 * would both enclose the content, the smaller is kept.
 */
#include "Math/BoxSphereBounds.h"

#include "Containers/UnrealString.h"
#include "Math/Matrix.h"
#include "Math/Transform.h"

FBoxSphereBounds::FBoxSphereBounds(const FBox& Box, const FSphere& Sphere)
{
	Box.GetCenterAndExtents(Origin, BoxExtent);
	// Needs the Origin and BoxExtent filled in just above. With extent (3,4,0) the box allows 5,
	// but a sphere of radius 4 on the same centre lowers it to 4.
	SphereRadius = FMath::Min(BoxExtent.Size(), (Sphere.Center - Origin).Size() + Sphere.W);
}

FBoxSphereBounds::FBoxSphereBounds(const FBox& Box)
{
	Box.GetCenterAndExtents(Origin, BoxExtent);
	SphereRadius = BoxExtent.Size();
}

// The box is the cube around the sphere, so its corners lie outside SphereRadius.
FBoxSphereBounds::FBoxSphereBounds(const FSphere& Sphere) : Origin(Sphere.Center), BoxExtent(Sphere.W), SphereRadius(Sphere.W)
{
}

FBoxSphereBounds::FBoxSphereBounds(const FVector* Points, uint32 NumPoints)
{
	FBox BoundingBox(ForceInit);
	for (uint32 Index = 0; Index < NumPoints; ++Index)
	{
		BoundingBox += Points[Index];
	}
	BoundingBox.GetCenterAndExtents(Origin, BoxExtent);

	// The sphere shares the box's origin; its radius reaches the farthest point.
	double SquaredSphereRadius = 0.0;
	// A second pass is needed because the origin is known only after all points are in the box.
	// Squared distances leave a single square root for the end.
	for (uint32 Index = 0; Index < NumPoints; ++Index)
	{
		SquaredSphereRadius = FMath::Max(SquaredSphereRadius, (Points[Index] - Origin).SizeSquared());
	}
	SphereRadius = FMath::Sqrt(SquaredSphereRadius);
}

FBoxSphereBounds FBoxSphereBounds::operator+(const FBoxSphereBounds& Other) const
{
	FBox BoundingBox(ForceInit);
	// Two opposite corners are enough to add a whole box.
	BoundingBox += (Origin - BoxExtent);
	BoundingBox += (Origin + BoxExtent);
	BoundingBox += (Other.Origin - Other.BoxExtent);
	BoundingBox += (Other.Origin + Other.BoxExtent);

	// The sphere around the new origin holding both spheres, unless the box's own is smaller.
	FBoxSphereBounds Result(BoundingBox);
	// Unit spheres in unit-extent boxes at X 0 and 10 merge to origin 5: the box's radius is about
	// 6.16, the spheres need 6, so 6 is kept.
	Result.SphereRadius = FMath::Min(Result.SphereRadius,
		FMath::Max((Origin - Result.Origin).Size() + SphereRadius, (Other.Origin - Result.Origin).Size() + Other.SphereRadius));
	return Result;
}

double FBoxSphereBounds::ComputeSquaredDistanceFromBoxToPoint(const FVector& Point) const
{
	return GetBox().ComputeSquaredDistanceToPoint(Point);
}

FBoxSphereBounds FBoxSphereBounds::TransformBy(const FMatrix& M) const
{
	const FVector NewOrigin = M.TransformPosition(Origin);
	const FVector XAxis = M.GetScaledAxis(EAxis::X);
	const FVector YAxis = M.GetScaledAxis(EAxis::Y);
	const FVector ZAxis = M.GetScaledAxis(EAxis::Z);
	const FVector NewExtent = XAxis.GetAbs() * BoxExtent.X + YAxis.GetAbs() * BoxExtent.Y + ZAxis.GetAbs() * BoxExtent.Z;
	// The sphere must cover the most stretched axis: scales 1, 2 and 3 turn radius 2 into 6.
	const double MaxAxisScale = FMath::Sqrt(FMath::Max3(XAxis | XAxis, YAxis | YAxis, ZAxis | ZAxis));
	return FBoxSphereBounds(NewOrigin, NewExtent, SphereRadius * MaxAxisScale);
}

FBoxSphereBounds FBoxSphereBounds::TransformBy(const FTransform& M) const
{
	return TransformBy(M.ToMatrixWithScale());
}

FString FBoxSphereBounds::ToString() const
{
	return FString::Printf(TEXT("Origin=%s, BoxExtent=(%s), SphereRadius=(%f)"), *Origin.ToString(), *BoxExtent.ToString(), SphereRadius);
}
