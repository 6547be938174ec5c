/*
 * Goes from the tree's owner to its controller and sector component, then inverts the in-sector
 * test; a missing controller or component gives false, not true.
 */
#include "AI/BehaviorTree/BTD_WrongCircleSector.h"

#include "AI/AICircleSectorComponent.h"
#include "AI/BaseAIController.h"
#include "BehaviorTree/BehaviorTreeComponent.h"

bool UBTD_WrongCircleSector::CalculateRawConditionValue(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/) const
{
	const ABaseAIController* Controller = Cast<ABaseAIController>(OwnerComp.GetAIOwner());
	const UAICircleSectorComponent* Sector = Controller ? Controller->AICircleSectorComponent.Get() : nullptr;
	return Sector && !Sector->IsInCorrectCircleSector();
}
