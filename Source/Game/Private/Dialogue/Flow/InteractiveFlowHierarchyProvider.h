#pragma once

// IInteractiveFlowHierarchyProvider: what every flow node answers about its outgoing connections
// and the options it offers.

#include "CoreMinimal.h"
#include "Dialogue/Flow/FlowConnection.h"
#include "Dialogue/Flow/FlowSequence.h"
#include "UObject/Interface.h"
#include "UObject/ObjectMacros.h"

#include "InteractiveFlowHierarchyProvider.generated.h"

UINTERFACE(MinimalAPI)
class UInteractiveFlowHierarchyProvider : public UInterface
{
	GENERATED_BODY()
};

class IInteractiveFlowHierarchyProvider
{
	GENERATED_BODY()

public:
	virtual TArray<FFlowConnection> GetHierarchy() = 0;
	// Every connection, a condition's both branches, without evaluating.
	virtual TArray<FFlowConnection> GetFullHierarchy() = 0;
	virtual FFlowConnection GetCurrentConnection() = 0;
	virtual TArray<FFlowConnection> GetCurrentConnections() = 0;
	virtual UObject* GetContextObject() const = 0;
	virtual void AddConnection(const FFlowConnection& Connection) = 0;
	virtual bool HasSelectedConnection() = 0;
	virtual bool HasMultipleConnections() = 0;
	// Position in the last option list.
	virtual void SelectOption(int32 Position) = 0;
	virtual void ClearSelectedOption() = 0;
	virtual void RequestTargetReset() = 0;
	// The options the node offers now; Context is the world context scripts run for and with.
	virtual TArray<FFlowSequence> GetAvailableOptions(UObject* Context) = 0;
	virtual TArray<bool> GetUsedOptionFlags(UObject* Context) = 0;
};
