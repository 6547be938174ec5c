#include "Dialogue/DialogueInteractiveComponent.h"

UDialogueInteractiveComponent::UDialogueInteractiveComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UDialogueInteractiveComponent::PlayDialogueSequence(TSubclassOf<AInteractiveDialogueData> /*Dialogue*/, FName /*Sequence*/,
	const TArray<FDialogueAdditionalSpeaker>& /*AdditionalSpeakers*/, bool /*bCanSkip*/)
{
}
