/*
 * Defines a value type of three int32 components with componentwise arithmetic, comparison and
 * rounding division. Functions that return a new vector inline are constexpr, and the compound
 * operators modify the vector and return it. The arithmetic is plain int32, so callers must keep
 * results in range and divisors non-zero. Functions that need FVector's definition, strings or
 * hashing are only declared here.
 */
#pragma once

// FIntVector: a 3D integer vector (grid coordinates, voxel cells).

#include "CoreTypes.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"

class FString;

struct CORE_API FIntVector
{
	int32 X;
	int32 Y;
	int32 Z;

	// The struct is incomplete inside its own body, so these constants get their constexpr values
	// after it.
	static const FIntVector ZeroValue;
	static const FIntVector NoneValue;

	constexpr FIntVector() : X(0), Y(0), Z(0) {}
	constexpr FIntVector(int32 InX, int32 InY, int32 InZ) : X(InX), Y(InY), Z(InZ) {}
	// Explicit, so passing a single integer where a vector is expected does not compile silently
	// into three equal components.
	constexpr explicit FIntVector(int32 InValue) : X(InValue), Y(InValue), Z(InValue) {}
	constexpr explicit FIntVector(EForceInit) : X(0), Y(0), Z(0) {}
	// Components truncated towards zero.
	explicit FIntVector(const FVector& InVector);

	// Index 0, 1 and 2 select X, Y and Z; other values fail the check.
	int32& operator[](int32 Index);
	int32 operator[](int32 Index) const;

	constexpr bool operator==(const FIntVector& Other) const { return X == Other.X && Y == Other.Y && Z == Other.Z; }
	constexpr bool operator!=(const FIntVector& Other) const { return !(*this == Other); }
	constexpr FIntVector operator+(const FIntVector& Other) const { return FIntVector(X + Other.X, Y + Other.Y, Z + Other.Z); }
	constexpr FIntVector operator-(const FIntVector& Other) const { return FIntVector(X - Other.X, Y - Other.Y, Z - Other.Z); }
	constexpr FIntVector operator*(const FIntVector& Other) const { return FIntVector(X * Other.X, Y * Other.Y, Z * Other.Z); }
	constexpr FIntVector operator*(int32 Scale) const { return FIntVector(X * Scale, Y * Scale, Z * Scale); }
	// Truncates towards zero, so -1 / 2 gives 0 and cells on both sides of the origin fall
	// together.
	constexpr FIntVector operator/(int32 Divisor) const { return FIntVector(X / Divisor, Y / Divisor, Z / Divisor); }
	constexpr FIntVector operator-() const { return FIntVector(-X, -Y, -Z); }
	FIntVector& operator+=(const FIntVector& Other) { X += Other.X; Y += Other.Y; Z += Other.Z; return *this; }
	FIntVector& operator-=(const FIntVector& Other) { X -= Other.X; Y -= Other.Y; Z -= Other.Z; return *this; }
	FIntVector& operator*=(int32 Scale) { X *= Scale; Y *= Scale; Z *= Scale; return *this; }
	FIntVector& operator/=(int32 Divisor) { X /= Divisor; Y /= Divisor; Z /= Divisor; return *this; }

	// Compares signed values, not magnitudes: (-9, 2, 1) gives 2.
	constexpr int32 GetMax() const { return FMath::Max(FMath::Max(X, Y), Z); }
	constexpr int32 GetMin() const { return FMath::Min(FMath::Min(X, Y), Z); }
	constexpr FIntVector ComponentMin(const FIntVector& Other) const
	{
		return FIntVector(FMath::Min(X, Other.X), FMath::Min(Y, Other.Y), FMath::Min(Z, Other.Z));
	}
	constexpr FIntVector ComponentMax(const FIntVector& Other) const
	{
		return FIntVector(FMath::Max(X, Other.X), FMath::Max(Y, Other.Y), FMath::Max(Z, Other.Z));
	}
	// Length truncated to an integer.
	int32 Size() const;
	constexpr bool IsZero() const { return X == 0 && Y == 0 && Z == 0; }

	// Gives the number of blocks that cover a grid: (100, 64, 1) by 32 becomes (4, 2, 1).
	static constexpr FIntVector DivideAndRoundUp(FIntVector Lhs, int32 Divisor)
	{
		return FIntVector(FMath::DivideAndRoundUp(Lhs.X, Divisor), FMath::DivideAndRoundUp(Lhs.Y, Divisor), FMath::DivideAndRoundUp(Lhs.Z, Divisor));
	}

	// "X=%d Y=%d Z=%d".
	FString ToString() const;
	// Needs all three fields; on false the vector keeps its old value.
	bool InitFromString(const FString& InSourceString);
};

inline constexpr FIntVector FIntVector::ZeroValue(0, 0, 0);
// Every component is -1, so a real cell at (-1, -1, -1) compares equal to this marker.
inline constexpr FIntVector FIntVector::NoneValue(INDEX_NONE, INDEX_NONE, INDEX_NONE);

CORE_API uint32 GetTypeHash(const FIntVector& Vector);
