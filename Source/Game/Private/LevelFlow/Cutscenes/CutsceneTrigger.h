#pragma once

// UCutsceneTrigger: turns one level sequence of the level into a one-shot cutscene. It takes the
// player out of play (context presets, no damage, a fade or a black screen), streams the
// cutscene's sublevels in and others out one at a time, shows the cutscene-player widget that
// plays the sequence, and when the sequence stops gives everything back in reverse with its own
// delays and fade. It starts on an overlap of the owner's shape (when asked to), from PlayCutscene,
// or from a dynamic level sequence that hands it a freshly spawned sequence actor.

#include "CoreMinimal.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/ActorComponent.h"
#include "Dialogue/DialogueAdditionalSpeaker.h"
#include "Engine/HitResult.h"
#include "Save/SaveLoadObjectInterface.h"
#include "Templates/SubclassOf.h"
#include "Engine/TimerHandle.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "CutsceneTrigger.generated.h"

class AActor;
class AInteractiveDialogueData;
class ALevelSequenceActor;
class APawn;
class APlayerController;
class UPlayerGameplayContextPreset;
class UPlayerUIContextPreset;
class UPrimitiveComponent;
class UShapeComponent;
class USoundMix;
class UUserWidget;

DECLARE_LOG_CATEGORY_EXTERN(LogCutscene, Log, All);

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnCutsceneTriggerEvent);

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class UCutsceneTrigger : public UActorComponent, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	UCutsceneTrigger(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Takes the sequence to play, unless it is none (a dynamic level sequence does this before
	// PlayCutscene).
	virtual void OverrideLevelSequenceActor(ALevelSequenceActor* InLevelSequenceActor);

	// Starts the cutscene, once the player has stopped aiming when they are aiming now.
	UFUNCTION(BlueprintCallable, Category = "Cutscene")
	void PlayCutscene();

	// The start itself: nothing for a used trigger, one without a sequence, or one already running.
	void StartCutscene();

	// Appends the cutscene sublevels with Load and the sublevels to unload with the opposite.
	void PrepareLevelData(bool bLoad);

	// Streams every named level at once; the callback named is not a function of this class, so
	// nothing waits for them.
	void HandleLevelStreaming(bool bLoad, const TArray<FName>& LevelNames);

	// Unset or unfitting presets and widget class are taken from the cutscene settings.
	void LoadDefaultSettings();

	bool IsCutsceneTriggerUsed() const { return bCutsceneTriggerUsed; }
	bool IsStartingCutscene() const { return bStartingCutscene; }

	void InitializeComponent() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// ---- Events ----

	// The sequence has started playing.
	UPROPERTY(BlueprintAssignable, Category = "Cutscene")
	FOnCutsceneTriggerEvent OnCutsceneStarted;

	// The ending black screen is over; the final fade-in begins.
	UPROPERTY(BlueprintAssignable, Category = "Cutscene")
	FOnCutsceneTriggerEvent OnCutsceneFinished;

	// The begin-play unload of the cutscene sublevels has been issued.
	UPROPERTY(BlueprintAssignable, Category = "Cutscene")
	FOnCutsceneTriggerEvent OnLevelProcessingFinished;

	// For blueprints and sequence events; never broadcast here.
	UPROPERTY(BlueprintAssignable, Category = "Cutscene")
	FOnCutsceneTriggerEvent OnSequencerEvent;

	// ---- Subtitles ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Subtitles")
	TSubclassOf<AInteractiveDialogueData> DialogueSubtitles;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Subtitles")
	FName SubtitleSequence;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Subtitles")
	FText SpeakerName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Subtitles")
	TArray<FDialogueAdditionalSpeaker> DialogueAdditionalSpeakers;

	// ---- Sequence and levels ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene")
	TObjectPtr<ALevelSequenceActor> LevelSequenceActor;

	// Loaded for the cutscene and unloaded after it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Levels")
	TArray<FName> CutsceneSublevels;

	// Unloaded for the cutscene and loaded again after it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Levels")
	TArray<FName> SublevelsToUnload;

	// ---- Flow ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene")
	bool bStartCutsceneOnOverlap = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Fades")
	bool bInitialFadeOut = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Fades")
	float InitialFadeOutLength = 2.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Fades")
	bool bFadeInOnEnd = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Fades")
	float FadeInOnEndDuration = 3.0f;

	// Between the end of the sequence and the final step.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Fades")
	float EndingBlackScreenDuration = 0.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene")
	bool bNoWeaponAfterCutscene = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene")
	bool bSkippableCutscene = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Camera")
	bool bShouldSetViewTargetOnCutsceneStarts = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Levels")
	bool bUnloadCutsceneSublevelsOnBeginPlay = false;

	// Black at once when there is no initial fade.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Fades")
	bool bStartWithBlackScreen = true;

	// Between the streaming and the start of playback.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene")
	float PreCutsceneDelay = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Camera")
	float CutsceneBlendInDuration = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Camera")
	TEnumAsByte<EViewTargetBlendFunction> CutsceneBlendInFunction = VTBlend_Linear;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Camera")
	float CutsceneBlendInExp = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Camera")
	float CutsceneBlendOutDuration = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Camera")
	TEnumAsByte<EViewTargetBlendFunction> CutsceneBlendOutFunction = VTBlend_Linear;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Camera")
	float CutsceneBlendOutExp = 0.0f;

	// Pushed for the length of the cutscene.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Audio")
	TObjectPtr<USoundMix> CutsceneSoundMixModifier;

	// The final UI preset is the one with the HUD.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Context")
	bool bEnableHUDOnEnd = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Camera")
	bool bLockOutgoingOnBlend = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene")
	bool bBlockInGameMenuAndIntranet = false;

	// ---- Widget and presets (unset ones come from the cutscene settings) ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Context")
	TSubclassOf<UUserWidget> CutsceneWidgetClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Context")
	TSubclassOf<UPlayerGameplayContextPreset> CutscenePlayerGameplayContext;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Context")
	TSubclassOf<UPlayerGameplayContextPreset> PostCutscenePlayerGameplayContext;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Context")
	TSubclassOf<UPlayerGameplayContextPreset> PostCutscenePlayerGameplayNoWeaponContext;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Context")
	TSubclassOf<UPlayerUIContextPreset> PreCutscenePlayerUIContext;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Context")
	TSubclassOf<UPlayerUIContextPreset> CutscenePlayerUIContext;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Context")
	TSubclassOf<UPlayerUIContextPreset> EndCutscenePlayerUIContext;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Context")
	TSubclassOf<UPlayerUIContextPreset> PostCutscenePlayerUIContext;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cutscene|Context")
	TSubclassOf<UPlayerUIContextPreset> PostCutscenePlayerUIWithoutHUDContext;

private:
	// ---- Steps, in their order (reached by name from timers, latent actions and events) ----

	UFUNCTION()
	void SetupCutscene();

	UFUNCTION()
	void PreCutscene();

	// One streaming operation per call; the finished action calls it again.
	UFUNCTION()
	void ProcessLevelData();

	UFUNCTION()
	void OnPlayingCutscene();

	// Bound to the sequence player's stop: the end of the sequence or a skip.
	UFUNCTION()
	void EndCutscene();

	UFUNCTION()
	void PostEndCutscene();

	UFUNCTION()
	void PostModifyPlayerUIContext();

	UFUNCTION()
	void CollisionShapeOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
		int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	void HandlePauseChanged(bool bPause);
	void HandlePreLevelLeave();

	void ApplyGameplayPreset(TSubclassOf<UPlayerGameplayContextPreset> Preset, const TCHAR* Step);
	void ApplyUIPreset(TSubclassOf<UPlayerUIContextPreset> Preset, const TCHAR* Step);
	void LogStep(const TCHAR* Step) const;
	void ClearStepTimer(FTimerHandle& Handle);
	void TellCutsceneManager(bool bIsPlaying);
	void SetHUDTextQueueEnabled(bool bEnable);

	// ---- Run-time state ----

	UPROPERTY(Transient)
	TWeakObjectPtr<APawn> CachedPawn;

	UPROPERTY(Transient)
	TWeakObjectPtr<APlayerController> CachedPlayerController;

	UPROPERTY(Transient)
	TWeakObjectPtr<APlayerCameraManager> CachedCameraManager;

	UPROPERTY(Transient)
	TWeakObjectPtr<UShapeComponent> CollisionShape;

	FTimerHandle InitialFadeOutTimer;
	FTimerHandle PreCutsceneDelayTimer;
	FTimerHandle EndingBlackScreenTimer;
	FTimerHandle FadeInOnEndTimer;

	// The pending streaming list: a level name and whether it loads (true) or unloads.
	TArray<FName> PendingLevelNames;
	TArray<bool> PendingLoadFlags;
	uint8 PendingLevelIndex = 0;

	// From the pre-cutscene step to the end step: the way the streaming goes on, and whether pausing
	// reaches the sequence.
	bool bStartingCutscene = false;

	// Played once; never cleared.
	UPROPERTY(SaveGame)
	bool bCutsceneTriggerUsed = false;

	// Only while the begin-play unload is being issued.
	bool bProcessingBeginPlayLevels = false;

	// From the start on: a second start while this one runs does nothing.
	bool bCutsceneRunning = false;

	FDelegateHandle PauseChangedHandle;
};
