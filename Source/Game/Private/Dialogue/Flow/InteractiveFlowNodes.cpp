// The condition and instruction nodes: the two that reach the story runtime.

#include "Dialogue/Flow/FlowScripts.h"
#include "Dialogue/Flow/InteractiveFlowCondition.h"
#include "Dialogue/Flow/InteractiveFlowInstruction.h"
#include "Objects/ArticyCondition.h"
#include "Objects/ArticyInstruction.h"

// Visited gets this node before the branches are followed, so a flow that loops back here finds it
// already listed. Both branches are reset, not just the one last taken.
void UInteractiveFlowCondition::ResetFlowState(FResetVisited& Visited)
{
	Visited.Add(this);
	bEvaluatedAlready = false;
	ResetTargets(TrueHierarchy, Visited);
	ResetTargets(FalseHierarchy, Visited);
	bHasBeenRecentlyFinished = false;
	SelectedIndex = -1;
}

// ContextObject is filled only when it is empty or dead; the lookup uses it, while the evaluation
// runs with Context. When no condition is found, bEvaluatedAlready stays false and the next call
// tries again.
void UInteractiveFlowCondition::EvaluateCondition(UObject* Context)
{
	if (!ContextObject.Get())
	{
		ContextObject = Context;
	}
	if (bEvaluatedAlready || !Context)
	{
		return;
	}
	// An unreachable object is one the garbage collector is about to destroy, so it is looked up
	// afresh like a missing one.
	if ((!ArticyCondition || ArticyCondition->IsUnreachable()) && ContextObject.Get())
	{
		ArticyCondition = Cast<UArticyCondition>(FlowScripts::FindStoryObject(ContextObject.Get(), ArticyConditionTechnicalName));
	}
	if (ArticyCondition)
	{
		bEvaluateResult = FlowScripts::EvaluateStoryCondition(ArticyCondition, Context);
		bEvaluatedAlready = true;
	}
}

void UInteractiveFlowCondition::ApplyFlowElement(UObject* WorldContext)
{
	// Set before evaluating, because EvaluateCondition would keep an older context that is still
	// alive.
	ContextObject = WorldContext;
	EvaluateCondition(WorldContext);
	MarkApplied();
}

TArray<FFlowConnection> UInteractiveFlowCondition::GetHierarchy()
{
	if (!bEvaluatedAlready)
	{
		EvaluateCondition(ContextObject.Get());
	}
	return bEvaluateResult ? TrueHierarchy : FalseHierarchy;
}

TArray<FFlowConnection> UInteractiveFlowCondition::GetFullHierarchy()
{
	TArray<FFlowConnection> All = TrueHierarchy;
	All.Append(FalseHierarchy);
	return All;
}

FFlowConnection UInteractiveFlowCondition::GetCurrentConnection()
{
	if (!bEvaluatedAlready)
	{
		EvaluateCondition(ContextObject.Get());
		// Still unevaluated means there was no context or no condition was found; an empty
		// connection is returned rather than a branch that was never decided.
		if (!bEvaluatedAlready)
		{
			return FFlowConnection();
		}
	}
	return PickCurrentConnection(GetHierarchy());
}

FString UInteractiveFlowCondition::GetNodeDisplayName()
{
	const TArray<FFlowConnection> Branch = GetHierarchy();
	if (Branch.IsEmpty())
	{
		return TEXT("Condition - no flow");
	}
	UInteractiveFlowBase* Target = Branch[0].ResolveTarget();
	return Target ? Target->GetNodeDisplayName() : FString();
}

void UInteractiveFlowInstruction::ResetFlowState(FResetVisited& Visited)
{
	Visited.Add(this);
	ResetTargets(Hierarchy, Visited);
	bEvaluatedAlready = false;
	SelectedIndex = -1;
	bHasBeenRecentlyFinished = false;
}

// Marks the node applied even when the context or the script is missing. bEvaluatedAlready is set
// only after a script was run, so a failed lookup is tried again at the next call.
void UInteractiveFlowInstruction::ExecuteInstruction(UObject* Context)
{
	ContextObject = Context;
	if (!bEvaluatedAlready && Context)
	{
		if (!ArticyInstruction || ArticyInstruction->IsUnreachable())
		{
			ArticyInstruction = Cast<UArticyInstruction>(FlowScripts::FindStoryObject(Context, ArticyInstructionTechnicalName));
		}
		if (ArticyInstruction)
		{
			FlowScripts::ExecuteStoryInstruction(ArticyInstruction, Context);
			bEvaluatedAlready = true;
		}
	}
	MarkApplied();
}

FString UInteractiveFlowInstruction::GetNodeDisplayName()
{
	UInteractiveFlowBase* Target = GetCurrentConnection().ResolveTarget();
	return Target ? Target->GetNodeDisplayName() : Super::GetNodeDisplayName();
}
