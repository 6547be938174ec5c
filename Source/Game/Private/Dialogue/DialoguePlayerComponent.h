#pragma once

// UDialoguePlayerComponent: plays one dialogue sequence at a time. It steps through the moments of
// its own copy of the timeline on its tick, and each event plays itself on it: subtitles go to the
// HUD, voices play at their speakers, animations, camera shots and look-at run, custom events are
// announced. The game mode's subobject "DialoguePlayer"; NPCs make private ones for barks.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Dialogue/DialogueAdditionalSpeaker.h"
#include "Dialogue/DialogueText.h"
#include "Dialogue/DialogueTimeline.h"
#include "Dialogue/SoundEffectSourcePresetChainType.h"
#include "Engine/LatentActionManager.h"
#include "Engine/TimerHandle.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DialoguePlayerComponent.generated.h"

class ACharacter;
class ADialogueScene;
class AInteractiveDialogueData;
class FDialogueSequenceLatentAction;
class UAudioComponent;
class UHUDWidget;
class USceneComponent;
class USoundEffectSourcePresetChain;
struct FArticyCharacterMappingsRow;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnDialoguePlaybackSpeaker, AActor*, Speaker);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnDialogueEventFired, const FString&, Event);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnShowDialogueText, const FText&, Text);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnDialogueSkipNotify);
// True when a staged scene's view starts, false when it ends.
DECLARE_MULTICAST_DELEGATE_OneParam(FOnSceneActiveChanged, bool);

