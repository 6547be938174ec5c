/*
 * Implements the larger operations of the double-precision 3D vector: conversions, normalising,
 * clamping, plane and angle maths, text and hashing. The const methods compute from X, Y and Z and
 * hand back new values, while Normalize, InitFromString and the non-const index operator give
 * write access to the vector itself. Normalising compares the length or its square with a
 * tolerance before scaling, except in GetUnsafeNormal. Plane and cosine tests take their normals
 * as unit length and do not check it.
 */
#include "Math/Vector.h"

#include "Containers/UnrealString.h"
#include "Math/Color.h"
#include "Math/IntPoint.h"
#include "Math/IntVector.h"
#include "Math/MathParse.h"
#include "Math/Plane.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector4.h"
#include "Templates/TypeHash.h"

FVector::FVector(const FVector4& V) : X(V.X), Y(V.Y), Z(V.Z)
{
}

FVector::FVector(const FIntVector& InVector) : X(InVector.X), Y(InVector.Y), Z(InVector.Z)
{
}

FVector::FVector(const FIntPoint& A) : X(A.X), Y(A.Y), Z(0.0)
{
}

FVector::FVector(const FLinearColor& InColor) : X(InColor.R), Y(InColor.G), Z(InColor.B)
{
}

double& FVector::operator[](int32 Index)
{
	// The selection below sends every index other than 0 and 1 to Z, so this check is what stops
	// an index such as 5 from reading or writing Z.
	check(Index >= 0 && Index < 3);
	return Index == 0 ? X : (Index == 1 ? Y : Z);
}

double FVector::operator[](int32 Index) const
{
	check(Index >= 0 && Index < 3);
	return Index == 0 ? X : (Index == 1 ? Y : Z);
}

bool FVector::Normalize(double Tolerance)
{
	const double SquareSum = X * X + Y * Y + Z * Z;
	// Tolerance is compared with the squared length: a Tolerance of 0.01 rejects vectors of length
	// 0.1 or less.
	if (SquareSum > Tolerance)
	{
		const double Scale = FMath::InvSqrt(SquareSum);
		X *= Scale;
		Y *= Scale;
		Z *= Scale;
		return true;
	}
	return false;
}

FVector FVector::GetSafeNormal(double Tolerance, const FVector& ResultIfZero) const
{
	const double SquareSum = X * X + Y * Y + Z * Z;
	// An exactly unit vector is returned bit for bit, which also saves the inverse square root.
	if (SquareSum == 1.0)
	{
		return *this;
	}
	// A zero vector leaves here as long as Tolerance is positive. A squared length equal to
	// Tolerance is still scaled, whereas Normalize refuses it.
	if (SquareSum < Tolerance)
	{
		return ResultIfZero;
	}
	const double Scale = FMath::InvSqrt(SquareSum);
	return FVector(X * Scale, Y * Scale, Z * Scale);
}

FVector FVector::GetSafeNormal2D(double Tolerance, const FVector& ResultIfZero) const
{
	const double SquareSum = X * X + Y * Y;
	if (SquareSum == 1.0)
	{
		// Z is dropped even when no scaling is needed, so (1, 0, 5) gives (1, 0, 0).
		return FVector(X, Y, 0.0);
	}
	if (SquareSum < Tolerance)
	{
		return ResultIfZero;
	}
	const double Scale = FMath::InvSqrt(SquareSum);
	return FVector(X * Scale, Y * Scale, 0.0);
}

FVector FVector::GetUnsafeNormal() const
{
	const double Scale = FMath::InvSqrt(X * X + Y * Y + Z * Z);
	return FVector(X * Scale, Y * Scale, Z * Scale);
}

void FVector::ToDirectionAndLength(FVector& OutDir, double& OutLength) const
{
	OutLength = Size();
	// This threshold applies to the length itself, not its square. OutLength keeps the tiny
	// measured length even when OutDir becomes zero.
	if (OutLength > UE_SMALL_NUMBER)
	{
		const double OneOverLength = 1.0 / OutLength;
		OutDir = FVector(X * OneOverLength, Y * OneOverLength, Z * OneOverLength);
	}
	else
	{
		OutDir = ZeroVector;
	}
}

FVector FVector::Reciprocal() const
{
	// Each axis is tested alone: (2, 0, -4) gives (0.5, UE_BIG_NUMBER, -0.25).
	return FVector(X != 0.0 ? 1.0 / X : UE_BIG_NUMBER, Y != 0.0 ? 1.0 / Y : UE_BIG_NUMBER, Z != 0.0 ? 1.0 / Z : UE_BIG_NUMBER);
}

FVector FVector::Projection() const
{
	// Z must not be zero. For (4, 6, 2) RZ is 0.5 and the result is (2, 3, 1).
	const double RZ = 1.0 / Z;
	return FVector(X * RZ, Y * RZ, 1.0);
}

