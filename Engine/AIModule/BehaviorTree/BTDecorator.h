#pragma once

// UBTDecorator: a condition on entering a branch. The search tests it; while it is relevant
// (with an abort mode) it may ask the tree to look again when its condition can have changed:
// Self aborts the branch it guards, LowerPriority aborts a lower branch to enter its own.

#include "CoreMinimal.h"
#include "BehaviorTree/BTAuxiliaryNode.h"
#include "Containers/EnumAsByte.h"

#include "BTDecorator.generated.h"

UCLASS(Abstract)
class UBTDecorator : public UBTAuxiliaryNode
{
	GENERATED_BODY()

public:
	UBTDecorator(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeFromAsset(UBehaviorTree& Asset) override;
	FString GetStaticDescription() const override;

	// The raw condition with the inverse flag applied (through the copy when instanced).
	bool WrappedCanExecute(const UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const;
	void WrappedOnNodeActivation(FBehaviorTreeSearchData& SearchData) const;
	void WrappedOnNodeDeactivation(FBehaviorTreeSearchData& SearchData, EBTNodeResult::Type NodeResult) const;
	void WrappedOnNodeProcessed(FBehaviorTreeSearchData& SearchData, EBTNodeResult::Type& NodeResult) const;

	EBTFlowAbortMode::Type GetFlowAbortMode() const { return FlowAbortMode; }
	bool IsInversed() const { return bInverseCondition; }
	void SetIsInversed(bool bShouldBeInversed) { bInverseCondition = bShouldBeInversed; }
	// Mode, brought within what the node and its parent allow (when the tree is first run).
	void SetFlowAbortMode(EBTFlowAbortMode::Type Mode) { FlowAbortMode = Mode; }

	// Asks the tree to look again when the condition no longer matches whether the branch runs;
	// with ConditionPassing a passing condition also restarts its running branch.
	void ConditionalFlowAbort(UBehaviorTreeComponent& OwnerComp, EBTDecoratorAbortRequest RequestMode) const;

protected:
	virtual bool CalculateRawConditionValue(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/) const { return true; }
	virtual void OnNodeActivation(FBehaviorTreeSearchData& /*SearchData*/) {}
	virtual void OnNodeDeactivation(FBehaviorTreeSearchData& /*SearchData*/, EBTNodeResult::Type /*NodeResult*/) {}
	virtual void OnNodeProcessed(FBehaviorTreeSearchData& /*SearchData*/, EBTNodeResult::Type& /*NodeResult*/) {}

	// Brings FlowAbortMode within the allow flags and the parent's rules.
	void UpdateFlowAbortMode();

	UPROPERTY(EditAnywhere, Category = "FlowControl")
	TEnumAsByte<EBTFlowAbortMode::Type> FlowAbortMode;

	UPROPERTY(EditAnywhere, Category = "Condition")
	uint8 bInverseCondition : 1;

	uint8 bNotifyActivation : 1;
	uint8 bNotifyDeactivation : 1;
	uint8 bNotifyProcessed : 1;
	// Which abort modes this node offers.
	uint8 bAllowAbortNone : 1;
	uint8 bAllowAbortLowerPri : 1;
	uint8 bAllowAbortChildNodes : 1;
};
