/*
 * Polls the controller's path following on each tick and finishes once it is idle. The task starts
 * no movement itself, so a move has to be under way before it runs, or it succeeds on its first
 * tick.
 */
#include "AI/BehaviorTree/BTT_WaitUntilPathFinished.h"

#include "AI/BaseAIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Navigation/PathFollowingComponent.h"

namespace WaitUntilPathFinishedPrivate
{
// The key's name as the blackboard asset spells it.
const FName CloseEnoughKey(TEXT("CloseEnaughToTargetPoint"));
}

UBTT_WaitUntilPathFinished::UBTT_WaitUntilPathFinished(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	NodeName = TEXT("Wait Until Path Finished");
	// TickTask is the only place that finishes the task, and it is not called without this flag.
	bNotifyTick = true;
}

EBTNodeResult::Type UBTT_WaitUntilPathFinished::ExecuteTask(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/)
{
	return EBTNodeResult::InProgress;
}

void UBTT_WaitUntilPathFinished::TickTask(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/, float /*DeltaSeconds*/)
{
	const AAIController* Controller = OwnerComp.GetAIOwner();
	const UPathFollowingComponent* Following = Controller ? Controller->GetPathFollowingComponent() : nullptr;
	// Idle tells that following has ended, not that the goal was reached. A missing controller or
	// path following component also counts as finished, so the task does not wait forever.
	if (Following == nullptr || Following->GetStatus() == EPathFollowingStatus::Idle)
	{
		FinishLatentTask(OwnerComp, EBTNodeResult::Succeeded);
	}
}

EBTNodeResult::Type UBTT_WaitUntilPathFinished::AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/)
{
	using namespace WaitUntilPathFinishedPrivate;
	if (ABaseAIController* Controller = Cast<ABaseAIController>(OwnerComp.GetAIOwner()))
	{
		const UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
		// A missing blackboard counts as not close enough and stops the movement; with the flag
		// set, the pawn may finish its path.
		if (!(Blackboard && Blackboard->GetValueAsBool(CloseEnoughKey)))
		{
			Controller->StopMovement();
		}
	}
	return EBTNodeResult::Aborted;
}
