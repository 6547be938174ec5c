/*
 * Runs two planned conversations one after the other, then walks the player out and back past a
 * third speaker. Tick is a state machine in which one stage is handled per tick: a conversation
 * stage feeds planned choices to the HUD until its speaker is idle, and a walk stage moves the
 * player until the target is reached. After the stage, LogChanges compares every watched speaker
 * and the game mode's dialogue player with what it saw last tick and logs the differences. The
 * planned choices share one Pause timer, which is set again whenever a conversation is opened.
 */
#include "Dev/DevConversationDirector.h"

#include "Core/Framework/MyGameMode.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Engine/World.h"
#include "HUD/HUDWidget.h"
#include "Player/FPPCharacter.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY(LogDevConversation);

namespace DevConversationPrivate
{
	const TCHAR* PhaseName(EInteractiveDialoguePhase Phase)
	{
		switch (Phase)
		{
		case EInteractiveDialoguePhase::INACTIVE: return TEXT("INACTIVE");
		case EInteractiveDialoguePhase::BLEND_IN: return TEXT("BLEND_IN");
		case EInteractiveDialoguePhase::TALKING: return TEXT("TALKING");
		case EInteractiveDialoguePhase::CHOOSING: return TEXT("CHOOSING");
		case EInteractiveDialoguePhase::BLEND_OUT: return TEXT("BLEND_OUT");
		}
		return TEXT("?");
	}
}

ADevConversationDirector::ADevConversationDirector(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

double ADevConversationDirector::Now() const
{
	const UWorld* World = GetWorld();
	return World ? World->GetTimeSeconds() : 0.0;
}

void ADevConversationDirector::Watch(AActor* Speaker)
{
	UDialogueInteractiveComponent* Dialogue = Speaker ? Speaker->FindComponentByClass<UDialogueInteractiveComponent>() : nullptr;
	if (!Dialogue)
	{
		UE_LOG(LogDevConversation, Warning, TEXT("%s has no dialogue component"), Speaker ? *Speaker->GetName() : TEXT("A speaker"));
		return;
	}
	// The reference is good until the array next grows, so the entry is filled in at once.
	FWatched& Entry = Watched.AddDefaulted_GetRef();
	Entry.Dialogue = Dialogue;
	Entry.Name = Speaker->GetName();
}

// A speaker that is missing or has no dialogue counts as idle, which lets the stages move past it.
// A pending start does not, because the phase can still be INACTIVE after the player has begun to
// talk.
bool ADevConversationDirector::IsIdle(const AActor* Speaker) const
{
	const UDialogueInteractiveComponent* Dialogue = Speaker ? Speaker->FindComponentByClass<UDialogueInteractiveComponent>() : nullptr;
	return !Dialogue || (Dialogue->GetDialoguePhase() == EInteractiveDialoguePhase::INACTIVE && !Dialogue->IsStartPending());
}

void ADevConversationDirector::Talk(AActor* Speaker)
{
	AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(this);
	UDialogueInteractiveComponent* Dialogue = Speaker ? Speaker->FindComponentByClass<UDialogueInteractiveComponent>() : nullptr;
	if (!Player || !Dialogue)
	{
		return;
	}
	UE_LOG(LogDevConversation, Display, TEXT("%.2f s: the player talks to %s (%s)"), Now(), *Speaker->GetName(),
		Dialogue->CanInteract() ? TEXT("it listens") : TEXT("it will not talk"));
	if (Dialogue->CanInteract())
	{
		// The way the interaction input reaches it.
		Dialogue->ForceBeginInteraction(Player);
	}
}

void ADevConversationDirector::Choose(UDialogueInteractiveComponent* Dialogue, TArray<int32>& Plan)
{
	// The plan is recognised by its address, so callers must pass the member array itself; a copy
	// of TopicChoices would use the index of the flow plan.
	int32& Next = &Plan == &TopicChoices ? TopicChoiceIndex : FlowChoiceIndex;
	if (!Dialogue || !Dialogue->IsChoosingPhase() || !Plan.IsValidIndex(Next))
	{
		return;
	}
	// The pause runs down only while a choice is open and the plan has one left, as the return
	// above comes first. With a ThinkTime of 1 s, the choice falls after about a second of
	// choosing, not a second after the conversation opened.
	Pause -= GetWorld()->GetDeltaSeconds();
	if (Pause > 0.f)
	{
		return;
	}
	Pause = ThinkTime;
	// The plan moves on here, so an entry is used up even when there is no HUD to pass it to.
	const int32 Position = Plan[Next++];
	const TArray<FDialogueOption>& Offered = Dialogue->GetTopicOptions();
	UE_LOG(LogDevConversation, Display, TEXT("%.2f s: %s: the player chooses %d \"%s\""), Now(), *Dialogue->GetOwner()->GetName(), Position,
		Offered.IsValidIndex(Position) ? *Offered[Position].OptionText.ToString() : TEXT(""));
	if (UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this))
	{
		HUD->ChooseOption(Position);
	}
}

