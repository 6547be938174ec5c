/*
 * Turns the notify into an OnBreached call on the animated actor's breachable component, the
 * receiving counterpart of the breach notify. An actor without one is ignored.
 */
#include "Characters/AnimNotifies/BreachedAnimNotify.h"

#include "Characters/AnimNotifies/NotifyWorldRule.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Actor.h"
#include "Interaction/BreachableComponent.h"

void UBreachedAnimNotify::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* /*Animation*/, const FAnimNotifyEventReference& /*EventReference*/)
{
	// A null mesh fails the world check, which guards the GetOwner call.
	const AActor* Owner = IsNotifyInGameWorld(MeshComp) ? MeshComp->GetOwner() : nullptr;
	if (UBreachableComponent* Breachable = Owner ? Owner->FindComponentByClass<UBreachableComponent>() : nullptr)
	{
		Breachable->OnBreached();
	}
}
