/*
 * Keeps a list of connections and hands out the whole list; applying the node runs no script and
 * only marks it applied.
 */
#pragma once

// UInteractiveFlowHub: a node that offers its connections as the player's options.

#include "CoreMinimal.h"
#include "Dialogue/Flow/InteractiveFlowBase.h"

#include "InteractiveFlowHub.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnFlowOptionChosen, int32, ChoosenOption);

UCLASS(BlueprintType)
class UInteractiveFlowHub : public UInteractiveFlowBase
{
	GENERATED_BODY()

public:
	void ApplyFlowElement(UObject* /*WorldContext*/) override { MarkApplied(); }
	FString GetNodeDisplayName() override { return TEXT("HUB"); }
	TArray<FFlowConnection> GetHierarchy() override { return Hierarchy; }
	// Each entry stands for an option, so a repeated connection would offer the same one twice;
	// hence the unique add.
	void AddConnection(const FFlowConnection& Connection) override { AddUniqueConnection(Hierarchy, Connection); }

	UPROPERTY(VisibleAnywhere, Category = "Flow")
	TArray<FFlowConnection> Hierarchy;

	UPROPERTY(BlueprintAssignable, Category = "Flow")
	FOnFlowOptionChosen OnOptionChosen;
};
