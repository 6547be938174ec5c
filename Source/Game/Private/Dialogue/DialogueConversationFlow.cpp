// UDialogueInteractiveComponent: what a running conversation plays and offers: topics and plain
// options on the HUD, the player's choice, the flow walk element by element, what follows each
// sequence, the distance dialogues and the blueprint plays.

#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Dialogue/Flow/InteractiveFlowBase.h"
#include "Dialogue/Flow/InteractiveFlowHierarchyProvider.h"
#include "Dialogue/Flow/InteractiveFlowInstruction.h"
#include "Dialogue/Flow/InteractiveFlowSequencesProvider.h"
#include "Dialogue/InteractiveDialogueData.h"
#include "Dialogue/InteractiveDialogueTopicData.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "HUD/HUDWidget.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "LevelFlow/GameplayComponent.h"
#include "Player/FPPCharacter.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "TimerManager.h"

namespace DialogueConversationFlowPrivate
{
	AInteractiveDialogueData* Find(TSubclassOf<AInteractiveDialogueData> Dialogue, const UObject* Context)
	{
		// The test for a class comes first, so the library is not asked for a dialogue without
		// one.
		return Dialogue ? UGlobalFunctionLibrary::GetDialogue(Dialogue, Context) : nullptr;
	}

	// The named sequence, or an empty timeline when the data has none of that name.
	FDialogueTimeline SequenceOrEmpty(const AInteractiveDialogueData* Data, FName Sequence)
	{
		const FDialogueTimeline* Found = Data && !Sequence.IsNone() ? Data->FindSequence(Sequence) : nullptr;
		// Returns a copy, so callers may keep or change it without touching the dialogue data.
		return Found ? *Found : FDialogueTimeline();
	}

	// The conventional pick over n entries from one 15-bit draw.
	int32 PickIndex(float Fraction, int32 Count)
	{
		// The draw can be exactly 1, which would land one past the end: with 4 entries 0.6 gives
		// 2, while 1.0 gives 4 and is held at 3. Count must be above zero, or the result is -1.
		return FMath::Min(static_cast<int32>(Fraction * Count), Count - 1);
	}
}

// True while the current dialogue is the topic list itself, false while the dialogue behind a
// chosen topic plays. ShowOptions and ChooseOption use it to decide between TopicOptions and the
// data's own options.
bool UDialogueInteractiveComponent::IsTopicMode() const
{
	return CurrentDialogue && CurrentDialogue == TSubclassOf<AInteractiveDialogueData>(GetCurrentInteractiveData());
}

bool UDialogueInteractiveComponent::IsFlowDialogue() const
{
	const AInteractiveDialogueTopicData* Topic = GetCurrentInteractiveDataActor();
	return Topic && Topic->IsUsingNewFlowSystem();
}

void UDialogueInteractiveComponent::EnterBlendInFor(TSubclassOf<AInteractiveDialogueData> Dialogue, bool /*bSetChosen*/)
{
	CurrentDialogue = Dialogue;
	DialoguePhase = EInteractiveDialoguePhase::BLEND_IN;
	// A negative time leaves no blend to wait for, so the phase can move on without a delay.
	BlendTimeLeft = -1.f;
	if (AInteractiveDialogueData* Data = DialogueConversationFlowPrivate::Find(Dialogue, this))
	{
		Data->SetSpeaker(GetOwner());
		Data->OnBeginDialogue(this);
	}
}

// ---- Starting the current dialogue ----

void UDialogueInteractiveComponent::StartCurrentDialogue()
{
	using namespace DialogueConversationFlowPrivate;
	ChosenOptionIndex = -1;
	AInteractiveDialogueData* Data = Find(CurrentDialogue, this);
	if (IsTopicMode() && GameState.IsValid())
	{
		BuildTopicOptions();
		if (TopicOptions.Num() <= 2 && Data && Data->bAutoChooseWhenOneOption)
		{
			ChooseOption(0, false);
			if (IsFlowDialogue())
			{
				// In a flow ChooseFlowOption has already taken care of what comes next, so the
				// starting sequence must not be played on top of it.
				return;
			}
		}
	}
	// Back from a finished topic, where AfterConversationSequence cleared the flag: the list
	// appears straight away and the introduction is not heard again.
	if (IsTopicMode() && !bPlayTopicIntro)
	{
		ShowOptions();
		return;
	}
	// An automatic choice above may have moved on to the topic's own dialogue.
	Data = Find(CurrentDialogue, this);
	PlayConversationSequence(SequenceOrEmpty(Data, Data ? Data->StartingSequence : NAME_None));
	// Tells AfterConversationSequence to offer the options once this sequence ends, instead of
	// finishing the dialogue.
	bShowOptionsAfterSequence = true;
}

// ---- Options ----

