#include "AI/Covers/CoverComponent.h"

UCoverComponent::UCoverComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UCoverComponent::SetCoverState(ECoverActionState NewState)
{
	CoverState = NewState;
	OnCoverStateChanged.Broadcast(NewState);
	OnLegacyCoverChanged.Broadcast();
	if (NewState == ECoverActionState::ENTER_COVER)
	{
		OnTakingCover.Broadcast(this);
	}
}

void UCoverComponent::StartBlendToCover(float ElapsedTime)
{
	bBlendToCoverRequested = true;
	BlendToCoverElapsedTime = ElapsedTime;
}