void ADevConversationDirector::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(this);
	switch (Stage)
	{
	case EStage::Start:
		// Speakers are watched before the first Talk, so the phase changes it causes are found by
		// LogChanges.
		Watch(TopicSpeaker);
		Watch(FlowSpeaker);
		Watch(DistanceSpeaker);
		// The dialogue player gets its HUD before any conversation is opened.
		if (const AMyGameMode* GameMode = UGlobalFunctionLibrary::GetMyGameMode(this); GameMode && GameMode->GetDialoguePlayer())
		{
			if (UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this))
			{
				GameMode->GetDialoguePlayer()->SetHudWidget(HUD);
			}
		}
		Talk(TopicSpeaker);
		Pause = ThinkTime;
		Stage = EStage::TalkTopic;
		break;
	case EStage::TalkTopic:
		Choose(TopicSpeaker ? TopicSpeaker->FindComponentByClass<UDialogueInteractiveComponent>() : nullptr, TopicChoices);
		// The time is that of the world, not of the conversation: during the first second of play
		// an idle speaker is not yet taken as finished.
		if (IsIdle(TopicSpeaker) && Now() > 1.0)
		{
			Talk(FlowSpeaker);
			Pause = ThinkTime;
			Stage = EStage::TalkFlow;
		}
		break;
	case EStage::TalkFlow:
		Choose(FlowSpeaker ? FlowSpeaker->FindComponentByClass<UDialogueInteractiveComponent>() : nullptr, FlowChoices);
		// There is no minimum time here. A speaker that refused to talk is idle on the next tick,
		// and the walk begins.
		if (IsIdle(FlowSpeaker))
		{
			UE_LOG(LogDevConversation, Display, TEXT("%.2f s: the player walks past %s"), Now(), DistanceSpeaker ? *DistanceSpeaker->GetName() : TEXT("nobody"));
			if (Player)
			{
				Player->SetActorLocation(WalkFrom);
			}
			Stage = EStage::WalkThere;
		}
		break;
	case EStage::WalkThere:
	case EStage::WalkBack:
		// Without a player the stage does not change, so the walk waits.
		if (Player)
		{
			const FVector At = Player->GetActorLocation();
			// Over the floor: only the ground plane is walked.
			FVector Target = Stage == EStage::WalkThere ? WalkTo : WalkFrom;
			Target.Z = At.Z;
			// The step is cut to the distance left, so the player cannot overshoot: with 3 units
			// to go and 10 allowed, it moves 3 and lands on the target.
			const FVector Step = (Target - At).GetClampedToMaxSize(WalkSpeed * DeltaSeconds);
			Player->SetActorLocation(At + Step);
			// The intended position is tested, not one read back from the player. Within 1 unit
			// counts as there, and the way out leads to the way back, then to Done.
			if (FVector::Dist(At + Step, Target) < 1.0)
			{
				if (Stage == EStage::WalkBack)
				{
					UE_LOG(LogDevConversation, Display, TEXT("%.2f s: the walk is over"), Now());
				}
				Stage = Stage == EStage::WalkThere ? EStage::WalkBack : EStage::Done;
			}
		}
		break;
	case EStage::Done:
		break;
	}
	// Called after the stage has acted, so changes it caused at once are logged in the same tick,
	// and still called in Done so late changes are not lost.
	LogChanges();
}

