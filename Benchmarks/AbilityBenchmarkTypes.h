/*
 * Supplies a ready-made ability owner: the actor's constructor creates the ability system
 * component and the attribute set together, so each spawned instance has its own pair.
 */
#pragma once

// An actor with an ability system component and a small attribute set, for the ability system
// benchmarks.

#include "CoreMinimal.h"
#include "AbilitySystemComponent.h"
#include "AttributeSet.h"
#include "GameFramework/Actor.h"

#include "AbilityBenchmarkTypes.generated.h"

UCLASS()
class UBenchAttributeSet : public UAttributeSet
{
	GENERATED_BODY()

public:
	UPROPERTY()
	FGameplayAttributeData Health;
	ATTRIBUTE_ACCESSORS(UBenchAttributeSet, Health)

	UPROPERTY()
	FGameplayAttributeData Armor;
	ATTRIBUTE_ACCESSORS(UBenchAttributeSet, Armor)
};

UCLASS()
class ABenchAbilityActor : public AActor
{
	GENERATED_BODY()

public:
	ABenchAbilityActor()
	{
		AbilitySystem = CreateDefaultSubobject<UAbilitySystemComponent>(TEXT("AbilitySystem"));
		// Being a default subobject of the same actor is enough for the ability system component
		// to find this set when it initialises.
		Attributes = CreateDefaultSubobject<UBenchAttributeSet>(TEXT("Attributes"));
	}

	UPROPERTY()
	TObjectPtr<UAbilitySystemComponent> AbilitySystem;

	UPROPERTY()
	TObjectPtr<UBenchAttributeSet> Attributes;
};
