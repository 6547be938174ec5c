/*
 * Plays a spoken sequence, then a radio sequence, then walks a branching flow, writing what
 * happens to the log. The first tick binds three handlers to the dialogue player and starts the
 * spoken sequence; from then on OnPlaybackCompleted drives the run, using Stage to tell which
 * sequence has just ended. Each stage is set before the call that starts its playback, so the
 * handlers can rely on it even during that call. The flow walk needs no playback: it runs to its
 * end in one call after the radio sequence completes.
 */
#include "Dev/DevDialogueDirector.h"

#include "Core/Library/GlobalFunctionLibrary.h"
#include "Dialogue/ArticyCharacterMappingsRow.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Dialogue/Flow/InteractiveFlowBase.h"
#include "Dialogue/Flow/InteractiveFlowSequencesProvider.h"
#include "Dialogue/InteractiveDialogueTopicData.h"

DEFINE_LOG_CATEGORY(LogDevDialogue);

ADevDialogueDirector::ADevDialogueDirector(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Tick is what starts the run, and actors do not tick by default.
	PrimaryActorTick.bCanEverTick = true;
}

UDialoguePlayerComponent* ADevDialogueDirector::GetPlayer() const
{
	return UGlobalFunctionLibrary::GetDialoguePlayerComponent(this);
}

void ADevDialogueDirector::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	// Only the first tick does anything; both ways out below leave Start, so the bindings and the
	// play call happen once.
	if (Stage != EStage::Start)
	{
		return;
	}
	UDialoguePlayerComponent* Player = GetPlayer();
	if (!Player)
	{
		UE_LOG(LogDevDialogue, Warning, TEXT("No dialogue player in this world"));
		Stage = EStage::Done;
		return;
	}
	// Bound before the play call, so a line or event announced during that call is already heard.
	Player->OnShowDialogueText.AddUniqueDynamic(this, &ADevDialogueDirector::OnShowDialogueText);
	Player->OnEventFired.AddUniqueDynamic(this, &ADevDialogueDirector::OnEventFired);
	Player->OnPlaybackCompleted.AddUniqueDynamic(this, &ADevDialogueDirector::OnPlaybackCompleted);
	// Set first, because a completion that arrives inside the play call must find Spoken to move
	// on to the radio.
	Stage = EStage::Spoken;
	UE_LOG(LogDevDialogue, Display, TEXT("Playing %s with %s speaking"), *SpokenSequence.ToString(), Speaker ? *Speaker->GetName() : TEXT("nobody"));
	UGlobalFunctionLibrary::PlayDialogueSequence(Dialogue, SpokenSequence, Speaker, {}, this);
}

void ADevDialogueDirector::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// The player may already be gone when the world is torn down, and then there is nothing to
	// unbind.
	if (UDialoguePlayerComponent* Player = GetPlayer())
	{
		Player->OnShowDialogueText.RemoveDynamic(this, &ADevDialogueDirector::OnShowDialogueText);
		Player->OnEventFired.RemoveDynamic(this, &ADevDialogueDirector::OnEventFired);
		Player->OnPlaybackCompleted.RemoveDynamic(this, &ADevDialogueDirector::OnPlaybackCompleted);
	}
	Super::EndPlay(EndPlayReason);
}

void ADevDialogueDirector::OnShowDialogueText(const FText& Text)
{
	const UDialoguePlayerComponent* Player = GetPlayer();
	if (!Player || Text.IsEmpty())
	{
		return;
	}
	// Each line is announced at its start and again at its end.
	const FString Line = Text.ToString();
	// A toggle: the first announcement of a line adds it and logs it, the second removes it and
	// stays silent, and a third would be logged again as a fresh start.
	if (ShownLines.Remove(Line) > 0)
	{
		return;
	}
	ShownLines.Add(Line);
	// The speaker as the line names it: an additional speaker, else its character row, else the
	// sequence's speaker name.
	FString Name = Player->GetCurrentSpeakerName().ToString();
	bool bPlayerLine = false;
	// The broadcast carries only the text, so the line's event is found by comparing texts; the
	// first match decides the name, and with no match the player's current speaker name stays.
	for (const FDialogueTimelineTextEvent& Event : Player->CurrentTimeline.TextEvents)
	{
		if (!Event.Text.ToString().Equals(Line))
		{
			continue;
		}
		bPlayerLine = Event.Speaker == EDialogueSpeaker::VE_Player;
		if (const FDialogueAdditionalSpeaker* Entry = Player->CurrentAdditionalSpeakers.Find(Event.AdditionalActorID))
		{
			Name = Entry->SpeakerName.ToString();
		}
		else if (const FArticyCharacterMappingsRow* Row = Player->GetCharacterRowById(Event.AdditionalActorID))
		{
			Name = Row->GetRadioDisplayName().ToString();
		}
		else if (bPlayerLine)
		{
			Name = TEXT("Player");
		}
		break;
	}
	UE_LOG(LogDevDialogue, Display, TEXT("Subtitle at %.2f s, %s: %s"), Player->CurrentTime, *Name, *Line);
}

