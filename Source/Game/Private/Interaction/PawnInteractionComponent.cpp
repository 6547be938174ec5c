#include "Interaction/PawnInteractionComponent.h"

#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

UPawnInteractionComponent::UPawnInteractionComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UPawnInteractionComponent::StartInteraction(bool bDisableInput, bool /*bHideMe*/, bool /*bUnequip*/, AActor* /*InteractingActor*/,
	UInteractiveComponent* /*InteractingComponent*/)
{
	bIsInteracting = true;
	APawn* Pawn = Cast<APawn>(GetOwner());
	if (bDisableInput && Pawn && !bInputDisabledByInteraction)
	{
		Pawn->DisableInput(Cast<APlayerController>(Pawn->GetController()));
		bInputDisabledByInteraction = true;
	}
}

void UPawnInteractionComponent::StopInteraction()
{
	bIsInteracting = false;
	APawn* Pawn = Cast<APawn>(GetOwner());
	if (bInputDisabledByInteraction && Pawn)
	{
		Pawn->EnableInput(Cast<APlayerController>(Pawn->GetController()));
	}
	bInputDisabledByInteraction = false;
}
