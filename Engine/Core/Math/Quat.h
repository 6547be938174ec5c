#pragma once

// FQuat: a rotation as a unit quaternion (X, Y, Z, W) of doubles. A * B applies B first, then A.

#include "CoreTypes.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

class FString;

struct CORE_API FQuat
{
	using FReal = double;

	double X;
	double Y;
	double Z;
	double W;

	static const FQuat Identity;

	constexpr FQuat() : X(0.0), Y(0.0), Z(0.0), W(1.0) {}
	constexpr FQuat(double InX, double InY, double InZ, double InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
	constexpr explicit FQuat(EForceInit ZeroOrNot) : X(0.0), Y(0.0), Z(0.0), W(ZeroOrNot == ForceInitToZero ? 0.0 : 1.0) {}
	explicit FQuat(const FRotator& R);
	// Rotation of AngleRad radians about the unit vector Axis.
	FQuat(const FVector& Axis, double AngleRad);
	// Rotation part of a matrix (scale must already be removed); a degenerate matrix gives Identity.
	explicit FQuat(const FMatrix& M);

	constexpr FQuat operator+(const FQuat& Q) const { return FQuat(X + Q.X, Y + Q.Y, Z + Q.Z, W + Q.W); }
	constexpr FQuat operator-(const FQuat& Q) const { return FQuat(X - Q.X, Y - Q.Y, Z - Q.Z, W - Q.W); }
	FQuat& operator+=(const FQuat& Q) { X += Q.X; Y += Q.Y; Z += Q.Z; W += Q.W; return *this; }
	FQuat& operator-=(const FQuat& Q) { X -= Q.X; Y -= Q.Y; Z -= Q.Z; W -= Q.W; return *this; }
	constexpr FQuat operator-() const { return FQuat(-X, -Y, -Z, -W); }
	// Composition: (A * B) rotates by B, then by A.
	constexpr FQuat operator*(const FQuat& Q) const
	{
		return FQuat(
			W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y,
			W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
			W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W,
			W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z);
	}
	FQuat& operator*=(const FQuat& Q) { *this = *this * Q; return *this; }
	FVector operator*(const FVector& V) const { return RotateVector(V); }
	constexpr FQuat operator*(double Scale) const { return FQuat(X * Scale, Y * Scale, Z * Scale, W * Scale); }
	constexpr FQuat operator/(double Scale) const { return FQuat(X / Scale, Y / Scale, Z / Scale, W / Scale); }
	FQuat& operator*=(double Scale) { X *= Scale; Y *= Scale; Z *= Scale; W *= Scale; return *this; }
	// 4D dot product.
	constexpr double operator|(const FQuat& Q) const { return X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W; }
	// Exact comparison; use Equals for rotation equality (Q and -Q are the same rotation).
	constexpr bool operator==(const FQuat& Q) const { return X == Q.X && Y == Q.Y && Z == Q.Z && W == Q.W; }
	constexpr bool operator!=(const FQuat& Q) const { return !(*this == Q); }

	// True when this and Q are within Tolerance per component, either as is or with Q negated.
	bool Equals(const FQuat& Q, double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	bool IsIdentity(double Tolerance = UE_SMALL_NUMBER) const { return Equals(Identity, Tolerance); }

	// Makes this unit length; one too short to normalise becomes Identity.
	void Normalize(double Tolerance = UE_SMALL_NUMBER);
	FQuat GetNormalized(double Tolerance = UE_SMALL_NUMBER) const;
	bool IsNormalized() const { return FMath::Abs(1.0 - SizeSquared()) < UE_THRESH_QUAT_NORMALIZED; }
	double Size() const { return FMath::Sqrt(X * X + Y * Y + Z * Z + W * W); }
	constexpr double SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
	bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z) || !FMath::IsFinite(W); }

	// Rotation angle in radians, 0..2PI.
	double GetAngle() const;
	// Unit rotation axis; X axis when the rotation is (nearly) none.
	FVector GetRotationAxis() const;
	void ToAxisAndAngle(FVector& Axis, double& Angle) const;
	void ToAxisAndAngle(FVector& Axis, float& Angle) const;
	// Angle in radians between the two rotations.
	double AngularDistance(const FQuat& Q) const;

	FVector RotateVector(const FVector& V) const;
	FVector UnrotateVector(const FVector& V) const;
	// Conjugate; the inverse rotation for a unit quaternion.
	constexpr FQuat Inverse() const { return FQuat(-X, -Y, -Z, W); }

	FVector GetAxisX() const;
	FVector GetAxisY() const;
	FVector GetAxisZ() const;
	FVector GetForwardVector() const { return GetAxisX(); }
	FVector GetRightVector() const { return GetAxisY(); }
	FVector GetUpVector() const { return GetAxisZ(); }
	FVector Vector() const { return GetAxisX(); }

	// Handles the pitch = +-90 singularities (gimbal lock) by folding roll into yaw.
	FRotator Rotator() const;
	// FVector(Roll, Pitch, Yaw) in degrees.
	FVector Euler() const;
	static FQuat MakeFromEuler(const FVector& Euler);

	// Shortest rotation taking unit vector A to unit vector B (any perpendicular axis when opposite).
	static FQuat FindBetweenNormals(const FVector& Normal1, const FVector& Normal2);
	static FQuat FindBetweenVectors(const FVector& Vector1, const FVector& Vector2);
	static FQuat FindBetween(const FVector& Vector1, const FVector& Vector2) { return FindBetweenVectors(Vector1, Vector2); }

	// Spherical interpolation the short way round; the result is not normalised.
	static FQuat Slerp_NotNormalized(const FQuat& Quat1, const FQuat& Quat2, double Slerp);
	static FQuat Slerp(const FQuat& Quat1, const FQuat& Quat2, double Slerp);
	// Normalised linear blend the short way round; fine for small angles.
	static FQuat FastLerp(const FQuat& A, const FQuat& B, double Alpha);

	// "X=%.9f Y=%.9f Z=%.9f W=%.9f".
	FString ToString() const;
	bool InitFromString(const FString& InSourceString);
};

inline constexpr FQuat FQuat::Identity(0.0, 0.0, 0.0, 1.0);

// Lerp of quaternions is a slerp.
template<>
struct TCustomLerp<FQuat>
{
	enum { Value = true };

	template<typename U>
	static FQuat Lerp(const FQuat& A, const FQuat& B, const U& Alpha)
	{
		return FQuat::Slerp(A, B, double(Alpha));
	}
};

CORE_API uint32 GetTypeHash(const FQuat& Quat);
