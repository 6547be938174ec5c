/*
 * Implements the longer operations of the double 2D vector, along with text output for its float
 * variant. The normalising methods guard against short input with a tolerance and fall back to
 * zero, so callers need not handle infinities from a zero vector. Rounding, clamping and rotation
 * return new values and leave the source alone.
 */
#include "Math/Vector2D.h"

#include "Containers/UnrealString.h"
#include "Math/IntPoint.h"
#include "Math/MathParse.h"
#include "Math/Vector.h"
#include "Templates/TypeHash.h"

FVector2D::FVector2D(const FIntPoint& InPos) : X(InPos.X), Y(InPos.Y)
{
}

FVector2D::FVector2D(const FVector& V) : X(V.X), Y(V.Y)
{
}

double& FVector2D::operator[](int32 Index)
{
	check(Index >= 0 && Index < 2);
	return Index == 0 ? X : Y;
}

double FVector2D::operator[](int32 Index) const
{
	check(Index >= 0 && Index < 2);
	return Index == 0 ? X : Y;
}

FVector2D FVector2D::GetRotated(double AngleDeg) const
{
	double S = 0.0;
	double C = 0.0;
	FMath::SinCos(&S, &C, FMath::DegreesToRadians(AngleDeg));
	// At 90 degrees S is 1 and C is 0, so (1, 0) becomes (0, 1).
	return FVector2D(C * X - S * Y, S * X + C * Y);
}

FVector2D FVector2D::GetSafeNormal(double Tolerance) const
{
	const double SquareSum = X * X + Y * Y;
	if (SquareSum > Tolerance)
	{
		const double Scale = FMath::InvSqrt(SquareSum);
		return FVector2D(X * Scale, Y * Scale);
	}
	return FVector2D(0.0, 0.0);
}

bool FVector2D::Normalize(double Tolerance)
{
	const double SquareSum = X * X + Y * Y;
	if (SquareSum > Tolerance)
	{
		const double Scale = FMath::InvSqrt(SquareSum);
		X *= Scale;
		Y *= Scale;
		return true;
	}
	// Unlike FVector::Normalize, which leaves a short vector as it was, this clears it.
	X = 0.0;
	Y = 0.0;
	return false;
}

void FVector2D::ToDirectionAndLength(FVector2D& OutDir, double& OutLength) const
{
	OutLength = Size();
	if (OutLength > UE_SMALL_NUMBER)
	{
		const double OneOverLength = 1.0 / OutLength;
		OutDir = FVector2D(X * OneOverLength, Y * OneOverLength);
	}
	else
	{
		OutDir = ZeroVector;
	}
}

FIntPoint FVector2D::IntPoint() const
{
	// Rounds instead of truncating, so 2.7 becomes 3; rounded values must fit in int32.
	return FIntPoint(int32(FMath::RoundToInt(X)), int32(FMath::RoundToInt(Y)));
}

FVector2D FVector2D::RoundToVector() const
{
	return FVector2D(FMath::RoundToDouble(X), FMath::RoundToDouble(Y));
}

FVector2D FVector2D::ClampAxes(double MinAxisVal, double MaxAxisVal) const
{
	return FVector2D(FMath::Clamp(X, MinAxisVal, MaxAxisVal), FMath::Clamp(Y, MinAxisVal, MaxAxisVal));
}

FString FVector2D::ToString() const
{
	// Three decimals are written, so reading the text back with InitFromString can lose precision.
	return FString::Printf(TEXT("X=%3.3f Y=%3.3f"), X, Y);
}

bool FVector2D::InitFromString(const FString& InSourceString)
{
	return MathParse::ReadFields(*InSourceString, { TEXT("X="), TEXT("Y=") }, { &X, &Y });
}

uint32 GetTypeHash(const FVector2D& Vector)
{
	// The components are combined in sequence, so X and Y are not interchangeable.
	return HashCombine(GetTypeHash(Vector.X), GetTypeHash(Vector.Y));
}

FString FVector2f::ToString() const
{
	return FString::Printf(TEXT("X=%3.3f Y=%3.3f"), double(X), double(Y));
}
