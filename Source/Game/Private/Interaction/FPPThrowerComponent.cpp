/*
 * Moves a held object out of HOLDING, either to THROWING or to RELEASING; a request in another
 * state is dropped.
 */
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
	// Stored before the state change, so code reacting to RELEASING reads this release's reason.
	LastReleaseReason = ReleaseReason;
	SetState(EThrowingState::RELEASING);
}

void UFPPThrowerComponent::TryThrowHeldObject()
{
	if (!bThrowBlocked && GetThrowingState() == EThrowingState::HOLDING)
	{
		SetState(EThrowingState::THROWING);
	}
}

void UFPPThrowerComponent::TryReleaseHeldObject()
{
	if (!bReleaseBlocked)
	{
		ReleaseHeldObject(0);
	}
}
