/*
 * Sets a request flag on the pawn's thrower, and fails unless a thrower exists and is in its
 * FINALIZE state.
 */
#include "AI/BehaviorTree/BTT_FinishThrowLogic.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "GameFramework/Pawn.h"
#include "Interaction/Throwing/ThrowerComponent.h"

EBTNodeResult::Type UBTT_FinishThrowLogic::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/)
{
	const AAIController* Controller = OwnerComp.GetAIOwner();
	const APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	UThrowerComponent* Thrower = Pawn ? Pawn->FindComponentByClass<UThrowerComponent>() : nullptr;
	if (!Thrower || Thrower->GetThrowingState() != EThrowingState::FINALIZE)
	{
		return EBTNodeResult::Failed;
	}
	// Success means the request was made; the task does not wait for the thrower to act on it.
	Thrower->bFinalizeRequested = true;
	return EBTNodeResult::Succeeded;
}
