#pragma once

// FMatrix: a 4x4 matrix of doubles for row vectors, so TransformPosition(V) = V * M and A * B
// applies A first, then B. Rows 0..2 are the X, Y, Z axes, row 3 the origin.

#include "CoreTypes.h"
#include "Math/Axis.h"
#include "Math/MathFwd.h"
#include "Math/Plane.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"
#include "Math/Vector4.h"

class FString;

struct CORE_API FMatrix
{
	using FReal = double;

	alignas(16) double M[4][4];

	static const FMatrix Identity;

	// Identity.
	constexpr FMatrix() : M{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}} {}
	constexpr explicit FMatrix(EForceInit) : M{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}} {}
	constexpr FMatrix(const FPlane& InX, const FPlane& InY, const FPlane& InZ, const FPlane& InW)
		: M{{InX.X, InX.Y, InX.Z, InX.W}, {InY.X, InY.Y, InY.Z, InY.W}, {InZ.X, InZ.Y, InZ.Z, InZ.W}, {InW.X, InW.Y, InW.Z, InW.W}}
	{
	}
	// Axes as rows 0..2 and the origin as row 3.
	constexpr FMatrix(const FVector& InX, const FVector& InY, const FVector& InZ, const FVector& InW)
		: M{{InX.X, InX.Y, InX.Z, 0}, {InY.X, InY.Y, InY.Z, 0}, {InZ.X, InZ.Y, InZ.Z, 0}, {InW.X, InW.Y, InW.Z, 1}}
	{
	}

	void SetIdentity();

	FMatrix operator*(const FMatrix& Other) const;
	FMatrix& operator*=(const FMatrix& Other);
	FMatrix operator+(const FMatrix& Other) const;
	FMatrix& operator+=(const FMatrix& Other);
	FMatrix operator*(double Other) const;
	FMatrix& operator*=(double Other);
	bool operator==(const FMatrix& Other) const;
	bool operator!=(const FMatrix& Other) const { return !(*this == Other); }
	bool Equals(const FMatrix& Other, double Tolerance = UE_KINDA_SMALL_NUMBER) const;

	// V * M for a homogeneous vector.
	FVector4 TransformFVector4(const FVector4& V) const;
	// A point: translation applies.
	FVector4 TransformPosition(const FVector& V) const;
	// A direction: no translation.
	FVector4 TransformVector(const FVector& V) const;
	FVector InverseTransformPosition(const FVector& V) const;
	FVector InverseTransformVector(const FVector& V) const;

	FMatrix GetTransposed() const;
	double Determinant() const;
	// Determinant of the 3x3 rotation part.
	double RotDeterminant() const;
	// Inverse without the singularity check; the matrix must be invertible.
	FMatrix InverseFast() const;
	// Inverse, or Identity when the matrix is singular.
	FMatrix Inverse() const;

	// Scales each axis row to unit length (rows shorter than Tolerance are left alone).
	void RemoveScaling(double Tolerance = UE_SMALL_NUMBER);
	FMatrix GetMatrixWithoutScale(double Tolerance = UE_SMALL_NUMBER) const;
	// Returns each axis row's length and normalises the rows; zero rows give 0.
	FVector ExtractScaling(double Tolerance = UE_SMALL_NUMBER);
	FVector GetScaleVector(double Tolerance = UE_SMALL_NUMBER) const;
	FMatrix RemoveTranslation() const;
	FMatrix ConcatTranslation(const FVector& Translation) const;
	bool ContainsNaN() const;
	void ScaleTranslation(const FVector& Scale3D);
	double GetMinimumAxisScale() const;
	double GetMaximumAxisScale() const;
	FMatrix ApplyScale(double Scale) const;

	FVector GetOrigin() const { return FVector(M[3][0], M[3][1], M[3][2]); }
	void SetOrigin(const FVector& NewOrigin) { M[3][0] = NewOrigin.X; M[3][1] = NewOrigin.Y; M[3][2] = NewOrigin.Z; }
	FVector GetScaledAxis(EAxis::Type Axis) const;
	void GetScaledAxes(FVector& X, FVector& Y, FVector& Z) const;
	FVector GetUnitAxis(EAxis::Type Axis) const;
	void GetUnitAxes(FVector& X, FVector& Y, FVector& Z) const;
	void SetAxis(int32 i, const FVector& Axis);
	void SetAxes(const FVector* Axis0 = nullptr, const FVector* Axis1 = nullptr, const FVector* Axis2 = nullptr, const FVector* Origin = nullptr);
	FVector GetColumn(int32 i) const;
	void SetColumn(int32 i, const FVector& Value);

	FRotator Rotator() const;
	FQuat ToQuat() const;

	FString ToString() const;
};

inline constexpr FMatrix FMatrix::Identity{};