void UDialogueInteractiveComponent::BuildTopicOptions()
{
	// Rebuilds the list from the slots: OptionsAtSlots of {2, 0} shows topic 2 first and topic 0
	// second. Slots without a valid topic are left out, so later entries move up and a position in
	// the list need not equal its slot. ChooseTopic therefore finds the topic by its text.
	TopicOptions.Reset();
	const AInteractiveDialogueTopicData* Topic = GetCurrentInteractiveDataActor();
	if (!Topic)
	{
		return;
	}
	for (int32 Slot = 0; Slot < Topic->OptionsAtSlots.Num(); ++Slot)
	{
		const int32 Index = Topic->OptionsAtSlots[Slot];
		if (!Topic->Topics.IsValidIndex(Index))
		{
			continue;
		}
		FDialogueOption& Entry = TopicOptions.AddDefaulted_GetRef();
		Entry.OptionText = Topic->Topics[Index].DisplayedText;
		// The used flags are indexed by slot, not by topic; a missing flag counts as not played.
		Entry.bWasPlayedBefore = Topic->TopicsOptionsUsed.IsValidIndex(Slot) && Topic->TopicsOptionsUsed[Slot];
		Entry.bIsRecommended = Topic->Topics[Index].bIsRecommended;
		Entry.bIsAvailable = Topic->Topics[Index].bIsAvailable;
	}
	if (Topic->LeaveDialogue && Topic->bShouldAddLeaveDialogueIfSet)
	{
		// The leave entry comes last and carries no mark but its text, by which ShowOptions and
		// ChooseTopic recognise it.
		FDialogueOption& Leave = TopicOptions.AddDefaulted_GetRef();
		Leave.OptionText = LeaveText;
	}
}

void UDialogueInteractiveComponent::ShowOptions()
{
	using namespace DialogueConversationFlowPrivate;
	UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this);
	const AInteractiveDialogueData* Data = Find(CurrentDialogue, this);
	const bool bAuto = Data && Data->bAutoChooseWhenOneOption;
	if (IsTopicMode())
	{
		const bool bOneEntry = TopicOptions.Num() == 1;
		// One topic plus the leave entry still counts as a single real choice, but only if the
		// second entry is the leave text; two topics are shown to the player.
		const bool bOneAndLeave = TopicOptions.Num() == 2 && TopicOptions[1].OptionText.EqualTo(LeaveText);
		if (bAuto && (bOneEntry || bOneAndLeave))
		{
			ChooseOption(0, false);
			return;
		}
		// Opened again for each list, as OnOptionChosenEvent refuses answers once a choice is
		// taken.
		bChoiceTaken = false;
		if (HUD)
		{
			HUD->ShowOptionsToChoose(TopicOptions, OptionChosenDelegate);
		}
		DialoguePhase = EInteractiveDialoguePhase::CHOOSING;
		StartCameraBlendToCentre();
		return;
	}
	TArray<FText> Texts;
	int32 ValidOptions = 0;
	if (Data)
	{
		for (const int32 Index : Data->OptionsAtSlots)
		{
			const bool bValid = Data->Options.IsValidIndex(Index);
			// Unlike the topic list, an invalid slot keeps its place with an empty text. The HUD
			// answers with a position, and ChooseOption looks that position up in OptionsAtSlots,
			// so dropping a slot would shift the later answers.
			Texts.Add(bValid ? Data->Options[Index].Text : FText::GetEmpty());
			ValidOptions += bValid ? 1 : 0;
		}
	}
	if (ValidOptions == 0)
	{
		// With nothing to offer the sequence counts as finished. The flag must go first: otherwise
		// OnSequenceFinished would lead through AfterConversationSequence back into this method
		// without end.
		bShowOptionsAfterSequence = false;
		OnSequenceFinished(GetOwner());
		// Reset only after the call, because AfterConversationSequence reads the index to find a
		// following dialogue.
		ChosenOptionIndex = -1;
		return;
	}
	if (ValidOptions == 1 && bAuto)
	{
		ChooseOption(0, false);
		return;
	}
	bChoiceTaken = false;
	if (HUD)
	{
		HUD->SelectDialogueOption(Texts, OptionChosenDelegate);
	}
	DialoguePhase = EInteractiveDialoguePhase::CHOOSING;
	StartCameraBlendToCentre();
}

void UDialogueInteractiveComponent::OnOptionChosenEvent(int32 Option)
{
	// The HUD answers only the list it shows, and only once.
	if (DialoguePhase != EInteractiveDialoguePhase::CHOOSING || bChoiceTaken)
	{
		return;
	}
	// True marks the list as answered; automatic choices pass false and leave bChoiceTaken unset.
	ChooseOption(Option, true);
}

