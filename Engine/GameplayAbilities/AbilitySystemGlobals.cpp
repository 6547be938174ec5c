/*
 * Finds an actor's ability system component and hands out the class default settings object. The
 * first Get() resolves the configured failure names into tags, which stay cached until
 * InitGlobalTags runs again.
 */
#include "AbilitySystemGlobals.h"

#include "AbilitySystemComponent.h"
#include "AbilitySystemInterface.h"
#include "GameFramework/Actor.h"
#include "GameplayTagsManager.h"

UAbilitySystemComponent* UAbilitySystemGlobals::GetAbilitySystemComponentFromActor(const AActor* Actor, bool bLookForComponent)
{
	if (!Actor)
	{
		return nullptr;
	}
	if (const IAbilitySystemInterface* Interface = Cast<IAbilitySystemInterface>(Actor))
	{
		// The interface has the last word: a null from it is returned as is, without a component
		// search.
		return Interface->GetAbilitySystemComponent();
	}
	return bLookForComponent ? Actor->FindComponentByClass<UAbilitySystemComponent>() : nullptr;
}

UAbilitySystemGlobals& UAbilitySystemGlobals::Get()
{
	UAbilitySystemGlobals* Globals = GetMutableDefault<UAbilitySystemGlobals>();
	if (!Globals->bGlobalTagsInitialized)
	{
		Globals->InitGlobalTags();
	}
	return *Globals;
}

void UAbilitySystemGlobals::InitGlobalTags()
{
	bGlobalTagsInitialized = true;
	// Passing false makes the lookup of an unregistered name return an empty tag instead of
	// raising an error.
	auto Resolve = [](FName Name) { return Name.IsNone() ? FGameplayTag() : FGameplayTag::RequestGameplayTag(Name, false); };
	ActivateFailCooldownTag = Resolve(ActivateFailCooldownName);
	ActivateFailCostTag = Resolve(ActivateFailCostName);
	ActivateFailTagsBlockedTag = Resolve(ActivateFailTagsBlockedName);
	ActivateFailTagsMissingTag = Resolve(ActivateFailTagsMissingName);
}
