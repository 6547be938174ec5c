/*
 * Both types do their work in the constructor and add no fields to FMatrix, so either can be used
 * as a plain matrix.
 */
#pragma once

// Matrices from a quaternion rotation, with or without a translation.

#include "CoreTypes.h"
#include "Math/Matrix.h"
#include "Math/Quat.h"
#include "Math/Vector.h"

struct CORE_API FQuatRotationTranslationMatrix : public FMatrix
{
	FQuatRotationTranslationMatrix(const FQuat& Q, const FVector& Origin);

	// Returning the base by value drops only the derived type, not data.
	static FMatrix Make(const FQuat& Q, const FVector& Origin) { return FQuatRotationTranslationMatrix(Q, Origin); }
};

struct CORE_API FQuatRotationMatrix : public FQuatRotationTranslationMatrix
{
	explicit FQuatRotationMatrix(const FQuat& Q) : FQuatRotationTranslationMatrix(Q, FVector::ZeroVector) {}

	static FMatrix Make(const FQuat& Q) { return FQuatRotationMatrix(Q); }
};
