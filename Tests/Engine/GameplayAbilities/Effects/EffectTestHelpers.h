/*
 * Builds gameplay effects in code and runs them on a single spawned test actor. A test makes an
 * effect with MakeEffect, fills it through AddModifier or its tag containers, and hands it to
 * FEffectWorld::Apply, which makes the actor's own component both source and target. The raw
 * pointers in FEffectWorld stay null when the spawn fails, so tests check Actor before they use
 * them.
 */
#pragma once

// Effects made in code for the effect tests, and a world with one test actor in it.

#include "CoreMinimal.h"
#include "EffectTestTypes.h"
#include "GameplayEffect.h"
#include "GameplayTagContainer.h"
#include "TestWorld.h"
#include "UObject/Package.h"

namespace EffectTestHelpers
{
struct FModifierSpec
{
	EGameplayModOp::Type Op = EGameplayModOp::Additive;
	float Magnitude = 0.f;
};

// RequestGameplayTag looks up a registered tag and does not create one, so Name must be a defined
// tag or a parent of one.
inline FGameplayTag Tag(const TCHAR* Name)
{
	return FGameplayTag::RequestGameplayTag(FName(Name));
}

inline FGameplayTagContainer Tags(std::initializer_list<const TCHAR*> Names)
{
	FGameplayTagContainer Result;
	for (const TCHAR* Name : Names)
	{
		Result.AddTag(Tag(Name));
	}
	return Result;
}

inline UGameplayEffect* MakeEffect(EGameplayEffectDurationType Policy, float Duration = 0.f, float Period = 0.f)
{
	UGameplayEffect* Effect = NewObject<UGameplayEffect>(GetTransientPackage());
	Effect->DurationPolicy = Policy;
	Effect->DurationMagnitude = FGameplayEffectModifierMagnitude(FScalableFloat(Duration));
	Effect->Period = FScalableFloat(Period);
	return Effect;
}

inline void AddModifier(UGameplayEffect* Effect, const FGameplayAttribute& Attribute, EGameplayModOp::Type Op, float Magnitude)
{
	FGameplayModifierInfo& Modifier = Effect->Modifiers.AddDefaulted_GetRef();
	Modifier.Attribute = Attribute;
	Modifier.ModifierOp = Op;
	Modifier.ModifierMagnitude = FGameplayEffectModifierMagnitude(FScalableFloat(Magnitude));
}

// A world without a player holding one test actor.
struct FEffectWorld
{
	FEffectWorld()
		: TestWorld(FTestWorldOptions::WithoutPlayer())
	{
		Actor = TestWorld.Spawn<AEffectTestActor>();
		if (Actor)
		{
			AbilitySystem = Actor->AbilitySystem;
			Attributes = Actor->Attributes;
		}
	}

	// An instant effect yields a handle that is not valid even though it applied.
	FActiveGameplayEffectHandle Apply(const UGameplayEffect* Effect, float Level = 1.f)
	{
		return AbilitySystem->ApplyGameplayEffectToSelf(Effect, Level, AbilitySystem->MakeEffectContext());
	}

	FTestWorld TestWorld;
	AEffectTestActor* Actor = nullptr;
	UAbilitySystemComponent* AbilitySystem = nullptr;
	UEffectTestAttributeSet* Attributes = nullptr;
};
}
