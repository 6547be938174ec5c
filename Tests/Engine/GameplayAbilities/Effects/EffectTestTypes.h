#pragma once

// An actor with an ability system and one attribute set, for the effect tests; a second set the
// actor does not have, for modifiers that find no set.

#include "CoreMinimal.h"
#include "AbilitySystemComponent.h"
#include "AttributeSet.h"
#include "GameFramework/Actor.h"
#include "UObject/ObjectMacros.h"

#include "EffectTestTypes.generated.h"

struct FGameplayEffectModCallbackData;

UCLASS()
class UEffectTestAttributeSet : public UAttributeSet
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintReadOnly, Category = "Test")
	FGameplayAttributeData Health;
	ATTRIBUTE_ACCESSORS(UEffectTestAttributeSet, Health)

	UPROPERTY(BlueprintReadOnly, Category = "Test")
	FGameplayAttributeData Armor;
	ATTRIBUTE_ACCESSORS(UEffectTestAttributeSet, Armor)

	// Clamped to [0, 100] by PreAttributeChange.
	UPROPERTY(BlueprintReadOnly, Category = "Test")
	FGameplayAttributeData Mana;
	ATTRIBUTE_ACCESSORS(UEffectTestAttributeSet, Mana)

	void PreAttributeChange(const FGameplayAttribute& Attribute, float& NewValue) override;
	bool PreGameplayEffectExecute(FGameplayEffectModCallbackData& Data) override;
	void PostGameplayEffectExecute(const FGameplayEffectModCallbackData& Data) override;

	// Executions on Armor are refused by PreGameplayEffectExecute.
	bool bRefuseArmorExecutions = false;
	// Halves every executed magnitude before it applies.
	bool bHalveExecutedMagnitudes = false;
	int32 PreExecuteCalls = 0;
	int32 PostExecuteCalls = 0;
	float LastPostExecuteMagnitude = 0.f;
};

UCLASS()
class UEffectTestMissingSet : public UAttributeSet
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintReadOnly, Category = "Test")
	FGameplayAttributeData Stamina;
	ATTRIBUTE_ACCESSORS(UEffectTestMissingSet, Stamina)
};

UCLASS()
class AEffectTestActor : public AActor
{
	GENERATED_BODY()

public:
	AEffectTestActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAbilitySystemComponent> AbilitySystem;

	UPROPERTY()
	TObjectPtr<UEffectTestAttributeSet> Attributes;
};
