/*
 * Implements 4x4 matrix arithmetic, point transforms, inversion, scale handling and conversion to
 * other rotation forms. Points are row vectors multiplied on the left, so rows 0 to 2 hold the X,
 * Y and Z axes and row 3 the translation. Scale is the length of the axis rows, which is why the
 * scale functions measure rows. Position and vector transforms both go through TransformFVector4
 * and differ only in W. Inverse adds singularity checks around InverseFast, while the inverse
 * transforms call InverseFast directly.
 */
#include "Math/Matrix.h"

#include "Containers/UnrealString.h"
#include "Math/Quat.h"
#include "Math/RotationMatrix.h"
#include "Math/Rotator.h"

void FMatrix::SetIdentity()
{
	*this = Identity;
}

// With row vectors, A * B applies A first and then B, so swapping the operands changes the result.
FMatrix FMatrix::operator*(const FMatrix& Other) const
{
	FMatrix Result(ForceInit);
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			Result.M[Row][Col] = M[Row][0] * Other.M[0][Col] + M[Row][1] * Other.M[1][Col] + M[Row][2] * Other.M[2][Col] +
				M[Row][3] * Other.M[3][Col];
		}
	}
	return Result;
}

// The product is built in a separate matrix before it is assigned, so multiplying a matrix by
// itself works.
FMatrix& FMatrix::operator*=(const FMatrix& Other)
{
	*this = *this * Other;
	return *this;
}

FMatrix FMatrix::operator+(const FMatrix& Other) const
{
	FMatrix Result(ForceInit);
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			Result.M[Row][Col] = M[Row][Col] + Other.M[Row][Col];
		}
	}
	return Result;
}

FMatrix& FMatrix::operator+=(const FMatrix& Other)
{
	*this = *this + Other;
	return *this;
}

FMatrix FMatrix::operator*(double Other) const
{
	FMatrix Result(ForceInit);
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			Result.M[Row][Col] = M[Row][Col] * Other;
		}
	}
	return Result;
}

FMatrix& FMatrix::operator*=(double Other)
{
	*this = *this * Other;
	return *this;
}

// Exact comparison, so rounding differences count and a matrix holding NaN is not equal even to
// itself; Equals allows a tolerance.
bool FMatrix::operator==(const FMatrix& Other) const
{
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			if (M[Row][Col] != Other.M[Row][Col])
			{
				return false;
			}
		}
	}
	return true;
}

bool FMatrix::Equals(const FMatrix& Other, double Tolerance) const
{
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			// A difference of exactly Tolerance still counts as equal.
			if (FMath::Abs(M[Row][Col] - Other.M[Row][Col]) > Tolerance)
			{
				return false;
			}
		}
	}
	return true;
}

FVector4 FMatrix::TransformFVector4(const FVector4& P) const
{
	return FVector4(
		P.X * M[0][0] + P.Y * M[1][0] + P.Z * M[2][0] + P.W * M[3][0],
		P.X * M[0][1] + P.Y * M[1][1] + P.Z * M[2][1] + P.W * M[3][1],
		P.X * M[0][2] + P.Y * M[1][2] + P.Z * M[2][2] + P.W * M[3][2],
		P.X * M[0][3] + P.Y * M[1][3] + P.Z * M[2][3] + P.W * M[3][3]);
}

// W = 1 adds row 3 once, so the translation applies. The result keeps its W and is not divided by
// it, which matters for projection matrices.
FVector4 FMatrix::TransformPosition(const FVector& V) const
{
	return TransformFVector4(FVector4(V.X, V.Y, V.Z, 1.0));
}

// W = 0 cancels row 3, so directions are rotated and scaled but not moved.
FVector4 FMatrix::TransformVector(const FVector& V) const
{
	return TransformFVector4(FVector4(V.X, V.Y, V.Z, 0.0));
}

// The matrix must be invertible, because InverseFast runs without the tests that Inverse makes
// first.
FVector FMatrix::InverseTransformPosition(const FVector& V) const
{
	return InverseFast().TransformPosition(V);
}

FVector FMatrix::InverseTransformVector(const FVector& V) const
{
	return InverseFast().TransformVector(V);
}

// For a pure rotation the transpose is also the inverse; with scale or translation it is not.
FMatrix FMatrix::GetTransposed() const
{
	FMatrix Result(ForceInit);
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			Result.M[Row][Col] = M[Col][Row];
		}
	}
	return Result;
}

