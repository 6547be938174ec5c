#include "Interaction/InteractiveComponent.h"

UInteractiveComponent::UInteractiveComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}


void UInteractiveComponent::ApplyInteractiveBeginPlaySettings()
{
	bRespectObjectSize = CheckObjectSize();
	bLookAtInvestigateEnabled = true;
}

void UInteractiveComponent::BeginFPPInteraction(AFPPCharacter* /*Character*/)
{
	bInteractionInProgress = true;
}

void UInteractiveComponent::EndFPPInteraction(AFPPCharacter* Character, bool bSucceeded)
{
	if (bSucceeded)
	{
		OnInteractFPPSuccess.Broadcast(Character);
	}
	bInteractionInProgress = false;
	if (bPendingDeactivation)
	{
		bPendingDeactivation = false;
		Deactivate();
	}
}

void UInteractiveComponent::Activate(bool bReset)
{
	bPendingDeactivation = false;
	Super::Activate(bReset);
}

void UInteractiveComponent::Deactivate()
{
	if (bInteractionInProgress)
	{
		bPendingDeactivation = true;
		return;
	}
	Super::Deactivate();
}
