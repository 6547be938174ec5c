/*
 * Forwards state changes of the AI state component to a reflected event for as long as a pawn is
 * possessed. The stored handle prevents a second binding and lets OnUnPossess remove exactly this
 * one.
 */
#include "Enemies/RatControllerv2.h"

#include "Characters/Components/AI/AIStatesComponent.h"

ARatControllerv2::ARatControllerv2(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void ARatControllerv2::OnPossess(APawn* InPawn)
{
	Super::OnPossess(InPawn);
	if (AIStateComponent && !StateChangedHandle.IsValid())
	{
		// Looked up by name once; a weak binding, so a gone controller is never called.
		UFunction* Function = FindFunction(TEXT("OnAIStateChanged"));
		if (Function)
		{
			StateChangedHandle = AIStateComponent->OnAIStateChanged.AddWeakLambda(this, [this, Function](EAIState OldState, EAIState NewState)
			{
				// ProcessEvent reads this memory as the event's parameters, so the fields must
				// keep the order and types of OnAIStateChanged.
				struct FParams
				{
					EAIState OldState;
					EAIState NewState;
				} Params{OldState, NewState};
				ProcessEvent(Function, &Params);
			});
		}
	}
}

void ARatControllerv2::OnUnPossess()
{
	if (AIStateComponent)
	{
		AIStateComponent->OnAIStateChanged.Remove(StateChangedHandle);
	}
	StateChangedHandle.Reset();
	Super::OnUnPossess();
}

void ARatControllerv2::OnAIStateChanged_Implementation(EAIState /*OldState*/, EAIState NewState)
{
	LastReportedState = NewState;
}
