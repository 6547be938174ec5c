/*
 * Gives attribute sets hooks that change nothing, a route to their owner and the write path behind
 * the generated setters. The owner is searched for through the outer chain on each call, so no
 * pointer to it is kept here.
 */
#include "AttributeSet.h"

#include "AbilitySystemComponent.h"
#include "AbilitySystemGlobals.h"
#include "GameFramework/Actor.h"

void UAttributeSet::PreAttributeChange(const FGameplayAttribute& Attribute, float& NewValue)
{
	(void)Attribute;
	(void)NewValue;
}

void UAttributeSet::PostAttributeChange(const FGameplayAttribute& Attribute, float OldValue, float NewValue)
{
	(void)Attribute;
	(void)OldValue;
	(void)NewValue;
}

bool UAttributeSet::PreGameplayEffectExecute(FGameplayEffectModCallbackData& Data)
{
	(void)Data;
	return true;
}

void UAttributeSet::PostGameplayEffectExecute(const FGameplayEffectModCallbackData& Data)
{
	(void)Data;
}

AActor* UAttributeSet::GetOwningActor() const
{
	for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (AActor* Actor = Cast<AActor>(Outer))
		{
			return Actor;
		}
	}
	return nullptr;
}

UAbilitySystemComponent* UAttributeSet::GetOwningAbilitySystemComponent() const
{
	return UAbilitySystemGlobals::GetAbilitySystemComponentFromActor(GetOwningActor());
}

void UAttributeSet::GetAttributesFromSetClass(const UClass* AttributeSetClass, TArray<FGameplayAttribute>& OutAttributes)
{
	for (TFieldIterator<FProperty> It(AttributeSetClass); It; ++It)
	{
		const FGameplayAttribute Attribute(*It);
		// The attribute constructor drops properties of unsupported types, so this test is what
		// filters them out.
		if (Attribute.IsValid())
		{
			OutAttributes.Add(Attribute);
		}
	}
}

void UAttributeSet::SetAttributeBaseValueThroughOwner(const FGameplayAttribute& Attribute, float NewValue)
{
	UAbilitySystemComponent* AbilitySystem = GetOwningAbilitySystemComponent();
	// The component must return this very set for its class; otherwise the write could land on
	// another set, so the values are written directly.
	if (AbilitySystem && AbilitySystem->GetAttributeSubobject(GetClass()) == this)
	{
		AbilitySystem->SetNumericAttributeBase(Attribute, NewValue);
		return;
	}
	if (FGameplayAttributeData* Data = Attribute.GetGameplayAttributeData(this))
	{
		Data->SetBaseValue(NewValue);
	}
	// PreAttributeChange runs inside this call, after the base is stored. If it caps at 100,
	// writing 120 leaves base 120 and current 100.
	Attribute.SetNumericValueChecked(NewValue, this);
}