// Expands down the first column with signs +, -, +, -. A uniform scale of 2 with no projection
// gives 2 * 2 * 2 = 8.
double FMatrix::Determinant() const
{
	return M[0][0] * (M[1][1] * (M[2][2] * M[3][3] - M[2][3] * M[3][2]) - M[2][1] * (M[1][2] * M[3][3] - M[1][3] * M[3][2]) +
						 M[3][1] * (M[1][2] * M[2][3] - M[1][3] * M[2][2])) -
		M[1][0] * (M[0][1] * (M[2][2] * M[3][3] - M[2][3] * M[3][2]) - M[2][1] * (M[0][2] * M[3][3] - M[0][3] * M[3][2]) +
					  M[3][1] * (M[0][2] * M[2][3] - M[0][3] * M[2][2])) +
		M[2][0] * (M[0][1] * (M[1][2] * M[3][3] - M[1][3] * M[3][2]) - M[1][1] * (M[0][2] * M[3][3] - M[0][3] * M[3][2]) +
					  M[3][1] * (M[0][2] * M[1][3] - M[0][3] * M[1][2])) -
		M[3][0] * (M[0][1] * (M[1][2] * M[2][3] - M[1][3] * M[2][2]) - M[1][1] * (M[0][2] * M[2][3] - M[0][3] * M[2][2]) +
					  M[2][1] * (M[0][2] * M[1][3] - M[0][3] * M[1][2]));
}

// Uses only the upper-left 3x3 part, so translation has no effect. The sign shows handedness:
// scaling by (1, 1, -1) gives -1, a mirrored frame.
double FMatrix::RotDeterminant() const
{
	return M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1]) - M[1][0] * (M[0][1] * M[2][2] - M[0][2] * M[2][1]) +
		M[2][0] * (M[0][1] * M[1][2] - M[0][2] * M[1][1]);
}

