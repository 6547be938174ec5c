#pragma once

// UInteractiveFlowJump: forwards the flow to another node.

#include "CoreMinimal.h"
#include "Dialogue/Flow/InteractiveFlowBase.h"

#include "InteractiveFlowJump.generated.h"

UCLASS(BlueprintType)
class UInteractiveFlowJump : public UInteractiveFlowBase
{
	GENERATED_BODY()

public:
	using UInteractiveFlowBase::ResetFlowState;
	// Passes the reset on; a jump keeps no state of its own to reset.
	void ResetFlowState(FResetVisited& Visited) override
	{
		Visited.Add(this);
		ResetTargets(Hierarchy, Visited);
	}
	void ApplyFlowElement(UObject* /*WorldContext*/) override
	{
		bHasBeenRecentlyFinished = true;
		OnInteractiveFlowApplied.Broadcast();
	}
	FString GetNodeDisplayName() override
	{
		UInteractiveFlowBase* Target = Hierarchy.IsEmpty() ? nullptr : Hierarchy[0].ResolveTarget();
		return Target ? Target->GetNodeDisplayName() : FString();
	}
	TArray<FFlowConnection> GetHierarchy() override { return Hierarchy; }
	void AddConnection(const FFlowConnection& Connection) override
	{
		if (!Connection.Target.IsNull())
		{
			Hierarchy = {Connection};
		}
	}

	// At most one connection.
	UPROPERTY(VisibleAnywhere, Category = "Flow")
	TArray<FFlowConnection> Hierarchy;
};