// Option is a position in the list on offer, not an index into the topics or options. An invalid
// position changes nothing, not even bChoiceTaken, so the player can still answer.
void UDialogueInteractiveComponent::ChooseOption(int32 Option, bool bFromPlayer)
{
	using namespace DialogueConversationFlowPrivate;
	AInteractiveDialogueData* Data = Find(CurrentDialogue, this);
	if (!Data)
	{
		return;
	}
	if (IsTopicMode())
	{
		if (!TopicOptions.IsValidIndex(Option))
		{
			return;
		}
		bChoiceTaken = bFromPlayer;
		AInteractiveDialogueTopicData* Topic = Cast<AInteractiveDialogueTopicData>(Data);
		// Held as pending until OnSequenceFinished flushes it, so the data learns of the choice in
		// two steps: the immediate event now and the other after playback.
		Data->SetPendingChosenOption(Option);
		if (UPlayerProgressionManager* Progression = UGlobalFunctionLibrary::GetPlayerProgressionManager(this))
		{
			const UInteractiveFlowBase* Element = Topic ? Topic->GetCurrentFlowElementCached() : nullptr;
			// Recorded before the choice is carried out, while the flow still stands on the
			// element that offered it. EndConversation resets the record.
			Progression->SetLastDialogueChoice(Topic ? Topic->ArticyDialogueId : NAME_None, Element ? Element->TechnicalName : NAME_None, Option);
		}
		if (Topic && Topic->IsUsingNewFlowSystem())
		{
			ChooseFlowOption(Option, Topic);
		}
		else
		{
			ChooseTopic(Option);
		}
		// Data was fetched before the choice, so listeners get the topic even if CurrentDialogue
		// has moved on to the chosen dialogue.
		OnDialogueOptionChosen.Broadcast(Data, Option);
		return;
	}
	if (!Data->OptionsAtSlots.IsValidIndex(Option) || !Data->Options.IsValidIndex(Data->OptionsAtSlots[Option]))
	{
		return;
	}
	bChoiceTaken = bFromPlayer;
	// From position to option: with OptionsAtSlots of {3, 1}, position 0 means option 3. The check
	// above covers both steps.
	const int32 Index = Data->OptionsAtSlots[Option];
	ChosenOptionIndex = Index;
	// The options have been answered, so the end of the choice's sequence finishes the dialogue
	// instead of listing them again.
	bShowOptionsAfterSequence = false;
	Data->OnOptionChosenImmediateEvent(Index);
	Data->SetPendingChosenOption(Index);
	PlayConversationSequence(SequenceOrEmpty(Data, Data->Options[Index].ChoiceSequence));
	// Playing the sequence can already have ended the conversation, and EndConversation sets the
	// index to -1. The choice is then not announced.
	if (ChosenOptionIndex != -1)
	{
		OnDialogueOptionChosen.Broadcast(Data, Index);
	}
}

void UDialogueInteractiveComponent::ChooseTopic(int32 Position)
{
	using namespace DialogueConversationFlowPrivate;
	AInteractiveDialogueTopicData* Topic = GetCurrentInteractiveDataActor();
	if (!Topic || !TopicOptions.IsValidIndex(Position))
	{
		return;
	}
	const FText& Chosen = TopicOptions[Position].OptionText;
	// Tested before the topics, so the leave text wins over a topic with the same wording.
	if (Chosen.EqualTo(LeaveText))
	{
		EnterBlendInFor(Topic->LeaveDialogue);
		return;
	}
	for (int32 Index = 0; Index < Topic->Topics.Num(); ++Index)
	{
		// Finds the topic by its displayed text; if two topics share one, the first is taken.
		if (!Topic->Topics[Index].DisplayedText.EqualTo(Chosen))
		{
			continue;
		}
		// The index within Topics, which may differ from the position the player chose.
		ChosenOptionIndex = Index;
		DialoguePhase = EInteractiveDialoguePhase::BLEND_IN;
		Topic->OnOptionChosenImmediateEvent(Index);
		// From here on IsTopicMode is false until AfterConversationSequence puts the topic back,
		// provided the chosen dialogue is not the topic itself.
		CurrentDialogue = Topic->Topics[Index].Dialogue;
		BlendTimeLeft = -1.f;
		if (AInteractiveDialogueData* Data = Find(CurrentDialogue, this))
		{
			Data->SetSpeaker(GetOwner());
			Data->OnBeginDialogue(this);
			OnDialogueOptionChosen.Broadcast(Data, Index);
		}
		return;
	}
}

void UDialogueInteractiveComponent::ChooseFlowOption(int32 Position, AInteractiveDialogueTopicData* TopicData)
{
	using namespace DialogueConversationFlowPrivate;
	UInteractiveFlowBase* Element = TopicData ? TopicData->GetCurrentFlowElementCached() : nullptr;
	if (!Element)
	{
		return;
	}
	// An element may hold a sequence as well as branches. While the sequence has not been played,
	// choosing plays it; only a finished element goes on to pick a branch.
	if (IInteractiveFlowSequencesProvider* Provider = Cast<IInteractiveFlowSequencesProvider>(Element); Provider && !Provider->IsSequenceFinished())
	{
		const FFlowSequence Sequence = Provider->GetFlowSequence();
		CurrentDialogue = Sequence.SequenceFile;
		AInteractiveDialogueData* Data = Find(CurrentDialogue, this);
		if (Data && Data->ContainsSequence(Sequence.SequenceName))
		{
			PlayConversationSequence(*Data->FindSequence(Sequence.SequenceName));
			// Marked at the start of playback, so that choosing again does not repeat it.
			// PlayFlowSequence leaves the mark to OnSequenceFinished instead.
			Provider->SetSequenceFinished(true);
			DialoguePhase = EInteractiveDialoguePhase::BLEND_IN;
			BlendTimeLeft = -1.f;
			Data->SetSpeaker(GetOwner());
			Data->OnBeginDialogue(this);
		}
		return;
	}
	IInteractiveFlowHierarchyProvider* Hierarchy = Cast<IInteractiveFlowHierarchyProvider>(Element);
	if (!Hierarchy)
	{
		return;
	}
	TopicData->OnOptionChosenImmediateEvent(Position);
	// The selection has to stand before the flow continues, since it decides which connection is
	// followed.
	Hierarchy->SelectOption(Position);
	if (Hierarchy->HasSelectedConnection())
	{
		Hierarchy->RequestTargetReset();
		ContinueFlowOrShowTopics();
		// The call above moves the flow to its next element; this one plays that element's
		// sequence or offers its options.
		AdvanceFlow();
	}
}

