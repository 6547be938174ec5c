/*
 * Runs the inherited move with path finding and goal projection off, and asks the waypoint system
 * before StartMove can touch the node memory.
 */
#include "AI/BehaviorTree/BTT_MyMoveDirectlyToward.h"

#include "AI/BaseAIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"

UBTT_MyMoveDirectlyToward::UBTT_MyMoveDirectlyToward(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	NodeName = TEXT("My Move Directly Toward");
	// For a floating pawn this also skips the height change and the goal projection in
	// ApplySettings, which need path finding.
	bUsePathfinding = false;
	bProjectGoalLocation = false;
}

EBTNodeResult::Type UBTT_MyMoveDirectlyToward::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	ABaseAIController* Controller = GetController(OwnerComp);
	if (Controller == nullptr)
	{
		return EBTNodeResult::Failed;
	}
	// Before anything is written: the waypoint system keeps the memory of its own move.
	if (IsWaypointSystemDriving(*Controller))
	{
		return EBTNodeResult::Succeeded;
	}
	return StartMove(OwnerComp, NodeMemory, *Controller);
}
