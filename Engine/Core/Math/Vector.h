/*
 * Defines the double and float 3D vectors that positions, directions and scales are computed with.
 * Small arithmetic is inline and mostly constexpr, while longer operations are only declared here.
 * Many helpers are thin layers over a few primitives: the named products call the ^ and |
 * operators, the distances take the root of the squared distances, and Component goes through the
 * index operator. Stored floats widen to FVector for double-precision work, as GetSafeNormal of
 * FVector3f does, and are narrowed back explicitly.
 */
#pragma once

// FVector: a 3D vector of doubles in world units (centimetres); Z up, X forward, Y right.
// FVector3f is the float variant for stored data.

#include "CoreTypes.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector2D.h"

#include <type_traits>

class FString;

struct CORE_API FVector
{
	using FReal = double;

	// The components are public and carry no invariant: nothing keeps a vector finite or at unit
	// length, so methods that need a unit vector depend on the caller to pass one.
	double X;
	double Y;
	double Z;

	// These are only declared here because the struct is still incomplete inside its own body; the
	// constexpr definitions follow after it.
	static const FVector ZeroVector;
	static const FVector OneVector;
	static const FVector UpVector;
	static const FVector DownVector;
	static const FVector ForwardVector;
	static const FVector BackwardVector;
	static const FVector RightVector;
	static const FVector LeftVector;
	static const FVector XAxisVector;
	static const FVector YAxisVector;
	static const FVector ZAxisVector;

	constexpr FVector() : X(0.0), Y(0.0), Z(0.0) {}
	// Fills all three components, so FVector(2.0) is (2, 2, 2). Being explicit, it stops a stray
	// number from silently turning into a vector.
	constexpr explicit FVector(double InF) : X(InF), Y(InF), Z(InF) {}
	constexpr FVector(double InX, double InY, double InZ) : X(InX), Y(InY), Z(InZ) {}
	constexpr explicit FVector(const FVector2D& V, double InZ) : X(V.X), Y(V.Y), Z(InZ) {}
	constexpr explicit FVector(EForceInit) : X(0.0), Y(0.0), Z(0.0) {}
	// The XYZ part; lets matrix results (FVector4) land in an FVector directly.
	FVector(const FVector4& V);
	// This and the next two conversions are explicit because they change what the numbers mean,
	// such as a colour becoming a position.
	explicit FVector(const FIntVector& InVector);
	explicit FVector(const FIntPoint& A);
	explicit FVector(const FLinearColor& InColor);

	constexpr FVector operator+(const FVector& V) const { return FVector(X + V.X, Y + V.Y, Z + V.Z); }
	constexpr FVector operator-(const FVector& V) const { return FVector(X - V.X, Y - V.Y, Z - V.Z); }
	// Multiplies axis by axis, as (1, 2, 3) * (4, 5, 6) = (4, 10, 18). The dot and cross products
	// have their own operators below.
	constexpr FVector operator*(const FVector& V) const { return FVector(X * V.X, Y * V.Y, Z * V.Z); }
	constexpr FVector operator/(const FVector& V) const { return FVector(X / V.X, Y / V.Y, Z / V.Z); }
	constexpr FVector operator+(double Bias) const { return FVector(X + Bias, Y + Bias, Z + Bias); }
	constexpr FVector operator-(double Bias) const { return FVector(X - Bias, Y - Bias, Z - Bias); }
	constexpr FVector operator*(double Scale) const { return FVector(X * Scale, Y * Scale, Z * Scale); }
	// No zero check is made: dividing by zero yields infinities, or NaN for a component that is
	// itself zero.
	constexpr FVector operator/(double Scale) const { return FVector(X / Scale, Y / Scale, Z / Scale); }
	constexpr FVector operator-() const { return FVector(-X, -Y, -Z); }
	// Cross product.
	constexpr FVector operator^(const FVector& V) const
	{
		// ForwardVector ^ RightVector gives UpVector, and swapping the operands flips the sign. In
		// C++ both ^ and | bind more loosely than + and the comparisons, so write (A | B) > 0 with
		// the parentheses.
		return FVector(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X);
	}
	// Dot product.
	constexpr double operator|(const FVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }

	// Compares exactly, without tolerance; use Equals for computed values. A vector holding NaN is
	// unequal even to itself, and operator!= agrees with that.
	constexpr bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
	constexpr bool operator!=(const FVector& V) const { return X != V.X || Y != V.Y || Z != V.Z; }