void ADevConversationDirector::LogChanges()
{
	using namespace DevConversationPrivate;
	for (FWatched& Entry : Watched)
	{
		UDialogueInteractiveComponent* Dialogue = Entry.Dialogue.Get();
		// A speaker's component may be gone by now; its entry stays in the list and is passed
		// over.
		if (!Dialogue)
		{
			continue;
		}
		// The old value is tested before it is overwritten below, so the end is logged once, on
		// the tick that first sees it.
		if (Entry.bWasRunning && !Dialogue->IsConversationRunning())
		{
			UE_LOG(LogDevConversation, Display, TEXT("%.2f s: %s: conversation ended"), Now(), *Entry.Name);
		}
		Entry.bWasRunning = Dialogue->IsConversationRunning();
		const EInteractiveDialoguePhase Phase = Dialogue->GetDialoguePhase();
		if (static_cast<uint8>(Phase) != Entry.LastPhase)
		{
			Entry.LastPhase = static_cast<uint8>(Phase);
			UE_LOG(LogDevConversation, Display, TEXT("%.2f s: %s: phase %s"), Now(), *Entry.Name, PhaseName(Phase));
			// The options are listed on entering the phase; a new set offered without leaving it
			// is not logged.
			if (Phase == EInteractiveDialoguePhase::CHOOSING)
			{
				TArray<FString> Texts;
				for (const FDialogueOption& Option : Dialogue->GetTopicOptions())
				{
					Texts.Add(FString::Printf(TEXT("\"%s\""), *Option.OptionText.ToString()));
				}
				UE_LOG(LogDevConversation, Display, TEXT("%.2f s: %s: offered %s"), Now(), *Entry.Name, *FString::Join(Texts, TEXT(", ")));
			}
		}
		// The NPC's own player: its distance lines and blueprint plays.
		if (UDialoguePlayerComponent* Own = Dialogue->DialoguePlayerComponent)
		{
			const bool bPlaying = Own->IsPlaying();
			// Three cases pass: a start, a stop, and a change of sequence while playing. The last
			// logs a new start with no stop before it.
			if (bPlaying != Entry.bWasPlaying || (bPlaying && Own->CurrentTimeline.Name != Entry.LastSequence))
			{
				UE_LOG(LogDevConversation, Display, TEXT("%.2f s: %s: own line %s %s"), Now(), *Entry.Name, bPlaying ? TEXT("starts") : TEXT("stops"),
					*Own->CurrentTimeline.Name.ToString());
				Entry.bWasPlaying = bPlaying;
				Entry.LastSequence = bPlaying ? Own->CurrentTimeline.Name : NAME_None;
			}
		}
	}
	const AMyGameMode* GameMode = UGlobalFunctionLibrary::GetMyGameMode(this);
	if (UDialoguePlayerComponent* Main = GameMode ? GameMode->GetDialoguePlayer() : nullptr)
	{
		const bool bPlaying = Main->IsPlaying();
		// Starts are logged here but not stops. A sequence played again after a tick of silence is
		// logged again, because the playing flag has been cleared meanwhile.
		if (bPlaying && (!bLastMainPlaying || Main->CurrentTimeline.Name != LastMainSequence))
		{
			UE_LOG(LogDevConversation, Display, TEXT("%.2f s: sequence %s plays"), Now(), *Main->CurrentTimeline.Name.ToString());
		}
		bLastMainPlaying = bPlaying;
		LastMainSequence = bPlaying ? Main->CurrentTimeline.Name : NAME_None;
	}
}
