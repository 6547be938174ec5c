#include "Characters/Components/AI/AIStatesComponent.h"

UAIStatesComponent::UAIStatesComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UAIStatesComponent::BP_SetAIState(EAIState NewState)
{
	bHasPendingState = false;
	PendingState = EAIState::EMPTY_STATE;
	if (AIState == NewState)
	{
		return false;
	}
	const EAIState OldState = AIState;
	AIState = NewState;
	OnAIStateChanged.Broadcast(OldState, NewState);
	return true;
}

bool UAIStatesComponent::SetAIStateIfHigher(EAIState State)
{
	if (uint8(GetAIStateInForce()) >= uint8(State))
	{
		return false;
	}
	BP_SetAIState(State);
	return true;
}
