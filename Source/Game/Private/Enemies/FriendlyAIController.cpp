#include "Enemies/FriendlyAIController.h"

#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/AI/AIComponent.h"

AFriendlyAIController::AFriendlyAIController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AFriendlyAIController::FollowPlayer(bool bState, float AcceptanceRadius, EStance Stance, EAIAttitude AIAttitude, EMovementStyle MovementStyle,
	AActor* InStopFollowingTrigger)
{
	bFollowingPlayer = bState;
	if (!bState)
	{
		StopFollowingTrigger.Reset();
		return;
	}
	FollowAcceptanceRadius = AcceptanceRadius;
	FollowMovementStyle = MovementStyle;
	StopFollowingTrigger = InStopFollowingTrigger;
	// The AI component ignores DEFAULT, so an unset stance or attitude keeps the pawn's own.
	if (UAIComponent* AI = UPawnFunctionLibrary::FindAIComponent(GetPawn()))
	{
		AI->SetStance(Stance);
		AI->SetAttitude(AIAttitude);
	}
}
