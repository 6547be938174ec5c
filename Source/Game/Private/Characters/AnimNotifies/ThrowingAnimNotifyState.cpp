/*
 * Opens and closes a throw on the owner's thrower component: the begin sets it to THROWING and
 * remembers it weakly, the end sets that same component to FINALIZE.
 */
#include "Characters/AnimNotifies/ThrowingAnimNotifyState.h"

#include "Characters/AnimNotifies/NotifyWorldRule.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Actor.h"
#include "Interaction/Throwing/ThrowerComponent.h"

void UThrowingAnimNotifyState::NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration, const FAnimNotifyEventReference& EventReference)
{
	Super::NotifyBegin(MeshComp, Animation, TotalDuration, EventReference);
	if (!IsNotifyInGameWorld(MeshComp))
	{
		return;
	}
	// Cleared before the lookup, so a begin that finds no thrower leaves the end nothing to
	// finalise instead of the component of an earlier window.
	Thrower.Reset();
	const AActor* Owner = MeshComp->GetOwner();
	UThrowerComponent* Found = Owner ? Owner->FindComponentByClass<UThrowerComponent>() : nullptr;
	if (!Found)
	{
		return;
	}
	Thrower = Found;
	Found->SetState(EThrowingState::THROWING);
}

void UThrowingAnimNotifyState::NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference)
{
	Super::NotifyEnd(MeshComp, Animation, EventReference);
	if (!IsNotifyInGameWorld(MeshComp))
	{
		return;
	}
	if (UThrowerComponent* Remembered = Thrower.Get())
	{
		Remembered->SetState(EThrowingState::FINALIZE);
	}
}
