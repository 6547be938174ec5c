#include "Characters/Components/AI/AIStatesComponent.h"

UAIStatesComponent::UAIStatesComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UAIStatesComponent::BP_SetAIState(EAIState NewState)
{
	if (AIState == NewState)
	{
		return false;
	}
	const EAIState OldState = AIState;
	AIState = NewState;
	OnAIStateChanged.Broadcast(OldState, NewState);
	return true;
}
