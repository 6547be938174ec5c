#pragma once

// UBehaviorTree: a tree asset (a root composite, the blackboard its nodes read). The first run
// lays the nodes out in execution order (each node's index, parent, depth and memory offset)
// and lets every node initialize from the asset once.

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "UObject/Object.h"

#include "BehaviorTree.generated.h"

class UBlackboardData;
class UBTCompositeNode;
class UBTNode;

UCLASS(BlueprintType)
class UBehaviorTree : public UObject
{
	GENERATED_BODY()

public:
	UBehaviorTree(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBTCompositeNode> RootNode;

	UPROPERTY(EditAnywhere, Category = "AI")
	TObjectPtr<UBlackboardData> BlackboardAsset;

	// Lays the tree out on its first call; false (with the reason in GetLoadError) when it cannot
	// run: no root, a node asking for more than UBTNode::MaxNodeMemorySize, too many nodes.
	bool LoadTree();
	bool IsLoaded() const { return bLoaded; }
	const FString& GetLoadError() const { return LoadError; }

	// Bytes of one running instance's memory block.
	uint32 GetInstanceMemorySize() const { return InstanceMemorySize; }
	// Every node in execution order (after LoadTree).
	const TArray<UBTNode*>& GetNodesInExecutionOrder() const { return ExecutionOrder; }

private:
	struct FNodePlacement;
	void CollectNodes(UBTCompositeNode* Composite, UBTCompositeNode* Parent, uint8 Depth, TArray<FNodePlacement>& OutNodes);

	TArray<UBTNode*> ExecutionOrder;
	FString LoadError;
	uint32 InstanceMemorySize = 0;
	bool bLoaded = false;
	bool bLoadedValid = false;
};
