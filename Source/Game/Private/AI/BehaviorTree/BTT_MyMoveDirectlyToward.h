#pragma once

// UBTT_MyMoveDirectlyToward: the game's move-to without path finding: the pawn goes straight at
// its goal, with the same settings as the path-following one.

#include "CoreMinimal.h"
#include "AI/BehaviorTree/BTT_MyMoveTo.h"

#include "BTT_MyMoveDirectlyToward.generated.h"

UCLASS()
class UBTT_MyMoveDirectlyToward : public UBTT_MyMoveTo
{
	GENERATED_BODY()

public:
	UBTT_MyMoveDirectlyToward(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
