#include "Interaction/FPPPawnInteractionComponent.h"

#include "Core/Framework/MyPlayerController.h"
#include "HUD/FPPHudWidget.h"
#include "Player/FPPCharacter.h"

UFPPPawnInteractionComponent::UFPPPawnInteractionComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UFPPPawnInteractionComponent::OnNewCharacterPossessed()
{
	AFPPCharacter* Character = Cast<AFPPCharacter>(GetOwner());
	CachedCharacter = Character;
	CachedHUDWidget = Character ? Character->FPPHUDWidget.Get() : nullptr;
	CachedController = Character ? Cast<AMyPlayerController>(Character->GetController()) : nullptr;
}

void UFPPPawnInteractionComponent::ForgetInteraction()
{
	CurrentInteractionCandidate.Reset();
	bInteractionCandidateInActivationRange = false;
}