UCLASS(Blueprintable, ClassGroup = "Dialogue", meta = (BlueprintSpawnableComponent))
class UDialoguePlayerComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UDialoguePlayerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// ---- Playing ----

	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void PlayDialogueSequence(FDialogueTimeline Timeline, FText SpeakerName, const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers, AActor* Speaker,
		float Start, float Rate, FLinearColor Color, USceneComponent* SoundSource, ESoundEffectSourcePresetChainType SourceEffectChain, int32 Priority);

	// The node continues when playback stops (at once when it did not start).
	UFUNCTION(BlueprintCallable, Category = "Dialogue", meta = (Latent, LatentInfo = "LatentInfo"))
	void PlayDialogueSequenceDelay(FDialogueTimeline Timeline, FText SpeakerName, const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers,
		FLatentActionInfo LatentInfo, AActor* Speaker, float Start, float Rate, FLinearColor Color, USceneComponent* SoundSource,
		ESoundEffectSourcePresetChainType SourceEffectChain);

	// Name, colour and sound source come from the NPC.
	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void PlayDialogueSequenceOnNPC(AActor* NPC, FDialogueTimeline Timeline, const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers, float Start,
		float Rate, ESoundEffectSourcePresetChainType SourceEffectChain, int32 Priority);

	UFUNCTION(BlueprintCallable, Category = "Dialogue", meta = (Latent, LatentInfo = "LatentInfo"))
	void PlayDialogueSequenceOnNPCDelayed(AActor* NPC, FDialogueTimeline Timeline, const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers,
		FLatentActionInfo LatentInfo, float Start, float Rate, ESoundEffectSourcePresetChainType SourceEffectChain);

	// A transmission heard from the player character.
	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void PlayRadioDialogueSequence(FDialogueTimeline Timeline, FText SpeakerName, const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers,
		ESoundEffectSourcePresetChainType SourceEffectChain);

	UFUNCTION(BlueprintCallable, Category = "Dialogue", meta = (Latent, LatentInfo = "LatentInfo"))
	void PlayRadioDialogueSequenceDelay(FDialogueTimeline Timeline, FText SpeakerName, FLatentActionInfo LatentInfo,
		const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers, ESoundEffectSourcePresetChainType SourceEffectChain);

	void PlayCustomTextSequence(const FDialogueTimeline& Timeline, const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers);
	void PlayEditorPreviewSequence(const FDialogueTimeline& Timeline, AActor* Speaker, const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers, float Start);

	// To the next line, or to the end.
	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void Skip();

	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void Stop();

	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void DisableSkipForCurrentSequence() { bSkipDisabled = true; }

	// The skip input (pressed and released), by the timeline's skip method.
	void SkipPressed();
	void SkipReleased();

	// Holds playback (the clock, the moments, the paused voices) and lets it go on.
	void PausePlayback();
	void ResumePlayback();
	void StopParticipantsAnimations();
	void TryHideRadioMessage();

	// ---- Reading ----

	UFUNCTION(BlueprintPure, Category = "Dialogue")
	bool IsPlaying() { return bIsPlaying; }

	UFUNCTION(BlueprintPure, Category = "Dialogue")
	bool IsActorSpeaking(AActor* Actor);

	UFUNCTION(BlueprintPure, Category = "Dialogue")
	ADialogueScene* GetCurrentScene() const { return CurrentScene.Get(); }

	UFUNCTION(BlueprintPure, Category = "Dialogue")
	EDialogueSkipMethod GetDialgoueSkipMethod() const;

	UFUNCTION(BlueprintPure, Category = "Dialogue")
	AActor* GetDialoguePlayerActor() const;

	UFUNCTION(BlueprintPure, Category = "Dialogue")
	float GetHoldSkipSequenceTime() const { return HoldSkipSequenceTime; }

	UFUNCTION(BlueprintPure, Category = "Dialogue")
	EDialogueSpeaker::Type GetLastSpeaker() const { return static_cast<EDialogueSpeaker::Type>(LastSpeaker); }

	UFUNCTION(BlueprintPure, Category = "Dialogue")
	float GetTimeToSkipLeft() const;

	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	void SetHudWidget(UHUDWidget* InHUD);

	const FArticyCharacterMappingsRow* GetCharacterRowById(int32 Id) const;
	float GetDistanceToPlayer() const;
	// The actor of a line's speaker: an additional speaker by id, the player (id 1), the main NPC.
	AActor* GetSpeakerActor(int32 Id, EDialogueSpeaker::Type Speaker) const;
	const FDialogueText& GetCurrentText() const { return CurrentText; }
	float GetCurrentRate() const { return CurrentRate; }
	int32 GetPriority() const { return Priority; }
	bool IsSkipDisabled() const { return bSkipDisabled; }
	bool IsPreviewMode() const { return bPreviewMode; }
	AActor* GetCurrentSpeaker() const { return CurrentSpeaker.Get(); }
	void SetCurrentScene(ADialogueScene* Scene) { CurrentScene = Scene; }
	const TArray<TWeakObjectPtr<AActor>>& GetLastParticipants() const { return LastParticipants; }

	// The dialogue a staged scene plays (read by the characters' appearance), and the scene's view
	// starting (true) and ending (false).
	void SetDialogueState(AInteractiveDialogueData* Dialogue, bool bSceneActive);
	AInteractiveDialogueData* GetPlayedDialogue() const { return PlayedDialogue.Get(); }
	FOnSceneActiveChanged OnSceneActiveChanged;

	// ---- Notifications and configuration ----

	UPROPERTY(BlueprintAssignable, Category = "Dialogue")
	FOnDialoguePlaybackSpeaker OnPlaybackCompleted;

	UPROPERTY(BlueprintAssignable, Category = "Dialogue")
	FOnDialoguePlaybackSpeaker OnPlaybackInterrupted;

	UPROPERTY(BlueprintAssignable, Category = "Dialogue")
	FOnDialogueEventFired OnEventFired;

	UPROPERTY(BlueprintAssignable, Category = "Dialogue")
	FOnShowDialogueText OnShowDialogueText;

	// One slot per voice track: the sound of that track playing now.
	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	TArray<TObjectPtr<UAudioComponent>> AudioComponents;

	// Subtitle colour of radio and custom-text sequences.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	FLinearColor RadioColor = FLinearColor(0.f, 0.f, 0.f, 0.f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TMap<ESoundEffectSourcePresetChainType, TObjectPtr<USoundEffectSourcePresetChain>> SourceEffectsChain;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	bool bShowRadioMessageWidgetOnStartOfRadioDialogue = true;

	// Hold time of the hold-to-skip input, and its repeat period.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	float HoldSkipSequenceTime = 1.0f;

	// Only this speaker's lines get the effect chain; VE_Previous gives it to every speaker.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue")
	TEnumAsByte<EDialogueSpeaker::Type> SourceEffectsChainSpeaker = EDialogueSpeaker::VE_NPC;

	UPROPERTY(BlueprintAssignable, Category = "Dialogue")
	FOnDialogueSkipNotify OnSkipOnHoldStart;

	UPROPERTY(BlueprintAssignable, Category = "Dialogue")
	FOnDialogueSkipNotify OnSkipOnHoldEnd;

	UPROPERTY(BlueprintAssignable, Category = "Dialogue")
	FOnDialogueSkipNotify OnSkippedSingle;

	UPROPERTY(BlueprintAssignable, Category = "Dialogue")
	FOnDialogueSkipNotify OnSkippedSequence;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	FDialogueTimeline CurrentTimeline;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	float CurrentTime = 0.f;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	TObjectPtr<AActor> CurrentSpeakerActor;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	TObjectPtr<USceneComponent> CurrentSoundSource;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	TMap<int32, FDialogueAdditionalSpeaker> CurrentAdditionalSpeakers;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue")
	TObjectPtr<UHUDWidget> HUD;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Dialogue|Scene")
	TSubclassOf<ADialogueScene> DefaultDialogueScene1NPCClass;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Dialogue|Scene")
	TSubclassOf<ACharacter> DefaultPlayerDialogueCharacterClass;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Dialogue|Scene")
	TSubclassOf<ACharacter> DefaultSpeakersCharacterClass;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Dialogue|Scene")
	bool bOverridePlayerName = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Dialogue|Scene")
	FText OverridedPlayerName;

	// Radio mode: a radio sequence started or a line showed the HUD's radio message.
	bool bRadioMessageShown = false;

	// ---- What the events use ----

	EDialogueSpeaker::Type GetLastSpeakerInternal() const { return static_cast<EDialogueSpeaker::Type>(LastSpeaker); }
	void SetLastSpeaker(EDialogueSpeaker::Type Speaker) { LastSpeaker = Speaker; }
	const FText& GetCurrentSpeakerName() const { return CurrentSpeakerName; }
	const FLinearColor& GetCurrentColor() const { return CurrentColor; }
	ESoundEffectSourcePresetChainType GetCurrentSourceEffectChain() const { return CurrentSourceEffectChain; }
	void SetCurrentText(const FDialogueText& Text) { CurrentText = Text; }
	// The latent action went away (its node was removed).
	void ForgetLatentAction(const FDialogueSequenceLatentAction* Action)
	{
		if (PendingLatentAction == Action)
		{
			PendingLatentAction = nullptr;
		}
	}

