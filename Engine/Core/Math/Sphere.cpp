/*
 * Fits, tests, transforms and merges bounding spheres. Comparisons use squared distances, so a
 * square root is taken only where a radius or a centre shift needs a real length. Point fitting
 * centres on the box of the points, which is quick but need not give the smallest sphere. Merging
 * treats a zero radius on the left as empty.
 */
#include "Math/Sphere.h"

#include "Containers/UnrealString.h"
#include "Math/Box.h"
#include "Math/Matrix.h"
#include "Math/Transform.h"

FSphere::FSphere(const FVector* Pts, int32 Count) : Center(0.0), W(0.0)
{
	if (Count <= 0)
	{
		// No points leaves the zero sphere at the origin.
		return;
	}
	const FBox Box(Pts, Count);
	Center = Box.GetCenter();
	W = 0.0;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		const double Dist = FVector::DistSquared(Pts[Index], Center);
		if (Dist > W)
		{
			W = Dist;
		}
	}
	// Slightly larger so the farthest point is inside, not on the surface.
	W = FMath::Sqrt(W) * 1.001;
}

bool FSphere::IsInside(const FSphere& Other, double Tolerance) const
{
	// Squaring below would lose the sign: radius 5 in radius 3 gives -2, whose square 4 would
	// accept near centres.
	if (W > Other.W + Tolerance)
	{
		return false;
	}
	return (Center - Other.Center).SizeSquared() <= FMath::Square(Other.W + Tolerance - W);
}

bool FSphere::IsInside(const FVector& In, double Tolerance) const
{
	return (Center - In).SizeSquared() <= FMath::Square(W + Tolerance);
}

bool FSphere::Intersects(const FSphere& Other, double Tolerance) const
{
	// Max stops a large negative Tolerance from turning into a positive reach when squared.
	return (Center - Other.Center).SizeSquared() <= FMath::Square(FMath::Max(0.0, Other.W + W + Tolerance));
}

FSphere FSphere::TransformBy(const FMatrix& M) const
{
	// The radius grows with the largest axis scale.
	FSphere Result;
	Result.Center = M.TransformPosition(Center);
	const FVector XAxis = M.GetScaledAxis(EAxis::X);
	const FVector YAxis = M.GetScaledAxis(EAxis::Y);
	const FVector ZAxis = M.GetScaledAxis(EAxis::Z);
	Result.W = FMath::Sqrt(FMath::Max3(XAxis | XAxis, YAxis | YAxis, ZAxis | ZAxis)) * W;
	return Result;
}

FSphere FSphere::TransformBy(const FTransform& M) const
{
	FSphere Result;
	Result.Center = M.TransformPosition(Center);
	Result.W = M.GetMaximumAxisScale() * W;
	return Result;
}

double FSphere::GetVolume() const
{
	return (4.0 / 3.0) * UE_DOUBLE_PI * (W * W * W);
}

FSphere& FSphere::operator+=(const FSphere& Other)
{
	if (W == 0.0)
	{
		*this = Other;
		return *this;
	}

	const FVector ToOther = Other.Center - Center;
	const double DistSqr = ToOther.SizeSquared();

	if (FMath::Square(W - Other.W) + UE_KINDA_SMALL_NUMBER >= DistSqr)
	{
		// One holds the other: keep the bigger.
		if (W < Other.W)
		{
			*this = Other;
		}
	}
	else
	{
		const double Dist = FMath::Sqrt(DistSqr);
		FSphere NewSphere;
		// Unit spheres at X 0 and 4 give radius 3; the centre moves by 3 - 1 = 2, covering -1 to
		// 5.
		NewSphere.W = (Dist + Other.W + W) * 0.5;
		NewSphere.Center = Center;
		if (Dist > UE_SMALL_NUMBER)
		{
			NewSphere.Center += ToOther * ((NewSphere.W - W) / Dist);
		}
		*this = NewSphere;
	}
	return *this;
}

FString FSphere::ToString() const
{
	return FString::Printf(TEXT("Center=(%s), Radius=%f"), *Center.ToString(), W);
}
