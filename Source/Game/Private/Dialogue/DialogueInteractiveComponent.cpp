#include "Dialogue/DialogueInteractiveComponent.h"

UDialogueInteractiveComponent::UDialogueInteractiveComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
