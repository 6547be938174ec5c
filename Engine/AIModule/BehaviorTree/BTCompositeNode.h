#pragma once

// UBTCompositeNode: a node with children (selectors, sequences). Each child is a composite or a
// task with the decorators that gate entering it; the composite's services tick while it is
// active. The composite picks the next child from the last child's result.

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "BehaviorTree/BTNode.h"

#include "BTCompositeNode.generated.h"

class UBTDecorator;
class UBTService;
class UBTTaskNode;

USTRUCT()
struct FBTCompositeChild
{
	GENERATED_BODY()

	UPROPERTY()
	TObjectPtr<UBTCompositeNode> ChildComposite;

	UPROPERTY()
	TObjectPtr<UBTTaskNode> ChildTask;

	// All must pass for the child to start.
	UPROPERTY()
	TArray<TObjectPtr<UBTDecorator>> Decorators;
};

// Node memory of every composite.
struct FBTCompositeMemory
{
	// The child running now, or BTSpecialChild::NotInitialized.
	int8 CurrentChild = 0;
	// The child the next search must take (set by a restart from a decorator).
	int8 OverrideChild = 0;
};

enum class EBTChildIndex : uint8
{
	// The child's first decorator (or the child itself without decorators).
	FirstNode,
	TaskNode
};

UCLASS(Abstract)
class UBTCompositeNode : public UBTNode
{
	GENERATED_BODY()

public:
	UBTCompositeNode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	uint32 GetInstanceMemorySize() const override { return sizeof(FBTCompositeMemory); }
	void InitializeMemory(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTMemoryInit InitType) const override;

	// Adds a child (a composite or a task); decorators go into the returned entry.
	FBTCompositeChild& AddChild(UBTNode* ChildNode);
	void AddService(UBTService* Service) { Services.Add(Service); }

	// The index of the child to run after LastResult, or BTSpecialChild::ReturnToParent; children
	// whose decorators fail are passed over (LastResult becomes Failed).
	int32 FindChildToExecute(FBehaviorTreeSearchData& SearchData, EBTNodeResult::Type& LastResult) const;

	// Notifications of the search: the composite itself, and its children entering and leaving.
	void OnNodeActivation(FBehaviorTreeSearchData& SearchData) const;
	void OnNodeDeactivation(FBehaviorTreeSearchData& SearchData, EBTNodeResult::Type& NodeResult) const;
	// The search starts again inside this composite (a restart from a decorator).
	void OnNodeRestart(FBehaviorTreeSearchData& SearchData) const;
	void OnChildActivation(FBehaviorTreeSearchData& SearchData, int32 ChildIndex) const;
	void OnChildDeactivation(FBehaviorTreeSearchData& SearchData, int32 ChildIndex, EBTNodeResult::Type& NodeResult) const;
	void OnChildDeactivation(FBehaviorTreeSearchData& SearchData, const UBTNode& ChildNode, EBTNodeResult::Type& NodeResult) const;

	// Every decorator of the child passes.
	bool DoDecoratorsAllowExecution(UBehaviorTreeComponent& OwnerComp, int32 InstanceIdx, int32 ChildIdx) const;

	UBTNode* GetChildNode(int32 Index) const;
	int32 GetChildrenNum() const { return Children.Num(); }
	// The child's index; the current child for a node of another tree (a subtree's root).
	int32 GetChildIndex(FBehaviorTreeSearchData& SearchData, const UBTNode& ChildNode) const;
	int32 GetChildIndex(const UBTNode& ChildNode) const;
	// The first execution index of child Index (one past the last node for Index == children).
	uint16 GetChildExecutionIndex(int32 Index, EBTChildIndex ChildMode = EBTChildIndex::TaskNode) const;
	uint16 GetLastExecutionIndex() const { return LastExecutionIndex; }
	void InitializeComposite(uint16 InLastExecutionIndex) { LastExecutionIndex = InLastExecutionIndex; }

	// Whether decorators of its children may abort lower branches or their own.
	virtual bool CanAbortLowerPriority() const { return true; }
	virtual bool CanAbortSelf() const { return true; }

	UPROPERTY()
	TArray<FBTCompositeChild> Children;

	UPROPERTY()
	TArray<TObjectPtr<UBTService>> Services;

protected:
	// The composite's own rule: which child follows PrevChild with LastResult.
	virtual int32 GetNextChildHandler(FBehaviorTreeSearchData& SearchData, int32 PrevChild, EBTNodeResult::Type LastResult) const;

	int32 GetNextChild(FBehaviorTreeSearchData& SearchData, int32 LastChildIdx, EBTNodeResult::Type LastResult) const;
	// The child whose branch holds NodeIdx (the search's start).
	int32 GetMatchingChildIndex(int32 ActiveInstanceIdx, const FBTNodeIndex& NodeIdx) const;

	void NotifyDecoratorsOnActivation(FBehaviorTreeSearchData& SearchData, int32 ChildIdx) const;
	void NotifyDecoratorsOnDeactivation(FBehaviorTreeSearchData& SearchData, int32 ChildIdx, EBTNodeResult::Type& NodeResult) const;
	void NotifyDecoratorsOnFailedActivation(FBehaviorTreeSearchData& SearchData, int32 ChildIdx, EBTNodeResult::Type& NodeResult) const;

	uint16 LastExecutionIndex = 0;
};
