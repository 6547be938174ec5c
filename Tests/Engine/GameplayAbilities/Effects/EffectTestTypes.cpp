/*
 * A test attribute set whose hooks count, halve or refuse executed changes as its flags say, and
 * an actor that creates the ability system and that set as default subobjects, which lets the
 * component find the set.
 */
#include "EffectTestTypes.h"

#include "GameplayEffectModCallbackData.h"

void UEffectTestAttributeSet::PreAttributeChange(const FGameplayAttribute& Attribute, float& NewValue)
{
	if (Attribute == GetManaAttribute())
	{
		NewValue = FMath::Clamp(NewValue, 0.f, 100.f);
	}
}

bool UEffectTestAttributeSet::PreGameplayEffectExecute(FGameplayEffectModCallbackData& Data)
{
	++PreExecuteCalls;
	if (bHalveExecutedMagnitudes)
	{
		Data.EvaluatedData.Magnitude *= 0.5f;
	}
	// False drops the change, so PostGameplayEffectExecute is not called for it.
	return !(bRefuseArmorExecutions && Data.EvaluatedData.Attribute == GetArmorAttribute());
}

void UEffectTestAttributeSet::PostGameplayEffectExecute(const FGameplayEffectModCallbackData& Data)
{
	++PostExecuteCalls;
	LastPostExecuteMagnitude = Data.EvaluatedData.Magnitude;
}

AEffectTestActor::AEffectTestActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AbilitySystem = CreateDefaultSubobject<UAbilitySystemComponent>(TEXT("AbilitySystem"));
	Attributes = CreateDefaultSubobject<UEffectTestAttributeSet>(TEXT("Attributes"));
}
