#pragma once

// FScaleRotationTranslationMatrix: scale, then rotate by a rotator, then translate.

#include "CoreTypes.h"
#include "Math/Matrix.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

struct CORE_API FScaleRotationTranslationMatrix : public FMatrix
{
	FScaleRotationTranslationMatrix(const FVector& Scale, const FRotator& Rot, const FVector& Origin);
};
