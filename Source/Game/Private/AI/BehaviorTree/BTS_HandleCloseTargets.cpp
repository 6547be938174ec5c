/*
 * Each tick scans the target records of the AI controller that owns the behavior tree component
 * and raises a blackboard bool if one is marked close.
 */
#include "AI/BehaviorTree/BTS_HandleCloseTargets.h"

#include "AI/BaseAIController.h"
#include "AI/Perception/AITargetsComponent.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"

const FName UBTS_HandleCloseTargets::CloseTargetKey(TEXT("CloseTarget"));

UBTS_HandleCloseTargets::UBTS_HandleCloseTargets(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyTick = true;
}

void UBTS_HandleCloseTargets::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	const ABaseAIController* Controller = Cast<ABaseAIController>(OwnerComp.GetOwner());
	UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	if (Controller && Controller->AITargetsComponent && Blackboard)
	{
		for (const FTargetInfo& Record : Controller->AITargetsComponent->GetTargets())
		{
			// Several close records just write the same true again. With none close, or no
			// records, the key is not touched.
			if (Record.bIsClose)
			{
				Blackboard->SetValueAsBool(CloseTargetKey, true);
			}
		}
	}
	// The base tick schedules the next run from the service's interval, so it is called even when
	// the scan was skipped.
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
}
