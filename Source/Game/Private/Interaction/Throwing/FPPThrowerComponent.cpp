/*
 * Turns throw and release requests into state changes, which SetState passes on to OnStateChanged.
 * Both requests work only from HOLDING, and a release also needs its two settings switched on.
 * Leaving THROWING or RELEASING clears what was held and then settles a waiting no-weapon request.
 */
#include "Interaction/Throwing/FPPThrowerComponent.h"

#include "Core/Library/GetComponentByNameOrClass.h"
#include "Interaction/Throwing/FPPThrowingStrategy.h"
#include "Interaction/Throwing/ThrowingMechanicReceiverComponent.h"
#include "Weapons/FPPWeaponComponent.h"

UFPPThrowerComponent::UFPPThrowerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The player's own way of carrying and throwing, unless a blueprint lists others.
	ThrowingStrategies.Add(UFPPThrowingStrategy::StaticClass());
}

void UFPPThrowerComponent::ReleaseHeldObject(uint8 ReleaseReason)
{
	if (!bUseEnhancedGrabbing || !bAllowObjectReleasing || GetThrowingState() != EThrowingState::HOLDING)
	{
		return;
	}
	// Stored before the state change, so listeners called from SetState already read this
	// release's reason.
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

void UFPPThrowerComponent::OnStateChanged(EThrowingState OldState, EThrowingState NewState)
{
	// The base broadcasts first, so listeners still find HeldReceiver as it was during the throw.
	Super::OnStateChanged(OldState, NewState);
	const auto IsLetGo = [](EThrowingState State) { return State == EThrowingState::THROWING || State == EThrowingState::RELEASING; };
	// Only a move out of the two let-go states passes: THROWING to COOLDOWN does, THROWING to
	// RELEASING does not.
	if (!IsLetGo(OldState) || IsLetGo(NewState))
	{
		return;
	}
	HeldReceiver = nullptr;
	bHoldsTarget = false;
	if (!bEnableNoWeaponModeAfterThrow)
	{
		return;
	}
	// Cleared before the call, so a request set again during it is kept.
	bEnableNoWeaponModeAfterThrow = false;
	if (UFPPWeaponComponent* Weapons = GetComponentByNameOrClass<UFPPWeaponComponent>(GetOwner()))
	{
		Weapons->EnableNoWeaponMode(false, false, false, false);
	}
}


void UFPPThrowerComponent::SetWeaponlessThrow(bool bInWeaponlessThrow)
{
	if (IsHoldingObject())
	{
		bWeaponlessThrow = bInWeaponlessThrow;
	}
}
