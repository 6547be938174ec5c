/*
 * Turns an effect's authored data into magnitudes and tag sets. Magnitudes are worked out against
 * a spec, which supplies the level, the set-by-caller values and the context whose instigator's
 * attributes may be read. Tag sets are combined from the parent classes down, and the results are
 * stored in CombinedTags of the effect objects themselves, so even the const getters write to
 * default objects.
 */
#include "GameplayEffect.h"

#include "AbilitySystemComponent.h"
#include "GameplayEffectSpec.h"

float FAttributeBasedFloat::CalculateMagnitude(const FGameplayEffectSpec& Spec) const
{
	const float Level = Spec.GetLevel();
	const FString Context = Spec.Def ? Spec.Def->GetName() : FString();
	float Captured = 0.f;
	const UAbilitySystemComponent* Source = Spec.GetContext().GetInstigatorAbilitySystemComponent();
	// Without a source the captured value stays 0 and the formula still runs. With coefficient 2,
	// pre 5 and post 1, an attribute of 10 gives 2 * (10 + 5) + 1 = 31; with no source the result
	// is 11.
	if (BackingAttribute.AttributeSource == EGameplayEffectAttributeCaptureSource::Source && Source && BackingAttribute.AttributeToCapture.IsValid())
	{
		Captured = Source->GetNumericAttribute(BackingAttribute.AttributeToCapture);
	}
	return Coefficient.GetValueAtLevel(Level, &Context) * (Captured + PreMultiplyAdditiveValue.GetValueAtLevel(Level, &Context))
		+ PostMultiplyAdditiveValue.GetValueAtLevel(Level, &Context);
}

float FGameplayEffectModifierMagnitude::CalculateMagnitude(const FGameplayEffectSpec& Spec) const
{
	switch (MagnitudeCalculationType)
	{
	case EGameplayEffectMagnitudeCalculation::SetByCaller:
		// A valid tag wins over the name; the name is not tried when the tag has no value.
		if (SetByCallerMagnitude.DataTag.IsValid())
		{
			return Spec.GetSetByCallerMagnitude(SetByCallerMagnitude.DataTag, true, 0.f);
		}
		return Spec.GetSetByCallerMagnitude(SetByCallerMagnitude.DataName, true, 0.f);
	case EGameplayEffectMagnitudeCalculation::AttributeBased:
		return AttributeBasedMagnitude.CalculateMagnitude(Spec);
	case EGameplayEffectMagnitudeCalculation::ScalableFloat:
	default:
	{
		const FString Context = Spec.Def ? Spec.Def->GetName() : FString();
		return ScalableFloatMagnitude.GetValueAtLevel(Spec.GetLevel(), &Context);
	}
	}
}

bool FGameplayEffectModifierMagnitude::GetStaticMagnitudeIfPossible(float Level, float& OutMagnitude) const
{
	if (MagnitudeCalculationType != EGameplayEffectMagnitudeCalculation::ScalableFloat)
	{
		// OutMagnitude is left as it was, so callers must check the result.
		return false;
	}
	OutMagnitude = ScalableFloatMagnitude.GetValueAtLevel(Level);
	return true;
}

void FInheritedTagContainer::UpdateInheritedTagProperties(const FInheritedTagContainer* Parent)
{
	CombinedTags.Reset();
	if (Parent)
	{
		CombinedTags.AppendTags(Parent->CombinedTags);
	}
	CombinedTags.AppendTags(Added);
	if (Removed.IsEmpty())
	{
		return;
	}
	FGameplayTagContainer Kept;
	for (const FGameplayTag& Tag : CombinedTags)
	{
		// Removal runs last, so it also strikes tags from Added. With parent tags A.B and C, Added
		// D and Removed A, the result is C and D.
		if (!Tag.MatchesAny(Removed))
		{
			Kept.AddTag(Tag);
		}
	}
	CombinedTags = Kept;
}

const FInheritedTagContainer* UGameplayEffect::FindParentContainer(FInheritedTagContainer UGameplayEffect::*Member) const
{
	// A class default object inherits from its parent class's; any other effect object from its
	// own class's default object.
	const UClass* ParentClass = HasAnyFlags(RF_ClassDefaultObject) ? GetClass()->GetSuperClass() : GetClass();
	// Ends the recursion: the parent class of UGameplayEffect is not an effect.
	if (!ParentClass || !ParentClass->IsChildOf(UGameplayEffect::StaticClass()))
	{
		return nullptr;
	}
	const UGameplayEffect* Parent = static_cast<const UGameplayEffect*>(ParentClass->GetDefaultObject());
	if (!Parent || Parent == this)
	{
		return nullptr;
	}
	// The parent must be combined first, since the child copies its CombinedTags; this call
	// recurses up the class chain.
	Parent->CombineTags(Member);
	return &(Parent->*Member);
}

const FGameplayTagContainer& UGameplayEffect::CombineTags(FInheritedTagContainer UGameplayEffect::*Member) const
{
	// Worked out on each call: content sets Added and Removed after the object exists.
	FInheritedTagContainer& Container = const_cast<UGameplayEffect*>(this)->*Member;
	Container.UpdateInheritedTagProperties(FindParentContainer(Member));
	// The reference points into this object, and the next call for the same container rebuilds it.
	return Container.CombinedTags;
}

const FGameplayTagContainer& UGameplayEffect::GetGrantedTags() const
{
	return CombineTags(&UGameplayEffect::InheritableOwnedTagsContainer);
}

const FGameplayTagContainer& UGameplayEffect::GetAssetTags() const
{
	return CombineTags(&UGameplayEffect::InheritableGameplayEffectTags);
}

const FGameplayTagContainer& UGameplayEffect::GetRemoveGameplayEffectsWithTags() const
{
	return CombineTags(&UGameplayEffect::RemoveGameplayEffectsWithTags);
}