// ---- Flows ----

void UDialogueInteractiveComponent::StartFlow(TSubclassOf<AInteractiveDialogueTopicData> Topic)
{
	CurrentDialogue = Topic;
	// Marks the conversation as a flow: an interaction then ends it first, and EndConversation
	// reports it through OnDialogueFlowEnded when there is no camera style.
	ActiveTopicDialogue = Topic;
	ForgetTopicData();
	if (const AMyPlayerController* Controller = UGlobalFunctionLibrary::GetMyPlayerController(this, 0))
	{
		// Stored before anything plays, because EndConversation may write these values back to the
		// controller.
		SavedLookSensitivityX = Controller->LookSensitivityX;
		SavedLookSensitivityY = Controller->LookSensitivityY;
	}
	AInteractiveDialogueTopicData* Data = Cast<AInteractiveDialogueTopicData>(DialogueConversationFlowPrivate::Find(Topic, this));
	if (!Data)
	{
		return;
	}
	Data->InitFlow();
	ContinueFlowOrShowTopics();
	// The flow may have ended the conversation already.
	if (!CurrentDialogue)
	{
		return;
	}
	UInteractiveFlowBase* First = Data->GetCurrentFlowElementSlow();
	// An element with nothing left to play is asked for its branches instead; AdvanceFlow follows
	// the same rule.
	if (First && !PlayFlowSequence(First))
	{
		OfferFlowOptions(Data, First);
	}
}

void UDialogueInteractiveComponent::AdvanceFlow()
{
	AInteractiveDialogueTopicData* Topic = GetCurrentInteractiveDataActor();
	if (!Topic)
	{
		return;
	}
	// Topics without a flow have no elements to walk, so they play their starting sequence or show
	// their list.
	if (!Topic->IsUsingNewFlowSystem())
	{
		StartCurrentDialogue();
		return;
	}
	UInteractiveFlowBase* Element = Topic->GetCurrentFlowElementCached();
	// Noted before playback, as OnSequenceFinished uses it to know which element has just ended.
	LastPlayedFlowElement = Element;
	if (Element && !PlayFlowSequence(Element))
	{
		OfferFlowOptions(Topic, Element);
	}
}

// False means that nothing was started, and the callers then offer options. Besides a missing or
// finished sequence, that covers a file without the named sequence.
bool UDialogueInteractiveComponent::PlayFlowSequence(UInteractiveFlowBase* Element)
{
	IInteractiveFlowSequencesProvider* Provider = Cast<IInteractiveFlowSequencesProvider>(Element);
	if (!Provider || Provider->IsSequenceFinished() || !GameState.IsValid())
	{
		return false;
	}
	const FFlowSequence Sequence = Provider->GetFlowSequence();
	// Switches to the file that holds the sequence, and stays switched even if the name is not
	// found there. ContinueFlowOrShowTopics returns to the topic later.
	CurrentDialogue = Sequence.SequenceFile;
	AInteractiveDialogueData* Data = DialogueConversationFlowPrivate::Find(CurrentDialogue, this);
	if (!Data || !Data->ContainsSequence(Sequence.SequenceName))
	{
		return false;
	}
	PlayConversationSequence(*Data->FindSequence(Sequence.SequenceName));
	Data->SetSpeaker(GetOwner());
	Data->OnBeginDialogue(this);
	return true;
}

bool UDialogueInteractiveComponent::OfferFlowOptions(AInteractiveDialogueTopicData* TopicData, UInteractiveFlowBase* Element)
{
	IInteractiveFlowHierarchyProvider* Hierarchy = Cast<IInteractiveFlowHierarchyProvider>(Element);
	// Nothing is offered when a branch is already selected or while a list is still on screen, so
	// a repeated call does not replace the open question.
	if (!Hierarchy || !TopicData || Hierarchy->HasSelectedConnection() || DialoguePhase == EInteractiveDialoguePhase::CHOOSING)
	{
		return false;
	}
	if (Hierarchy->HasMultipleConnections())
	{
		Element->SetContextObject(GetWorld());
		const TArray<FFlowSequence> Options = Hierarchy->GetAvailableOptions(this);
		// The flow's branches are written into the topic as if they were its topics, so
		// BuildTopicOptions and ShowOptions serve both kinds of dialogue. Both calls must come
		// before the list is built.
		TopicData->SetTopicsOptionsUsed(Hierarchy->GetUsedOptionFlags(this));
		TopicData->SetTopicsFromSequences(Options);
		if (Options.Num() > 1)
		{
			BuildTopicOptions();
			ShowOptions();
		}
		else if (Options.Num() == 1)
		{
			ChooseOption(0, false);
		}
	}
	else if (TopicData->bAutoChooseWhenOneOption)
	{
		// The element does not have several ways on, so the first is selected silently and no list
		// is shown. The flow can then continue once its sequence ends.
		Hierarchy->SelectOption(0);
		if (AInteractiveDialogueData* Data = DialogueConversationFlowPrivate::Find(CurrentDialogue, this))
		{
			Data->SetPendingChosenOption(0);
		}
	}
	return true;
}

