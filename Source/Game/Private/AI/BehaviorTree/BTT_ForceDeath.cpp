/*
 * Finds the pawn's health component through the AI controller and calls ForceDeath on it, failing
 * if the controller, pawn or component is absent.
 */
#include "AI/BehaviorTree/BTT_ForceDeath.h"

#include "AIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "GameFramework/Pawn.h"

EBTNodeResult::Type UBTT_ForceDeath::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/)
{
	const AAIController* Controller = OwnerComp.GetAIOwner();
	const APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	UHealthComponent* Health = Pawn ? Pawn->FindComponentByClass<UHealthComponent>() : nullptr;
	if (!Health)
	{
		return EBTNodeResult::Failed;
	}
	Health->ForceDeath(FVector::ZeroVector, NAME_None);
	// Reports that the call was made; the resulting health is not checked.
	return EBTNodeResult::Succeeded;
}
