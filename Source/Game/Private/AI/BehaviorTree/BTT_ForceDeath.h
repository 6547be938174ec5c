/*
 * A task with a single override and no fields, memory or settings of its own.
 */
#pragma once

// UBTT_ForceDeath: kills the pawn.

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"

#include "BTT_ForceDeath.generated.h"

UCLASS()
class UBTT_ForceDeath : public UBTTaskNode
{
	GENERATED_BODY()

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
