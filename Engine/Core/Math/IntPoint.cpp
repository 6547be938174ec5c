/*
 * Implements the parts of the 2D integer point that need strings, parsing or hashing, so its
 * header can stay light.
 */
#include "Math/IntPoint.h"

#include "Containers/UnrealString.h"
#include "Math/MathParse.h"
#include "Templates/TypeHash.h"

int32& FIntPoint::operator[](int32 Index)
{
	check(Index >= 0 && Index < 2);
	return Index == 0 ? X : Y;
}

int32 FIntPoint::operator[](int32 Index) const
{
	check(Index >= 0 && Index < 2);
	return Index == 0 ? X : Y;
}

int32 FIntPoint::Size() const
{
	// Squaring in 64 bits avoids int32 overflow: X = 50000 squares to 2500000000, past the int32
	// limit of 2147483647.
	const int64 X64 = X;
	const int64 Y64 = Y;
	return int32(FMath::Sqrt(double(X64 * X64 + Y64 * Y64)));
}

FString FIntPoint::ToString() const
{
	return FString::Printf(TEXT("X=%d Y=%d"), X, Y);
}

bool FIntPoint::InitFromString(const FString& InSourceString)
{
	return MathParse::ReadFields(*InSourceString, { TEXT("X="), TEXT("Y=") }, { &X, &Y });
}

uint32 GetTypeHash(const FIntPoint& InPoint)
{
	return HashCombine(GetTypeHash(InPoint.X), GetTypeHash(InPoint.Y));
}
