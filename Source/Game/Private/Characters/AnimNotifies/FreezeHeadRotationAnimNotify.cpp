/*
 * Raises a freeze flag on the owner's look-at component when the window begins and lowers it when
 * it ends. The flag lives on that component; the notify itself keeps no state.
 */
#include "Characters/AnimNotifies/FreezeHeadRotationAnimNotify.h"

#include "Components/SkeletalMeshComponent.h"
#include "Dialogue/DialogueLookAtComponent.h"
#include "GameFramework/Actor.h"

namespace FreezeHeadRotationPrivate
{
// Looks the component up anew on both calls, so an owner without one is skipped each time.
void SetFrozen(const USkeletalMeshComponent* MeshComp, bool bFrozen)
{
	const AActor* Owner = MeshComp ? MeshComp->GetOwner() : nullptr;
	if (UDialogueLookAtComponent* LookAt = Owner ? Owner->FindComponentByClass<UDialogueLookAtComponent>() : nullptr)
	{
		LookAt->bFreezeHeadRotation = bFrozen;
	}
}
}

void UFreezeHeadRotationAnimNotify::NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration, const FAnimNotifyEventReference& EventReference)
{
	Super::NotifyBegin(MeshComp, Animation, TotalDuration, EventReference);
	FreezeHeadRotationPrivate::SetFrozen(MeshComp, true);
}

// The flag is a plain bool, not a count: when windows overlap on one owner, the first to end
// releases the head.
void UFreezeHeadRotationAnimNotify::NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference)
{
	Super::NotifyEnd(MeshComp, Animation, EventReference);
	FreezeHeadRotationPrivate::SetFrozen(MeshComp, false);
}
