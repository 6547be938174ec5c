#include "Dialogue/DialogueLookAtComponent.h"

UDialogueLookAtComponent::UDialogueLookAtComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UDialogueLookAtComponent::EndLookAtInDialogue(AActor* DefaultTarget, FVector DefaultLocation)
{
	if (DefaultTarget)
	{
		LookAt(DefaultTarget);
		return;
	}
	// A point alone is not held by the base look-at yet: the look goes back to its default.
	ResetLookAt(true);
	(void)DefaultLocation;
}
