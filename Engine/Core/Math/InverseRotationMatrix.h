#pragma once

// FInverseRotationMatrix: the rotation that undoes a rotator (its transpose).

#include "CoreTypes.h"
#include "Math/Matrix.h"
#include "Math/Rotator.h"

struct CORE_API FInverseRotationMatrix : public FMatrix
{
	explicit FInverseRotationMatrix(const FRotator& Rot);
};
