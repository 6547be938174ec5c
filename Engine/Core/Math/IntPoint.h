/*
 * Defines a small value type of two int32 components whose operators act on X and Y separately.
 * Operators that return a new point are constexpr, while the compound ones change the point in
 * place and return it for chaining. Everything is plain int32 arithmetic, so callers must keep
 * results in range and divisors non-zero. Indexing, length, text and hashing are only declared
 * here and live in the source file.
 */
#pragma once

// FIntPoint: a 2D integer point (screen pixels, grid cells, texture sizes).

#include "CoreTypes.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"

class FString;

struct CORE_API FIntPoint
{
	int32 X;
	int32 Y;

	// Only declared here because the struct is still incomplete at this point; the constexpr
	// definitions follow its closing brace.
	static const FIntPoint ZeroValue;
	static const FIntPoint NoneValue;

	constexpr FIntPoint() : X(0), Y(0) {}
	constexpr FIntPoint(int32 InX, int32 InY) : X(InX), Y(InY) {}
	// Explicit, so a lone integer never turns into a point with equal components by accident.
	constexpr explicit FIntPoint(int32 InXY) : X(InXY), Y(InXY) {}
	constexpr explicit FIntPoint(EForceInit) : X(0), Y(0) {}

	// Index 0 is X and 1 is Y; other values fail the check.
	int32& operator[](int32 Index);
	int32 operator[](int32 Index) const;

	constexpr bool operator==(const FIntPoint& Other) const { return X == Other.X && Y == Other.Y; }
	constexpr bool operator!=(const FIntPoint& Other) const { return !(*this == Other); }
	constexpr FIntPoint operator+(const FIntPoint& Other) const { return FIntPoint(X + Other.X, Y + Other.Y); }
	constexpr FIntPoint operator-(const FIntPoint& Other) const { return FIntPoint(X - Other.X, Y - Other.Y); }
	constexpr FIntPoint operator*(const FIntPoint& Other) const { return FIntPoint(X * Other.X, Y * Other.Y); }
	constexpr FIntPoint operator/(const FIntPoint& Other) const { return FIntPoint(X / Other.X, Y / Other.Y); }
	constexpr FIntPoint operator*(int32 Scale) const { return FIntPoint(X * Scale, Y * Scale); }
	// Truncates towards zero, so (-7, 7) / 2 gives (-3, 3).
	constexpr FIntPoint operator/(int32 Divisor) const { return FIntPoint(X / Divisor, Y / Divisor); }
	constexpr FIntPoint operator-() const { return FIntPoint(-X, -Y); }
	FIntPoint& operator+=(const FIntPoint& Other) { X += Other.X; Y += Other.Y; return *this; }
	FIntPoint& operator-=(const FIntPoint& Other) { X -= Other.X; Y -= Other.Y; return *this; }
	FIntPoint& operator*=(const FIntPoint& Other) { X *= Other.X; Y *= Other.Y; return *this; }
	FIntPoint& operator/=(const FIntPoint& Other) { X /= Other.X; Y /= Other.Y; return *this; }
	FIntPoint& operator*=(int32 Scale) { X *= Scale; Y *= Scale; return *this; }
	FIntPoint& operator/=(int32 Divisor) { X /= Divisor; Y /= Divisor; return *this; }

	constexpr FIntPoint ComponentMin(const FIntPoint& Other) const { return FIntPoint(FMath::Min(X, Other.X), FMath::Min(Y, Other.Y)); }
	constexpr FIntPoint ComponentMax(const FIntPoint& Other) const { return FIntPoint(FMath::Max(X, Other.X), FMath::Max(Y, Other.Y)); }
	constexpr int32 GetMax() const { return FMath::Max(X, Y); }
	constexpr int32 GetMin() const { return FMath::Min(X, Y); }
	// Length truncated to an integer.
	int32 Size() const;
	// Computed in int32, unlike Size, so the sum must stay within 2147483647; (30000, 30000) gives
	// 1800000000 and fits.
	constexpr int32 SizeSquared() const { return X * X + Y * Y; }

	// Counts the tiles needed to cover an area: (1920, 1080) by 64 gives (30, 17), the last row
	// being partly filled.
	static constexpr FIntPoint DivideAndRoundUp(FIntPoint Lhs, int32 Divisor)
	{
		return FIntPoint(FMath::DivideAndRoundUp(Lhs.X, Divisor), FMath::DivideAndRoundUp(Lhs.Y, Divisor));
	}
	static constexpr FIntPoint DivideAndRoundUp(FIntPoint Lhs, FIntPoint Divisor)
	{
		return FIntPoint(FMath::DivideAndRoundUp(Lhs.X, Divisor.X), FMath::DivideAndRoundUp(Lhs.Y, Divisor.Y));
	}
	static constexpr FIntPoint DivideAndRoundDown(FIntPoint Lhs, int32 Divisor)
	{
		return FIntPoint(FMath::DivideAndRoundDown(Lhs.X, Divisor), FMath::DivideAndRoundDown(Lhs.Y, Divisor));
	}

	// "X=%d Y=%d".
	FString ToString() const;
	// Needs both fields; on false the point keeps its old value.
	bool InitFromString(const FString& InSourceString);
};

inline constexpr FIntPoint FIntPoint::ZeroValue(0, 0);
// INDEX_NONE is -1, so a real point at (-1, -1) cannot be told apart from this marker.
inline constexpr FIntPoint FIntPoint::NoneValue(INDEX_NONE, INDEX_NONE);

CORE_API uint32 GetTypeHash(const FIntPoint& InPoint);
