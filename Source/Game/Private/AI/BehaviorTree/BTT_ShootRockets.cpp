/*
 * Fires the salvo within a single ExecuteTask call, so the task never stays in progress, and fails
 * when the controller, its pawn or the rockets component is missing.
 */
#include "AI/BehaviorTree/BTT_ShootRockets.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Characters/Components/AI/RocketsShootingComponent.h"
#include "GameFramework/Pawn.h"

EBTNodeResult::Type UBTT_ShootRockets::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/)
{
	const AAIController* Controller = OwnerComp.GetAIOwner();
	const APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	URocketsShootingComponent* Rockets = Pawn ? Pawn->FindComponentByClass<URocketsShootingComponent>() : nullptr;
	if (!Rockets)
	{
		return EBTNodeResult::Failed;
	}
	// No firing montage plays here: the salvo is made ready at once.
	Rockets->ShootRockets(false);
	// Must follow ShootRockets, which starts the salvo that is made ready here.
	Rockets->RocketsReady();
	return EBTNodeResult::Succeeded;
}
