#pragma once

// UBTAuxiliaryNode: a node that rides on a branch (decorators and services). While its branch is
// relevant it can tick, at intervals kept in its special memory.

#include "CoreMinimal.h"
#include "BehaviorTree/BTNode.h"

#include "BTAuxiliaryNode.generated.h"

// Special memory of aux nodes that tick at intervals.
struct FBTAuxiliaryMemory : public FBTInstancedNodeMemory
{
	float NextTickRemainingTime = 0.f;
	float AccumulatedDeltaTime = 0.f;
};

UCLASS(Abstract)
class UBTAuxiliaryNode : public UBTNode
{
	GENERATED_BODY()

public:
	UBTAuxiliaryNode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	uint32 GetSpecialMemorySize() const override;

	// Called through the copy when the node is instanced, and only when its notify flag is set.
	void WrappedOnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const;
	void WrappedOnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const;
	// Ticks when the interval ran out (every call without intervals); true when it ticked.
	// NextNeededDeltaTime comes back lowered to the time until the next tick.
	bool WrappedTickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds, float& NextNeededDeltaTime) const;

	// The next tick comes RemainingTime from now (with tick intervals).
	void SetNextTickTime(uint8* NodeMemory, float RemainingTime) const;
	// Time until the next tick (0 without tick intervals).
	float GetNextTickRemainingTime(uint8* NodeMemory) const;

	// The index of the branch this node rides on in its parent composite (decorators), or -1.
	int32 GetChildIndex() const { return static_cast<const UBTAuxiliaryNode*>(GetTemplateNode())->ChildIndex; }
	void InitializeParentLink(int32 InChildIndex) { ChildIndex = InChildIndex; }

	bool ShouldNotifyTick() const { return bNotifyTick; }
	bool ShouldNotifyBecomeRelevant() const { return bNotifyBecomeRelevant; }
	bool ShouldNotifyCeaseRelevant() const { return bNotifyCeaseRelevant; }

protected:
	virtual void OnBecomeRelevant(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/) {}
	virtual void OnCeaseRelevant(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/) {}
	virtual void TickNode(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/, float /*DeltaSeconds*/) {}

	uint8 bNotifyBecomeRelevant : 1;
	uint8 bNotifyCeaseRelevant : 1;
	uint8 bNotifyTick : 1;
	// Ticks wait for the time set by SetNextTickTime (kept in the special memory).
	uint8 bTickIntervals : 1;

	int32 ChildIndex = -1;
};
