/*
 * Sends the configured tag as a gameplay event, with the animated actor as both receiver and
 * instigator. It acts in game worlds only, and the actor must have an ability system component.
 */
#include "Characters/AnimNotifies/GameplayEventAnimNotify.h"

#include "AbilitySystemBlueprintLibrary.h"
#include "AbilitySystemGlobals.h"
#include "Characters/AnimNotifies/NotifyWorldRule.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Actor.h"

void UGameplayEventAnimNotify::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference)
{
	Super::Notify(MeshComp, Animation, EventReference);
	if (!IsNotifyInGameWorld(MeshComp))
	{
		return;
	}
	AActor* Owner = MeshComp->GetOwner();
	// An actor without an ability system has nobody to hear the event; sending would only complain.
	if (!Owner || !UAbilitySystemGlobals::GetAbilitySystemComponentFromActor(Owner))
	{
		return;
	}
	FGameplayEventData Payload;
	// The tag argument of the send selects who reacts; this copy lets the receiver read which
	// event arrived.
	Payload.EventTag = GameplayEventTag;
	Payload.Instigator = Owner;
	UAbilitySystemBlueprintLibrary::SendGameplayEventToActor(Owner, GameplayEventTag, Payload);
}
