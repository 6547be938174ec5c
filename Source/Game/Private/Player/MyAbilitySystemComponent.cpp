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
