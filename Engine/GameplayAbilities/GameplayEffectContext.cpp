/*
 * Fills in a context's weak references from the objects an applier passes in.
 */
#include "GameplayEffectContext.h"

#include "AbilitySystemComponent.h"
#include "AbilitySystemGlobals.h"
#include "GameFramework/Actor.h"

void FGameplayEffectContext::AddInstigator(AActor* InInstigator, AActor* InEffectCauser)
{
	Instigator = InInstigator;
	EffectCauser = InEffectCauser;
	// Resolved once here; a component the instigator gains later is not picked up.
	InstigatorAbilitySystemComponent = UAbilitySystemGlobals::GetAbilitySystemComponentFromActor(InInstigator);
}

void FGameplayEffectContext::AddSourceObject(const UObject* NewSourceObject)
{
	SourceObject = const_cast<UObject*>(NewSourceObject);
}
