/*
 * Records a crowd member's animation state and its panic. StartPanic sets the flag and stops
 * movement but leaves the animation state to SetAgentState callers.
 */
#include "Enemies/CrowdAICharacter.h"

#include "AIController.h"
#include "GameFramework/Controller.h"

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

void ACrowdAICharacter::StartPanic()
{
	bPanic = true;
	// Without an AI controller there is no focus to clear, yet the panic still starts.
	if (AAIController* AI = Cast<AAIController>(GetController()); AI && bClearFocalPointOnStartPanic)
	{
		AI->ClearFocus(EAIFocusPriority::Gameplay);
	}
	CancelCurrentBehavior();
}

void ACrowdAICharacter::CancelCurrentBehavior()
{
	if (AController* Own = GetController())
	{
		Own->StopMovement();
	}
}
