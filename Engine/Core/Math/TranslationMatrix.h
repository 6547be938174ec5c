/*
 * Builds an identity matrix whose fourth row holds Delta, the row-vector layout; Make returns the
 * same matrix as a plain FMatrix.
 */
#pragma once

// FTranslationMatrix: a pure translation.

#include "CoreTypes.h"
#include "Math/Matrix.h"
#include "Math/Vector.h"

struct CORE_API FTranslationMatrix : public FMatrix
{
	constexpr explicit FTranslationMatrix(const FVector& Delta)
		: FMatrix(FPlane(1, 0, 0, 0), FPlane(0, 1, 0, 0), FPlane(0, 0, 1, 0), FPlane(Delta.X, Delta.Y, Delta.Z, 1))
	{
	}

	static FMatrix Make(const FVector& Delta) { return FTranslationMatrix(Delta); }
};
