/*
 * Declares a task whose subtree is fixed in the asset; it overrides neither ticking nor aborting
 * and keeps no node memory of its own.
 */
#pragma once

// UBTTask_RunBehavior: runs another tree as a subtree; its result is the subtree's.

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "BehaviorTree/BTTaskNode.h"

#include "BTTask_RunBehavior.generated.h"

class UBehaviorTree;

UCLASS()
class UBTTask_RunBehavior : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTTask_RunBehavior(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	FString GetStaticDescription() const override;
	UBehaviorTree* GetSubtreeAsset() const { return BehaviorAsset; }

	// Left empty, the task fails when executed. Execution only reads it, so AIs sharing this node
	// run the same subtree.
	UPROPERTY(EditAnywhere, Category = "Node")
	TObjectPtr<UBehaviorTree> BehaviorAsset;

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
};
