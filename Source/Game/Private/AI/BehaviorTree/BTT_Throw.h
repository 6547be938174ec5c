#pragma once

// UBTT_Throw: starts the grab-and-throw of the player, the AI's current target, through the
// pawn's thrower and publishes how long the throw animation runs.

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"
#include "BehaviorTree/BlackboardKeySelector.h"

#include "BTT_Throw.generated.h"

UCLASS()
class UBTT_Throw : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTT_Throw(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Receives the throw animation's length (0 for a strategy without one).
	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBMontageDuration;

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
