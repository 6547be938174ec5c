#include "AnimNotifies/AnimNotify.h"

#include "Animation/AnimSequenceBase.h"
#include "Components/SkeletalMeshComponent.h"

void UAnimNotify::Notify(USkeletalMeshComponent* /*MeshComp*/, UAnimSequenceBase* /*Animation*/, const FAnimNotifyEventReference& /*EventReference*/)
{
}

FString UAnimNotify::GetNotifyName() const
{
	FString Name = GetClass()->GetName();
	Name.RemoveFromStart(TEXT("AnimNotify_"));
	return Name;
}

UWorld* UAnimNotify::GetWorld() const
{
	// Notifies live in their animation asset; they have no world of their own.
	return nullptr;
}
