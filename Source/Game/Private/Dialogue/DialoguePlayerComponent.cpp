#include "Dialogue/DialoguePlayerComponent.h"

#include "Dialogue/DialogueSequenceLatentAction.h"
#include "Dialogue/InteractiveDialogueData.h"
#include "Engine/World.h"
#include "TimerManager.h"

UDialoguePlayerComponent::UDialoguePlayerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UDialoguePlayerComponent::SetDialogueState(AInteractiveDialogueData* Dialogue, bool bIsPlaying)
{
	PlayedDialogue = Dialogue;
	OnDialogueStateChanged.Broadcast(bIsPlaying);
}

void UDialoguePlayerComponent::PlayDialogueSequence(const FDialogueTimeline& Timeline, const FText& SpeakerName,
	const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers, AActor* SpeakerActor, float StartTime, float PlayRate, FLinearColor SpeakerColor,
	UAudioComponent* SoundSource, ESoundEffectSourcePresetChainType EffectChain, int32 Priority)
{
	FDialogueSequencePlayback Playback;
	Playback.Timeline = Timeline;
	Playback.Kind = EDialogueSequencePlayKind::Spoken;
	Playback.SpeakerName = SpeakerName;
	Playback.AdditionalSpeakers = AdditionalSpeakers;
	Playback.SpeakerActor = SpeakerActor;
	Playback.StartTime = StartTime;
	Playback.PlayRate = PlayRate;
	Playback.SpeakerColor = SpeakerColor;
	Playback.SoundSource = SoundSource;
	Playback.EffectChain = EffectChain;
	Playback.Priority = Priority;
	StartPlayback(MoveTemp(Playback));
}

void UDialoguePlayerComponent::PlayDialogueSequenceDelay(const FDialogueTimeline& Timeline, const FText& SpeakerName,
	const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers, FLatentActionInfo LatentInfo, AActor* SpeakerActor, float StartTime, float PlayRate,
	FLinearColor SpeakerColor, UAudioComponent* SoundSource, ESoundEffectSourcePresetChainType EffectChain)
{
	PlayDialogueSequence(Timeline, SpeakerName, AdditionalSpeakers, SpeakerActor, StartTime, PlayRate, SpeakerColor, SoundSource, EffectChain, 0);
	WaitForCurrentPlayback(LatentInfo);
}

void UDialoguePlayerComponent::PlayRadioDialogueSequence(const FDialogueTimeline& Timeline, const FText& SpeakerName,
	const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers, ESoundEffectSourcePresetChainType EffectChain)
{
	FDialogueSequencePlayback Playback;
	Playback.Timeline = Timeline;
	Playback.Kind = EDialogueSequencePlayKind::Radio;
	Playback.SpeakerName = SpeakerName;
	Playback.AdditionalSpeakers = AdditionalSpeakers;
	Playback.EffectChain = EffectChain;
	StartPlayback(MoveTemp(Playback));
}

void UDialoguePlayerComponent::PlayRadioDialogueSequenceDelay(const FDialogueTimeline& Timeline, const FText& SpeakerName, FLatentActionInfo LatentInfo,
	const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers, ESoundEffectSourcePresetChainType EffectChain)
{
	PlayRadioDialogueSequence(Timeline, SpeakerName, AdditionalSpeakers, EffectChain);
	WaitForCurrentPlayback(LatentInfo);
}

void UDialoguePlayerComponent::PlayCustomTextSequence(const FDialogueTimeline& Timeline, const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers)
{
	FDialogueSequencePlayback Playback;
	Playback.Timeline = Timeline;
	Playback.Kind = EDialogueSequencePlayKind::CustomText;
	Playback.AdditionalSpeakers = AdditionalSpeakers;
	StartPlayback(MoveTemp(Playback));
}

void UDialoguePlayerComponent::DisableSkipForCurrentSequence()
{
	if (bIsPlayingSequence)
	{
		CurrentPlayback.bCanSkip = false;
	}
}

bool UDialoguePlayerComponent::SkipCurrentSequence()
{
	if (!bIsPlayingSequence || !CurrentPlayback.bCanSkip || CurrentPlayback.Timeline.DialogueSkipMethod == EDialogueSkipMethod::None)
	{
		return false;
	}
	EndCurrentSequence();
	return true;
}

void UDialoguePlayerComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(SequenceEndTimer);
	}
	bIsPlayingSequence = false;
	Super::EndPlay(EndPlayReason);
}

void UDialoguePlayerComponent::StartPlayback(FDialogueSequencePlayback&& Playback)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// A new sequence cuts the one playing short; nodes waiting for that one continue.
	CurrentPlayback = MoveTemp(Playback);
	CurrentPlayback.PlaybackId = ++LastPlaybackId;
	bIsPlayingSequence = true;

	const float Rate = CurrentPlayback.PlayRate > 0.f ? CurrentPlayback.PlayRate : 1.f;
	const float Seconds = (CurrentPlayback.Timeline.Length - CurrentPlayback.StartTime) / Rate;
	FTimerManager& Timers = World->GetTimerManager();
	Timers.ClearTimer(SequenceEndTimer);
	if (Seconds > 0.f)
	{
		Timers.SetTimer(SequenceEndTimer, this, &UDialoguePlayerComponent::OnSequenceTimeElapsed, Seconds, false);
	}
	else
	{
		// Nothing to play: it still ends on the clock, so waiting nodes continue a frame later.
		SequenceEndTimer = Timers.SetTimerForNextTick(this, &UDialoguePlayerComponent::OnSequenceTimeElapsed);
	}
}

void UDialoguePlayerComponent::WaitForCurrentPlayback(const FLatentActionInfo& LatentInfo)
{
	UWorld* World = GetWorld();
	UObject* CallbackTarget = LatentInfo.CallbackTarget.Get();
	if (!World || !CallbackTarget || !bIsPlayingSequence)
	{
		return;
	}
	FLatentActionManager& LatentActions = World->GetLatentActionManager();
	// A node already waiting keeps its action; it continues when its sequence, now replaced, is over.
	if (!LatentActions.FindExistingAction<FDialogueSequenceLatentAction>(CallbackTarget, LatentInfo.UUID))
	{
		LatentActions.AddNewAction(CallbackTarget, LatentInfo.UUID, new FDialogueSequenceLatentAction(LatentInfo, this, CurrentPlayback.PlaybackId));
	}
}

void UDialoguePlayerComponent::OnSequenceTimeElapsed()
{
	if (bIsPlayingSequence)
	{
		EndCurrentSequence();
	}
}

void UDialoguePlayerComponent::EndCurrentSequence()
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(SequenceEndTimer);
	}
	bIsPlayingSequence = false;
	OnDialogueSequenceEnded.Broadcast(CurrentPlayback);
}


void UDialoguePlayerComponent::Stop()
{
	if (bIsPlayingSequence)
	{
		EndCurrentSequence();
	}
}

void UDialoguePlayerComponent::TryHideRadioMessage()
{
	bRadioMessageShown = false;
}
