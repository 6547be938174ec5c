/*
 * Builds diagonal matrices with the scale on the first three entries and 1 on the last, which
 * leaves W unchanged.
 */
#pragma once

// FScaleMatrix: scaling along the axes.

#include "CoreTypes.h"
#include "Math/Matrix.h"
#include "Math/Vector.h"

struct CORE_API FScaleMatrix : public FMatrix
{
	constexpr explicit FScaleMatrix(double Scale)
		: FMatrix(FPlane(Scale, 0, 0, 0), FPlane(0, Scale, 0, 0), FPlane(0, 0, Scale, 0), FPlane(0, 0, 0, 1))
	{
	}
	// A negative component mirrors its axis; a zero one makes the matrix singular.
	constexpr explicit FScaleMatrix(const FVector& Scale)
		: FMatrix(FPlane(Scale.X, 0, 0, 0), FPlane(0, Scale.Y, 0, 0), FPlane(0, 0, Scale.Z, 0), FPlane(0, 0, 0, 1))
	{
	}

	static FMatrix Make(double Scale) { return FScaleMatrix(Scale); }
	static FMatrix Make(const FVector& Scale) { return FScaleMatrix(Scale); }
};