// Requires a non-zero determinant, since the result is the adjugate divided by it. Callers that
// cannot promise this should use Inverse.
FMatrix FMatrix::InverseFast() const
{
	// Cofactor expansion over 2x2 sub-determinants of the top and bottom row pairs.
	const double* A = &M[0][0];
	// Indices run row by row, so A[5] is M[1][1] and A[12] is M[3][0]. Inv receives the cofactors
	// already transposed: Inv[4], at row 1 column 0, is the cofactor of A[1], at row 0 column 1.
	double Inv[16];

	Inv[0] = A[5] * A[10] * A[15] - A[5] * A[11] * A[14] - A[9] * A[6] * A[15] + A[9] * A[7] * A[14] + A[13] * A[6] * A[11] - A[13] * A[7] * A[10];
	Inv[4] = -A[4] * A[10] * A[15] + A[4] * A[11] * A[14] + A[8] * A[6] * A[15] - A[8] * A[7] * A[14] - A[12] * A[6] * A[11] + A[12] * A[7] * A[10];
	Inv[8] = A[4] * A[9] * A[15] - A[4] * A[11] * A[13] - A[8] * A[5] * A[15] + A[8] * A[7] * A[13] + A[12] * A[5] * A[11] - A[12] * A[7] * A[9];
	Inv[12] = -A[4] * A[9] * A[14] + A[4] * A[10] * A[13] + A[8] * A[5] * A[14] - A[8] * A[6] * A[13] - A[12] * A[5] * A[10] + A[12] * A[6] * A[9];
	Inv[1] = -A[1] * A[10] * A[15] + A[1] * A[11] * A[14] + A[9] * A[2] * A[15] - A[9] * A[3] * A[14] - A[13] * A[2] * A[11] + A[13] * A[3] * A[10];
	Inv[5] = A[0] * A[10] * A[15] - A[0] * A[11] * A[14] - A[8] * A[2] * A[15] + A[8] * A[3] * A[14] + A[12] * A[2] * A[11] - A[12] * A[3] * A[10];
	Inv[9] = -A[0] * A[9] * A[15] + A[0] * A[11] * A[13] + A[8] * A[1] * A[15] - A[8] * A[3] * A[13] - A[12] * A[1] * A[11] + A[12] * A[3] * A[9];
	Inv[13] = A[0] * A[9] * A[14] - A[0] * A[10] * A[13] - A[8] * A[1] * A[14] + A[8] * A[2] * A[13] + A[12] * A[1] * A[10] - A[12] * A[2] * A[9];
	Inv[2] = A[1] * A[6] * A[15] - A[1] * A[7] * A[14] - A[5] * A[2] * A[15] + A[5] * A[3] * A[14] + A[13] * A[2] * A[7] - A[13] * A[3] * A[6];
	Inv[6] = -A[0] * A[6] * A[15] + A[0] * A[7] * A[14] + A[4] * A[2] * A[15] - A[4] * A[3] * A[14] - A[12] * A[2] * A[7] + A[12] * A[3] * A[6];
	Inv[10] = A[0] * A[5] * A[15] - A[0] * A[7] * A[13] - A[4] * A[1] * A[15] + A[4] * A[3] * A[13] + A[12] * A[1] * A[7] - A[12] * A[3] * A[5];
	Inv[14] = -A[0] * A[5] * A[14] + A[0] * A[6] * A[13] + A[4] * A[1] * A[14] - A[4] * A[2] * A[13] - A[12] * A[1] * A[6] + A[12] * A[2] * A[5];
	Inv[3] = -A[1] * A[6] * A[11] + A[1] * A[7] * A[10] + A[5] * A[2] * A[11] - A[5] * A[3] * A[10] - A[9] * A[2] * A[7] + A[9] * A[3] * A[6];
	Inv[7] = A[0] * A[6] * A[11] - A[0] * A[7] * A[10] - A[4] * A[2] * A[11] + A[4] * A[3] * A[10] + A[8] * A[2] * A[7] - A[8] * A[3] * A[6];
	Inv[11] = -A[0] * A[5] * A[11] + A[0] * A[7] * A[9] + A[4] * A[1] * A[11] - A[4] * A[3] * A[9] - A[8] * A[1] * A[7] + A[8] * A[3] * A[5];
	Inv[15] = A[0] * A[5] * A[10] - A[0] * A[6] * A[9] - A[4] * A[1] * A[10] + A[4] * A[2] * A[9] + A[8] * A[1] * A[6] - A[8] * A[2] * A[5];

	// Reuses four finished cofactors: row 0 of the matrix times the first column of the adjugate
	// is the determinant.
	const double Det = A[0] * Inv[0] + A[1] * Inv[4] + A[2] * Inv[8] + A[3] * Inv[12];
	const double InvDet = 1.0 / Det;

	FMatrix Result(ForceInit);
	for (int32 Index = 0; Index < 16; ++Index)
	{
		// Turns the flat index back into row and column: 6 becomes row 1, column 2.
		Result.M[Index / 4][Index % 4] = Inv[Index] * InvDet;
	}
	return Result;
}

FMatrix FMatrix::Inverse() const
{
	// A matrix of zero scale on every axis, or with a zero determinant, has no inverse. One zero
	// axis alone does not decide it: projection matrices have one and invert fine.
	if (GetScaledAxis(EAxis::X).IsNearlyZero(UE_SMALL_NUMBER) && GetScaledAxis(EAxis::Y).IsNearlyZero(UE_SMALL_NUMBER)
		&& GetScaledAxis(EAxis::Z).IsNearlyZero(UE_SMALL_NUMBER))
	{
		// Identity stands for "no inverse", so the caller cannot tell this case from a real
		// identity inverse.
		return Identity;
	}
	// Tested against exactly zero, because small scales are still invertible: a uniform scale of
	// 0.001 has a determinant of only 1e-9.
	if (Determinant() == 0.0)
	{
		return Identity;
	}
	return InverseFast();
}

// Tolerance is compared with the squared row length. Rows at or below it stay as they are, which
// avoids dividing by almost zero.
void FMatrix::RemoveScaling(double Tolerance)
{
	for (int32 Row = 0; Row < 3; ++Row)
	{
		const double SquareSum = M[Row][0] * M[Row][0] + M[Row][1] * M[Row][1] + M[Row][2] * M[Row][2];
		if (SquareSum > Tolerance)
		{
			// For the row (3, 4, 0) the squared length is 25 and the factor 0.2, giving (0.6, 0.8,
			// 0).
			const double Scale = FMath::InvSqrt(SquareSum);
			M[Row][0] *= Scale;
			M[Row][1] *= Scale;
			M[Row][2] *= Scale;
		}
	}
}

