/*
 * Finds the cover component on the animated actor and starts its blend with this notify's trigger
 * time. Outside a game world, or without an owner or that component, nothing happens.
 */
#include "Characters/AnimNotifies/BlendToReferencePointAnimNotify.h"

#include "AI/Covers/CoverComponent.h"
#include "Characters/AnimNotifies/NotifyWorldRule.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Actor.h"

void UBlendToReferencePointAnimNotify::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* /*Animation*/, const FAnimNotifyEventReference& EventReference)
{
	const AActor* Owner = IsNotifyInGameWorld(MeshComp) ? MeshComp->GetOwner() : nullptr;
	UCoverComponent* Cover = Owner ? Owner->FindComponentByClass<UCoverComponent>() : nullptr;
	const FAnimNotifyEvent* Event = EventReference.GetNotify();
	// The time is read from the event, so a call whose reference carries no notify is dropped.
	if (Cover && Event)
	{
		Cover->StartBlendToCover(Event->GetTriggerTime());
	}
}
