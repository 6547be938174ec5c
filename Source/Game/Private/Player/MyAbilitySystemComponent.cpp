/*
 * Looks up the attribute set, answers the dialogue's question from a gameplay tag, and applies
 * effect classes to the component itself. Both effect methods build a level 1 spec with a new
 * context and skip an invalid one; no call is remembered, so calling either again applies its
 * effects again.
 */
#include "Player/MyAbilitySystemComponent.h"

#include "Player/AttributeSetBase.h"

const UAttributeSetBase* UMyAbilitySystemComponent::GetAttributeSetBase() const
{
	return GetSet<UAttributeSetBase>();
}

void UMyAbilitySystemComponent::ApplyDefaultAttributes()
{
	if (!DefaultAttributesEffect)
	{
		return;
	}
	const FGameplayEffectSpecHandle Spec = MakeOutgoingSpec(DefaultAttributesEffect, 1.0f, MakeEffectContext());
	if (Spec.IsValid())
	{
		ApplyGameplayEffectSpecToSelf(*Spec.Data);
	}
}

// ---- Dialogue options ----

UE_DEFINE_GAMEPLAY_TAG(TAG_Ability_Passive_UnlockUnavailableOptionsAsGrayedOut, "Ability.Passive.UnlockUnavailableOptionsAsGrayedOut");

bool UMyAbilitySystemComponent::CanShowUnavailableOptionsAsGrayedOut() const
{
	return HasMatchingGameplayTag(TAG_Ability_Passive_UnlockUnavailableOptionsAsGrayedOut);
}

// ---- progression ----

void UMyAbilitySystemComponent::ActivateInitialEffects()
{
	for (const TSubclassOf<UGameplayEffect>& Effect : InitialEffects)
	{
		if (!Effect)
		{
			// An empty entry is passed over and the rest still apply.
			continue;
		}
		const FGameplayEffectSpecHandle Spec = MakeOutgoingSpec(Effect, 1.0f, MakeEffectContext());
		if (Spec.IsValid())
		{
			ApplyGameplayEffectSpecToSelf(*Spec.Data);
		}
	}
}