FMatrix FMatrix::GetMatrixWithoutScale(double Tolerance) const
{
	FMatrix Result = *this;
	Result.RemoveScaling(Tolerance);
	return Result;
}

// Normalises the axis rows in place and returns their former lengths. Lengths are never negative,
// so a mirrored matrix keeps its mirroring in the axes and not in the returned scale.
FVector FMatrix::ExtractScaling(double Tolerance)
{
	FVector Scale3D(0.0, 0.0, 0.0);
	for (int32 Row = 0; Row < 3; ++Row)
	{
		const double SquareSum = M[Row][0] * M[Row][0] + M[Row][1] * M[Row][1] + M[Row][2] * M[Row][2];
		if (SquareSum > Tolerance)
		{
			const double Scale = FMath::Sqrt(SquareSum);
			Scale3D[Row] = Scale;
			const double InvScale = 1.0 / Scale;
			M[Row][0] *= InvScale;
			M[Row][1] *= InvScale;
			M[Row][2] *= InvScale;
		}
		else
		{
			// A row too short to normalise reports scale 0 and is left unchanged in the matrix.
			Scale3D[Row] = 0.0;
		}
	}
	return Scale3D;
}

// Measures like ExtractScaling but leaves the matrix alone; the starting ones are all overwritten
// by the loop.
FVector FMatrix::GetScaleVector(double Tolerance) const
{
	FVector Scale3D(1.0, 1.0, 1.0);
	for (int32 Row = 0; Row < 3; ++Row)
	{
		const double SquareSum = M[Row][0] * M[Row][0] + M[Row][1] * M[Row][1] + M[Row][2] * M[Row][2];
		Scale3D[Row] = (SquareSum > Tolerance) ? FMath::Sqrt(SquareSum) : 0.0;
	}
	return Scale3D;
}

FMatrix FMatrix::RemoveTranslation() const
{
	FMatrix Result = *this;
	Result.M[3][0] = 0.0;
	Result.M[3][1] = 0.0;
	Result.M[3][2] = 0.0;
	return Result;
}

// Adds to row 3 directly, so the offset is applied after this matrix and is not rotated or scaled
// by it.
FMatrix FMatrix::ConcatTranslation(const FVector& Translation) const
{
	FMatrix Result = *this;
	Result.M[3][0] += Translation.X;
	Result.M[3][1] += Translation.Y;
	Result.M[3][2] += Translation.Z;
	return Result;
}

// Returns true for infinities as well as NaN, since the test is for finite values.
bool FMatrix::ContainsNaN() const
{
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Col = 0; Col < 4; ++Col)
		{
			if (!FMath::IsFinite(M[Row][Col]))
			{
				return true;
			}
		}
	}
	return false;
}

// Scales only the origin row; the axes, and so the size of transformed objects, stay the same.
void FMatrix::ScaleTranslation(const FVector& Scale3D)
{
	M[3][0] *= Scale3D.X;
	M[3][1] *= Scale3D.Y;
	M[3][2] *= Scale3D.Z;
}

// Compares squared lengths so that only one square root is needed; axis lengths 2, 3 and 4 give 2.
double FMatrix::GetMinimumAxisScale() const
{
	const double MinRowScaleSquared = FMath::Min3(GetScaledAxis(EAxis::X).SizeSquared(), GetScaledAxis(EAxis::Y).SizeSquared(),
		GetScaledAxis(EAxis::Z).SizeSquared());
	return FMath::Sqrt(MinRowScaleSquared);
}

double FMatrix::GetMaximumAxisScale() const
{
	const double MaxRowScaleSquared = FMath::Max3(GetScaledAxis(EAxis::X).SizeSquared(), GetScaledAxis(EAxis::Y).SizeSquared(),
		GetScaledAxis(EAxis::Z).SizeSquared());
	return FMath::Sqrt(MaxRowScaleSquared);
}

FMatrix FMatrix::ApplyScale(double Scale) const
{
	FMatrix ScaleMatrix(FPlane(Scale, 0, 0, 0), FPlane(0, Scale, 0, 0), FPlane(0, 0, Scale, 0), FPlane(0, 0, 0, 1));
	// With the scale on the left, it acts before this matrix: rows 0 to 2 are multiplied and row 3
	// is not, so an origin of (10, 0, 0) stays put.
	return ScaleMatrix * (*this);
}

