/*
 * Builds a plane through three points and rescales an existing one to a unit normal.
 */
#include "Math/Plane.h"

#include "Containers/UnrealString.h"

FPlane::FPlane(const FVector& A, const FVector& B, const FVector& C) : FVector(((B - A) ^ (C - A)).GetSafeNormal()), W(0.0)
{
	// The base must already hold the normalised normal, since W is measured along it.
	W = A | GetNormal();
}

bool FPlane::Normalize(double Tolerance)
{
	const double SquareSum = X * X + Y * Y + Z * Z;
	if (SquareSum > Tolerance)
	{
		const double Scale = FMath::InvSqrt(SquareSum);
		X *= Scale;
		Y *= Scale;
		Z *= Scale;
		W *= Scale;
		return true;
	}
	return false;
}

FString FPlane::ToString() const
{
	return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f W=%3.3f"), X, Y, Z, W);
}
