/*
 * Forwards notifies from an animation's timeline to delegates on the mesh's anim instance, so that
 * listeners there can react by name. Each handler runs its base version, finds the anim instance
 * and broadcasts NotifyName with a payload built from the event reference.
 */
#include "AnimNotifies/AnimNotify_PlayMontageNotify.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimSequenceBase.h"
#include "Components/SkeletalMeshComponent.h"

void UAnimNotify_PlayMontageNotify::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference)
{
	Super::Notify(MeshComp, Animation, EventReference);
	// Without a mesh or an anim instance there is nobody to tell, and the notify passes silently.
	if (UAnimInstance* AnimInstance = MeshComp ? MeshComp->GetAnimInstance() : nullptr)
	{
		// The payload is a local that lives just for the broadcast.
		const FBranchingPointNotifyPayload Payload(MeshComp, Animation, EventReference.GetNotify(), EventReference.GetMontageInstanceID());
		AnimInstance->OnPlayMontageNotifyBegin.Broadcast(NotifyName, Payload);
	}
}

void UAnimNotify_PlayMontageNotifyWindow::NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration, const FAnimNotifyEventReference& EventReference)
{
	Super::NotifyBegin(MeshComp, Animation, TotalDuration, EventReference);
	if (UAnimInstance* AnimInstance = MeshComp ? MeshComp->GetAnimInstance() : nullptr)
	{
		const FBranchingPointNotifyPayload Payload(MeshComp, Animation, EventReference.GetNotify(), EventReference.GetMontageInstanceID());
		// The same delegate as the single notify uses, so listeners tell the two apart by name or
		// payload.
		AnimInstance->OnPlayMontageNotifyBegin.Broadcast(NotifyName, Payload);
	}
}

void UAnimNotify_PlayMontageNotifyWindow::NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference)
{
	Super::NotifyEnd(MeshComp, Animation, EventReference);
	if (UAnimInstance* AnimInstance = MeshComp ? MeshComp->GetAnimInstance() : nullptr)
	{
		const FBranchingPointNotifyPayload Payload(MeshComp, Animation, EventReference.GetNotify(), EventReference.GetMontageInstanceID());
		// Window ends have their own delegate; the single notify never broadcasts on it.
		AnimInstance->OnPlayMontageNotifyEnd.Broadcast(NotifyName, Payload);
	}
}