	FVector& operator+=(const FVector& V) { X += V.X; Y += V.Y; Z += V.Z; return *this; }
	FVector& operator-=(const FVector& V) { X -= V.X; Y -= V.Y; Z -= V.Z; return *this; }
	FVector& operator*=(const FVector& V) { X *= V.X; Y *= V.Y; Z *= V.Z; return *this; }
	FVector& operator/=(const FVector& V) { X /= V.X; Y /= V.Y; Z /= V.Z; return *this; }
	FVector& operator*=(double Scale) { X *= Scale; Y *= Scale; Z *= Scale; return *this; }
	// Divides once and multiplies three times, so the last bit can differ from the result of
	// operator/.
	FVector& operator/=(double V) { const double RV = 1.0 / V; X *= RV; Y *= RV; Z *= RV; return *this; }

	double& operator[](int32 Index);
	double operator[](int32 Index) const;
	// Goes through the index operator and so keeps its range check.
	double& Component(int32 Index) { return (*this)[Index]; }
	double Component(int32 Index) const { return (*this)[Index]; }

	void Set(double InX, double InY, double InZ) { X = InX; Y = InY; Z = InZ; }

	static constexpr FVector CrossProduct(const FVector& A, const FVector& B) { return A ^ B; }
	static constexpr double DotProduct(const FVector& A, const FVector& B) { return A | B; }
	static double Dist(const FVector& V1, const FVector& V2) { return FMath::Sqrt(DistSquared(V1, V2)); }
	static double Distance(const FVector& V1, const FVector& V2) { return Dist(V1, V2); }
	// Cheaper than Dist when only comparing, provided the limit is squared too. From (1, 2, 3) to
	// (4, 6, 3) it gives 9 + 16 + 0 = 25, where Dist gives 5.
	static constexpr double DistSquared(const FVector& V1, const FVector& V2)
	{
		return FMath::Square(V2.X - V1.X) + FMath::Square(V2.Y - V1.Y) + FMath::Square(V2.Z - V1.Z);
	}
	// Distances in the XY plane (height ignored).
	static double DistXY(const FVector& V1, const FVector& V2) { return FMath::Sqrt(DistSquaredXY(V1, V2)); }
	static double Dist2D(const FVector& V1, const FVector& V2) { return DistXY(V1, V2); }
	static constexpr double DistSquaredXY(const FVector& V1, const FVector& V2) { return FMath::Square(V2.X - V1.X) + FMath::Square(V2.Y - V1.Y); }
	static constexpr double DistSquared2D(const FVector& V1, const FVector& V2) { return DistSquaredXY(V1, V2); }
	// Picks per axis, so the result may equal neither input: Max of (1, 5, 2) and (3, 4, 2) is (3,
	// 5, 2).
	static constexpr FVector Max(const FVector& A, const FVector& B) { return A.ComponentMax(B); }
	static constexpr FVector Min(const FVector& A, const FVector& B) { return A.ComponentMin(B); }

	double Size() const { return FMath::Sqrt(X * X + Y * Y + Z * Z); }
	double Length() const { return Size(); }
	constexpr double SizeSquared() const { return X * X + Y * Y + Z * Z; }
	constexpr double SquaredLength() const { return SizeSquared(); }
	double Size2D() const { return FMath::Sqrt(X * X + Y * Y); }
	constexpr double SizeSquared2D() const { return X * X + Y * Y; }

	// Makes this unit length; a vector whose squared size is at most Tolerance is left alone.
	bool Normalize(double Tolerance = UE_SMALL_NUMBER);
	// Unit copy, or ResultIfZero when the squared size is below Tolerance.
	FVector GetSafeNormal(double Tolerance = UE_SMALL_NUMBER, const FVector& ResultIfZero = FVector(0.0, 0.0, 0.0)) const;
	// Unit copy of the XY part, Z zero.
	FVector GetSafeNormal2D(double Tolerance = UE_SMALL_NUMBER, const FVector& ResultIfZero = FVector(0.0, 0.0, 0.0)) const;
	// Unit copy without the zero check; only for vectors known not to be zero.
	FVector GetUnsafeNormal() const;
	// Tests the squared length and so needs no root. Near unit length the squared error is about
	// twice the length error, which makes the threshold about half as wide in terms of length.
	bool IsNormalized() const { return FMath::Abs(1.0 - SizeSquared()) < UE_THRESH_VECTOR_NORMALIZED; }
	void ToDirectionAndLength(FVector& OutDir, double& OutLength) const;

