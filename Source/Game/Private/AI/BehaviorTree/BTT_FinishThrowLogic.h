#pragma once

// UBTT_FinishThrowLogic: ends the finalize phase of the pawn's throw.

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"

#include "BTT_FinishThrowLogic.generated.h"

UCLASS()
class UBTT_FinishThrowLogic : public UBTTaskNode
{
	GENERATED_BODY()

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