// Moves a flow on by one step and ends the conversation when there is none. For topics without a
// flow it does nothing. Callers must expect CurrentDialogue to be null afterwards, as
// EndConversation clears it.
void UDialogueInteractiveComponent::ContinueFlowOrShowTopics()
{
	AInteractiveDialogueTopicData* Topic = GetCurrentInteractiveDataActor();
	if (!Topic || !Topic->IsUsingNewFlowSystem())
	{
		return;
	}
	if (!Topic->ContinueFlow())
	{
		EndConversation(false);
		return;
	}
	if (Cast<UInteractiveFlowInstruction>(Topic->GetCurrentFlowElementCached()))
	{
		// An instruction has no sequence of its own, so it is treated as one that has just ended,
		// which moves the flow on. The owner is passed because OnSequenceFinished ignores other
		// speakers.
		OnSequenceFinished(GetOwner());
		return;
	}
	// The last sequence may have come from another file; the list belongs to the topic.
	CurrentDialogue = GetCurrentInteractiveData();
	bPlayTopicIntro = true;
	if (Topic->Topics.Num() > 0)
	{
		BuildTopicOptions();
	}
	// A single option under automatic choice is not shown here; the caller's next step takes care
	// of it.
	if (TopicOptions.Num() > 1 || !Topic->bAutoChooseWhenOneOption)
	{
		ShowOptions();
	}
}

// ---- After each sequence ----

void UDialogueInteractiveComponent::OnSequenceFinished(AActor* Speaker)
{
	// The dialogue player also plays for other actors, and their sequences must not move this
	// conversation on.
	if (Speaker != GetOwner())
	{
		return;
	}
	// While a list is open the flow must wait for the answer, so the walk below is left out.
	if (DialoguePhase != EInteractiveDialoguePhase::CHOOSING)
	{
		if (AInteractiveDialogueData* Data = DialogueConversationFlowPrivate::Find(CurrentDialogue, this))
		{
			Data->FlushPendingOptionChosen();
		}
		AInteractiveDialogueTopicData* Topic = GetCurrentInteractiveDataActor();
		if (Topic && Topic->IsUsingNewFlowSystem())
		{
			UInteractiveFlowBase* Last = LastPlayedFlowElement;
			if (IInteractiveFlowSequencesProvider* Provider = Cast<IInteractiveFlowSequencesProvider>(Last))
			{
				if (!Provider->IsSequenceFinished())
				{
					// Has to be set before AdvanceFlow below: PlayFlowSequence then declines this
					// element, and its branches are offered instead of the same sequence again.
					Provider->SetSequenceFinished(true);
				}
				if (IInteractiveFlowHierarchyProvider* Hierarchy = Cast<IInteractiveFlowHierarchyProvider>(Last))
				{
					// Three cases. With a branch selected, or none to select, the target is reset
					// and the flow may go on. With several still open, the player is asked first
					// and the flow stays on this element.
					if (Hierarchy->HasSelectedConnection() || Hierarchy->GetHierarchy().Num() == 0)
					{
						Hierarchy->RequestTargetReset();
					}
					else if (Hierarchy->HasMultipleConnections())
					{
						AdvanceFlow();
						return;
					}
				}
			}
			if (Topic->HasAnyMoreFlowLeft())
			{
				ContinueFlowOrShowTopics();
				AdvanceFlow();
				return;
			}
			// The flow is done, so no element may be taken for the one that ended last.
			LastPlayedFlowElement = nullptr;
		}
	}
	AfterConversationSequence();
}

