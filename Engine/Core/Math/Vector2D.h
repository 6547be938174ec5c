/*
 * Defines the double and float 2D vectors with their operators, comparisons and length helpers.
 * Short operations are inline and work directly on X and Y, and the named products, Distance and
 * Component reuse the operators or the squared distance. FVector2f covers a smaller set and widens
 * to FVector2D for normalising. Conversions that can lose data are explicit, so widening happens
 * silently but narrowing shows at the call site.
 */
#pragma once

// FVector2D: a 2D vector of doubles (screen positions, XY-plane maths, ranges); FVector2f is the
// float variant for data that is stored as floats.

#include "CoreTypes.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"

#include <type_traits>

class FString;

struct CORE_API FVector2D
{
	using FReal = double;

	// Public components without any invariant, so a vector used as a range may well have X greater
	// than Y.
	double X;
	double Y;

	// Declared here and defined below the struct, since a constexpr object of the type needs the
	// complete type.
	static const FVector2D ZeroVector;
	static const FVector2D UnitVector;
	static const FVector2D Unit45Deg;

	constexpr FVector2D() : X(0.0), Y(0.0) {}
	constexpr FVector2D(double InX, double InY) : X(InX), Y(InY) {}
	constexpr explicit FVector2D(double InF) : X(InF), Y(InF) {}
	constexpr explicit FVector2D(EForceInit) : X(0.0), Y(0.0) {}
	// Implicit, since a double holds every int32 exactly. The FVector conversion after it is
	// explicit because it discards Z.
	FVector2D(const FIntPoint& InPos);
	explicit FVector2D(const FVector& V);

	constexpr FVector2D operator+(const FVector2D& V) const { return FVector2D(X + V.X, Y + V.Y); }
	constexpr FVector2D operator-(const FVector2D& V) const { return FVector2D(X - V.X, Y - V.Y); }
	constexpr FVector2D operator*(const FVector2D& V) const { return FVector2D(X * V.X, Y * V.Y); }
	// Divides per axis with no zero check, so a zero component in V yields infinity or NaN on that
	// axis.
	constexpr FVector2D operator/(const FVector2D& V) const { return FVector2D(X / V.X, Y / V.Y); }
	constexpr FVector2D operator+(double A) const { return FVector2D(X + A, Y + A); }
	constexpr FVector2D operator-(double A) const { return FVector2D(X - A, Y - A); }
	constexpr FVector2D operator*(double Scale) const { return FVector2D(X * Scale, Y * Scale); }
	constexpr FVector2D operator/(double Scale) const { return FVector2D(X / Scale, Y / Scale); }
	constexpr FVector2D operator-() const { return FVector2D(-X, -Y); }
	// Dot product.
	constexpr double operator|(const FVector2D& V) const { return X * V.X + Y * V.Y; }
	// Cross product (the Z of the 3D cross product).
	constexpr double operator^(const FVector2D& V) const { return X * V.Y - Y * V.X; }

	constexpr bool operator==(const FVector2D& V) const { return X == V.X && Y == V.Y; }
	constexpr bool operator!=(const FVector2D& V) const { return X != V.X || Y != V.Y; }
	// Component-wise: true only when both components satisfy the comparison.
	constexpr bool operator<(const FVector2D& Other) const { return X < Other.X && Y < Other.Y; }
	// Because both axes must agree, two vectors can be unordered: for (1, 5) and (2, 3) neither <
	// nor > holds, nor do <= and >=. This suits bounds tests, but it is not an ordering to sort
	// by.
	constexpr bool operator>(const FVector2D& Other) const { return X > Other.X && Y > Other.Y; }
	constexpr bool operator<=(const FVector2D& Other) const { return X <= Other.X && Y <= Other.Y; }
	constexpr bool operator>=(const FVector2D& Other) const { return X >= Other.X && Y >= Other.Y; }

	FVector2D& operator+=(const FVector2D& V) { X += V.X; Y += V.Y; return *this; }
	FVector2D& operator-=(const FVector2D& V) { X -= V.X; Y -= V.Y; return *this; }
	FVector2D& operator*=(const FVector2D& V) { X *= V.X; Y *= V.Y; return *this; }
	FVector2D& operator/=(const FVector2D& V) { X /= V.X; Y /= V.Y; return *this; }
	FVector2D& operator*=(double Scale) { X *= Scale; Y *= Scale; return *this; }
	// One division and two multiplications; rounding may differ slightly from operator/.
	FVector2D& operator/=(double V) { const double RV = 1.0 / V; X *= RV; Y *= RV; return *this; }

