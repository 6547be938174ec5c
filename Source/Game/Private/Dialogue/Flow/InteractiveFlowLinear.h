/*
 * Holds one sequence and the connections that follow it. Two flags track progress:
 * bIsSequenceFinished for the sequence and the inherited bHasBeenRecentlyFinished for the node.
 * SetSequenceFinished writes both, while ResetFlowState clears the sequence flag itself after the
 * base's reset.
 */
#pragma once

// UInteractiveFlowLinear: a node that plays one sequence and goes on along its connections.

#include "CoreMinimal.h"
#include "Dialogue/Flow/InteractiveFlowBase.h"
#include "Dialogue/Flow/InteractiveFlowSequencesProvider.h"

#include "InteractiveFlowLinear.generated.h"

UCLASS(BlueprintType)
class UInteractiveFlowLinear : public UInteractiveFlowBase, public IInteractiveFlowSequencesProvider
{
	GENERATED_BODY()

public:
	using UInteractiveFlowBase::ResetFlowState;
	// The using line above keeps the base's other ResetFlowState overloads callable, which this
	// override would otherwise hide.
	void ResetFlowState(FResetVisited& Visited) override
	{
		Super::ResetFlowState(Visited);
		bIsSequenceFinished = false;
	}
	void ApplyFlowElement(UObject* /*WorldContext*/) override { MarkApplied(); }
	FString GetNodeDisplayName() override { return MenuText.IsEmpty() ? FlowSequence.SequenceName.ToString() : MenuText.ToString(); }
	TArray<FFlowConnection> GetHierarchy() override { return Hierarchy; }
	void AddConnection(const FFlowConnection& Connection) override { Hierarchy.Add(Connection); }

	FFlowSequence GetFlowSequence() const override { return FlowSequence; }
	bool IsSequenceFinished() const override { return bIsSequenceFinished; }
	// A played sequence also finishes the node for the walk.
	void SetSequenceFinished(bool bFinished) override
	{
		// Passing false also takes back the node's finished mark.
		bIsSequenceFinished = bFinished;
		bHasBeenRecentlyFinished = bFinished;
	}

	UPROPERTY(VisibleAnywhere, Category = "Flow")
	FFlowSequence FlowSequence;

	UPROPERTY(VisibleAnywhere, Category = "Flow")
	TArray<FFlowConnection> Hierarchy;

	UPROPERTY(VisibleAnywhere, Category = "Flow")
	bool bIsSequenceFinished = false;
};
