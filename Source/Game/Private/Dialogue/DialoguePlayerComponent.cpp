#include "Dialogue/DialoguePlayerComponent.h"

UDialoguePlayerComponent::UDialoguePlayerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
