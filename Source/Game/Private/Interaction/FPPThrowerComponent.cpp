#include "Interaction/FPPThrowerComponent.h"

UFPPThrowerComponent::UFPPThrowerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UFPPThrowerComponent::ReleaseHeldObject(uint8 ReleaseReason)
{
	if (!bUseEnhancedGrabbing || !bAllowObjectReleasing || GetThrowingState() != EThrowingState::HOLDING)
	{
		return;
	}
	LastReleaseReason = ReleaseReason;
	SetState(EThrowingState::RELEASING);
}
