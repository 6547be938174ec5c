/*
 * Works out the numbers for one application of an effect in two passes. Construction and SetLevel
 * fill in the period and whatever duration needs no spec data; CalculateModifierMagnitudes then
 * computes the modifiers and the full duration once set-by-caller values are in place. Both passes
 * overwrite Duration and Period.
 */
#include "GameplayEffectSpec.h"

#include "GameplayEffect.h"
#include "GameplayEffectTypes.h"

FGameplayEffectSpec::FGameplayEffectSpec(const UGameplayEffect* InDef, const FGameplayEffectContextHandle& InEffectContext, float InLevel)
	: Def(InDef)
	, Level(InLevel)
	, EffectContext(InEffectContext)
{
	CalculateDurationAndPeriod(true);
}

// Modifier magnitudes keep the old level's values until CalculateModifierMagnitudes runs again.
void FGameplayEffectSpec::SetLevel(float InLevel)
{
	Level = InLevel;
	CalculateDurationAndPeriod(true);
}

void FGameplayEffectSpec::CalculateModifierMagnitudes()
{
	// Entries line up by index with Def->Modifiers; without a definition the list stays empty.
	ModifierMagnitudes.Reset();
	if (!Def)
	{
		return;
	}
	ModifierMagnitudes.Reserve(Def->Modifiers.Num());
	for (const FGameplayModifierInfo& Modifier : Def->Modifiers)
	{
		ModifierMagnitudes.Add(Modifier.ModifierMagnitude.CalculateMagnitude(*this));
	}
	CalculateDurationAndPeriod(false);
}

void FGameplayEffectSpec::CalculateDurationAndPeriod(bool bStaticOnly)
{
	Duration = 0.f;
	Period = 0.f;
	if (!Def)
	{
		return;
	}
	switch (Def->DurationPolicy)
	{
	case EGameplayEffectDurationType::Infinite:
		Duration = -1.f;
		break;
	case EGameplayEffectDurationType::HasDuration:
		// A set-by-caller duration is known only once the caller has set it (at application).
		if (!bStaticOnly || !Def->DurationMagnitude.GetStaticMagnitudeIfPossible(Level, Duration))
		{
			// In the static pass a duration that needs the spec stays 0; the full pass comes here
			// even for a scalable magnitude.
			Duration = bStaticOnly ? 0.f : Def->DurationMagnitude.CalculateMagnitude(*this);
		}
		break;
	default:
		break;
	}
	if (Def->DurationPolicy != EGameplayEffectDurationType::Instant)
	{
		const FString Context = Def->GetName();
		// A negative period is raised to 0, which means no repeats: -2 gives 0.
		Period = FMath::Max(0.f, Def->Period.GetValueAtLevel(Level, &Context));
	}
}

float FGameplayEffectSpec::GetModifierMagnitude(int32 ModifierIndex) const
{
	// Also 0 before the magnitudes have been calculated.
	return ModifierMagnitudes.IsValidIndex(ModifierIndex) ? ModifierMagnitudes[ModifierIndex] : 0.f;
}

void FGameplayEffectSpec::SetSetByCallerMagnitude(FName DataName, float Magnitude)
{
	// Setting a name again replaces its value.
	SetByCallerNameMagnitudes.Add(DataName, Magnitude);
}

void FGameplayEffectSpec::SetSetByCallerMagnitude(FGameplayTag DataTag, float Magnitude)
{
	SetByCallerTagMagnitudes.Add(DataTag, Magnitude);
}

float FGameplayEffectSpec::GetSetByCallerMagnitude(FName DataName, bool bWarnIfNotFound, float DefaultIfNotFound) const
{
	// A value set to 0 counts as found and gives no warning.
	if (const float* Found = SetByCallerNameMagnitudes.Find(DataName))
	{
		return *Found;
	}
	if (bWarnIfNotFound)
	{
		UE_LOG(LogAbilitySystem, Warning, TEXT("%s: no set-by-caller magnitude '%s'; using %f"),
			Def ? *Def->GetName() : TEXT("(no effect)"), *DataName.ToString(), DefaultIfNotFound);
	}
	return DefaultIfNotFound;
}

float FGameplayEffectSpec::GetSetByCallerMagnitude(FGameplayTag DataTag, bool bWarnIfNotFound, float DefaultIfNotFound) const
{
	// Exact tag lookup: a value set for a parent tag is not found through its child.
	if (const float* Found = SetByCallerTagMagnitudes.Find(DataTag))
	{
		return *Found;
	}
	if (bWarnIfNotFound)
	{
		UE_LOG(LogAbilitySystem, Warning, TEXT("%s: no set-by-caller magnitude for tag '%s'; using %f"),
			Def ? *Def->GetName() : TEXT("(no effect)"), *DataTag.ToString(), DefaultIfNotFound);
	}
	return DefaultIfNotFound;
}

void FGameplayEffectSpec::GetAllGrantedTags(FGameplayTagContainer& Container) const
{
	if (Def)
	{
		// Appends, so tags already in Container stay.
		Container.AppendTags(Def->GetGrantedTags());
	}
	Container.AppendTags(DynamicGrantedTags);
}

void FGameplayEffectSpec::GetAllAssetTags(FGameplayTagContainer& Container) const
{
	if (Def)
	{
		Container.AppendTags(Def->GetAssetTags());
	}
	Container.AppendTags(DynamicAssetTags);
}
