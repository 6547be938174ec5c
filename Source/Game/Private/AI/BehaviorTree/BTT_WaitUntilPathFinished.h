#pragma once

// UBTT_WaitUntilPathFinished: waits until the AI's path following is idle. Aborted while the AI is
// not yet close enough to its target point, it stops the pawn.

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"

#include "BTT_WaitUntilPathFinished.generated.h"

UCLASS()
class UBTT_WaitUntilPathFinished : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTT_WaitUntilPathFinished(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	EBTNodeResult::Type AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