void UDialogueInteractiveComponent::AfterConversationSequence()
{
	using namespace DialogueConversationFlowPrivate;
	UnbindFromDialoguePlayer(GetDialoguePlayer());
	AInteractiveDialogueData* Finished = Find(CurrentDialogue, this);
	if (!Finished)
	{
		return;
	}
	if (bShowOptionsAfterSequence)
	{
		// Not finished yet: the sequence was only the lead-in to the options, so neither the
		// finish event nor the broadcast is sent.
		ShowOptions();
		return;
	}
	Finished->OnDialogueFinished(this);
	Finished->OnDialogueFinishedNotify.Broadcast(Finished);
	const TSubclassOf<AInteractiveDialogueTopicData> TopicClass = GetCurrentInteractiveData();
	AInteractiveDialogueTopicData* Topic = GetCurrentInteractiveDataActor();
	if (!Topic)
	{
		return;
	}
	const bool bIsTopic = CurrentDialogue == TSubclassOf<AInteractiveDialogueData>(TopicClass);
	const bool bIsLeave = CurrentDialogue == Topic->LeaveDialogue;
	// A chosen option can name a dialogue to go on with. This does not apply to the topic list or
	// the leave dialogue, which go on to the tests for the end.
	if (!bIsTopic && !bIsLeave && Finished->Options.IsValidIndex(ChosenOptionIndex) && Finished->Options[ChosenOptionIndex].NextDialogue)
	{
		EnterBlendInFor(Finished->Options[ChosenOptionIndex].NextDialogue);
		return;
	}
	const bool bBlendInRunning = bBlendingIn && CameraStyle == EDialogueCameraStyle::FPP;
	// Ends after the topic itself, after the leave dialogue, or when at most two entries were on
	// offer: one topic plus leave makes 2, so there is nothing left worth returning to.
	// bShouldReturnToTopicAnyway lifts only the last of these. A first-person blend in that is
	// still running prevents the end here.
	if (!bBlendInRunning && (bIsTopic || bIsLeave || (TopicOptions.Num() <= 2 && !Topic->bShouldReturnToTopicAnyway)))
	{
		EndConversation(false);
		return;
	}
	CurrentDialogue = TopicClass;
	DialoguePhase = EInteractiveDialoguePhase::BLEND_IN;
	BlendTimeLeft = -1.f;
	// Back to the topic list without its introduction; StartCurrentDialogue reads this flag.
	bPlayTopicIntro = false;
	Topic->SetSpeaker(GetOwner());
	Topic->OnBeginDialogue(this);
}

// ---- Distance mode ----

void UDialogueInteractiveComponent::StartDistanceChecks()
{
	if (UWorld* World = GetWorld())
	{
		// The rate becomes an interval: 4 checks per second give a looping timer of 0.25 seconds.
		// Using the same handle replaces a timer that is already running.
		World->GetTimerManager().SetTimer(DistanceTimer, this, &UDialogueInteractiveComponent::DistanceCheck, 1.f / static_cast<float>(DistanceChecksPerSecond), true);
	}
}

void UDialogueInteractiveComponent::StopDistanceChecks()
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(DistanceTimer);
	}
}

void UDialogueInteractiveComponent::DistanceCheck()
{
	const AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(this);
	const AActor* Owner = GetOwner();
	if (!Player || !Owner)
	{
		return;
	}
	const FVector PlayerAt = Player->GetRootComponent() ? Player->GetRootComponent()->GetComponentLocation() : FVector::ZeroVector;
	const FVector OwnerAt = Owner->GetRootComponent() ? Owner->GetRootComponent()->GetComponentLocation() : FVector::ZeroVector;
	const double Distance = FVector::Dist(PlayerAt, OwnerAt);
	// Two thresholds keep a player on the border from starting and stopping the dialogue in turn.
	// With 300 to start and 500 to end, nothing changes at 400.
	if (Distance < DistanceToStartDialogue)
	{
		DistanceEnter();
	}
	else if (Distance > DistanceToEndDialogue)
	{
		DistanceExit();
	}
}

void UDialogueInteractiveComponent::DistanceEnter()
{
	// Runs on every check while the player is in range, not just on entering. A new dialogue can
	// thus start after the last one ended even if the player never left.
	if (!CurrentDialogue)
	{
		const TSubclassOf<AInteractiveDialogueTopicData> Picked = PickDistanceDialogue();
		AInteractiveDialogueTopicData* Data = Cast<AInteractiveDialogueTopicData>(DialogueConversationFlowPrivate::Find(Picked, this));
		if (Data && !Data->IsActorBeingDestroyed())
		{
			Data->InitFlow();
			// Set before StartFlow, which may end the conversation at once; EndConversation needs
			// this type to start the pause between dialogues.
			DialoguePlayType = EDialoguePlayType::Distance;
			StartFlow(Picked);
		}
	}
	if (!bPlayerNear)
	{
		bPlayerNear = true;
		// Resumes only what DistanceExit paused, and only on the first check after coming back.
		if (DialogueDistanceExitMode == EDialogueDistanceExitMode::StopAndAllowContinue && bPausedByDistance)
		{
			if (UDialoguePlayerComponent* Player = GetDialoguePlayer())
			{
				Player->ResumePlayback();
			}
			bPausedByDistance = false;
		}
	}
}

