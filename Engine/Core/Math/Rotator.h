#pragma once

// FRotator: an orientation as Pitch (about Y, nose up positive), Yaw (about Z, turning right from X
// towards Y positive) and Roll (about X, right wing down positive), in degrees.

#include "CoreTypes.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

#include <type_traits>

class FString;

struct CORE_API FRotator
{
	using FReal = double;

	double Pitch;
	double Yaw;
	double Roll;

	static const FRotator ZeroRotator;

	constexpr FRotator() : Pitch(0.0), Yaw(0.0), Roll(0.0) {}
	constexpr explicit FRotator(double InF) : Pitch(InF), Yaw(InF), Roll(InF) {}
	constexpr FRotator(double InPitch, double InYaw, double InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
	constexpr explicit FRotator(EForceInit) : Pitch(0.0), Yaw(0.0), Roll(0.0) {}
	explicit FRotator(const FQuat& Quat);

	constexpr FRotator operator+(const FRotator& R) const { return FRotator(Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll); }
	constexpr FRotator operator-(const FRotator& R) const { return FRotator(Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll); }
	constexpr FRotator operator*(double Scale) const { return FRotator(Pitch * Scale, Yaw * Scale, Roll * Scale); }
	constexpr FRotator operator-() const { return FRotator(-Pitch, -Yaw, -Roll); }
	FRotator& operator*=(double Scale) { Pitch *= Scale; Yaw *= Scale; Roll *= Scale; return *this; }
	FRotator& operator+=(const FRotator& R) { Pitch += R.Pitch; Yaw += R.Yaw; Roll += R.Roll; return *this; }
	FRotator& operator-=(const FRotator& R) { Pitch -= R.Pitch; Yaw -= R.Yaw; Roll -= R.Roll; return *this; }
	// Exact comparison; use Equals for orientation equality.
	constexpr bool operator==(const FRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }
	constexpr bool operator!=(const FRotator& R) const { return !(*this == R); }

	// True when every axis is within Tolerance of zero, counting whole turns as zero.
	bool IsNearlyZero(double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	bool IsZero() const;
	// Same orientation per axis within Tolerance, comparing normalised differences (so 0 equals 360).
	bool Equals(const FRotator& R, double Tolerance = UE_KINDA_SMALL_NUMBER) const;
	FRotator Add(double DeltaPitch, double DeltaYaw, double DeltaRoll);
	FRotator GetInverse() const;
	FRotator GridSnap(const FRotator& RotGrid) const;

	// Unit forward direction: X = cos P cos Y, Y = cos P sin Y, Z = sin P.
	FVector Vector() const;
	FQuat Quaternion() const;
	// FVector(Roll, Pitch, Yaw).
	FVector Euler() const;
	FVector RotateVector(const FVector& V) const;
	FVector UnrotateVector(const FVector& V) const;
	FVector GetForwardVector() const;
	FVector GetRightVector() const;
	FVector GetUpVector() const;

	// Each axis into [0, 360).
	FRotator Clamp() const;
	FRotator GetDenormalized() const { return Clamp(); }
	// Each axis into (-180, 180].
	FRotator GetNormalized() const;
	void Normalize();
	void GetWindingAndRemainder(FRotator& Winding, FRotator& Remainder) const;
	// Sum of the absolute per-axis differences (no wrapping).
	double GetManhattanDistance(const FRotator& Rotator) const;
	// The other rotator with the same orientation: (180 - Pitch, Yaw + 180, Roll + 180).
	FRotator GetEquivalentRotator() const;
	// Replaces MakeClosest with its equivalent rotator when that is nearer to this one.
	void SetClosestToMe(FRotator& MakeClosest) const;
	bool ContainsNaN() const { return !FMath::IsFinite(Pitch) || !FMath::IsFinite(Yaw) || !FMath::IsFinite(Roll); }

	// Angle into [0, 360).
	static double ClampAxis(double Angle) { return FMath::ClampAxisDegrees(Angle); }
	// Angle into (-180, 180].
	static double NormalizeAxis(double Angle) { return FMath::NormalizeAxisDegrees(Angle); }
	// Angle as 0..255 (256 steps per turn, rounded) and back.
	static uint8 CompressAxisToByte(double Angle);
	static double DecompressAxisFromByte(uint8 Angle);
	// Angle as 0..65535 (65536 steps per turn, rounded) and back.
	static uint16 CompressAxisToShort(double Angle);
	static double DecompressAxisFromShort(uint16 Angle);
	// From FVector(Roll, Pitch, Yaw) in degrees.
	static FRotator MakeFromEuler(const FVector& Euler);

	// "P=%f Y=%f R=%f".
	FString ToString() const;
	// Reads "P=... Y=... R=..."; returns false (leaving this unchanged) unless all three are present.
	bool InitFromString(const FString& InSourceString);
};

inline constexpr FRotator FRotator::ZeroRotator(0.0, 0.0, 0.0);

template<typename T> requires std::is_arithmetic_v<T>
constexpr FRotator operator*(T Scale, const FRotator& R)
{
	return R.operator*(double(Scale));
}

// Lerp of rotators goes the short way round: A + (B - A).GetNormalized() * Alpha.
template<>
struct TCustomLerp<FRotator>
{
	enum { Value = true };

	template<typename U>
	static FRotator Lerp(const FRotator& A, const FRotator& B, const U& Alpha)
	{
		return A + (B - A).GetNormalized() * double(Alpha);
	}
};

CORE_API uint32 GetTypeHash(const FRotator& Rotator);