FVector FVector::MirrorByPlane(const FPlane& Plane) const
{
	// Subtracting the plane distance once would land on the plane; twice reaches the mirror image.
	// With the plane Z = 0, (1, 2, 3) becomes (1, 2, -3).
	return *this - Plane.GetNormal() * (2.0 * Plane.PlaneDot(*this));
}

FVector FVector::RotateAngleAxis(double AngleDeg, const FVector& Axis) const
{
	// Rodrigues' rotation formula written out as a matrix.
	double S = 0.0;
	double C = 0.0;
	FMath::SinCos(&S, &C, FMath::DegreesToRadians(AngleDeg));

	const double XX = Axis.X * Axis.X;
	const double YY = Axis.Y * Axis.Y;
	const double ZZ = Axis.Z * Axis.Z;
	const double XY = Axis.X * Axis.Y;
	const double YZ = Axis.Y * Axis.Z;
	const double ZX = Axis.Z * Axis.X;
	const double XS = Axis.X * S;
	const double YS = Axis.Y * S;
	const double ZS = Axis.Z * S;
	const double OMC = 1.0 - C;

	// Turning 90 degrees about (0, 0, 1) gives S = 1, C = 0 and OMC = 1, so the rows reduce to
	// (-Y, X, Z) and (1, 0, 0) becomes (0, 1, 0). An axis that is not unit length would distort
	// the result.
	return FVector(
		(OMC * XX + C) * X + (OMC * XY - ZS) * Y + (OMC * ZX + YS) * Z,
		(OMC * XY + ZS) * X + (OMC * YY + C) * Y + (OMC * YZ - XS) * Z,
		(OMC * ZX - YS) * X + (OMC * YZ + XS) * Y + (OMC * ZZ + C) * Z);
}

FRotator FVector::ToOrientationRotator() const
{
	FRotator R;
	R.Yaw = FMath::RadiansToDegrees(FMath::Atan2(Y, X));
	// The square root is never negative, which keeps pitch within -90 to 90 degrees. A vertical
	// (0, 0, 5) gives yaw 0 and pitch 90.
	R.Pitch = FMath::RadiansToDegrees(FMath::Atan2(Z, FMath::Sqrt(X * X + Y * Y)));
	R.Roll = 0.0;
	return R;
}

FRotator FVector::Rotation() const
{
	return ToOrientationRotator();
}

FQuat FVector::ToOrientationQuat() const
{
	// The quaternion of ToOrientationRotator() without going through the rotator.
	const double YawRad = FMath::Atan2(Y, X);
	const double PitchRad = FMath::Atan2(Z, FMath::Sqrt(X * X + Y * Y));

	double SP = 0.0;
	double SY = 0.0;
	double CP = 0.0;
	double CY = 0.0;
	FMath::SinCos(&SP, &CP, PitchRad * 0.5);
	FMath::SinCos(&SY, &CY, YawRad * 0.5);

	// With roll zero, the roll terms vanish from the full product. For (0, 1, 0) the yaw is 90
	// degrees and the pitch 0, giving about (0, 0, 0.707, 0.707).
	return FQuat(SP * SY, -SP * CY, CP * SY, CP * CY);
}

double FVector::HeadingAngle() const
{
	const FVector PlaneDir = FVector(X, Y, 0.0).GetSafeNormal();
	double Angle = FMath::Acos(PlaneDir.X);
	// Acos yields 0 to PI and cannot tell left from right, so the sign of Y decides: (0, -1, 7)
	// gives -PI/2.
	if (PlaneDir.Y < 0.0)
	{
		Angle *= -1.0;
	}
	return Angle;
}

double FVector::CosineAngle2D(FVector B) const
{
	FVector A(*this);
	A.Z = 0.0;
	B.Z = 0.0;
	// Both copies are flattened before normalising, so height does not affect the cosine. A copy
	// too short to normalise stays as it is, which leaves the dot product near zero.
	A.Normalize();
	B.Normalize();
	return A | B;
}

FVector FVector::GetClampedToSize(double Min, double Max) const
{
	double VecSize = Size();
	const FVector VecDir = (VecSize > UE_SMALL_NUMBER) ? (*this / VecSize) : ZeroVector;
	VecSize = FMath::Clamp(VecSize, Min, Max);
	// For (3, 4, 0) with Max 2, the size 5 is clamped to 2 and the result is (1.2, 1.6, 0).
	return VecDir * VecSize;
}

FVector FVector::GetClampedToSize2D(double Min, double Max) const
{
	double VecSize2D = Size2D();
	const FVector VecDir = (VecSize2D > UE_SMALL_NUMBER) ? (*this / VecSize2D) : ZeroVector;
	VecSize2D = FMath::Clamp(VecSize2D, Min, Max);
	// Z comes from this vector because VecDir.Z was divided by the 2D length as well.
	return FVector(VecSize2D * VecDir.X, VecSize2D * VecDir.Y, Z);
}

