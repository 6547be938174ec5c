/*
 * Samples four curves at one time as a colour; an alpha curve without keys gives its own default
 * value when set, else 1.
 */
#include "Curves/CurveLinearColor.h"

#include "Math/UnrealMathUtility.h"

FLinearColor UCurveLinearColor::GetLinearColorValue(float InTime) const
{
	// A colour without an alpha curve is opaque.
	const float Alpha = FloatCurves[3].GetNumKeys() == 0 ? FloatCurves[3].Eval(InTime, 1.0f) : FloatCurves[3].Eval(InTime);
	return FLinearColor(FloatCurves[0].Eval(InTime), FloatCurves[1].Eval(InTime), FloatCurves[2].Eval(InTime), Alpha);
}

FLinearColor UCurveLinearColor::GetClampedLinearColorValue(float InTime) const
{
	const FLinearColor Color = GetLinearColorValue(InTime);
	// Clamping follows evaluation, so the curves keep their values outside the range.
	return FLinearColor(FMath::Clamp(Color.R, 0.0f, 1.0f), FMath::Clamp(Color.G, 0.0f, 1.0f), FMath::Clamp(Color.B, 0.0f, 1.0f), FMath::Clamp(Color.A, 0.0f, 1.0f));
}
