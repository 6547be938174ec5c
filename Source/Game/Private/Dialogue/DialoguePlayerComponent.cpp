#include "Dialogue/DialoguePlayerComponent.h"

#include "Dialogue/InteractiveDialogueData.h"

UDialoguePlayerComponent::UDialoguePlayerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UDialoguePlayerComponent::SetDialogueState(AInteractiveDialogueData* Dialogue, bool bIsPlaying)
{
	PlayedDialogue = Dialogue;
	OnDialogueStateChanged.Broadcast(bIsPlaying);
}
