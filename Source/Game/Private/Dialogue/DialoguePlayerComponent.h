#pragma once

// UDialoguePlayerComponent: plays dialogue sequences; the game mode's subobject "DialoguePlayer".
// It tells listeners when a dialogue starts and ends, and keeps the dialogue it plays.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Dialogue/DialogueSequencePlayback.h"
#include "Engine/LatentActionManager.h"
#include "Engine/TimerHandle.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DialoguePlayerComponent.generated.h"

class AInteractiveDialogueData;
class UAudioComponent;

// True when a dialogue starts playing, false when it ends.
DECLARE_MULTICAST_DELEGATE_OneParam(FOnDialogueStateChanged, bool);

UCLASS(Blueprintable, ClassGroup = "Dialogue", meta = (BlueprintSpawnableComponent))
class UDialoguePlayerComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UDialoguePlayerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The dialogue being played becomes Dialogue (null: none) and the listeners hear bIsPlaying.
	void SetDialogueState(AInteractiveDialogueData* Dialogue, bool bIsPlaying);

	AInteractiveDialogueData* GetPlayedDialogue() const { return PlayedDialogue.Get(); }

	FOnDialogueStateChanged OnDialogueStateChanged;

	// Sequence playback: one sequence at a time, a new one replaces the one playing. A sequence
	// plays for its Length (from StartTime, at PlayRate) on the world's clock, then ends.

	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void PlayDialogueSequence(const FDialogueTimeline& Timeline, const FText& SpeakerName, const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers,
		AActor* SpeakerActor, float StartTime, float PlayRate, FLinearColor SpeakerColor, UAudioComponent* SoundSource,
		ESoundEffectSourcePresetChainType EffectChain, int32 Priority);

	// The same; the node continues when the sequence ends (never when it is not played).
	UFUNCTION(BlueprintCallable, Category = "Dialogue", meta = (Latent, LatentInfo = "LatentInfo"))
	void PlayDialogueSequenceDelay(const FDialogueTimeline& Timeline, const FText& SpeakerName, const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers,
		FLatentActionInfo LatentInfo, AActor* SpeakerActor, float StartTime, float PlayRate, FLinearColor SpeakerColor, UAudioComponent* SoundSource,
		ESoundEffectSourcePresetChainType EffectChain);

	// A voice over the radio: nobody in the world speaks it.
	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void PlayRadioDialogueSequence(const FDialogueTimeline& Timeline, const FText& SpeakerName, const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers,
		ESoundEffectSourcePresetChainType EffectChain);

	UFUNCTION(BlueprintCallable, Category = "Dialogue", meta = (Latent, LatentInfo = "LatentInfo"))
	void PlayRadioDialogueSequenceDelay(const FDialogueTimeline& Timeline, const FText& SpeakerName, FLatentActionInfo LatentInfo,
		const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers, ESoundEffectSourcePresetChainType EffectChain);

	// Plays the timeline as given, without a speaker (callers strip what should not play).
	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void PlayCustomTextSequence(const FDialogueTimeline& Timeline, const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers);

	// The sequence playing now must be heard out.
	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void DisableSkipForCurrentSequence();

	// The player's skip: ends the playing sequence when it may be skipped (its own flag and its
	// timeline's skip method). True when it ended.
	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	bool SkipCurrentSequence();

	UFUNCTION(BlueprintPure, Category = "Dialogue")
	bool IsPlayingSequence() const { return bIsPlayingSequence; }

	// The playing sequence, or the last one played.
	const FDialogueSequencePlayback& GetCurrentPlayback() const { return CurrentPlayback; }

	// Whether the playback of that id is over (ended, skipped or replaced).
	bool HasPlaybackEnded(int32 PlaybackId) const { return !bIsPlayingSequence || CurrentPlayback.PlaybackId != PlaybackId; }

	DECLARE_MULTICAST_DELEGATE_OneParam(FOnDialogueSequenceEnded, const FDialogueSequencePlayback&);
	// The sequence ended by itself or was skipped (not when another replaced it).
	FOnDialogueSequenceEnded OnDialogueSequenceEnded;

	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// The skip input held down and let go of; a long enough hold skips the running sequence.
	void BeginSkipHold() { bSkipHeld = true; }
	void EndSkipHold() { bSkipHeld = false; }
	bool IsSkipHeld() const { return bSkipHeld; }

private:
	bool bSkipHeld = false;
	TWeakObjectPtr<AInteractiveDialogueData> PlayedDialogue;

	// Starts Playback (its id is assigned here) and its end timer.
	void StartPlayback(FDialogueSequencePlayback&& Playback);
	// Holds the node of LatentInfo until the current playback is over.
	void WaitForCurrentPlayback(const FLatentActionInfo& LatentInfo);
	void OnSequenceTimeElapsed();
	void EndCurrentSequence();

	FDialogueSequencePlayback CurrentPlayback;
	bool bIsPlayingSequence = false;
	int32 LastPlaybackId = 0;
	FTimerHandle SequenceEndTimer;

public:
	UFUNCTION(BlueprintPure, Category = "Dialogue")
	bool IsPlaying() const { return bIsPlayingSequence; }

	// Ends the running sequence, skippable or not.
	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void Stop();

	// Takes the radio message off the HUD when one is shown.
	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void TryHideRadioMessage();

	// A radio message is on the HUD.
	bool bRadioMessageShown = false;
};
