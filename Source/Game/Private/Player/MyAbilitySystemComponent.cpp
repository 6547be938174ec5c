#include "Player/MyAbilitySystemComponent.h"

#include "Player/AttributeSetBase.h"

const UAttributeSetBase* UMyAbilitySystemComponent::GetAttributeSetBase() const
{
	return GetSet<UAttributeSetBase>();
}
