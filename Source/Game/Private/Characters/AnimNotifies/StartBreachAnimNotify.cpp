/*
 * Starts the breach on the breaching component of the actor that owns the animating mesh; outside
 * a game world, or without an owner or such a component, nothing happens.
 */
#include "Characters/AnimNotifies/StartBreachAnimNotify.h"

#include "Characters/AnimNotifies/NotifyWorldRule.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Actor.h"
#include "Interaction/BreachingComponent.h"

void UStartBreachAnimNotify::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* /*Animation*/, const FAnimNotifyEventReference& /*EventReference*/)
{
	const AActor* Owner = IsNotifyInGameWorld(MeshComp) ? MeshComp->GetOwner() : nullptr;
	if (UBreachingComponent* Breaching = Owner ? Owner->FindComponentByClass<UBreachingComponent>() : nullptr)
	{
		Breaching->BreachStart();
	}
}
