/*
 * Gives flow nodes their default behaviour for offering options, choosing one and being reset.
 * GetAvailableOptions builds the list together with a map from list position to connection index,
 * SelectOption translates the chosen position through that map, and GetCurrentConnection follows
 * the stored index. The list therefore has to be fetched before a choice is made, or the position
 * is taken as the connection index itself.
 */
#include "Dialogue/Flow/InteractiveFlowBase.h"

#include "Dialogue/Flow/FlowScripts.h"
#include "Dialogue/Flow/InteractiveFlowCondition.h"
#include "Dialogue/Flow/InteractiveFlowSequencesProvider.h"
#include "Engine/World.h"

void UInteractiveFlowBase::ResetFlowState(FResetVisited& Visited)
{
	Visited.Add(this);
	SelectedIndex = -1;
	bHasBeenRecentlyFinished = false;
}

void UInteractiveFlowBase::ResetFlowState()
{
	FResetVisited Visited;
	ResetFlowState(Visited);
}

void UInteractiveFlowBase::ClearRuntimeData()
{
	UsedOptionFlags.Reset();
}

void UInteractiveFlowBase::ApplyFlowElement(UObject* /*WorldContext*/)
{
	OnInteractiveFlowApplied.Broadcast();
}

FString UInteractiveFlowBase::GetNodeDisplayName()
{
	return MenuText.IsEmpty() ? TechnicalName.ToString() : MenuText.ToString();
}

void UInteractiveFlowBase::ResetTargets(const TArray<FFlowConnection>& Connections, FResetVisited& Visited)
{
	for (const FFlowConnection& Connection : Connections)
	{
		// Targets that are not in memory resolve to null and are left out of the pass.
		UInteractiveFlowBase* Target = Connection.ResolveTarget();
		if (Target && !Visited.Contains(Target))
		{
			Target->ResetFlowState(Visited);
		}
	}
}

void UInteractiveFlowBase::AddUniqueConnection(TArray<FFlowConnection>& Connections, const FFlowConnection& Connection)
{
	// Contains compares target and scripts but not the id, so the same edge added twice is kept
	// once.
	if (!Connection.Target.IsNull() && !Connections.Contains(Connection))
	{
		Connections.Add(Connection);
	}
}

void UInteractiveFlowBase::MarkApplied()
{
	// The reset is deferred: the target is reset when the current connection is next fetched, not
	// here.
	bResetTargetOnNextFetch = true;
	OnInteractiveFlowApplied.Broadcast();
}

FFlowConnection UInteractiveFlowBase::PickCurrentConnection(const TArray<FFlowConnection>& Connections)
{
	const FFlowConnection* Current = nullptr;
	// A single connection is current without any selection; with several, an unset or out-of-range
	// index gives the empty connection.
	if (Connections.Num() == 1)
	{
		Current = &Connections[0];
	}
	else if (Connections.IsValidIndex(SelectedIndex))
	{
		Current = &Connections[SelectedIndex];
	}
	if (!Current)
	{
		return FFlowConnection::MakeEmpty();
	}
	if (bResetTargetOnNextFetch)
	{
		// Cleared before the reset, so one request resets the target once. If there was no current
		// connection, the method has already returned and the request stays pending.
		bResetTargetOnNextFetch = false;
		if (UInteractiveFlowBase* Target = Current->ResolveTarget())
		{
			Target->ResetFlowState();
		}
	}
	return *Current;
}

FFlowConnection UInteractiveFlowBase::GetCurrentConnection()
{
	return PickCurrentConnection(GetHierarchy());
}

bool UInteractiveFlowBase::HasSelectedConnection()
{
	return GetHierarchy().Num() == 1 || SelectedIndex != -1;
}

bool UInteractiveFlowBase::HasMultipleConnections()
{
	return GetHierarchy().Num() > 1;
}

