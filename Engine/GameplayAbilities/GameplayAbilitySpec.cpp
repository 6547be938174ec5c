/*
 * Builds specs from an ability class, through its default object, or from an ability object kept
 * as passed. Both constructors take a fresh handle, so two specs for one ability stay distinct; a
 * default-constructed spec keeps the invalid handle.
 */
#include "GameplayAbilitySpec.h"

#include "Abilities/GameplayAbility.h"

FGameplayAbilitySpec::FGameplayAbilitySpec(TSubclassOf<UGameplayAbility> InAbilityClass, int32 InLevel, int32 InInputID, UObject* InSourceObject)
	: Ability(InAbilityClass ? InAbilityClass->GetDefaultObject<UGameplayAbility>() : nullptr)
	, Level(InLevel)
	, InputID(InInputID)
	, SourceObject(InSourceObject)
{
	Handle.GenerateNewHandle();
}

FGameplayAbilitySpec::FGameplayAbilitySpec(UGameplayAbility* InAbility, int32 InLevel, int32 InInputID, UObject* InSourceObject)
	: Ability(InAbility)
	, Level(InLevel)
	, InputID(InInputID)
	, SourceObject(InSourceObject)
{
	Handle.GenerateNewHandle();
}

UGameplayAbility* FGameplayAbilitySpec::GetPrimaryInstance() const
{
	return NonReplicatedInstances.Num() > 0 ? NonReplicatedInstances[0].Get() : nullptr;
}