private:
	void PlaySequenceInternal(const FDialogueTimeline& Timeline, const FText& SpeakerName, AActor* Speaker, float Start, float Rate, const FLinearColor& Color,
		USceneComponent* SoundSource, ESoundEffectSourcePresetChainType SourceEffectChain);
	void BeginSequencePlayback(float Start);
	void BuildMoments();
	void BuildAdditionalSpeakers(const TArray<FDialogueAdditionalSpeaker>& AdditionalSpeakers);
	void ClearPlaybackEffects();
	void RestoreStateAt(float Start);
	void ShowRadioPortrait();
	// The event a moment names; null for an unknown type or an index out of range.
	FDialogueTimelineEvent* FindMomentEvent(const FDialogueTimelineMoment& Moment);
	// Holds the latent node until playback stops; done at once when nothing plays.
	void RegisterLatentAction(const FLatentActionInfo& LatentInfo);
	UFUNCTION()
	void OnDialogueEnd();
	void OnPauseChanged(bool bPaused);
	ACharacter* GetPlayerCharacter() const;

	int32 NextMomentIndex = 0;
	float CurrentRate = 1.f;
	FText CurrentSpeakerName;
	FLinearColor CurrentColor = FLinearColor::White;
	bool bIsPlaying = false;
	// Set by PausePlayback; only then does ResumePlayback go on.
	bool bPlaybackPaused = false;
	int32 LastSpeaker = EDialogueSpeaker::VE_Previous;
	FDialogueSequenceLatentAction* PendingLatentAction = nullptr;
	bool bSkipDisabled = false;
	FDialogueText CurrentText;
	ESoundEffectSourcePresetChainType CurrentSourceEffectChain = ESoundEffectSourcePresetChainType::SEC_None;
	TWeakObjectPtr<ADialogueScene> CurrentScene;
	TWeakObjectPtr<AActor> CurrentSpeaker;
	TArray<TWeakObjectPtr<AActor>> LastParticipants;
	int32 Priority = 0;
	bool bPreviewMode = false;
	FTimerHandle HoldSkipTimer;
	TArray<TWeakObjectPtr<UAudioComponent>> PausedAudioComponents;
	TWeakObjectPtr<AInteractiveDialogueData> PlayedDialogue;
	bool bHasBegunPlay = false;
	FDelegateHandle PauseHandle;
};

// Edits the voice and body-animation tracks of a timeline in place. Out-of-range tracks and
// positions change nothing.
UCLASS()
class UDialoguePlayerHelperLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	static void InsertSequenceAnimTimelineElem(FDialogueTimeline& Timeline, int32 TimelineID, int32 ID, FDialogueTimelineAnimEvent Event);
	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	static void InsertSequenceAudioTimelineElem(FDialogueTimeline& Timeline, int32 TimelineID, int32 ID, FDialogueTimelineAudioEvent Event);
	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	static void RemoveSequenceAnimTimelineElem(FDialogueTimeline& Timeline, int32 TimelineID, int32 ID);
	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	static void RemoveSequenceAudioTimelineElem(FDialogueTimeline& Timeline, int32 TimelineID, int32 ID);
	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	static void SetSequenceAnimTimelineElem(FDialogueTimeline& Timeline, int32 TimelineID, int32 ID, FDialogueTimelineAnimEvent Event);
	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	static void SetSequenceAudioTimelineElem(FDialogueTimeline& Timeline, int32 TimelineID, int32 ID, FDialogueTimelineAudioEvent Event);
};
