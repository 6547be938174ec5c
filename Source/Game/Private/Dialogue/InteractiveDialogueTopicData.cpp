/*
 * Walks a graph of flow nodes and fills the topic slots. InitFlow must come first: it gathers the
 * starting connections and marks them all unused. ContinueFlow then takes the current node's
 * connection, or the next unused start, through FollowConnection, which calls ContinueFlow again
 * until a node has to wait for a sequence or a choice. Both work on CurrentFlowElement and
 * StartingConnectionsUsed, while FindCurrentFlowElement searches the same graph by the nodes'
 * finished flags.
 */
#include "Dialogue/InteractiveDialogueTopicData.h"

#include "Dialogue/Flow/FlowScripts.h"
#include "Dialogue/Flow/InteractiveFlowBase.h"
#include "Dialogue/Flow/InteractiveFlowInstruction.h"
#include "Dialogue/Flow/InteractiveFlowSequencesProvider.h"
#include "Engine/World.h"

namespace InteractiveDialogueTopicDataPrivate
{
constexpr int32 TopicSlots = 5;
}

AInteractiveDialogueTopicData::AInteractiveDialogueTopicData(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AInteractiveDialogueTopicData::BeginPlay()
{
	Super::BeginPlay();
	// Read once here: switching the flag on later does not run InitFlow.
	if (bUseNewFlowSystem)
	{
		InitFlow();
	}
}

void AInteractiveDialogueTopicData::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// InitFlow does not empty this list, so nodes entered in an earlier run are cleared too.
	for (const TWeakObjectPtr<UInteractiveFlowBase>& Node : VisitedFlowElements)
	{
		if (UInteractiveFlowBase* Element = Node.Get())
		{
			Element->ClearRuntimeData();
		}
	}
	Super::EndPlay(EndPlayReason);
}

// ---- Topic slots ----

void AInteractiveDialogueTopicData::SetCurrentAvailableTopics(int32 Slot1Topic, int32 Slot2Topic, int32 Slot3Topic, int32 Slot4Topic, int32 Slot5Topic)
{
	const int32 Values[] = {Slot1Topic, Slot2Topic, Slot3Topic, Slot4Topic, Slot5Topic};
	for (int32 Slot = 0; Slot < InteractiveDialogueTopicDataPrivate::TopicSlots && OptionsAtSlots.IsValidIndex(Slot); ++Slot)
	{
		OptionsAtSlots[Slot] = Values[Slot];
	}
}

void AInteractiveDialogueTopicData::AddAvailableTopic(int32 Topic)
{
	const int32 Slots = FMath::Min(InteractiveDialogueTopicDataPrivate::TopicSlots, OptionsAtSlots.Num());
	for (int32 Slot = 0; Slot < Slots; ++Slot)
	{
		if (OptionsAtSlots[Slot] == Topic)
		{
			return;
		}
	}
	// -1 marks a free slot; when none is left, the topic is dropped silently.
	for (int32 Slot = 0; Slot < Slots; ++Slot)
	{
		if (OptionsAtSlots[Slot] == -1)
		{
			OptionsAtSlots[Slot] = Topic;
			return;
		}
	}
}

void AInteractiveDialogueTopicData::RemoveAvailableTopic(int32 Topic)
{
	const int32 Slots = FMath::Min(InteractiveDialogueTopicDataPrivate::TopicSlots, OptionsAtSlots.Num());
	for (int32 Slot = 0; Slot < Slots; ++Slot)
	{
		if (OptionsAtSlots[Slot] == Topic)
		{
			// Closes the gap: removing 7 from {3, 7, 9, -1, -1} gives {3, 9, -1, -1, -1}.
			for (int32 Next = Slot; Next + 1 < Slots; ++Next)
			{
				OptionsAtSlots[Next] = OptionsAtSlots[Next + 1];
			}
			OptionsAtSlots[Slots - 1] = -1;
			return;
		}
	}
}

// ---- The walk ----

bool AInteractiveDialogueTopicData::FindCurrentFlowElement(const TArray<FFlowConnection>& Connections, TArray<int32>& Visited, FFlowConnection& OutConnection)
{
	for (const FFlowConnection& Candidate : Connections)
	{
		UInteractiveFlowBase* Target = Candidate.ResolveTarget();
		if (!Target || Visited.Contains(Candidate.Id))
		{
			continue;
		}
		// Marked before the descent below, so a connection leading back here is skipped instead of
		// recursing forever.
		Visited.Add(Candidate.Id);
		if (!Target->bHasBeenRecentlyFinished)
		{
			// The search also moves the flow: the first unfinished node, depth first, becomes the
			// current one.
			CurrentFlowElement = Target;
			CachedFlowElement = Target;
			OutConnection = Candidate;
			return true;
		}
		// A finished node is passed through.
		if (!Candidate.ConditionText.IsEmpty() && !FlowScripts::RunCondition(Candidate.ConditionText, this, this))
		{
			continue;
		}
		if (FindCurrentFlowElement(Target->GetCurrentConnections(), Visited, OutConnection))
		{
			return true;
		}
	}
	OutConnection = FFlowConnection::MakeEmpty();
	return false;
}

UInteractiveFlowBase* AInteractiveDialogueTopicData::GetCurrentFlowElementSlow()
{
	// Copied because a condition script run during the search gets this object and could change
	// the array being iterated.
	const TArray<FFlowConnection> Starts = StartingConnections;
	TArray<int32> Visited;
	FFlowConnection Found;
	return FindCurrentFlowElement(Starts, Visited, Found) ? Found.ResolveTarget() : nullptr;
}

