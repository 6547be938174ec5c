#pragma once

// UBTT_ShootRockets: fires one rocket salvo through the pawn's rockets-shooting component.

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"

#include "BTT_ShootRockets.generated.h"

UCLASS()
class UBTT_ShootRockets : public UBTTaskNode
{
	GENERATED_BODY()

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