	double& operator[](int32 Index);
	double operator[](int32 Index) const;
	double& Component(int32 Index) { return (*this)[Index]; }
	double Component(int32 Index) const { return (*this)[Index]; }

	static constexpr double DotProduct(const FVector2D& A, const FVector2D& B) { return A | B; }
	static constexpr double CrossProduct(const FVector2D& A, const FVector2D& B) { return A ^ B; }
	// Saves the root when comparing distances; the limit must then be squared as well.
	static constexpr double DistSquared(const FVector2D& V1, const FVector2D& V2) { return FMath::Square(V2.X - V1.X) + FMath::Square(V2.Y - V1.Y); }
	static double Distance(const FVector2D& V1, const FVector2D& V2) { return FMath::Sqrt(DistSquared(V1, V2)); }
	static constexpr FVector2D Max(const FVector2D& A, const FVector2D& B) { return FVector2D(FMath::Max(A.X, B.X), FMath::Max(A.Y, B.Y)); }
	static constexpr FVector2D Min(const FVector2D& A, const FVector2D& B) { return FVector2D(FMath::Min(A.X, B.X), FMath::Min(A.Y, B.Y)); }
	// Each axis has its own bounds, whereas ClampAxes applies a single range to both.
	static constexpr FVector2D Clamp(const FVector2D& V, const FVector2D& MinValue, const FVector2D& MaxValue)
	{
		return FVector2D(FMath::Clamp(V.X, MinValue.X, MaxValue.X), FMath::Clamp(V.Y, MinValue.Y, MaxValue.Y));
	}

	bool Equals(const FVector2D& V, double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		// The tolerance applies to each axis separately and is inclusive, so with Tolerance 0 this
		// amounts to exact equality for finite values.
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance;
	}
	void Set(double InX, double InY) { X = InX; Y = InY; }

	// Uses signed values: for (-5, 2) this gives 2 while GetAbsMax gives 5.
	constexpr double GetMax() const { return FMath::Max(X, Y); }
	constexpr double GetMin() const { return FMath::Min(X, Y); }
	double GetAbsMax() const { return FMath::Max(FMath::Abs(X), FMath::Abs(Y)); }
	double GetAbsMin() const { return FMath::Min(FMath::Abs(X), FMath::Abs(Y)); }
	double Size() const { return FMath::Sqrt(X * X + Y * Y); }
	double Length() const { return Size(); }
	constexpr double SizeSquared() const { return X * X + Y * Y; }
	constexpr double SquaredLength() const { return SizeSquared(); }

	// This vector turned AngleDeg degrees counter-clockwise (X towards Y).
	FVector2D GetRotated(double AngleDeg) const;
	// Returns zero when the squared length is at most Tolerance. The source is untouched and no
	// failure is reported, so test the result or use Normalize where that matters.
	FVector2D GetSafeNormal(double Tolerance = UE_SMALL_NUMBER) const;
	// Makes this unit length; a vector too short to normalise becomes zero and returns false.
	bool Normalize(double Tolerance = UE_SMALL_NUMBER);
	// Accepts small components within Tolerance, while IsZero demands exact zeros.
	bool IsNearlyZero(double Tolerance = UE_KINDA_SMALL_NUMBER) const { return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance; }
	constexpr bool IsZero() const { return X == 0.0 && Y == 0.0; }
	// Splits into a unit direction and the length; a zero vector gives a zero direction.
	void ToDirectionAndLength(FVector2D& OutDir, double& OutLength) const;
	FIntPoint IntPoint() const;
	FVector2D RoundToVector() const;
	// Each component clamped to [MinAxisVal, MaxAxisVal].
	FVector2D ClampAxes(double MinAxisVal, double MaxAxisVal) const;
	// Zero counts as positive, so (0, -3) gives (1, -1) and no component of the result is ever 0.
	FVector2D GetSignVector() const { return FVector2D(FMath::FloatSelect(X, 1.0, -1.0), FMath::FloatSelect(Y, 1.0, -1.0)); }
	FVector2D GetAbs() const { return FVector2D(FMath::Abs(X), FMath::Abs(Y)); }
	// Reports infinities as well as NaN.
	bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y); }

	// "X=%3.3f Y=%3.3f".
	FString ToString() const;
	// Reads "X=... Y=..."; returns false (leaving this unchanged) unless both are present.
	bool InitFromString(const FString& InSourceString);
};