UInteractiveFlowBase* AInteractiveDialogueTopicData::GetCurrentFlowElementCached()
{
	// This outlives CurrentFlowElement, which ContinueFlow clears when a path ends, so a node can
	// come back here while GetCurrentFlowElement gives null.
	if (UInteractiveFlowBase* Cached = CachedFlowElement.Get())
	{
		return Cached;
	}
	return GetCurrentFlowElementSlow();
}

bool AInteractiveDialogueTopicData::HasAnyMoreFlowLeft()
{
	if (UInteractiveFlowBase* Current = CurrentFlowElement.Get())
	{
		if (Current->GetCurrentConnection().ResolveTarget())
		{
			return true;
		}
	}
	return StartingConnectionsUsed.Contains(false);
}

void AInteractiveDialogueTopicData::RemoveStartingFlowElementAt(int32 Index)
{
	if (StartingConnections.IsValidIndex(Index))
	{
		StartingConnections.RemoveAt(Index);
	}
}

void AInteractiveDialogueTopicData::InitFlow()
{
	ResetOptions();
	CurrentFlowElement.Reset();
	// Each listed element becomes a start only when no connections exist; a later InitFlow keeps
	// those made here.
	if (StartingConnections.IsEmpty() && !FlowElements.IsEmpty())
	{
		for (const TSoftObjectPtr<UInteractiveFlowBase>& Element : FlowElements)
		{
			FFlowConnection& Start = StartingConnections.AddDefaulted_GetRef();
			Start.Target = Element;
		}
	}
	// One flag per start, paired by index; all false opens every start again.
	StartingConnectionsUsed.Init(false, StartingConnections.Num());
	for (const FFlowConnection& Start : StartingConnections)
	{
		if (UInteractiveFlowBase* Target = Start.ResolveTarget())
		{
			Target->ResetFlowState();
		}
	}
}

void AInteractiveDialogueTopicData::ResetOptions()
{
	// Six slots whatever MaxNumberOfOptions says; that number sizes Options alone, with a negative
	// value taken as zero.
	OptionsAtSlots.Init(-1, 6);
	Options.Reset();
	Options.SetNum(FMath::Max(MaxNumberOfOptions, 0));
	Topics.Reset();
}

void AInteractiveDialogueTopicData::SetTopicsFromSequences(const TArray<FFlowSequence>& Sequences)
{
	ResetOptions();
	for (int32 Index = 0; Index < Sequences.Num(); ++Index)
	{
		FDialogueTopic& Topic = Topics.AddDefaulted_GetRef();
		Topic.DisplayedText = FText::FromName(Sequences[Index].SequenceName);
		Topic.Dialogue = AInteractiveDialogueTopicData::StaticClass();
		Topic.bIsRecommended = Sequences[Index].bIsRecommended;
		Topic.bIsAvailable = Sequences[Index].bIsAvailable;
		// A slot holds an index into Topics. A seventh sequence still gets a topic but no slot.
		if (OptionsAtSlots.IsValidIndex(Index))
		{
			OptionsAtSlots[Index] = Index;
		}
	}
}

bool AInteractiveDialogueTopicData::FollowConnection(const FFlowConnection& Connection)
{
	UInteractiveFlowBase* Target = Connection.ResolveTarget();
	if (!Target)
	{
		return false;
	}
	ResetOptions();
	// The connection is always a copy, so its own instruction runs every time the flow follows it.
	if (!Connection.InstructionText.IsEmpty())
	{
		FlowScripts::RunInstruction(Connection.InstructionText, this, this);
	}
	CurrentFlowElement = Target;
	CachedFlowElement = Target;
	if (!VisitedFlowElements.Contains(Target))
	{
		VisitedFlowElements.Add(Target);
	}
	Target->ApplyFlowElement(GetWorld());
	if (const IInteractiveFlowSequencesProvider* Provider = Cast<IInteractiveFlowSequencesProvider>(Target))
	{
		SetTopicsFromSequences({Provider->GetFlowSequence()});
		return true;
	}
	// Lets FindCurrentFlowElement pass through this node from now on. Sequence nodes returned
	// above and are not marked here.
	Target->bHasBeenRecentlyFinished = true;
	// With more to follow, several connections wait for the player's choice; otherwise the walk
	// goes straight on, so one call can cross many nodes.
	if (Target->GetCurrentConnection().ResolveTarget() || StartingConnectionsUsed.Contains(false))
	{
		return Target->HasMultipleConnections() ? true : ContinueFlow();
	}
	// Nothing follows: a node with a hierarchy or an instruction node still counts as a stop, and
	// any other returns false.
	if (!Target->GetHierarchy().IsEmpty())
	{
		return true;
	}
	return Target->IsA<UInteractiveFlowInstruction>();
}

bool AInteractiveDialogueTopicData::ContinueFlow()
{
	while (UInteractiveFlowBase* Current = CurrentFlowElement.Get())
	{
		if (FollowConnection(Current->GetCurrentConnection()))
		{
			return true;
		}
		// Drops whatever node the failed step left current, which ends the loop and lets the next
		// start be tried.
		CurrentFlowElement.Reset();
	}
	// Flags and starts match by index, so with differing counts, as after removing a start without
	// a new InitFlow, none is taken.
	if (StartingConnections.Num() != StartingConnectionsUsed.Num() || StartingConnections.IsEmpty())
	{
		return false;
	}
	const int32 Next = StartingConnectionsUsed.Find(false);
	if (Next == INDEX_NONE)
	{
		return false;
	}
	// Set before following, because FollowConnection can come back into ContinueFlow. With starts
	// A and B, where A leads nowhere, the nested call must find B and not A again.
	StartingConnectionsUsed[Next] = true;
	// A copy stays valid if the connection's instruction changes StartingConnections.
	const FFlowConnection Start = StartingConnections[Next];
	return FollowConnection(Start);
}