void ADevDialogueDirector::OnEventFired(const FString& Event)
{
	const UDialoguePlayerComponent* Player = GetPlayer();
	UE_LOG(LogDevDialogue, Display, TEXT("Event at %.2f s: %s"), Player ? Player->CurrentTime : 0.f, *Event);
}

void ADevDialogueDirector::OnPlaybackCompleted(AActor* CompletedSpeaker)
{
	UE_LOG(LogDevDialogue, Display, TEXT("Playback completed, speaker %s"), CompletedSpeaker ? *CompletedSpeaker->GetName() : TEXT("none"));
	// The same broadcast ends both sequences. A completion in any other stage is logged and
	// changes nothing.
	if (Stage == EStage::Spoken)
	{
		Stage = EStage::Radio;
		UE_LOG(LogDevDialogue, Display, TEXT("Playing %s over the radio"), *RadioSequence.ToString());
		UGlobalFunctionLibrary::PlayRadioDialogueSequence(Dialogue, 0, RadioSequence, FText::FromString(TEXT("Command")), this, {}, true);
	}
	else if (Stage == EStage::Radio)
	{
		Stage = EStage::Done;
		WalkFlow();
	}
}

void ADevDialogueDirector::WalkFlow()
{
	// The cast gives null both when no dialogue is found and when it is not topic data, so both
	// end here.
	AInteractiveDialogueTopicData* Topics = Cast<AInteractiveDialogueTopicData>(UGlobalFunctionLibrary::GetDialogue(FlowDialogue, this));
	if (!Topics)
	{
		UE_LOG(LogDevDialogue, Warning, TEXT("No flow dialogue"));
		return;
	}
	Topics->InitFlow();
	int32 NextChoice = 0;
	// Each step either plays a sequence or waits for an option; a bounded walk, as a cycle ends it anyway.
	for (int32 Guard = 0; Guard < 32 && Topics->ContinueFlow(); ++Guard)
	{
		UInteractiveFlowBase* Element = Topics->GetCurrentFlowElement();
		if (!Element)
		{
			break;
		}
		++FlowSteps;
		if (IInteractiveFlowSequencesProvider* Sequence = Cast<IInteractiveFlowSequencesProvider>(Element))
		{
			UE_LOG(LogDevDialogue, Display, TEXT("Flow step %d: %s plays sequence %s"), FlowSteps, *Element->GetNodeDisplayName(),
				*Sequence->GetFlowSequence().SequenceName.ToString());
			// Nothing is played here: the sequence is marked finished at once, so the walk does
			// not wait for audio.
			Sequence->SetSequenceFinished(true);
			continue;
		}
		TArray<FString> Names;
		for (const FFlowSequence& Option : Element->GetAvailableOptions(Topics))
		{
			Names.Add(Option.SequenceName.ToString() + (Option.bIsAvailable ? TEXT("") : TEXT(" (unavailable)")));
		}
		// Only steps that offer options use up a choice, as sequence steps continue above. When
		// Choices runs out, option 0 is taken: with Choices {2, 1}, the hubs get 2, 1, 0, 0 and so
		// on.
		const int32 Choice = Choices.IsValidIndex(NextChoice) ? Choices[NextChoice] : 0;
		++NextChoice;
		UE_LOG(LogDevDialogue, Display, TEXT("Flow step %d: %s offers %s; choosing %d"), FlowSteps, *Element->GetNodeDisplayName(),
			*FString::Join(Names, TEXT(", ")), Choice);
		Element->SelectOption(Choice);
	}
	// The walk stops after 32 steps at most; the last field tells whether flow remained at that
	// point.
	UE_LOG(LogDevDialogue, Display, TEXT("Flow ended after %d steps (more flow left: %s)"), FlowSteps, Topics->HasAnyMoreFlowLeft() ? TEXT("yes") : TEXT("no"));
}
