/*
 * Finds curves by a linear search on their name and adds their weighted values into the caller's
 * map, so several animations can sum into one result.
 */
#include "Animation/AnimCurveTypes.h"

const FFloatCurve* FRawCurveTracks::FindCurve(FName CurveName) const
{
	for (const FFloatCurve& Curve : FloatCurves)
	{
		if (Curve.CurveName == CurveName)
		{
			return &Curve;
		}
	}
	return nullptr;
}

FFloatCurve& FRawCurveTracks::FindOrAddCurve(FName CurveName)
{
	for (FFloatCurve& Curve : FloatCurves)
	{
		if (Curve.CurveName == CurveName)
		{
			return Curve;
		}
	}
	// The reference points into the array, so adding another curve may invalidate it.
	return FloatCurves.Add_GetRef(FFloatCurve(CurveName));
}

void FRawCurveTracks::EvaluateCurveData(TMap<FName, float>& OutCurves, float CurrentTime, float Weight) const
{
	for (const FFloatCurve& Curve : FloatCurves)
	{
		OutCurves.FindOrAdd(Curve.CurveName) += Curve.Evaluate(CurrentTime) * Weight;
	}
}
