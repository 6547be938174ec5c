/*
 * Implements the test set's hooks, which clamp Shield and log changes, and the actor holding that
 * set.
 */
#include "AttributeTestTypes.h"

void UAttrTestSet::PreAttributeChange(const FGameplayAttribute& Attribute, float& NewValue)
{
	if (Attribute == GetShieldAttribute())
	{
		// Bounds the current value only: setting 80 stores 50, while the base stays 80.
		NewValue = FMath::Clamp(NewValue, 0.f, 50.f);
	}
}

void UAttrTestSet::PostAttributeChange(const FGameplayAttribute& Attribute, float OldValue, float NewValue)
{
	ChangeLog.Add(FString::Printf(TEXT("%s %g->%g"), *Attribute.GetName(), OldValue, NewValue));
}

AAttrTestActor::AAttrTestActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AbilitySystem = CreateDefaultSubobject<UAbilitySystemComponent>(TEXT("AbilitySystem"));
	Attributes = CreateDefaultSubobject<UAttrTestSet>(TEXT("Attributes"));
}
