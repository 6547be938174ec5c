/*
 * Turns the notify into a Breach call on the breaching component of the animated actor. An actor
 * without one is skipped silently.
 */
#include "Characters/AnimNotifies/BreachAnimNotify.h"

#include "Characters/AnimNotifies/NotifyWorldRule.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Actor.h"
#include "Interaction/BreachingComponent.h"

void UBreachAnimNotify::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* /*Animation*/, const FAnimNotifyEventReference& /*EventReference*/)
{
	// The world check also rejects a null mesh, so GetOwner runs only on a valid one.
	const AActor* Owner = IsNotifyInGameWorld(MeshComp) ? MeshComp->GetOwner() : nullptr;
	if (UBreachingComponent* Breaching = Owner ? Owner->FindComponentByClass<UBreachingComponent>() : nullptr)
	{
		Breaching->Breach();
	}
}
