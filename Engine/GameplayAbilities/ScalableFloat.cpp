/*
 * Multiplies a base value by a curve row read at a level: Value 10 with a row giving 1.5 there
 * returns 15.
 */
#include "ScalableFloat.h"

#include "Curves/RealCurve.h"
#include "GameplayEffectTypes.h"

float FScalableFloat::GetValueAtLevel(float Level, const FString* ContextString) const
{
	if (!Curve.CurveTable)
	{
		return Value;
	}
	static const FString NoContext(TEXT("FScalableFloat::GetValueAtLevel"));
	// The false silences the lookup's own warning; the one below reports it.
	const FRealCurve* Row = Curve.GetCurve(ContextString ? *ContextString : NoContext, false);
	if (!Row)
	{
		UE_LOG(LogAbilitySystem, Warning, TEXT("%s: curve table %s has no row '%s'; using %f unscaled"),
			ContextString ? **ContextString : *NoContext, *Curve.CurveTable->GetName(), *Curve.RowName.ToString(), Value);
		return Value;
	}
	return Value * Row->Eval(Level);
}
