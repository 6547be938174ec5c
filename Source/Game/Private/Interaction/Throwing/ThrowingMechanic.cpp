/*
 * Stores the state before announcing it, so an override or listener that calls GetThrowingState
 * already reads the new one, while OnStateChanged also receives the old.
 */
#include "Interaction/Throwing/ThrowingMechanic.h"

UThrowingMechanic::UThrowingMechanic(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UThrowingMechanic::SetState(EThrowingState NewState)
{
	if (NewState == ThrowingState)
	{
		return;
	}
	const EThrowingState OldState = ThrowingState;
	ThrowingState = NewState;
	OnStateChanged(OldState, NewState);
}

void UThrowingMechanic::OnStateChanged(EThrowingState /*OldState*/, EThrowingState NewState)
{
	OnThrowingStateChanged.Broadcast(NewState);
}
