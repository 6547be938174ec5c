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
