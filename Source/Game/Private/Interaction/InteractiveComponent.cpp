#include "Interaction/InteractiveComponent.h"

#include "Interaction/PivotComponent.h"
#include "Player/FPPCharacter.h"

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

void UInteractiveComponent::BeginInteraction(AActor* Interactor)
{
	if (!IsActive())
	{
		return;
	}
	if (AFPPCharacter* Character = Cast<AFPPCharacter>(Interactor))
	{
		BeginFPPInteraction(Character);
		EndFPPInteraction(Character, true);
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
