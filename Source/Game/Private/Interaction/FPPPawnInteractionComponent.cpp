#include "Interaction/FPPPawnInteractionComponent.h"

#include "Core/Framework/MyPlayerController.h"
#include "HUD/FPPHudWidget.h"
#include "Interaction/InteractiveComponent.h"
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

bool UFPPPawnInteractionComponent::PassesInteractiveFilters(const UInteractiveComponent& Interactive) const
{
	return InteractiveFilters.IsEmpty() || InteractiveFilters.Contains(Interactive.InteractiveFilter);
}

float UFPPPawnInteractionComponent::GetInteractionTime(const UInteractiveComponent* Interactive) const
{
	if (!Interactive)
	{
		return -1.0f;
	}
	if (Interactive->bOverrideInteractionTime)
	{
		return Interactive->TimeToStartInteraction;
	}
	switch (Interactive->InteractionMethod)
	{
	case EInteractionMethod::IM_LookAt:
	case EInteractionMethod::IM_LookAtInDetectiveMode:
		return LookAtInteractionTime;
	case EInteractionMethod::IM_PressKey:
	case EInteractionMethod::IM_HoldKey:
	{
		const int32 Index = static_cast<int32>(Interactive->PredefinedHoldKeyInteractionTime);
		return PredefinedKeyHoldInteractionTimes.IsValidIndex(Index) ? PredefinedKeyHoldInteractionTimes[Index] : -1.0f;
	}
	default:
		return -1.0f;
	}
}
