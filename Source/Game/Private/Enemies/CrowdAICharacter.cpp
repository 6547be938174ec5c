#include "Enemies/CrowdAICharacter.h"

ACrowdAICharacter::ACrowdAICharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void ACrowdAICharacter::SetAgentState(ECrowdAnimSharingStates State)
{
	if (State == AnimSharingState)
	{
		return;
	}
	PreviousAnimSharingState = AnimSharingState;
	AnimSharingState = State;
}
