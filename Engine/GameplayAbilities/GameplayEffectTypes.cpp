/*
 * Applies a single modifier operation to a value and defines the log category.
 */
#include "GameplayEffectTypes.h"

DEFINE_LOG_CATEGORY(LogAbilitySystem);

float ApplyGameplayModOp(float Value, EGameplayModOp::Type Op, float Magnitude)
{
	switch (Op)
	{
	case EGameplayModOp::Additive:
	case EGameplayModOp::AddFinal:
		return Value + Magnitude;
	case EGameplayModOp::Multiplicitive:
	case EGameplayModOp::MultiplyCompound:
		return Value * Magnitude;
	case EGameplayModOp::Division:
		// Dividing by 0 would give infinity or NaN, so the value stays as it was.
		if (Magnitude == 0.f)
		{
			UE_LOG(LogAbilitySystem, Warning, TEXT("A division modifier of 0 is ignored"));
			return Value;
		}
		return Value / Magnitude;
	case EGameplayModOp::Override:
		return Magnitude;
	default:
		return Value;
	}
}