inline constexpr FVector2D FVector2D::ZeroVector(0.0, 0.0);
inline constexpr FVector2D FVector2D::UnitVector(1.0, 1.0);
// Both components are one over the square root of two, so the squares add up to 1 and the vector
// is unit length.
inline constexpr FVector2D FVector2D::Unit45Deg(UE_INV_SQRT_2, UE_INV_SQRT_2);

// Puts the scale on the left for any arithmetic type; the cast to double selects the scaling
// overload of the member operator.
template<typename T> requires std::is_arithmetic_v<T>
constexpr FVector2D operator*(T Scale, const FVector2D& V)
{
	return V.operator*(double(Scale));
}

CORE_API uint32 GetTypeHash(const FVector2D& Vector);

// Float 2D vector for stored data; widens to FVector2D implicitly, narrows only explicitly.
struct CORE_API FVector2f
{
	// Float components halve the storage compared with FVector2D.
	float X;
	float Y;

	static const FVector2f ZeroVector;
	static const FVector2f UnitVector;

	constexpr FVector2f() : X(0.f), Y(0.f) {}
	constexpr FVector2f(float InX, float InY) : X(InX), Y(InY) {}
	constexpr explicit FVector2f(float InF) : X(InF), Y(InF) {}
	constexpr explicit FVector2f(EForceInit) : X(0.f), Y(0.f) {}
	// Narrowing rounds each component to the nearest float, so it has to be written out.
	constexpr explicit FVector2f(const FVector2D& V) : X(float(V.X)), Y(float(V.Y)) {}
	// Lossless, and therefore implicit: an FVector2f can go straight into functions that take an
	// FVector2D.
	constexpr operator FVector2D() const { return FVector2D(X, Y); }

	constexpr FVector2f operator+(const FVector2f& V) const { return FVector2f(X + V.X, Y + V.Y); }
	constexpr FVector2f operator-(const FVector2f& V) const { return FVector2f(X - V.X, Y - V.Y); }
	constexpr FVector2f operator*(const FVector2f& V) const { return FVector2f(X * V.X, Y * V.Y); }
	constexpr FVector2f operator*(float Scale) const { return FVector2f(X * Scale, Y * Scale); }
	constexpr FVector2f operator/(float Scale) const { return FVector2f(X / Scale, Y / Scale); }
	constexpr FVector2f operator-() const { return FVector2f(-X, -Y); }
	constexpr float operator|(const FVector2f& V) const { return X * V.X + Y * V.Y; }
	constexpr bool operator==(const FVector2f& V) const { return X == V.X && Y == V.Y; }
	// Built on ==, so NaN components make two vectors unequal in both operators.
	constexpr bool operator!=(const FVector2f& V) const { return !(*this == V); }
	FVector2f& operator+=(const FVector2f& V) { X += V.X; Y += V.Y; return *this; }
	FVector2f& operator-=(const FVector2f& V) { X -= V.X; Y -= V.Y; return *this; }
	FVector2f& operator*=(float Scale) { X *= Scale; Y *= Scale; return *this; }

	float Size() const { return FMath::Sqrt(X * X + Y * Y); }
	constexpr float SizeSquared() const { return X * X + Y * Y; }
	// The parameter is an FVector2f, so an FVector2D must be narrowed explicitly before it can be
	// compared here.
	bool Equals(const FVector2f& V, float Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance;
	}
	bool IsNearlyZero(float Tolerance = UE_KINDA_SMALL_NUMBER) const { return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance; }
	// Goes through FVector2D so that squaring and scaling run in double, then rounds once to
	// float; a vector that is too short gives zero.
	FVector2f GetSafeNormal(float Tolerance = UE_SMALL_NUMBER) const { return FVector2f(FVector2D(*this).GetSafeNormal(Tolerance)); }
	FString ToString() const;
};

inline constexpr FVector2f FVector2f::ZeroVector(0.f, 0.f);
inline constexpr FVector2f FVector2f::UnitVector(1.f, 1.f);

// Scaling commutes, so this forwards to the member operator and the result stays in float.
constexpr FVector2f operator*(float Scale, const FVector2f& V)
{
	return V * Scale;
}