	bool IsNearlyZero(double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		// Each axis is held to Tolerance alone, so the length may exceed it. Normalize and
		// GetSafeNormal apply a different test, on the squared length.
		return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
	}
	constexpr bool IsZero() const { return X == 0.0 && Y == 0.0 && Z == 0.0; }
	bool Equals(const FVector& V, double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
	}
	bool AllComponentsEqual(double Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		// All three pairs are needed because closeness does not carry over: with Tolerance 1,
		// (0.9, 0, 1.8) passes the first two tests and fails only on Y against Z.
		return FMath::Abs(X - Y) <= Tolerance && FMath::Abs(X - Z) <= Tolerance && FMath::Abs(Y - Z) <= Tolerance;
	}
	bool IsUniform(double Tolerance = UE_KINDA_SMALL_NUMBER) const { return AllComponentsEqual(Tolerance); }
	// Infinite components count too, because the test is for finite values rather than for NaN
	// alone.
	bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z); }

	FVector GetAbs() const { return FVector(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
	// Compares signed values: (-5, 1, 2) gives 2 here but 5 from GetAbsMax.
	constexpr double GetMax() const { return FMath::Max(FMath::Max(X, Y), Z); }
	constexpr double GetMin() const { return FMath::Min(FMath::Min(X, Y), Z); }
	double GetAbsMax() const { return FMath::Max(FMath::Max(FMath::Abs(X), FMath::Abs(Y)), FMath::Abs(Z)); }
	double GetAbsMin() const { return FMath::Min(FMath::Min(FMath::Abs(X), FMath::Abs(Y)), FMath::Abs(Z)); }
	constexpr FVector ComponentMin(const FVector& Other) const { return FVector(FMath::Min(X, Other.X), FMath::Min(Y, Other.Y), FMath::Min(Z, Other.Z)); }
	constexpr FVector ComponentMax(const FVector& Other) const { return FVector(FMath::Max(X, Other.X), FMath::Max(Y, Other.Y), FMath::Max(Z, Other.Z)); }
	// +1 for components >= 0, -1 otherwise.
	constexpr FVector GetSignVector() const
	{
		return FVector(FMath::FloatSelect(X, 1.0, -1.0), FMath::FloatSelect(Y, 1.0, -1.0), FMath::FloatSelect(Z, 1.0, -1.0));
	}
	// 1 / each component; zero components give BIG_NUMBER instead of infinity.
	FVector Reciprocal() const;

	// (X/Z, Y/Z, 1).
	FVector Projection() const;
	// Projection onto A (any length).
	FVector ProjectOnTo(const FVector& A) const { return A * ((*this | A) / (A | A)); }
	// Projection onto a unit Normal.
	FVector ProjectOnToNormal(const FVector& Normal) const { return Normal * (*this | Normal); }
	// Reflection about a unit normal.
	FVector MirrorByVector(const FVector& MirrorNormal) const { return *this - MirrorNormal * (2.0 * (*this | MirrorNormal)); }
	// Treats this vector as a point, so the plane's offset matters, unlike in MirrorByVector,
	// which reflects a direction.
	FVector MirrorByPlane(const FPlane& Plane) const;
	// This vector turned AngleDeg degrees about Axis (a unit vector), counter-clockwise looking down Axis.
	FVector RotateAngleAxis(double AngleDeg, const FVector& Axis) const;

	// Yaw = atan2(Y, X), Pitch = atan2(Z, |XY|), Roll 0; degrees.
	FRotator ToOrientationRotator() const;
	// Shorter name for ToOrientationRotator with the same result.
	FRotator Rotation() const;
	FQuat ToOrientationQuat() const;
	// Yaw of the XY direction in radians, in [-PI, PI].
	double HeadingAngle() const;
	// Cosine of the angle between this and B in the XY plane.
	double CosineAngle2D(FVector B) const;

	// Same direction with length clamped to [Min, Max]; a zero vector stays zero.
	FVector GetClampedToSize(double Min, double Max) const;
	// Clamps the XY length and keeps Z: (3, 4, 9) with Min 0 and Max 2.5 gives (1.5, 2, 9). An XY
	// part too short to have a direction becomes zero, even when Min is positive.
	FVector GetClampedToSize2D(double Min, double Max) const;
	// Sets an upper limit only. A shorter vector comes back unchanged, and a MaxSize below
	// UE_KINDA_SMALL_NUMBER gives the zero vector.
	FVector GetClampedToMaxSize(double MaxSize) const;
	FVector GetClampedToMaxSize2D(double MaxSize) const;
	FVector BoundToCube(double Radius) const;
	// Min must not exceed Max on any axis for the clamp to have a valid range.
	FVector BoundToBox(const FVector& Min, const FVector& Max) const;
	FVector GridSnap(const double& GridSz) const;

	// Removes the part of V along PlaneNormal, which must be unit length: with UpVector, (1, 2, 3)
	// becomes (1, 2, 0). It handles directions; use PointPlaneProject for positions.
	static FVector VectorPlaneProject(const FVector& V, const FVector& PlaneNormal) { return V - V.ProjectOnToNormal(PlaneNormal); }
	static FVector PointPlaneProject(const FVector& Point, const FPlane& Plane);
	// Moves Point back along the normal by its signed distance, so it works from either side of
	// the plane.
	static FVector PointPlaneProject(const FVector& Point, const FVector& PlaneBase, const FVector& PlaneNormal);
	// Signed distance of Point from the plane through PlaneBase with unit normal PlaneNormal.
	static double PointPlaneDist(const FVector& Point, const FVector& PlaneBase, const FVector& PlaneNormal)
	{
		// For a base of (0, 0, 10) and an up normal, the point (5, 5, 13) gives 3, and points
		// under the plane give negative values.
		return (Point - PlaneBase) | PlaneNormal;
	}
	// The thresholds here are cosines, not angles, and hold only for unit inputs. Parallel takes
	// the absolute value and so accepts opposite normals, which Coincident rejects.
	static bool Parallel(const FVector& Normal1, const FVector& Normal2, double ParallelCosineThreshold = UE_THRESH_NORMALS_ARE_PARALLEL);
	static bool Coincident(const FVector& Normal1, const FVector& Normal2, double ParallelCosineThreshold = UE_THRESH_NORMALS_ARE_PARALLEL);
	// Here the cosine must be small rather than large, so raising the threshold loosens this test
	// while it tightens the two above.
	static bool Orthogonal(const FVector& Normal1, const FVector& Normal2, double OrthogonalCosineThreshold = UE_THRESH_NORMALS_ARE_ORTHOGONAL);
	static bool PointsAreNear(const FVector& Point1, const FVector& Point2, double Dist);
	static bool PointsAreSame(const FVector& P, const FVector& Q);

	// "X=%3.3f Y=%3.3f Z=%3.3f".
	FString ToString() const;
	// Reads "X=... Y=... Z=..."; returns false (leaving this unchanged) unless all three are present.
	bool InitFromString(const FString& InSourceString);
};

// Being constexpr, these are set at compile time and can be used from other static initialisers
// without any ordering concern; inline lets the header be included in many sources.
inline constexpr FVector FVector::ZeroVector(0.0, 0.0, 0.0);
inline constexpr FVector FVector::OneVector(1.0, 1.0, 1.0);
inline constexpr FVector FVector::UpVector(0.0, 0.0, 1.0);
inline constexpr FVector FVector::DownVector(0.0, 0.0, -1.0);
inline constexpr FVector FVector::ForwardVector(1.0, 0.0, 0.0);
inline constexpr FVector FVector::BackwardVector(-1.0, 0.0, 0.0);
inline constexpr FVector FVector::RightVector(0.0, 1.0, 0.0);
inline constexpr FVector FVector::LeftVector(0.0, -1.0, 0.0);
// The axis names repeat the values of ForwardVector, RightVector and UpVector.
inline constexpr FVector FVector::XAxisVector(1.0, 0.0, 0.0);
inline constexpr FVector FVector::YAxisVector(0.0, 1.0, 0.0);
inline constexpr FVector FVector::ZAxisVector(0.0, 0.0, 1.0);

// Allows the number on the left, as in 2 * V. The template takes int, float and double alike, and
// the constraint keeps other types out of this overload.
template<typename T> requires std::is_arithmetic_v<T>
constexpr FVector operator*(T Scale, const FVector& V)
{
	return V.operator*(double(Scale));
}

CORE_API uint32 GetTypeHash(const FVector& Vector);

// Float 3D vector for stored data; widens to FVector implicitly, narrows only explicitly.
struct CORE_API FVector3f
{
	// Three floats take half the space of FVector's three doubles, at about seven significant
	// digits each.
	float X;
	float Y;
	float Z;

	static const FVector3f ZeroVector;
	static const FVector3f OneVector;
	static const FVector3f UpVector;
	static const FVector3f ForwardVector;
	static const FVector3f RightVector;

	constexpr FVector3f() : X(0.f), Y(0.f), Z(0.f) {}
	constexpr explicit FVector3f(float InF) : X(InF), Y(InF), Z(InF) {}
	constexpr FVector3f(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}
	constexpr explicit FVector3f(EForceInit) : X(0.f), Y(0.f), Z(0.f) {}
	// Explicit because digits can be lost: 16777217.0 becomes 16777216 as a float.
	constexpr explicit FVector3f(const FVector& V) : X(float(V.X)), Y(float(V.Y)), Z(float(V.Z)) {}
	// Implicit because every float is exactly representable as a double, so an FVector3f can be
	// passed where an FVector is expected.
	constexpr operator FVector() const { return FVector(X, Y, Z); }

	constexpr FVector3f operator+(const FVector3f& V) const { return FVector3f(X + V.X, Y + V.Y, Z + V.Z); }
	constexpr FVector3f operator-(const FVector3f& V) const { return FVector3f(X - V.X, Y - V.Y, Z - V.Z); }
	constexpr FVector3f operator*(const FVector3f& V) const { return FVector3f(X * V.X, Y * V.Y, Z * V.Z); }
	constexpr FVector3f operator*(float Scale) const { return FVector3f(X * Scale, Y * Scale, Z * Scale); }
	constexpr FVector3f operator/(float Scale) const { return FVector3f(X / Scale, Y / Scale, Z / Scale); }
	constexpr FVector3f operator-() const { return FVector3f(-X, -Y, -Z); }
	constexpr FVector3f operator^(const FVector3f& V) const { return FVector3f(Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X); }
	constexpr float operator|(const FVector3f& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
	constexpr bool operator==(const FVector3f& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
	// Defined as the negation of ==, so the two stay opposite even with NaN components.
	constexpr bool operator!=(const FVector3f& V) const { return !(*this == V); }
	FVector3f& operator+=(const FVector3f& V) { X += V.X; Y += V.Y; Z += V.Z; return *this; }
	FVector3f& operator-=(const FVector3f& V) { X -= V.X; Y -= V.Y; Z -= V.Z; return *this; }
	FVector3f& operator*=(float Scale) { X *= Scale; Y *= Scale; Z *= Scale; return *this; }

	// The squares are computed in float, so a component beyond roughly 1.8e19 overflows to
	// infinity; widen to FVector first for such ranges.
	float Size() const { return FMath::Sqrt(X * X + Y * Y + Z * Z); }
	constexpr float SizeSquared() const { return X * X + Y * Y + Z * Z; }
	bool IsNearlyZero(float Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
	}
	bool Equals(const FVector3f& V, float Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
	}
	// Computes in double and narrows the result at the end. A vector too short to normalise gives
	// zero, the default ResultIfZero of the FVector method.
	FVector3f GetSafeNormal(float Tolerance = UE_SMALL_NUMBER) const { return FVector3f(FVector(*this).GetSafeNormal(Tolerance)); }
	FString ToString() const;
};

inline constexpr FVector3f FVector3f::ZeroVector(0.f, 0.f, 0.f);
inline constexpr FVector3f FVector3f::OneVector(1.f, 1.f, 1.f);
inline constexpr FVector3f FVector3f::UpVector(0.f, 0.f, 1.f);
inline constexpr FVector3f FVector3f::ForwardVector(1.f, 0.f, 0.f);
inline constexpr FVector3f FVector3f::RightVector(0.f, 1.f, 0.f);

// Keeps a float times an FVector3f in float; this exact match is preferred over widening the
// vector and using the FVector template.
constexpr FVector3f operator*(float Scale, const FVector3f& V)
{
	return V * Scale;
}

// Hashes the float components, so do not expect the value to match the hash of the widened
// FVector.
CORE_API uint32 GetTypeHash(const FVector3f& Vector);
