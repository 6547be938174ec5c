#pragma once

// The one place where engine space (centimetres, Z up) meets Recast/Detour space (Y up).
// Swapping Y and Z is its own inverse; Recast never depends on triangle winding here because
// walkability is decided in engine space.

#include "Math/Vector.h"

namespace NavMeshCoordinates
{
FORCEINLINE void ToRecast(const FVector& V, float* Out)
{
	Out[0] = float(V.X);
	Out[1] = float(V.Z);
	Out[2] = float(V.Y);
}

FORCEINLINE FVector FromRecast(const float* V)
{
	return FVector(double(V[0]), double(V[2]), double(V[1]));
}

// Extents are sizes per axis, so they swap the same way.
FORCEINLINE void ExtentToRecast(const FVector& Extent, float* Out)
{
	ToRecast(Extent, Out);
}
}
