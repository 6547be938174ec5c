#pragma once

// FGameplayEffectModCallbackData: what an attribute set's Pre/PostGameplayEffectExecute hooks get:
// the executing effect, the modifier about to change (or that changed) a base value, and the
// target. A Pre hook may change EvaluatedData.Magnitude.

#include "CoreTypes.h"
#include "GameplayEffectTypes.h"

class UAbilitySystemComponent;
struct FGameplayEffectSpec;

struct FGameplayEffectModCallbackData
{
	FGameplayEffectModCallbackData(const FGameplayEffectSpec& InEffectSpec, FGameplayModifierEvaluatedData& InEvaluatedData, UAbilitySystemComponent& InTarget)
		: EffectSpec(InEffectSpec)
		, EvaluatedData(InEvaluatedData)
		, Target(InTarget)
	{
	}

	const FGameplayEffectSpec& EffectSpec;
	FGameplayModifierEvaluatedData& EvaluatedData;
	UAbilitySystemComponent& Target;
};
