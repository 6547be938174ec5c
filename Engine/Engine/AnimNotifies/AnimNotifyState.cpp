/*
 * Supplies empty begin, tick and end handlers, so a derived state overrides just the ones it
 * needs, plus a display name taken from its class.
 */
#include "AnimNotifies/AnimNotifyState.h"

#include "Animation/AnimSequenceBase.h"
#include "Components/SkeletalMeshComponent.h"

void UAnimNotifyState::NotifyBegin(USkeletalMeshComponent* /*MeshComp*/, UAnimSequenceBase* /*Animation*/, float /*TotalDuration*/, const FAnimNotifyEventReference& /*EventReference*/)
{
}

void UAnimNotifyState::NotifyTick(USkeletalMeshComponent* /*MeshComp*/, UAnimSequenceBase* /*Animation*/, float /*FrameDeltaTime*/, const FAnimNotifyEventReference& /*EventReference*/)
{
}

void UAnimNotifyState::NotifyEnd(USkeletalMeshComponent* /*MeshComp*/, UAnimSequenceBase* /*Animation*/, const FAnimNotifyEventReference& /*EventReference*/)
{
}

FString UAnimNotifyState::GetNotifyName() const
{
	FString Name = GetClass()->GetName();
	// A class named AnimNotifyState_Trail shows as "Trail"; a name without the prefix is kept
	// whole.
	Name.RemoveFromStart(TEXT("AnimNotifyState_"));
	return Name;
}

UWorld* UAnimNotifyState::GetWorld() const
{
	return nullptr;
}
