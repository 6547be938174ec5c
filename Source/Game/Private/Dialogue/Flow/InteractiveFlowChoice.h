/*
 * Extends a hub's option list with a sequence to play and a flag telling whether it has played.
 * The flag stands apart from the hub's applied state: setting it finishes the sequence, not the
 * node, and a reset clears it.
 */
#pragma once

// UInteractiveFlowChoice: a hub that plays one sequence of its dialogue first.

#include "CoreMinimal.h"
#include "Dialogue/Flow/InteractiveFlowHub.h"
#include "Dialogue/Flow/InteractiveFlowSequencesProvider.h"

#include "InteractiveFlowChoice.generated.h"

UCLASS(BlueprintType)
class UInteractiveFlowChoice : public UInteractiveFlowHub, public IInteractiveFlowSequencesProvider
{
	GENERATED_BODY()

public:
	using UInteractiveFlowBase::ResetFlowState;
	void ResetFlowState(FResetVisited& Visited) override
	{
		Super::ResetFlowState(Visited);
		bIsSequenceFinished = false;
	}
	// The menu text wins; the sequence name stands in only when that text is empty.
	FString GetNodeDisplayName() override { return MenuText.IsEmpty() ? FlowSequence.SequenceName.ToString() : MenuText.ToString(); }

	FFlowSequence GetFlowSequence() const override { return FlowSequence; }
	bool IsSequenceFinished() const override { return bIsSequenceFinished; }
	void SetSequenceFinished(bool bFinished) override { bIsSequenceFinished = bFinished; }

	UPROPERTY(VisibleAnywhere, Category = "Flow")
	FFlowSequence FlowSequence;

	UPROPERTY(VisibleAnywhere, Category = "Flow")
	bool bIsSequenceFinished = false;
};
