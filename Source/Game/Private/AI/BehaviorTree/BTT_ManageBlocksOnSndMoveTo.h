#pragma once

// UBTT_ManageBlocksOnSndMoveTo: adds or removes one reason that blocks the AI's secondary moves.

#include "CoreMinimal.h"
#include "AI/BlockSecondaryMoveToReason.h"
#include "BehaviorTree/BTTaskNode.h"

#include "BTT_ManageBlocksOnSndMoveTo.generated.h"

UCLASS()
class UBTT_ManageBlocksOnSndMoveTo : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTT_ManageBlocksOnSndMoveTo(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// False removes the reason.
	UPROPERTY(EditAnywhere, Category = "Movement")
	bool bAddBlocker = true;

	UPROPERTY(EditAnywhere, Category = "Movement")
	EBlockSecondaryMoveToReason Reason = EBlockSecondaryMoveToReason::NotDefined;

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
