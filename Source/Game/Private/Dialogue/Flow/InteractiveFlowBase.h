#pragma once

// UInteractiveFlowBase: a node of a dialogue's flow graph (hub, choice, linear, condition,
// instruction, jump). The story import tool writes the reflected fields; the walk of the topic
// data moves over the nodes and leaves its runtime marks on them.

#include "CoreMinimal.h"
#include "Containers/Set.h"
#include "Dialogue/Flow/InteractiveFlowHierarchyProvider.h"
#include "UObject/Object.h"

#include "InteractiveFlowBase.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnInteractiveFlowApplied);

UCLASS(Abstract, BlueprintType)
class UInteractiveFlowBase : public UObject, public IInteractiveFlowHierarchyProvider
{
	GENERATED_BODY()

public:
	// Nodes already reset by one reset pass, so a loop through nodes that pass the reset on ends.
	using FResetVisited = TSet<const UInteractiveFlowBase*>;

	// ---- The node's own operations, in slot order ----

	// Makes the node playable again; condition, instruction and jump nodes pass it on to their targets.
	virtual void ResetFlowState(FResetVisited& Visited);
	virtual void ClearRuntimeData();
	virtual void SetContextObject(UObject* /*Context*/) {}
	// The flow moves onto the node.
	virtual void ApplyFlowElement(UObject* WorldContext);
	virtual FString GetNodeDisplayName();

	// A reset pass of its own.
	void ResetFlowState();

	// ---- IInteractiveFlowHierarchyProvider ----

	TArray<FFlowConnection> GetHierarchy() override { return {}; }
	TArray<FFlowConnection> GetFullHierarchy() override { return GetHierarchy(); }
	FFlowConnection GetCurrentConnection() override;
	TArray<FFlowConnection> GetCurrentConnections() override { return {GetCurrentConnection()}; }
	UObject* GetContextObject() const override { return nullptr; }
	void AddConnection(const FFlowConnection& /*Connection*/) override {}
	bool HasSelectedConnection() override;
	bool HasMultipleConnections() override;
	void SelectOption(int32 Position) override;
	void ClearSelectedOption() override { SelectedIndex = -1; }
	void RequestTargetReset() override { bResetTargetOnNextFetch = true; }
	TArray<FFlowSequence> GetAvailableOptions(UObject* Context) override;
	TArray<bool> GetUsedOptionFlags(UObject* Context) override;

	// ---- Runtime state ----

	int32 SelectedIndex = -1;
	bool bResetTargetOnNextFetch = false;
	// Position in the last option list to index into the connections.
	TMap<int32, int32> OptionIndexMap;
	TArray<bool> UsedOptionFlags;

	UPROPERTY(BlueprintAssignable, Category = "Flow")
	FOnInteractiveFlowApplied OnInteractiveFlowApplied;

	// ---- Saved fields ----

	UPROPERTY(VisibleAnywhere, Category = "Flow")
	bool bHasBeenRecentlyFinished = false;

	UPROPERTY(VisibleAnywhere, Category = "Flow")
	FText MenuText;

	UPROPERTY(VisibleAnywhere, Category = "Flow")
	FName TechnicalName;

	UPROPERTY(VisibleAnywhere, Category = "Flow")
	bool bIsFirstElement = false;

protected:
	// The current connection from Connections (one, or the selected one); a pending target reset runs.
	FFlowConnection PickCurrentConnection(const TArray<FFlowConnection>& Connections);
	// Resets the targets of Connections within the pass.
	static void ResetTargets(const TArray<FFlowConnection>& Connections, FResetVisited& Visited);
	// Appends when the target is set and no equal connection is there yet.
	static void AddUniqueConnection(TArray<FFlowConnection>& Connections, const FFlowConnection& Connection);
	void MarkApplied();
};