void UInteractiveFlowBase::SelectOption(int32 Position)
{
	// With three connections whose middle one is hidden, the map holds 0 to 0 and 1 to 2, so
	// choosing position 1 selects connection 2. The used flag below is still indexed by position,
	// not by connection.
	const int32* Mapped = OptionIndexMap.Find(Position);
	SelectedIndex = Mapped ? *Mapped : Position;
	// The flags have entries only once GetUsedOptionFlags has sized them; before that a choice
	// leaves no mark.
	if (UsedOptionFlags.IsValidIndex(Position))
	{
		UsedOptionFlags[Position] = true;
	}
}

TArray<FFlowSequence> UInteractiveFlowBase::GetAvailableOptions(UObject* Context)
{
	TArray<FFlowSequence> Options;
	const TArray<FFlowConnection> Connections = GetHierarchy();
	if (Connections.IsEmpty())
	{
		return Options;
	}
	OptionIndexMap.Reset();
	UWorld* World = Context ? Context->GetWorld() : nullptr;
	// A false condition hides the option, or greys it out when the player's abilities allow.
	auto Unavailable = [Context]() {
		return FlowScripts::CanShowUnavailableOptionsAsGrayedOut(Context) ? EDialogueOptionAvailability::VisibleNotInteractable
																		  : EDialogueOptionAvailability::NotVisible;
	};
	for (int32 Index = 0; Index < Connections.Num(); ++Index)
	{
		const FFlowConnection& Connection = Connections[Index];
		UInteractiveFlowBase* Target = Connection.ResolveTarget();
		if (!Target)
		{
			continue;
		}
		EDialogueOptionAvailability Availability = EDialogueOptionAvailability::Visible;
		if (!Connection.ConditionText.IsEmpty())
		{
			Availability = FlowScripts::RunCondition(Connection.ConditionText, Context, Context) ? EDialogueOptionAvailability::Visible : Unavailable();
		}
		if (Availability == EDialogueOptionAvailability::NotVisible)
		{
			continue;
		}
		if (UInteractiveFlowCondition* Condition = Cast<UInteractiveFlowCondition>(Target))
		{
			// The condition node has to be evaluated before its hierarchy is read further down. If
			// it is still not evaluated after this, its own context object is tried.
			Condition->EvaluateCondition(World);
			// Towards a condition node only a connection script that holds makes the option interactable.
			const bool bHolds = !Connection.ConditionText.IsEmpty() && FlowScripts::RunCondition(Connection.ConditionText, Context, Context);
			Availability = bHolds ? EDialogueOptionAvailability::Visible : Unavailable();
			if (Availability == EDialogueOptionAvailability::NotVisible)
			{
				continue;
			}
			if (!Condition->bEvaluatedAlready)
			{
				Condition->EvaluateCondition(Condition->GetContextObject());
			}
			// A condition node that could not be evaluated or has no connections leads nowhere, so
			// it is not offered.
			if (!Condition->bEvaluatedAlready || Condition->GetHierarchy().IsEmpty())
			{
				continue;
			}
		}
		const IInteractiveFlowSequencesProvider* Provider = Cast<IInteractiveFlowSequencesProvider>(Target);
		FFlowSequence& Option = Options.AddDefaulted_GetRef();
		Option.SequenceName = FName(*Target->GetNodeDisplayName());
		Option.bIsRecommended = Provider && Provider->GetFlowSequence().bIsRecommended;
		Option.bIsAvailable = Availability == EDialogueOptionAvailability::Visible;
		// Recorded only after every skip above, so positions stay dense while the connection
		// indices may have gaps.
		OptionIndexMap.Add(Options.Num() - 1, Index);
	}
	return Options;
}

TArray<bool> UInteractiveFlowBase::GetUsedOptionFlags(UObject* Context)
{
	const TArray<FFlowSequence> Options = GetAvailableOptions(Context);
	// The flags belong to positions, so they are kept only while the number of options is
	// unchanged; going from 3 options to 2 clears them all. The call above also rebuilds the index
	// map and runs the condition scripts again.
	if (Options.Num() != UsedOptionFlags.Num())
	{
		UsedOptionFlags.Init(false, Options.Num());
	}
	return UsedOptionFlags;
}
