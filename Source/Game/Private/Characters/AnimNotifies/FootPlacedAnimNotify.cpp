/*
 * Reports the side set on the notify to the owner's locomotion component. It runs in editor worlds
 * as well, and owners without that component are left alone.
 */
#include "Characters/AnimNotifies/FootPlacedAnimNotify.h"

#include "Characters/Components/Locomotion/ALSComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Actor.h"

void UFootPlacedAnimNotify::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* /*Animation*/, const FAnimNotifyEventReference& /*EventReference*/)
{
	const AActor* Owner = MeshComp ? MeshComp->GetOwner() : nullptr;
	if (UALSComponent* Locomotion = Owner ? Owner->FindComponentByClass<UALSComponent>() : nullptr)
	{
		Locomotion->SetPlacedLeg(PlacedLegSide);
	}
}
