/*
 * Switches two permissions on the rider's main look-at component back on, in game worlds only.
 * Nothing here turns them off, so they stay set after the notify.
 */
#include "Characters/AnimNotifies/GetOffBikeAnimNotify.h"

#include "AI/PawnFunctionLibrary.h"
#include "Characters/AnimNotifies/NotifyWorldRule.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Components/SkeletalMeshComponent.h"

void UGetOffBikeAnimNotify::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference)
{
	Super::Notify(MeshComp, Animation, EventReference);
	if (!IsNotifyInGameWorld(MeshComp))
	{
		return;
	}
	// The lookup may find no such component; the notify then changes nothing.
	if (ULookAtComponent* LookAt = UPawnFunctionLibrary::GetMainLookAtComponent(MeshComp->GetOwner()))
	{
		LookAt->bAllowActorRotation = true;
		LookAt->bFocusOnTargetWhenMoving = true;
	}
}
