// The level scripts' asynchronous dialogue actions: a sequence or a new entry dialogue for the
// actor a spawn point spawns, and a flow play that waits for the flow's end.

#include "Dialogue/Async/AsyncRequestDialogue.h"
#include "Dialogue/Async/AsyncRequestNewDialogueTopic.h"
#include "Dialogue/Async/PlayDialogueFlowDelay.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "Dialogue/InteractiveDialogueTopicData.h"
#include "GameFramework/Actor.h"

// EndRequest takes no arguments, so everything the play needs is stored on the request object
// here.
UAsyncRequestDialogue* UAsyncRequestDialogue::RequestDialogue(UObject* WorldContextObject, AActor* Spawner, TSubclassOf<AInteractiveDialogueData> Dialogue,
	int32 SequenceID, FName Sequence, const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers, FLatentActionInfo LatentInfo, bool bCanSkip, bool bWithDelay)
{
	UAsyncRequestDialogue* Request = NewObject<UAsyncRequestDialogue>();
	Request->InitRequest(WorldContextObject, Spawner);
	Request->Dialogue = Dialogue;
	Request->SequenceID = SequenceID;
	Request->Sequence = Sequence;
	Request->AdditionalSpeakers = AdditionalSpeakers;
	Request->LatentInfo = LatentInfo;
	Request->bCanSkip = bCanSkip;
	Request->bWithDelay = bWithDelay;
	return Request;
}

// Looks the actor up only now, when the request ends. Without an actor, or without a dialogue
// component on it, nothing is played, but the base class still ends the request.
void UAsyncRequestDialogue::EndRequest()
{
	AActor* SpawnedActor = GetSpawnedActor();
	if (UDialogueInteractiveComponent* Component = SpawnedActor ? SpawnedActor->FindComponentByClass<UDialogueInteractiveComponent>() : nullptr)
	{
		// LatentInfo is used only by the delayed play; the plain one starts the sequence without
		// it.
		if (bWithDelay)
		{
			Component->PlayDialogueSequenceDelay(Dialogue, Sequence, AdditionalSpeakers, LatentInfo, bCanSkip);
		}
		else
		{
			Component->PlayDialogueSequence(Dialogue, Sequence, AdditionalSpeakers, bCanSkip);
		}
	}
	// Comes last, so the play has been started by the time the base class finishes the request.
	Super::EndRequest();
}

UAsyncRequestNewDialogueTopic* UAsyncRequestNewDialogueTopic::RequestNewDialogueTopic(UObject* WorldContextObject, AActor* Spawner,
	TSubclassOf<AInteractiveDialogueTopicData> NewTopic)
{
	UAsyncRequestNewDialogueTopic* Request = NewObject<UAsyncRequestNewDialogueTopic>();
	Request->InitRequest(WorldContextObject, Spawner);
	Request->NewTopic = NewTopic;
	return Request;
}

// Follows the same path as the dialogue request: a missing actor or component skips the change of
// topic, and the request still ends.
void UAsyncRequestNewDialogueTopic::EndRequest()
{
	AActor* SpawnedActor = GetSpawnedActor();
	if (UDialogueInteractiveComponent* Component = SpawnedActor ? SpawnedActor->FindComponentByClass<UDialogueInteractiveComponent>() : nullptr)
	{
		Component->SetInteractionTopicDialogue(NewTopic);
	}
	Super::EndRequest();
}

UPlayDialogueFlowDelay* UPlayDialogueFlowDelay::PlayDialogueFlowDelay(AActor* Speaker, const TSubclassOf<AInteractiveDialogueTopicData>& DialogueToPlay,
	bool bCanInteractDuringSpeak)
{
	// Checked before the action is created, so a failed call leaves no object behind and starts no
	// flow.
	UDialogueInteractiveComponent* Component = Speaker ? Speaker->FindComponentByClass<UDialogueInteractiveComponent>() : nullptr;
	if (!Component)
	{
		return nullptr;
	}
	UPlayDialogueFlowDelay* Action = NewObject<UPlayDialogueFlowDelay>();
	Component->PlayDialogueFlow(DialogueToPlay, bCanInteractDuringSpeak);
	// Bound only now: a flow that ended inside the play is not this action's.
	for (const FScriptDelegate& Binding : Component->OnDialogueFlowEnded.GetInvocationList())
	{
		if (!Binding.IsBound())
		{
			Component->OnDialogueFlowEnded.Remove(Binding);
		}
	}
	Component->OnDialogueFlowEnded.AddUniqueDynamic(Action, &UPlayDialogueFlowDelay::OnFlowEnded);
	// Held weakly, so a waiting action does not keep the speaker's component alive.
	Action->Component = Component;
	// The game instance now references the action. The delegate binding alone would not protect it
	// from garbage collection while the flow runs.
	Action->RegisterWithGameInstance(Speaker);
	return Action;
}

void UPlayDialogueFlowDelay::OnFlowEnded()
{
	FlowCompleted.Broadcast();
	// The component may be gone by now, perhaps through a listener of the broadcast above. If it
	// is still there, unbinding keeps later flows of the same speaker from firing this action
	// again.
	if (UDialogueInteractiveComponent* Bound = Component.Get())
	{
		Bound->OnDialogueFlowEnded.RemoveDynamic(this, &UPlayDialogueFlowDelay::OnFlowEnded);
	}
	// Gives up the game instance's reference, so the action can be collected.
	SetReadyToDestroy();
}
