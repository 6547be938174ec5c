/*
 * Implements the conversion, indexing, length, text and hash functions of the 3D integer vector,
 * keeping string and parsing headers out of its own header.
 */
#include "Math/IntVector.h"

#include "Containers/UnrealString.h"
#include "Math/MathParse.h"
#include "Math/Vector.h"
#include "Templates/TypeHash.h"

FIntVector::FIntVector(const FVector& InVector)
	: X(FMath::TruncToInt32(InVector.X)), Y(FMath::TruncToInt32(InVector.Y)), Z(FMath::TruncToInt32(InVector.Z))
{
}

int32& FIntVector::operator[](int32 Index)
{
	check(Index >= 0 && Index < 3);
	return Index == 0 ? X : (Index == 1 ? Y : Z);
}

int32 FIntVector::operator[](int32 Index) const
{
	check(Index >= 0 && Index < 3);
	return Index == 0 ? X : (Index == 1 ? Y : Z);
}

int32 FIntVector::Size() const
{
	// Widened before squaring: (30000, 30000, 30000) sums to 2700000000, too big for int32, yet
	// its length of 51961 fits.
	const int64 X64 = X;
	const int64 Y64 = Y;
	const int64 Z64 = Z;
	return int32(FMath::Sqrt(double(X64 * X64 + Y64 * Y64 + Z64 * Z64)));
}

FString FIntVector::ToString() const
{
	return FString::Printf(TEXT("X=%d Y=%d Z=%d"), X, Y, Z);
}

bool FIntVector::InitFromString(const FString& InSourceString)
{
	return MathParse::ReadFields(*InSourceString, { TEXT("X="), TEXT("Y="), TEXT("Z=") }, { &X, &Y, &Z });
}

// Hashes the same three fields that operator== compares, so equal vectors get equal hashes.
uint32 GetTypeHash(const FIntVector& Vector)
{
	return HashCombine(HashCombine(GetTypeHash(Vector.X), GetTypeHash(Vector.Y)), GetTypeHash(Vector.Z));
}
