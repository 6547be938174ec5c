/*
 * Broadcasts the end of the shockwave's anticipation on the owner's ability system component. This
 * class starts no wave itself: without a bound listener the broadcast has no effect, and no world
 * check is made.
 */
#include "Characters/AnimNotifies/ShockWaveAnimNotify.h"

#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Actor.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"

void UShockWaveAnimNotify::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference)
{
	Super::Notify(MeshComp, Animation, EventReference);
	const AActor* Owner = MeshComp ? MeshComp->GetOwner() : nullptr;
	if (UMyAbilitySystemComponent* Abilities = Owner ? Owner->FindComponentByClass<UMyAbilitySystemComponent>() : nullptr)
	{
		Abilities->ShockwaveAnticipationEndDelegate.Broadcast();
	}
}
