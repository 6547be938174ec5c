#pragma once

// UBTT_PerformMeleeAttack: starts one attack with the pawn's melee weapon and returns at once.

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"

#include "BTT_PerformMeleeAttack.generated.h"

UCLASS()
class UBTT_PerformMeleeAttack : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTT_PerformMeleeAttack(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
