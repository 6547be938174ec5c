/*
 * Builds orthonormal frames from one or two directions with cross products, storing the X, Y and Z
 * axes as matrix rows. The first axis is normalised and kept; a reference direction crossed with
 * it gives a perpendicular second axis, and the cross of those two gives the third. Operands
 * follow the cycle X ^ Y = Z, Y ^ Z = X, Z ^ X = Y, and swapping a pair would mirror the frame.
 */
#include "Math/RotationMatrix.h"

#include "Math/QuatRotationTranslationMatrix.h"

namespace RotationMatrixPrivate
{
	// World up, unless Axis is (nearly) vertical, then world forward.
	FVector UpUnlessParallel(const FVector& Axis)
	{
		// Expects a unit Axis. Abs catches straight down as well as straight up, where a cross
		// product with world up would vanish.
		return (FMath::Abs(Axis.Z) < (1.0 - UE_KINDA_SMALL_NUMBER)) ? FVector(0.0, 0.0, 1.0) : FVector(1.0, 0.0, 0.0);
	}

	// The secondary axis, replaced by a world axis when it is parallel to the primary one.
	FVector SecondaryAxis(const FVector& Primary, const FVector& Secondary)
	{
		const FVector Norm = Secondary.GetSafeNormal();
		// A dot product of 1 or -1 means the unit vectors are parallel or opposite, and their
		// cross product could not define a plane.
		if (FMath::IsNearlyEqual(FMath::Abs(Primary | Norm), 1.0))
		{
			return UpUnlessParallel(Primary);
		}
		return Norm;
	}
}

FMatrix FRotationMatrix::Make(const FQuat& Rot)
{
	return FQuatRotationMatrix(Rot);
}

FMatrix FRotationMatrix::MakeFromX(const FVector& XAxis)
{
	const FVector NewX = XAxis.GetSafeNormal();
	const FVector UpVector = RotationMatrixPrivate::UpUnlessParallel(NewX);
	// NewY needs normalising because UpVector is generally not perpendicular to NewX; NewZ does
	// not, being the cross of two perpendicular unit vectors.
	const FVector NewY = (UpVector ^ NewX).GetSafeNormal();
	const FVector NewZ = NewX ^ NewY;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromY(const FVector& YAxis)
{
	const FVector NewY = YAxis.GetSafeNormal();
	const FVector UpVector = RotationMatrixPrivate::UpUnlessParallel(NewY);
	const FVector NewX = (NewY ^ UpVector).GetSafeNormal();
	const FVector NewZ = NewX ^ NewY;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromZ(const FVector& ZAxis)
{
	const FVector NewZ = ZAxis.GetSafeNormal();
	const FVector UpVector = RotationMatrixPrivate::UpUnlessParallel(NewZ);
	// ZAxis (0,0,1) takes world forward as the reference, giving X (0,-1,0) and Y (1,0,0), not the
	// identity frame.
	const FVector NewX = (UpVector ^ NewZ).GetSafeNormal();
	const FVector NewY = NewZ ^ NewX;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromXY(const FVector& XAxis, const FVector& YAxis)
{
	const FVector NewX = XAxis.GetSafeNormal();
	const FVector Norm = RotationMatrixPrivate::SecondaryAxis(NewX, YAxis);
	// XAxis (1,0,0) with YAxis (1,1,0) gives NewZ (0,0,1), then NewY (0,1,0): YAxis only picks the
	// plane and the side.
	const FVector NewZ = (NewX ^ Norm).GetSafeNormal();
	const FVector NewY = NewZ ^ NewX;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromXZ(const FVector& XAxis, const FVector& ZAxis)
{
	const FVector NewX = XAxis.GetSafeNormal();
	const FVector Norm = RotationMatrixPrivate::SecondaryAxis(NewX, ZAxis);
	const FVector NewY = (Norm ^ NewX).GetSafeNormal();
	const FVector NewZ = NewX ^ NewY;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromYX(const FVector& YAxis, const FVector& XAxis)
{
	const FVector NewY = YAxis.GetSafeNormal();
	const FVector Norm = RotationMatrixPrivate::SecondaryAxis(NewY, XAxis);
	const FVector NewZ = (Norm ^ NewY).GetSafeNormal();
	const FVector NewX = NewY ^ NewZ;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromYZ(const FVector& YAxis, const FVector& ZAxis)
{
	const FVector NewY = YAxis.GetSafeNormal();
	const FVector Norm = RotationMatrixPrivate::SecondaryAxis(NewY, ZAxis);
	const FVector NewX = (NewY ^ Norm).GetSafeNormal();
	const FVector NewZ = NewX ^ NewY;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromZX(const FVector& ZAxis, const FVector& XAxis)
{
	const FVector NewZ = ZAxis.GetSafeNormal();
	const FVector Norm = RotationMatrixPrivate::SecondaryAxis(NewZ, XAxis);
	const FVector NewY = (NewZ ^ Norm).GetSafeNormal();
	const FVector NewX = NewY ^ NewZ;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}

FMatrix FRotationMatrix::MakeFromZY(const FVector& ZAxis, const FVector& YAxis)
{
	const FVector NewZ = ZAxis.GetSafeNormal();
	const FVector Norm = RotationMatrixPrivate::SecondaryAxis(NewZ, YAxis);
	const FVector NewX = (Norm ^ NewZ).GetSafeNormal();
	const FVector NewY = NewZ ^ NewX;
	return FMatrix(NewX, NewY, NewZ, FVector::ZeroVector);
}
