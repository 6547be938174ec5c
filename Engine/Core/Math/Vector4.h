/*
 * Defines a value type whose operations either treat W as a fourth coordinate or leave it out. The
 * arithmetic operators, Equals, Dot4, Size and SizeSquared use all four components, while the
 * cross product, GetSafeNormal and the orientation calls read XYZ alone, as do the length and dot
 * methods with a 3 in their name. Choosing the wrong kind lets the W = 1 of a point leak into a
 * length or a dot product. Component goes through operator[], so both share one range check.
 */
#pragma once

// FVector4: four doubles, for homogeneous points (W = 1), directions (W = 0) and packed parameters.

#include "CoreTypes.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

#include <type_traits>

class FString;

struct CORE_API FVector4
{
	using FReal = double;

	double X;
	double Y;
	double Z;
	double W;

	// Only declared here, because a constexpr object of this type needs the complete struct; the
	// definitions follow it.
	static const FVector4 Zero;
	static const FVector4 One;

	constexpr FVector4() : X(0.0), Y(0.0), Z(0.0), W(0.0) {}
	// Leaving out W makes a point. Subtracting two such points gives W = 1 - 1 = 0, a direction,
	// while adding them gives W = 2.
	constexpr FVector4(double InX, double InY, double InZ, double InW = 1.0) : X(InX), Y(InY), Z(InZ), W(InW) {}
	// Not explicit, so an FVector passed where an FVector4 is expected converts silently and
	// arrives with W = 1.
	constexpr FVector4(const FVector& InVector, double InW = 1.0) : X(InVector.X), Y(InVector.Y), Z(InVector.Z), W(InW) {}
	constexpr explicit FVector4(const FVector2D& InXY, const FVector2D& InZW) : X(InXY.X), Y(InXY.Y), Z(InZW.X), W(InZW.Y) {}
	constexpr explicit FVector4(EForceInit) : X(0.0), Y(0.0), Z(0.0), W(0.0) {}
	explicit FVector4(const FLinearColor& InColor);

	double& operator[](int32 ComponentIndex);
	double operator[](int32 ComponentIndex) const;
	double& Component(int32 Index) { return (*this)[Index]; }
	double Component(int32 Index) const { return (*this)[Index]; }

	constexpr FVector4 operator-() const { return FVector4(-X, -Y, -Z, -W); }
	constexpr FVector4 operator+(const FVector4& V) const { return FVector4(X + V.X, Y + V.Y, Z + V.Z, W + V.W); }
	constexpr FVector4 operator-(const FVector4& V) const { return FVector4(X - V.X, Y - V.Y, Z - V.Z, W - V.W); }
	constexpr FVector4 operator*(const FVector4& V) const { return FVector4(X * V.X, Y * V.Y, Z * V.Z, W * V.W); }
	constexpr FVector4 operator/(const FVector4& V) const { return FVector4(X / V.X, Y / V.Y, Z / V.Z, W / V.W); }
	constexpr FVector4 operator*(double Scale) const { return FVector4(X * Scale, Y * Scale, Z * Scale, W * Scale); }
	constexpr FVector4 operator/(double Scale) const { return FVector4(X / Scale, Y / Scale, Z / Scale, W / Scale); }
	// Cross product of the XYZ parts; W is 0.
	constexpr FVector4 operator^(const FVector4& V) const
	{
		// The order of operands sets the sign: (1,0,0) ^ (0,1,0) gives (0,0,1), and swapping them
		// gives (0,0,-1).
		return FVector4(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X, 0.0);
	}
	FVector4& operator+=(const FVector4& V) { X += V.X; Y += V.Y; Z += V.Z; W += V.W; return *this; }
	FVector4& operator-=(const FVector4& V) { X -= V.X; Y -= V.Y; Z -= V.Z; W -= V.W; return *this; }
	FVector4& operator*=(const FVector4& V) { X *= V.X; Y *= V.Y; Z *= V.Z; W *= V.W; return *this; }
	FVector4& operator*=(double S) { X *= S; Y *= S; Z *= S; W *= S; return *this; }
	// Divides once and multiplies four times, so the last bit can differ from operator/, which
	// divides each component. A zero S makes R infinite, which turns zero components into NaN.
	FVector4& operator/=(double S) { const double R = 1.0 / S; X *= R; Y *= R; Z *= R; W *= R; return *this; }
	// Exact comparison: a vector holding a NaN is not equal even to itself. Use Equals for
	// computed values.
	constexpr bool operator==(const FVector4& V) const { return X == V.X && Y == V.Y && Z == V.Z && W == V.W; }
	constexpr bool operator!=(const FVector4& V) const { return !(*this == V); }

	bool Equals(const FVector4& V, double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		// The tolerance applies to each component separately and is inclusive, so this tests a box
		// around V and not a distance. A NaN difference makes it false.
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance &&
			FMath::Abs(W - V.W) <= Tolerance;
	}
	void Set(double InX, double InY, double InZ, double InW) { X = InX; Y = InY; Z = InZ; W = InW; }

	static constexpr double Dot3(const FVector4& V1, const FVector4& V2) { return V1.X * V2.X + V1.Y * V2.Y + V1.Z * V2.Z; }
	static constexpr double Dot4(const FVector4& V1, const FVector4& V2) { return V1.X * V2.X + V1.Y * V2.Y + V1.Z * V2.Z + V1.W * V2.W; }

	double Size3() const { return FMath::Sqrt(X * X + Y * Y + Z * Z); }
	constexpr double SizeSquared3() const { return X * X + Y * Y + Z * Z; }
	double Size() const { return FMath::Sqrt(X * X + Y * Y + Z * Z + W * W); }
	constexpr double SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
	bool IsNearlyZero3(double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
	}
	// Tests the squared length, which strays about twice as far from 1 as the length does: with a
	// tolerance of 0.01, length 1.004 passes (1.008016) but 1.006 fails (1.012036).
	bool IsUnit3(double LengthSquaredTolerance = UE_KINDA_SMALL_NUMBER) const { return FMath::Abs(1.0 - SizeSquared3()) < LengthSquaredTolerance; }
	// True for infinities as well as NaN, since the test is for finite values.
	bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z) || !FMath::IsFinite(W); }

	// Unit XYZ (W kept as 0), or zero when too short.
	FVector4 GetSafeNormal(double Tolerance = UE_SMALL_NUMBER) const;
	FVector4 GetUnsafeNormal3() const;
	// Reflection of the XYZ part about the unit Normal.
	FVector4 Reflect3(const FVector4& Normal) const { return Normal * (2.0 * Dot3(*this, Normal)) - *this; }
	FRotator ToOrientationRotator() const;
	FRotator Rotation() const;
	FQuat ToOrientationQuat() const;

	// "X=%3.3f Y=%3.3f Z=%3.3f W=%3.3f".
	FString ToString() const;
	bool InitFromString(const FString& InSourceString);
};

inline constexpr FVector4 FVector4::Zero(0.0, 0.0, 0.0, 0.0);
inline constexpr FVector4 FVector4::One(1.0, 1.0, 1.0, 1.0);

// Allows the scalar on the left, as in 2 * V. The constraint keeps this template out of overload
// resolution for non-arithmetic left operands.
template<typename T> requires std::is_arithmetic_v<T>
constexpr FVector4 operator*(T Scale, const FVector4& V)
{
	return V.operator*(double(Scale));
}

CORE_API uint32 GetTypeHash(const FVector4& Vector);