TSubclassOf<AInteractiveDialogueTopicData> UDialogueInteractiveComponent::PickDistanceDialogue()
{
	using namespace DialogueConversationFlowPrivate;
	const int32 Count = DialoguesToStartWhenClose.Num();
	if (Count == 0)
	{
		return nullptr;
	}
	// One draw from 0 to 1, both included; PickIndex copes with the upper end.
	const float R = static_cast<float>(FMath::Rand() & FMath::RandMax) / static_cast<float>(FMath::RandMax);
	TSubclassOf<AInteractiveDialogueTopicData> Picked;
	switch (DialogueDistanceStartMode)
	{
	case EDialogueDistanceStartMode::StartFirstAndRemove:
		Picked = DialoguesToStartWhenClose[0];
		// Taken out of the list, so each dialogue plays once unless DistanceExit puts it back.
		DialoguesToStartWhenClose.RemoveAt(0);
		break;
	case EDialogueDistanceStartMode::StartRandomAndRemove:
	{
		const int32 Index = PickIndex(R, Count);
		Picked = DialoguesToStartWhenClose[Index];
		DialoguesToStartWhenClose.RemoveAt(Index);
		break;
	}
	case EDialogueDistanceStartMode::StartRandom:
	{
		int32 Index = PickIndex(R, Count);
		// Avoids the same dialogue twice in a row. With a single entry there is no other to take,
		// so it may repeat.
		if (Index == LastRandomDialogueIndex && Count > 1)
		{
			// Drawn again among the others, with the same draw.
			if (Index == 0)
			{
				Index = 1 + FMath::Min(static_cast<int32>(R * (Count - 1)), Count - 2);
			}
			else if (Index == Count - 1)
			{
				Index = FMath::Min(static_cast<int32>(R * (Count - 1)), Count - 2);
			}
			else
			{
				// A repeat in the middle moves to a later entry. With 5 entries and a draw of 0.5
				// the index is 2; if that was the last one played, the result is 2 + 1 + min(1, 1)
				// = 4.
				Index = Index + 1 + FMath::Min(static_cast<int32>(R * (Count - Index - 1)), Count - Index - 2);
			}
		}
		LastRandomDialogueIndex = Index;
		Picked = DialoguesToStartWhenClose[Index];
		break;
	}
	}
	return Picked;
}

void UDialogueInteractiveComponent::DistanceExit()
{
	// Checks go on while the player is away, so only the first one out of range acts.
	if (!bPlayerNear)
	{
		return;
	}
	bPlayerNear = false;
	auto StopAndEnd = [this]()
	{
		if (UDialoguePlayerComponent* Player = GetDialoguePlayer())
		{
			Player->Stop();
		}
		EndConversation(false);
	};
	// Copied before anything is stopped, since EndConversation may clear ActiveTopicDialogue.
	const TSubclassOf<AInteractiveDialogueTopicData> Current = TSubclassOf<AInteractiveDialogueTopicData>(ActiveTopicDialogue);
	switch (DialogueDistanceExitMode)
	{
	case EDialogueDistanceExitMode::DoNotStopOnExit:
		break;
	case EDialogueDistanceExitMode::StopAndDoNothing:
		StopAndEnd();
		break;
	case EDialogueDistanceExitMode::StopAndAddAgainOnStart:
	case EDialogueDistanceExitMode::StopAndAddAgainOnEnd:
		// StartRandom leaves its entries in the list, so adding one back would make a duplicate.
		// The other modes removed it, and it returns to the front or to the back depending on the
		// exit mode.
		if (DialogueDistanceStartMode != EDialogueDistanceStartMode::StartRandom && Current)
		{
			if (DialogueDistanceExitMode == EDialogueDistanceExitMode::StopAndAddAgainOnStart)
			{
				DialoguesToStartWhenClose.Insert(Current, 0);
			}
			else
			{
				DialoguesToStartWhenClose.Add(Current);
			}
		}
		StopAndEnd();
		break;
	case EDialogueDistanceExitMode::StopAndAllowContinue:
		if (!bPausedByDistance)
		{
			// Paused, not ended: CurrentDialogue stays set, so DistanceEnter starts nothing new
			// and resumes this one.
			bPausedByDistance = true;
			if (UDialoguePlayerComponent* Player = GetDialoguePlayer())
			{
				Player->PausePlayback();
			}
		}
		break;
	}
}

void UDialogueInteractiveComponent::SetDialogueInteractionType(EDialogueInteractionType NewDialogueInteractionType, bool bIgnoreCheckIfSameAlready)
{
	// Ignoring the check lets the same type be applied again, which for Distance restarts the
	// timer.
	if (NewDialogueInteractionType == CurrentInteractionType && !bIgnoreCheckIfSameAlready)
	{
		return;
	}
	if (NewDialogueInteractionType == EDialogueInteractionType::Distance)
	{
		StartDistanceChecks();
	}
	else if (CurrentInteractionType == EDialogueInteractionType::Distance)
	{
		StopDistanceChecks();
	}
	CurrentInteractionType = NewDialogueInteractionType;
}

// ---- Blueprint plays ----

void UDialogueInteractiveComponent::CompleteSpeakers(TArray<FDialogueAdditionalSpeaker>& Speakers) const
{
	// Fills names and colours from the speakers' own components. A speaker whose actor is gone, or
	// lacks the component in question, keeps the values it was given.
	for (FDialogueAdditionalSpeaker& Speaker : Speakers)
	{
		AActor* Actor = Speaker.ActorReference.Get();
		if (!Actor)
		{
			continue;
		}
		if (const UGameplayComponent* Gameplay = Actor->FindComponentByClass<UGameplayComponent>())
		{
			Speaker.SpeakerName = Gameplay->OwnerDisplayedName;
		}
		if (const UDialogueInteractiveComponent* Other = Actor->FindComponentByClass<UDialogueInteractiveComponent>())
		{
			Speaker.SpeakerColor = FLinearColor::FromSRGBColor(Other->SpeakerColorOverride);
		}
	}
}

