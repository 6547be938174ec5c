#pragma once

// FPlane: the plane X*x + Y*y + Z*z = W, with (X, Y, Z) the normal; PlaneDot(P) is the signed
// distance of P for a unit normal. Also used as a matrix row.

#include "CoreTypes.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Math/Vector4.h"

class FString;

struct CORE_API FPlane : public FVector
{
	double W;

	constexpr FPlane() : FVector(), W(0.0) {}
	constexpr FPlane(const FVector4& V) : FVector(V.X, V.Y, V.Z), W(V.W) {}
	constexpr FPlane(double InX, double InY, double InZ, double InW) : FVector(InX, InY, InZ), W(InW) {}
	constexpr FPlane(const FVector& InNormal, double InW) : FVector(InNormal), W(InW) {}
	// The plane through InBase with normal InNormal.
	constexpr FPlane(const FVector& InBase, const FVector& InNormal) : FVector(InNormal), W(InBase | InNormal) {}
	// The plane through three points, normal (B - A) ^ (C - A) normalised.
	FPlane(const FVector& A, const FVector& B, const FVector& C);
	constexpr explicit FPlane(EForceInit) : FVector(), W(0.0) {}

	// A plane with a zero normal is not a plane.
	bool IsValid() const { return !IsNearlyZero(); }
	// The point of the plane nearest the origin (for a unit normal).
	FVector GetOrigin() const { return GetNormal() * W; }
	const FVector& GetNormal() const { return *this; }
	// Signed distance of P from the plane (scaled by the normal's length).
	constexpr double PlaneDot(const FVector& P) const { return X * P.X + Y * P.Y + Z * P.Z - W; }
	// Scales the normal to unit length (and W with it); false when the normal is too short.
	bool Normalize(double Tolerance = UE_SMALL_NUMBER);
	// The same plane facing the other way.
	constexpr FPlane Flip() const { return FPlane(-X, -Y, -Z, -W); }

	constexpr bool operator==(const FPlane& V) const { return X == V.X && Y == V.Y && Z == V.Z && W == V.W; }
	constexpr bool operator!=(const FPlane& V) const { return !(*this == V); }
	bool Equals(const FPlane& V, double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance &&
			FMath::Abs(W - V.W) <= Tolerance;
	}
	// Plane | Vector is the 3D dot with the normal; Plane | Plane is the 4D dot.
	using FVector::operator|;
	constexpr double operator|(const FPlane& V) const { return X * V.X + Y * V.Y + Z * V.Z + W * V.W; }
	constexpr FPlane operator+(const FPlane& V) const { return FPlane(X + V.X, Y + V.Y, Z + V.Z, W + V.W); }
	constexpr FPlane operator-(const FPlane& V) const { return FPlane(X - V.X, Y - V.Y, Z - V.Z, W - V.W); }
	constexpr FPlane operator*(double Scale) const { return FPlane(X * Scale, Y * Scale, Z * Scale, W * Scale); }
	constexpr FPlane operator/(double Scale) const { return FPlane(X / Scale, Y / Scale, Z / Scale, W / Scale); }
	constexpr FPlane operator*(const FPlane& V) const { return FPlane(X * V.X, Y * V.Y, Z * V.Z, W * V.W); }
	FPlane& operator+=(const FPlane& V) { X += V.X; Y += V.Y; Z += V.Z; W += V.W; return *this; }
	FPlane& operator-=(const FPlane& V) { X -= V.X; Y -= V.Y; Z -= V.Z; W -= V.W; return *this; }
	FPlane& operator*=(double Scale) { X *= Scale; Y *= Scale; Z *= Scale; W *= Scale; return *this; }
	FPlane& operator/=(double Scale) { const double R = 1.0 / Scale; X *= R; Y *= R; Z *= R; W *= R; return *this; }

	// "X=%3.3f Y=%3.3f Z=%3.3f W=%3.3f".
	FString ToString() const;
};
