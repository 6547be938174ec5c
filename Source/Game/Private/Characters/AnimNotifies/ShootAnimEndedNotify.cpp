/*
 * Broadcasts on the player's weapon component that the shoot animation has ended, in game worlds
 * only. What follows is up to the bound listeners; an owner without that component is skipped.
 */
#include "Characters/AnimNotifies/ShootAnimEndedNotify.h"

#include "Characters/AnimNotifies/NotifyWorldRule.h"
#include "GameFramework/Actor.h"
#include "Weapons/FPPWeaponComponent.h"

void UShootAnimEndedNotify::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference)
{
	Super::Notify(MeshComp, Animation, EventReference);
	if (!IsNotifyInGameWorld(MeshComp))
	{
		return;
	}
	const AActor* Owner = MeshComp->GetOwner();
	if (UFPPWeaponComponent* WeaponComponent = Owner ? Owner->FindComponentByClass<UFPPWeaponComponent>() : nullptr)
	{
		WeaponComponent->OnShootAnimEnded.Broadcast();
	}
}
