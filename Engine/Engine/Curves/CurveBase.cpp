/*
 * Answers questions about a curve asset as a whole by walking the curves its subclass returns from
 * GetRichCurves. The ranges merge the ranges of the single curves, and ResetCurve empties them
 * all.
 */
#include "Curves/CurveBase.h"

#include "Curves/RichCurve.h"
#include "Math/UnrealMathUtility.h"

TArray<const FRichCurve*> UCurveBase::GetRichCurvesConst() const
{
	TArray<const FRichCurve*> Result;
	// GetRichCurves is not const, so the cast is needed to reuse the subclass's list; the pointers
	// are handed out as const again.
	for (FRichCurve* Curve : const_cast<UCurveBase*>(this)->GetRichCurves())
	{
		Result.Add(Curve);
	}
	return Result;
}

void UCurveBase::GetTimeRange(float& MinTime, float& MaxTime) const
{
	bool bAny = false;
	MinTime = 0.0f;
	MaxTime = 0.0f;
	for (const FRichCurve* Curve : GetRichCurvesConst())
	{
		if (Curve->GetNumKeys() == 0)
		{
			// An empty curve reports 0, 0, which would wrongly pull the range towards zero.
			continue;
		}
		float CurveMin = 0.0f;
		float CurveMax = 0.0f;
		Curve->GetTimeRange(CurveMin, CurveMax);
		// The first curve with keys replaces the initial zeros; later ones widen the range.
		MinTime = bAny ? FMath::Min(MinTime, CurveMin) : CurveMin;
		MaxTime = bAny ? FMath::Max(MaxTime, CurveMax) : CurveMax;
		bAny = true;
	}
}

void UCurveBase::GetValueRange(float& MinValue, float& MaxValue) const
{
	bool bAny = false;
	MinValue = 0.0f;
	MaxValue = 0.0f;
	for (const FRichCurve* Curve : GetRichCurvesConst())
	{
		if (Curve->GetNumKeys() == 0)
		{
			continue;
		}
		float CurveMin = 0.0f;
		float CurveMax = 0.0f;
		Curve->GetValueRange(CurveMin, CurveMax);
		MinValue = bAny ? FMath::Min(MinValue, CurveMin) : CurveMin;
		MaxValue = bAny ? FMath::Max(MaxValue, CurveMax) : CurveMax;
		bAny = true;
	}
}

void UCurveBase::ResetCurve()
{
	for (FRichCurve* Curve : GetRichCurves())
	{
		Curve->Reset();
	}
}
