/*
 * Sends a gameplay event to an actor through its ability system component, and logs an error and
 * drops the event when the actor or the component is not valid.
 */
#include "AbilitySystemBlueprintLibrary.h"

#include "AbilitySystemComponent.h"
#include "AbilitySystemGlobals.h"
#include "GameFramework/Actor.h"

void UAbilitySystemBlueprintLibrary::SendGameplayEventToActor(AActor* Actor, FGameplayTag EventTag, FGameplayEventData Payload)
{
	if (!::IsValid(Actor))
	{
		UE_LOG(LogAbilitySystem, Error, TEXT("SendGameplayEventToActor: no actor for event %s"), *EventTag.ToString());
		return;
	}
	UAbilitySystemComponent* Component = UAbilitySystemGlobals::GetAbilitySystemComponentFromActor(Actor);
	if (!IsValid(Component))
	{
		UE_LOG(LogAbilitySystem, Error, TEXT("SendGameplayEventToActor: %s has no ability system; event %s was not sent"), *Actor->GetName(),
			*EventTag.ToString());
		return;
	}
	// Payload is this call's own copy, so the pointer lasts only until it returns.
	Component->HandleGameplayEvent(EventTag, &Payload);
}
