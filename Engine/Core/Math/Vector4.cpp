/*
 * Implements the FVector4 operations that involve colours, rotators, quaternions and strings,
 * along with indexing, normalising and hashing. The orientation calls drop W and go through a
 * temporary FVector, and both normalising calls read XYZ alone and return W = 0. ToString and
 * InitFromString use the same four field labels.
 */
#include "Math/Vector4.h"

#include "Containers/UnrealString.h"
#include "Math/Color.h"
#include "Math/MathParse.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Templates/TypeHash.h"

FVector4::FVector4(const FLinearColor& InColor) : X(InColor.R), Y(InColor.G), Z(InColor.B), W(InColor.A)
{
}

double& FVector4::operator[](int32 ComponentIndex)
{
	check(ComponentIndex >= 0 && ComponentIndex < 4);
	switch (ComponentIndex)
	{
	case 0: return X;
	case 1: return Y;
	case 2: return Z;
	default: return W;
	}
}

double FVector4::operator[](int32 ComponentIndex) const
{
	check(ComponentIndex >= 0 && ComponentIndex < 4);
	switch (ComponentIndex)
	{
	case 0: return X;
	case 1: return Y;
	case 2: return Z;
	default: return W;
	}
}

FVector4 FVector4::GetSafeNormal(double Tolerance) const
{
	const double SquareSum = X * X + Y * Y + Z * Z;
	// Tolerance is measured against the squared length: with Tolerance 0.01, (0.05, 0, 0) gives
	// 0.0025 and comes back as zero. A NaN sum fails the test too.
	if (SquareSum > Tolerance)
	{
		const double Scale = FMath::InvSqrt(SquareSum);
		return FVector4(X * Scale, Y * Scale, Z * Scale, 0.0);
	}
	return FVector4(0.0, 0.0, 0.0, 0.0);
}

FVector4 FVector4::GetUnsafeNormal3() const
{
	// Nothing tests the length here, so the caller must rule out a zero XYZ.
	const double Scale = FMath::InvSqrt(X * X + Y * Y + Z * Z);
	return FVector4(X * Scale, Y * Scale, Z * Scale, 0.0);
}

FRotator FVector4::ToOrientationRotator() const
{
	return FVector(X, Y, Z).ToOrientationRotator();
}

FRotator FVector4::Rotation() const
{
	return ToOrientationRotator();
}

FQuat FVector4::ToOrientationQuat() const
{
	return FVector(X, Y, Z).ToOrientationQuat();
}

FString FVector4::ToString() const
{
	// Three decimals are kept, so 1.23456 is written as 1.235.
	return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f W=%3.3f"), X, Y, Z, W);
}

bool FVector4::InitFromString(const FString& InSourceString)
{
	return MathParse::ReadFields(*InSourceString, { TEXT("X="), TEXT("Y="), TEXT("Z="), TEXT("W=") }, { &X, &Y, &Z, &W });
}

uint32 GetTypeHash(const FVector4& Vector)
{
	return HashCombine(HashCombine(GetTypeHash(Vector.X), GetTypeHash(Vector.Y)), HashCombine(GetTypeHash(Vector.Z), GetTypeHash(Vector.W)));
}
