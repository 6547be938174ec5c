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
	if (DefaultLocation.IsZero())
	{
		ResetLookAt(true);
		return;
	}
	LookAtLocation(DefaultLocation, true);
}