void UDialogueInteractiveComponent::SetAdditionalDialogueSpeakers(TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers)
{
	// Copied first and completed afterwards, so the caller's array keeps its own names and
	// colours.
	AdditionalDialogueSpeakers = AdditionalSpeakers;
	CompleteSpeakers(AdditionalDialogueSpeakers);
}

bool UDialogueInteractiveComponent::IsPlayerBusy() const
{
	const AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(this);
	// Without a player there is nobody to listen, which counts as busy.
	return !Player || (Player->PawnInteractionComponent && Player->PawnInteractionComponent->bIsInteracting);
}

bool UDialogueInteractiveComponent::PrepareBlueprintPlay(TSubclassOf<AInteractiveDialogueData> Dialogue, FName Sequence, TArray<FDialogueAdditionalSpeaker>& Speakers,
	FDialogueTimeline& OutTimeline) const
{
	const AInteractiveDialogueData* Data = DialogueConversationFlowPrivate::Find(Dialogue, this);
	if (!Data || Sequence.IsNone() || !Data->ContainsSequence(Sequence))
	{
		return false;
	}
	// Changes the caller's array in place, but only once the sequence is known to exist.
	CompleteSpeakers(Speakers);
	OutTimeline = *Data->FindSequence(Sequence);
	// A busy player hears nothing: the timeline is handed over as not found.
	OutTimeline.bNotFound = IsPlayerBusy();
	// A busy player still yields true; the callers learn of it from bNotFound.
	return true;
}

void UDialogueInteractiveComponent::PlayDialogueSequence(TSubclassOf<AInteractiveDialogueData> Dialogue, FName Sequence, TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers,
	bool bCanSkip)
{
	FDialogueTimeline Timeline;
	const AInteractiveDialogueData* Data = DialogueConversationFlowPrivate::Find(Dialogue, this);
	if (!Data || Sequence.IsNone() || !Data->ContainsSequence(Sequence))
	{
		return;
	}
	// Set only after the sequence is known to exist, so a request with a wrong name does not
	// disturb the play type of a running dialogue.
	DialoguePlayType = EDialoguePlayType::BlueprintCustom;
	UDialoguePlayerComponent* Player = GetDialoguePlayer();
	if (!Player || !PrepareBlueprintPlay(Dialogue, Sequence, AdditionalSpeakers, Timeline))
	{
		return;
	}
	CurrentDialogue = Dialogue;
	Player->PlayDialogueSequenceOnNPC(GetOwner(), Timeline, AdditionalSpeakers, 0.f, 1.f, ESoundEffectSourcePresetChainType::SEC_None, 1);
	// Skipping is disabled for whatever is current, so it must not be done when this timeline was
	// handed over as not found: another sequence could be the one affected.
	if (!Timeline.bNotFound && !bCanSkip && UGlobalFunctionLibrary::GetMyGameMode(this))
	{
		Player->DisableSkipForCurrentSequence();
	}
}

void UDialogueInteractiveComponent::PlayDialogueSequenceDelay(TSubclassOf<AInteractiveDialogueData> Dialogue, FName Sequence,
	TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers, FLatentActionInfo LatentInfo, bool bCanSkip)
{
	const AMyGameMode* GameMode = UGlobalFunctionLibrary::GetMyGameMode(this);
	UDialoguePlayerComponent* Player = GameMode ? GameMode->GetDialoguePlayer() : nullptr;
	FDialogueTimeline Timeline;
	if (!Player || !PrepareBlueprintPlay(Dialogue, Sequence, AdditionalSpeakers, Timeline))
	{
		return;
	}
	CurrentDialogue = Dialogue;
	// The latent info goes on to the dialogue player, which gets the delayed play together with
	// the completed speakers.
	Player->PlayDialogueSequenceOnNPCDelayed(GetOwner(), Timeline, AdditionalSpeakers, LatentInfo, 0.f, 1.f, ESoundEffectSourcePresetChainType::SEC_None);
	if (!Timeline.bNotFound && !bCanSkip)
	{
		Player->DisableSkipForCurrentSequence();
	}
}

void UDialogueInteractiveComponent::PlayDialogueFlow(TSubclassOf<AInteractiveDialogueTopicData> DialogueToPlay, bool bCanInteractDuringSpeak)
{
	const AInteractiveDialogueTopicData* Data = Cast<AInteractiveDialogueTopicData>(DialogueConversationFlowPrivate::Find(DialogueToPlay, this));
	if (!Data || !Data->IsUsingNewFlowSystem())
	{
		return;
	}
	DialoguePlayType = EDialoguePlayType::BlueprintCustom;
	// Set before StartFlow because the flow may end within that call, and EndConversation can
	// clear the flag; setting it afterwards would bring it back for a conversation that is over.
	bCanInteractDuringFlow = bCanInteractDuringSpeak;
	StartFlow(DialogueToPlay);
}
