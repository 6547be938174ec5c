/*
 * Runs a story script for its effect and then behaves like a plain node with one list of
 * connections. ApplyFlowElement leads to ExecuteInstruction, which finds the script by its
 * technical name, runs it and sets bEvaluatedAlready; applying the node again skips the script
 * until ResetFlowState clears the flag.
 */
#pragma once

// UInteractiveFlowInstruction: runs a story instruction once until reset, then goes on.

#include "CoreMinimal.h"
#include "Dialogue/Flow/InteractiveFlowBase.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "InteractiveFlowInstruction.generated.h"

class UArticyInstruction;

UCLASS(BlueprintType)
class UInteractiveFlowInstruction : public UInteractiveFlowBase
{
	GENERATED_BODY()

public:
	using UInteractiveFlowBase::ResetFlowState;
	void ResetFlowState(FResetVisited& Visited) override;
	void ApplyFlowElement(UObject* WorldContext) override { ExecuteInstruction(WorldContext); }
	FString GetNodeDisplayName() override;
	TArray<FFlowConnection> GetHierarchy() override { return Hierarchy; }
	void AddConnection(const FFlowConnection& Connection) override { Hierarchy.Add(Connection); }
	UObject* GetContextObject() const override { return ContextObject.Get(); }

	void ExecuteInstruction(UObject* Context);

	UPROPERTY(VisibleAnywhere, Transient, Category = "Flow")
	TObjectPtr<UArticyInstruction> ArticyInstruction;

	UPROPERTY(VisibleAnywhere, Category = "Flow")
	FName ArticyInstructionTechnicalName;

	UPROPERTY(VisibleAnywhere, Category = "Flow")
	bool bEvaluatedAlready = false;

	// Weak, so the node does not keep the world context alive; Get returns null once that object
	// is gone.
	TWeakObjectPtr<UObject> ContextObject;

	UPROPERTY(VisibleAnywhere, Category = "Flow")
	TArray<FFlowConnection> Hierarchy;
};
