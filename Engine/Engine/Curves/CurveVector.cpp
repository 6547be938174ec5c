/*
 * Samples three curves at one time as a vector.
 */
#include "Curves/CurveVector.h"

FVector UCurveVector::GetVectorValue(float InTime) const
{
	return FVector(FloatCurves[0].Eval(InTime), FloatCurves[1].Eval(InTime), FloatCurves[2].Eval(InTime));
}
