#include "Math/ScaleRotationTranslationMatrix.h"

#include "Math/RotationTranslationMatrix.h"

FScaleRotationTranslationMatrix::FScaleRotationTranslationMatrix(const FVector& Scale, const FRotator& Rot, const FVector& Origin)
	: FMatrix(FRotationTranslationMatrix(Rot, Origin))
{
	// Scaling first multiplies each axis row by its scale.
	for (int32 Col = 0; Col < 3; ++Col)
	{
		M[0][Col] *= Scale.X;
		M[1][Col] *= Scale.Y;
		M[2][Col] *= Scale.Z;
	}
}