FVector FVector::GetClampedToMaxSize(double MaxSize) const
{
	// This also catches negative limits, whose square would otherwise pass as a positive one in
	// the comparison below.
	if (MaxSize < UE_KINDA_SMALL_NUMBER)
	{
		return ZeroVector;
	}
	const double VSq = SizeSquared();
	// Comparing squares avoids a root for vectors already within the limit.
	if (VSq > FMath::Square(MaxSize))
	{
		const double Scale = MaxSize * FMath::InvSqrt(VSq);
		return FVector(X * Scale, Y * Scale, Z * Scale);
	}
	return *this;
}

FVector FVector::GetClampedToMaxSize2D(double MaxSize) const
{
	if (MaxSize < UE_KINDA_SMALL_NUMBER)
	{
		return FVector(0.0, 0.0, Z);
	}
	const double VSq2D = SizeSquared2D();
	if (VSq2D > FMath::Square(MaxSize))
	{
		const double Scale = MaxSize * FMath::InvSqrt(VSq2D);
		return FVector(X * Scale, Y * Scale, Z);
	}
	return *this;
}

FVector FVector::BoundToCube(double Radius) const
{
	// Axes are clamped separately, so the direction can change: with Radius 2, (4, 1, 0) becomes
	// (2, 1, 0).
	return FVector(FMath::Clamp(X, -Radius, Radius), FMath::Clamp(Y, -Radius, Radius), FMath::Clamp(Z, -Radius, Radius));
}

FVector FVector::BoundToBox(const FVector& Min, const FVector& Max) const
{
	return FVector(FMath::Clamp(X, Min.X, Max.X), FMath::Clamp(Y, Min.Y, Max.Y), FMath::Clamp(Z, Min.Z, Max.Z));
}

FVector FVector::GridSnap(const double& GridSz) const
{
	return FVector(FMath::GridSnap(X, GridSz), FMath::GridSnap(Y, GridSz), FMath::GridSnap(Z, GridSz));
}

FVector FVector::PointPlaneProject(const FVector& Point, const FPlane& Plane)
{
	return Point - Plane.GetNormal() * Plane.PlaneDot(Point);
}

FVector FVector::PointPlaneProject(const FVector& Point, const FVector& PlaneBase, const FVector& PlaneNormal)
{
	return Point - PlaneNormal * PointPlaneDist(Point, PlaneBase, PlaneNormal);
}

bool FVector::Parallel(const FVector& Normal1, const FVector& Normal2, double ParallelCosineThreshold)
{
	return FMath::Abs(Normal1 | Normal2) >= ParallelCosineThreshold;
}

bool FVector::Coincident(const FVector& Normal1, const FVector& Normal2, double ParallelCosineThreshold)
{
	return (Normal1 | Normal2) >= ParallelCosineThreshold;
}

bool FVector::Orthogonal(const FVector& Normal1, const FVector& Normal2, double OrthogonalCosineThreshold)
{
	return FMath::Abs(Normal1 | Normal2) <= OrthogonalCosineThreshold;
}

bool FVector::PointsAreNear(const FVector& Point1, const FVector& Point2, double Dist)
{
	// This is a strict per-axis test, not a radial one: with Dist 1, an offset of (0.9, 0.9, 0.9)
	// passes although its length is about 1.56.
	return FMath::Abs(Point1.X - Point2.X) < Dist && FMath::Abs(Point1.Y - Point2.Y) < Dist && FMath::Abs(Point1.Z - Point2.Z) < Dist;
}

bool FVector::PointsAreSame(const FVector& P, const FVector& Q)
{
	return PointsAreNear(P, Q, UE_THRESH_POINTS_ARE_SAME);
}

FString FVector::ToString() const
{
	return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), X, Y, Z);
}

bool FVector::InitFromString(const FString& InSourceString)
{
	// Labels and addresses pair up by position, so both lists must keep the same order.
	return MathParse::ReadFields(*InSourceString, { TEXT("X="), TEXT("Y="), TEXT("Z=") }, { &X, &Y, &Z });
}

uint32 GetTypeHash(const FVector& Vector)
{
	// The hash follows exact component values, so two vectors that merely satisfy Equals need not
	// share it.
	return HashCombine(HashCombine(GetTypeHash(Vector.X), GetTypeHash(Vector.Y)), GetTypeHash(Vector.Z));
}

FString FVector3f::ToString() const
{
	return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), double(X), double(Y), double(Z));
}

uint32 GetTypeHash(const FVector3f& Vector)
{
	return HashCombine(HashCombine(GetTypeHash(Vector.X), GetTypeHash(Vector.Y)), GetTypeHash(Vector.Z));
}
