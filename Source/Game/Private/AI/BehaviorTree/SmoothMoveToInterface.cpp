/*
 * Passes a move goal from a caller or a blackboard key to the pawn's smooth-movement component.
 * The key variant only resolves the location and hands it to SmoothMoveToLocation, so the lock
 * check and the deceleration setting live in one place.
 */
#include "AI/BehaviorTree/SmoothMoveToInterface.h"

#include "AI/BaseAIController.h"
#include "AITypes.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardKeySelector.h"
#include "Characters/Components/Locomotion/SmoothMovementComponent.h"
#include "GameFramework/Pawn.h"

void ISmoothMoveToInterface::SmoothMoveToLocation(ABaseAIController* Controller, bool bUseSecondaryMoveToFlag, float StartSpeed, float EndSpeed,
	const FVector& TargetLocation, float DecelerationDistance, float AcceptanceRadius) const
{
	// The flag selects whose lock is asked for; without that lock the component keeps the goal and
	// distance it had.
	if (Controller == nullptr || !Controller->IsSmoothMovementLocked(bUseSecondaryMoveToFlag))
	{
		return;
	}
	APawn* Pawn = Controller->GetPawn();
	USmoothMovementComponent* Smooth = Pawn ? Pawn->FindComponentByClass<USmoothMovementComponent>() : nullptr;
	if (Smooth == nullptr)
	{
		return;
	}
	if (DecelerationDistance != -1.f)
	{
		// Set before the movement is enabled, so the new goal starts with this distance.
		Smooth->SetDecelerationDistance(DecelerationDistance);
	}
	Smooth->EnableSmoothMovementToLocation(TargetLocation, StartSpeed, EndSpeed, AcceptanceRadius);
}

void ISmoothMoveToInterface::SmoothMoveToBlackboardKey(ABaseAIController* Controller, bool bUseSecondaryMoveToFlag, float StartSpeed, float EndSpeed,
	const FBlackboardKeySelector& Key, bool bSkip, float DecelerationDistance, float AcceptanceRadius) const
{
	// A skipped call returns before the key type check, so it leaves a running smooth movement
	// alone and does not switch it off.
	if (bSkip || Controller == nullptr)
	{
		return;
	}
	if (Key.SelectedKeyType != UBlackboardKeyType_Vector::StaticClass())
	{
		Controller->DisableSmoothMovement();
		return;
	}
	const UBlackboardComponent* Blackboard = Controller->GetBrainBlackboard();
	const FVector Location = Blackboard && Key.IsSet() ? Blackboard->GetValueAsVector(Key.GetSelectedKeyID()) : FAISystem::InvalidLocation;
	SmoothMoveToLocation(Controller, bUseSecondaryMoveToFlag, StartSpeed, EndSpeed, Location, DecelerationDistance, AcceptanceRadius);
}

void ISmoothMoveToInterface::StopSmoothMove(ABaseAIController* Controller) const
{
	if (Controller)
	{
		// Stopping asks for no lock, unlike starting.
		Controller->DisableSmoothMovement();
	}
}