FVector FMatrix::GetScaledAxis(EAxis::Type InAxis) const
{
	switch (InAxis)
	{
	case EAxis::X: return FVector(M[0][0], M[0][1], M[0][2]);
	case EAxis::Y: return FVector(M[1][0], M[1][1], M[1][2]);
	case EAxis::Z: return FVector(M[2][0], M[2][1], M[2][2]);
	// Values other than X, Y and Z yield a zero vector instead of failing.
	default: return FVector::ZeroVector;
	}
}

void FMatrix::GetScaledAxes(FVector& X, FVector& Y, FVector& Z) const
{
	X = GetScaledAxis(EAxis::X);
	Y = GetScaledAxis(EAxis::Y);
	Z = GetScaledAxis(EAxis::Z);
}

FVector FMatrix::GetUnitAxis(EAxis::Type InAxis) const
{
	return GetScaledAxis(InAxis).GetSafeNormal();
}

void FMatrix::GetUnitAxes(FVector& X, FVector& Y, FVector& Z) const
{
	GetScaledAxes(X, Y, Z);
	X.Normalize();
	Y.Normalize();
	Z.Normalize();
}

// Writes the first three entries of row i; the fourth column is left alone.
void FMatrix::SetAxis(int32 i, const FVector& Axis)
{
	check(i >= 0 && i <= 2);
	M[i][0] = Axis.X;
	M[i][1] = Axis.Y;
	M[i][2] = Axis.Z;
}

// A null pointer means "keep this row", so callers can replace just some of the axes or the
// origin.
void FMatrix::SetAxes(const FVector* Axis0, const FVector* Axis1, const FVector* Axis2, const FVector* Origin)
{
	if (Axis0)
	{
		SetAxis(0, *Axis0);
	}
	if (Axis1)
	{
		SetAxis(1, *Axis1);
	}
	if (Axis2)
	{
		SetAxis(2, *Axis2);
	}
	if (Origin)
	{
		SetOrigin(*Origin);
	}
}

// Reads down rows 0 to 2, leaving out the translation row. Unlike SetAxis, index 3 is allowed.
FVector FMatrix::GetColumn(int32 i) const
{
	check(i >= 0 && i <= 3);
	return FVector(M[0][i], M[1][i], M[2][i]);
}

void FMatrix::SetColumn(int32 i, const FVector& Value)
{
	check(i >= 0 && i <= 3);
	M[0][i] = Value.X;
	M[1][i] = Value.Y;
	M[2][i] = Value.Z;
}

FRotator FMatrix::Rotator() const
{
	// Pitch and yaw from the X axis; roll from where the Y and Z axes sit against that frame's Y.
	const FVector XAxis = GetScaledAxis(EAxis::X);
	const FVector YAxis = GetScaledAxis(EAxis::Y);
	const FVector ZAxis = GetScaledAxis(EAxis::Z);
	const double RadToDeg = 180.0 / UE_DOUBLE_PI;

	// The square root is never negative, so pitch stays within -90 to 90 degrees. An X axis of (0,
	// 1, 0) gives pitch 0 and yaw 90. Roll must still be 0 here, because the next step builds the
	// unrolled frame from this rotator.
	FRotator Rotator(
		FMath::Atan2(XAxis.Z, FMath::Sqrt(FMath::Square(XAxis.X) + FMath::Square(XAxis.Y))) * RadToDeg,
		FMath::Atan2(XAxis.Y, XAxis.X) * RadToDeg,
		0.0);

	const FVector SYAxis = FRotationMatrix(Rotator).GetScaledAxis(EAxis::Y);
	// The | operator is the dot product. Both values measure along the unrolled Y axis, so their
	// ratio gives the roll; unequal Y and Z scales would skew it, so remove such scaling first.
	Rotator.Roll = FMath::Atan2(ZAxis | SYAxis, YAxis | SYAxis) * RadToDeg;
	return Rotator;
}

FQuat FMatrix::ToQuat() const
{
	return FQuat(*this);
}

// Prints one bracketed group per row, with a space after the last one too. %g keeps about six
// significant digits, so the text does not preserve exact values.
FString FMatrix::ToString() const
{
	FString Output;
	for (int32 Row = 0; Row < 4; ++Row)
	{
		Output += FString::Printf(TEXT("[%g %g %g %g] "), M[Row][0], M[Row][1], M[Row][2], M[Row][3]);
	}
	return Output;
}
