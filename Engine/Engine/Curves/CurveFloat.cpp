/*
 * Samples the asset's single curve at the given time.
 */
#include "Curves/CurveFloat.h"

float UCurveFloat::GetFloatValue(float InTime) const
{
	return FloatCurve.Eval(InTime);
}
