/*
 * Inverts by transposing, which works because a rotation's axes are orthonormal.
 */
#include "Math/InverseRotationMatrix.h"

#include "Math/RotationMatrix.h"

FInverseRotationMatrix::FInverseRotationMatrix(const FRotator& Rot) : FMatrix(FRotationMatrix(Rot).GetTransposed())
{
}
