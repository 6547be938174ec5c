/*
 * Runs a cutscene as a chain of steps, each reached directly, by a timer or by a streaming
 * callback. The way in goes through StartCutscene, SetupCutscene and PreCutscene to
 * ProcessLevelData, which streams the sublevels one by one and hands over to OnPlayingCutscene.
 * The sequence player's OnStop leads to EndCutscene, which sends ProcessLevelData the other way
 * and on to PostEndCutscene. The steps share the pending level lists and index, bStartingCutscene
 * as the direction, and the controller, pawn and camera manager that SetupCutscene caches for the
 * later steps.
 */
#include "LevelFlow/Cutscenes/CutsceneTrigger.h"

#include "Blueprint/UserWidget.h"
#include "Components/ShapeComponent.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyHUD.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Library/GameplayScriptingFunctionLibrary.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Dialogue/InteractiveDialogueData.h"
#include "Engine/LatentActionManager.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/Cutscenes/CutsceneManager.h"
#include "LevelFlow/Cutscenes/CutscenePlayer.h"
#include "LevelFlow/Cutscenes/CutsceneSettings.h"
#include "LevelSequence/LevelSequenceActor.h"
#include "LevelSequence/LevelSequencePlayer.h"
#include "Player/Context/PlayerContextPreset.h"
#include "Player/FPPCharacter.h"
#include "Sound/SoundMix.h"
#include "TimerManager.h"
#include "Weapons/AimingComponent.h"

DEFINE_LOG_CATEGORY(LogCutscene);

namespace CutsceneTriggerPrivate
{
// The latent action manager finds its callback by name among the target's reflected functions, so
// these strings must change together with the method names.
const TCHAR* const ProcessLevelDataName = TEXT("ProcessLevelData");
const TCHAR* const HandleLevelStreamingName = TEXT("HandleLevelStreaming");

// The class the path names when it loads and derives from Base; null otherwise.
UClass* LoadSettingsClass(const FSoftClassPath& Path, UClass* Base)
{
	if (Path.IsNull())
	{
		return nullptr;
	}
	UClass* Loaded = Path.TryLoadClassOf(Base);
	return Loaded && Loaded->IsChildOf(Base) ? Loaded : nullptr;
}

// Fills Field from Path unless it already holds a class of Base.
template<class T>
void FillPreset(TSubclassOf<T>& Field, const FSoftClassPath& Path)
{
	if (Field.Get() && Field->IsChildOf(T::StaticClass()))
	{
		return;
	}
	if (UClass* Loaded = LoadSettingsClass(Path, T::StaticClass()))
	{
		Field = Loaded;
	}
}

FString ClassName(const UClass* Class)
{
	return Class ? Class->GetName() : FString(TEXT("none"));
}

// The log names the cutscene by its place.
FString OwnerName(const UActorComponent* Component)
{
	const AActor* Owner = Component ? Component->GetOwner() : nullptr;
	return Owner ? Owner->GetName() : FString(TEXT("(no owner)"));
}
} // namespace CutsceneTriggerPrivate

UCutsceneTrigger::UCutsceneTrigger(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// No tick is needed: timers, delegates and latent callbacks move the steps on.
	PrimaryComponentTick.bCanEverTick = false;
	// Without this flag the engine does not call InitializeComponent, and the overlap would stay
	// unbound.
	bWantsInitializeComponent = true;
}

void UCutsceneTrigger::OverrideLevelSequenceActor(ALevelSequenceActor* InLevelSequenceActor)
{
	// Null keeps the actor already set. Call this before the cutscene starts, because
	// StartCutscene binds OnStop on the player of the actor held at that moment.
	if (InLevelSequenceActor)
	{
		LevelSequenceActor = InLevelSequenceActor;
	}
}

// ---- Initialisation ----

void UCutsceneTrigger::InitializeComponent()
{
	Super::InitializeComponent();
	AActor* Owner = GetOwner();
	UShapeComponent* Shape = Owner ? Owner->FindComponentByClass<UShapeComponent>() : nullptr;
	CollisionShape = Shape;
	if (Shape)
	{
		// Bound whatever bStartCutsceneOnOverlap says, since the handler reads the flag at each
		// overlap. An owner without a shape leaves PlayCutscene as the way to start.
		Shape->OnComponentBeginOverlap.AddUniqueDynamic(this, &UCutsceneTrigger::CollisionShapeOverlap);
	}
}

void UCutsceneTrigger::BeginPlay()
{
	Super::BeginPlay();
	LoadDefaultSettings();
	if (bUnloadCutsceneSublevelsOnBeginPlay)
	{
		// While this flag is up, StartCutscene does not call SetupCutscene but binds it to
		// OnLevelProcessingFinished, and the broadcast below then runs it.
		bProcessingBeginPlayLevels = true;
		HandleLevelStreaming(false, TArray<FName>(CutsceneSublevels));
		OnLevelProcessingFinished.Broadcast();
		bProcessingBeginPlayLevels = false;
	}
}

void UCutsceneTrigger::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (CutsceneSoundMixModifier)
	{
		UGameplayStatics::PopSoundMixModifier(this, CutsceneSoundMixModifier);
	}
	Super::EndPlay(EndPlayReason);
}

void UCutsceneTrigger::LoadDefaultSettings()
{
	using namespace CutsceneTriggerPrivate;
	const UCutsceneSettings* Settings = GetDefault<UCutsceneSettings>();
	if (!Settings)
	{
		return;
	}
	// Any user widget class already set is kept, but the default must be a UCutscenePlayer.
	// OnPlayingCutscene hands the sequence player only to that type and otherwise plays the
	// sequence itself.
	if (!CutsceneWidgetClass.Get() || !CutsceneWidgetClass->IsChildOf(UUserWidget::StaticClass()))
	{
		if (UClass* Loaded = LoadSettingsClass(Settings->DefaultCutsceneWidgetClass, UCutscenePlayer::StaticClass()))
		{
			CutsceneWidgetClass = Loaded;
		}
	}
	// An empty path, or one that does not load as the right class, leaves the preset field as it
	// was; a null preset shows up in the log as "none".
	FillPreset(CutscenePlayerGameplayContext, Settings->DefaultCutscenePlayerGameplayContext);
	FillPreset(PostCutscenePlayerGameplayContext, Settings->DefaultPostCutscenePlayerGameplayContext);
	FillPreset(PostCutscenePlayerGameplayNoWeaponContext, Settings->DefaultPostCutscenePlayerGameplayNoWeaponContext);
	FillPreset(PreCutscenePlayerUIContext, Settings->DefaultPreCutscenePlayerUIContext);
	FillPreset(CutscenePlayerUIContext, Settings->DefaultCutscenePlayerUIContext);
	FillPreset(EndCutscenePlayerUIContext, Settings->DefaultEndCutscenePlayerUIContext);
	FillPreset(PostCutscenePlayerUIContext, Settings->DefaultPostCutscenePlayerUIContext);
	FillPreset(PostCutscenePlayerUIWithoutHUDContext, Settings->DefaultPostCutscenePlayerUIWithoutHUDContext);
}

void UCutsceneTrigger::CollisionShapeOverlap(UPrimitiveComponent* /*OverlappedComponent*/, AActor* /*OtherActor*/,
	UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
	if (bStartCutsceneOnOverlap)
	{
		PlayCutscene();
	}
}

// ---- Start ----

void UCutsceneTrigger::PlayCutscene()
{
	AFPPCharacter* Character = Cast<AFPPCharacter>(UGameplayStatics::GetPlayerPawn(this, 0));
	UAimingComponent* Aiming = Character ? Character->FindComponentByClass<UAimingComponent>() : nullptr;
	if (Aiming && Aiming->IsAiming())
	{
		// The cutscene waits for the aim-out, so the view is back to normal first.
		Character->AimReleased();
		// StartCutscene checks its conditions again when the aim-out ends, so two requests made
		// during one aim-out still start a single run.
		Aiming->OnAimOutFinished.AddUObject(this, &UCutsceneTrigger::StartCutscene);
		return;
	}
	StartCutscene();
}

void UCutsceneTrigger::StartCutscene()
{
	// bCutsceneRunning turns away a second start during the run; bCutsceneTriggerUsed is raised by
	// ProcessLevelData once the levels of the way back are done.
	if (bCutsceneTriggerUsed || bCutsceneRunning || !IsValid(LevelSequenceActor))
	{
		return;
	}
	ULevelSequencePlayer* SequencePlayer = LevelSequenceActor->GetSequencePlayer();
	if (!SequencePlayer)
	{
		return;
	}
	bCutsceneRunning = true;
	LogStep(TEXT("StartCutscene"));
	if (bStartCutsceneOnOverlap)
	{
		if (UShapeComponent* Shape = CollisionShape.Get())
		{
			Shape->OnComponentBeginOverlap.RemoveDynamic(this, &UCutsceneTrigger::CollisionShapeOverlap);
		}
	}
	// Must be bound before SetupCutscene: with no fade, no sublevels and no delay, that call runs
	// straight through to OnPlayingCutscene. A skip stops the player too, so it takes the same way
	// back.
	SequencePlayer->OnStop.AddUniqueDynamic(this, &UCutsceneTrigger::EndCutscene);
	if (bProcessingBeginPlayLevels)
	{
		OnLevelProcessingFinished.AddUniqueDynamic(this, &UCutsceneTrigger::SetupCutscene);
	}
	else
	{
		SetupCutscene();
	}
	// EndCutscene undoes this and the level-leave binding below.
	SetHUDTextQueueEnabled(false);
	if (AMyGameMode* GameMode = UGlobalFunctionLibrary::GetMyGameMode(this))
	{
		GameMode->OnPreLevelLeave.AddUObject(this, &UCutsceneTrigger::HandlePreLevelLeave);
	}
}

void UCutsceneTrigger::SetupCutscene()
{
	LogStep(TEXT("SetupCutscene"));
	APlayerController* Controller = UGameplayStatics::GetPlayerController(this, 0);
	CachedPlayerController = Controller;
	// The valid handle keeps a second setup from binding the pause signal twice.
	if (AMyPlayerController* MyController = Cast<AMyPlayerController>(Controller); MyController && !PauseChangedHandle.IsValid())
	{
		PauseChangedHandle = MyController->OnPauseChanged().AddUObject(this, &UCutsceneTrigger::HandlePauseChanged);
	}
	APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	// The way back uses this cached pawn, so the one shielded from damage here is the one made
	// vulnerable again, whatever the controller possesses by then.
	CachedPawn = Pawn;
	if (IsValid(Pawn))
	{
		Pawn->SetCanBeDamaged(false);
	}
	APlayerCameraManager* CameraManager = Controller ? Controller->PlayerCameraManager.Get() : nullptr;
	CachedCameraManager = CameraManager;
	// Ends the one-time binding made by StartCutscene; it does nothing when setup was called
	// directly.
	OnLevelProcessingFinished.RemoveDynamic(this, &UCutsceneTrigger::SetupCutscene);

	// The gameplay preset applies at once, while the UI changes in two stages: this one for the
	// fade, then the cutscene's own in PreCutscene.
	ApplyGameplayPreset(CutscenePlayerGameplayContext, TEXT("SetupCutscene"));
	ApplyUIPreset(PreCutscenePlayerUIContext, TEXT("SetupCutscene"));
	if (CutsceneSoundMixModifier)
	{
		UGameplayStatics::PushSoundMixModifier(this, CutsceneSoundMixModifier);
	}

	if (IsValid(CameraManager) && bInitialFadeOut)
	{
		// The last argument holds the black when the fade ends, so the level changes that follow
		// stay hidden. The one before it leaves the sound unfaded.
		CameraManager->StartCameraFade(0.f, 1.f, InitialFadeOutLength, FLinearColor::Black, false, true);
		// SetTimer with a rate of zero or less sets no timer, so PreCutscene would never run; the
		// step is called directly instead. The other timed steps branch for the same reason.
		if (InitialFadeOutLength <= 0.f)
		{
			PreCutscene();
		}
		else if (UWorld* World = GetWorld())
		{
			World->GetTimerManager().SetTimer(InitialFadeOutTimer, this, &UCutsceneTrigger::PreCutscene, InitialFadeOutLength, false);
		}
	}
	else
	{
		if (IsValid(CameraManager) && bStartWithBlackScreen)
		{
			CameraManager->SetManualCameraFade(1.f, FLinearColor::Black, false);
		}
		// Without a camera manager there is nothing to fade; the cutscene goes on unfaded rather
		// than leaving the player stuck in its presets.
		PreCutscene();
	}
	// When nothing had to be waited for, PreCutscene has already started the sequence by now, so
	// OnCutsceneStarted went out before this announcement.
	TellCutsceneManager(true);
}

void UCutsceneTrigger::PreCutscene()
{
	ClearStepTimer(InitialFadeOutTimer);
	ApplyUIPreset(CutscenePlayerUIContext, TEXT("PreCutscene"));
	if (bBlockInGameMenuAndIntranet)
	{
		// PostEndCutscene lifts both blocks under the same flag, so the flag must not change
		// during the run.
		if (AMyGameMode* GameMode = UGlobalFunctionLibrary::GetMyGameMode(this))
		{
			GameMode->BlockInGameMenu();
			GameMode->BlockIntranet();
		}
	}
	PrepareLevelData(true);
	// The index and the direction must be set before ProcessLevelData, which reads both on its
	// first call.
	PendingLevelIndex = 0;
	bStartingCutscene = true;
	ProcessLevelData();
}

// ---- Levels ----

void UCutsceneTrigger::PrepareLevelData(bool bLoad)
{
	// Fills two parallel lists, one of names and one of load flags. With A and B as
	// CutsceneSublevels and C in SublevelsToUnload, true gives load A, load B, unload C; false
	// gives unload A, unload B, load C.
	for (const FName& Level : CutsceneSublevels)
	{
		PendingLevelNames.Add(Level);
		PendingLoadFlags.Add(bLoad);
	}
	for (const FName& Level : SublevelsToUnload)
	{
		PendingLevelNames.Add(Level);
		PendingLoadFlags.Add(!bLoad);
	}
}

void UCutsceneTrigger::HandleLevelStreaming(bool bLoad, const TArray<FName>& LevelNames)
{
	const FLatentActionInfo LatentInfo(0, INDEX_NONE, CutsceneTriggerPrivate::HandleLevelStreamingName, this);
	for (const FName& Level : LevelNames)
	{
		UE_LOG(LogCutscene, Display, TEXT("%s: %s sublevel %s"), *CutsceneTriggerPrivate::OwnerName(this), bLoad ? TEXT("loads") : TEXT("unloads"), *Level.ToString());
		if (bLoad)
		{
			UGameplayStatics::LoadStreamLevel(this, Level, true, true, LatentInfo);
		}
		else
		{
			UGameplayStatics::UnloadStreamLevel(this, Level, LatentInfo, false);
		}
	}
}

void UCutsceneTrigger::ProcessLevelData()
{
	// Each call requests one level and returns; the latent action calls back when that level is
	// done. With two entries, the first two calls stream index 0 and 1, and the third finds index
	// 2 equal to the count and goes on to the cutscene's next step.
	if (PendingLevelIndex < PendingLevelNames.Num())
	{
		const int32 Index = PendingLevelIndex;
		const FName Level = PendingLevelNames[Index];
		const bool bLoad = PendingLoadFlags.IsValidIndex(Index) && PendingLoadFlags[Index];
		const FLatentActionInfo LatentInfo(0, INDEX_NONE, CutsceneTriggerPrivate::ProcessLevelDataName, this);
		UE_LOG(LogCutscene, Display, TEXT("%s: %s sublevel %s at %.2f s"), *CutsceneTriggerPrivate::OwnerName(this), bLoad ? TEXT("loads") : TEXT("unloads"),
			*Level.ToString(), GetWorld() ? GetWorld()->GetTimeSeconds() : 0.0);
		// Moved on before the request, so the callback finds the next entry rather than this one
		// again.
		++PendingLevelIndex;
		if (bLoad)
		{
			UGameplayStatics::LoadStreamLevel(this, Level, true, true, LatentInfo);
		}
		else
		{
			UGameplayStatics::UnloadStreamLevel(this, Level, LatentInfo, false);
		}
		return;
	}

	UWorld* World = GetWorld();
	APlayerController* Controller = CachedPlayerController.Get();
	// Both directions end up here once their levels are done: true goes on to play the sequence,
	// false gives the view back to the pawn.
	if (bStartingCutscene)
	{
		if (bShouldSetViewTargetOnCutsceneStarts && IsValid(Controller) && IsValid(LevelSequenceActor))
		{
			// The blend starts before the delay is counted, so the two overlap: with a blend of 1
			// s and a delay of 1 s, the sequence starts as the blend ends.
			Controller->SetViewTargetWithBlend(LevelSequenceActor, CutsceneBlendInDuration, CutsceneBlendInFunction, CutsceneBlendInExp, bLockOutgoingOnBlend);
		}
		if (PreCutsceneDelay <= 0.f)
		{
			OnPlayingCutscene();
		}
		else if (World)
		{
			World->GetTimerManager().SetTimer(PreCutsceneDelayTimer, this, &UCutsceneTrigger::OnPlayingCutscene, PreCutsceneDelay, false);
		}
		return;
	}

	APawn* Pawn = CachedPawn.Get();
	if (IsValid(Controller) && IsValid(Pawn))
	{
		Controller->SetViewTargetWithBlend(Pawn, CutsceneBlendOutDuration, CutsceneBlendOutFunction, CutsceneBlendOutExp, bLockOutgoingOnBlend);
	}
	// From here on StartCutscene refuses this trigger for good, even while the ending black screen
	// still lasts.
	bCutsceneTriggerUsed = true;
	// The view already blends back during this wait; the presets and the fade-in come after it, in
	// PostEndCutscene.
	if (EndingBlackScreenDuration <= 0.f)
	{
		PostEndCutscene();
	}
	else if (World)
	{
		World->GetTimerManager().SetTimer(EndingBlackScreenTimer, this, &UCutsceneTrigger::PostEndCutscene, EndingBlackScreenDuration, false);
	}
}

// ---- Playing ----

void UCutsceneTrigger::OnPlayingCutscene()
{
	ClearStepTimer(PreCutsceneDelayTimer);
	APlayerController* Controller = CachedPlayerController.Get();
	if (!IsValid(Controller))
	{
		return;
	}
	ULevelSequencePlayer* SequencePlayer = IsValid(LevelSequenceActor) ? LevelSequenceActor->GetSequencePlayer() : nullptr;
	UUserWidget* Widget = CutsceneWidgetClass.Get() ? CreateWidget<UUserWidget>(Controller, CutsceneWidgetClass) : nullptr;
	if (UCutscenePlayer* CutscenePlayer = Cast<UCutscenePlayer>(Widget))
	{
		UE_LOG(LogCutscene, Display, TEXT("%s: OnPlayingCutscene at %.2f s: widget %s"), *CutsceneTriggerPrivate::OwnerName(this), GetWorld()->GetTimeSeconds(),
			*CutscenePlayer->GetClass()->GetName());
		// The widget goes on screen before its event is raised. It is handed the sequence player
		// to start, so Play is not called in this branch.
		CutscenePlayer->AddToViewport(0);
		CutscenePlayer->PlayCutscene(SequencePlayer, bSkippableCutscene);
	}
	else if (SequencePlayer)
	{
		// No cutscene-player widget to start it: the sequence plays on its own, so it still ends.
		UE_LOG(LogCutscene, Display, TEXT("%s: OnPlayingCutscene at %.2f s: no cutscene-player widget, the sequence plays by itself"),
			*CutsceneTriggerPrivate::OwnerName(this), GetWorld()->GetTimeSeconds());
		SequencePlayer->Play();
	}
	OnCutsceneStarted.Broadcast();
	// Subtitles are optional: an unset class, or one that is not dialogue data, starts no dialogue
	// and the cutscene plays on.
	if (DialogueSubtitles.Get() && DialogueSubtitles->IsChildOf(AInteractiveDialogueData::StaticClass()))
	{
		UGlobalFunctionLibrary::PlayRadioDialogueSequence(DialogueSubtitles, 0, SubtitleSequence, SpeakerName, this, DialogueAdditionalSpeakers, false);
	}
}

void UCutsceneTrigger::EndCutscene()
{
	LogStep(TEXT("EndCutscene"));
	if (AMyGameMode* GameMode = UGlobalFunctionLibrary::GetMyGameMode(this))
	{
		if (UDialoguePlayerComponent* Dialogue = GameMode->GetDialoguePlayer())
		{
			// The call names no dialogue, so it is not limited to this trigger's own subtitles.
			Dialogue->Stop();
		}
	}
	if (ULevelSequencePlayer* SequencePlayer = LevelSequenceActor ? LevelSequenceActor->GetSequencePlayer() : nullptr)
	{
		// Unbound so that a later stop of the same player does not run the way back again.
		SequencePlayer->OnStop.RemoveDynamic(this, &UCutsceneTrigger::EndCutscene);
	}
	if (APawn* Pawn = CachedPawn.Get(); IsValid(Pawn))
	{
		Pawn->SetCanBeDamaged(true);
	}
	// The lists still hold the entries of the way in. Without the reset, starting at index 0 would
	// load the cutscene's sublevels again before unloading them.
	PendingLevelNames.Reset();
	PendingLoadFlags.Reset();
	PrepareLevelData(false);
	PendingLevelIndex = 0;
	bStartingCutscene = false;
	ProcessLevelData();
	// With no levels and no ending black screen, PostEndCutscene has already run inside
	// ProcessLevelData; otherwise the manager's listeners hear of the end before
	// OnCutsceneFinished goes out.
	TellCutsceneManager(false);
	SetHUDTextQueueEnabled(true);
	if (AMyGameMode* GameMode = UGlobalFunctionLibrary::GetMyGameMode(this))
	{
		GameMode->OnPreLevelLeave.RemoveAll(this);
	}
}

// ---- The way back ----

void UCutsceneTrigger::PostEndCutscene()
{
	LogStep(TEXT("PostEndCutscene"));
	// Listeners are called while the cutscene's presets are still in force, so a preset they set
	// can be replaced by the ones applied below.
	OnCutsceneFinished.Broadcast();
	ClearStepTimer(EndingBlackScreenTimer);
	if (CutsceneSoundMixModifier)
	{
		UGameplayStatics::PopSoundMixModifier(this, CutsceneSoundMixModifier);
	}
	if (bFadeInOnEnd)
	{
		if (APlayerCameraManager* CameraManager = CachedCameraManager.Get(); IsValid(CameraManager))
		{
			CameraManager->StartCameraFade(1.f, 0.f, FadeInOnEndDuration, FLinearColor::Black, false, true);
		}
		// Gameplay control changes as the fade-in begins, while the UI gets an interim preset
		// until PostModifyPlayerUIContext sets the final one after the fade.
		ApplyGameplayPreset(bNoWeaponAfterCutscene ? PostCutscenePlayerGameplayNoWeaponContext : PostCutscenePlayerGameplayContext, TEXT("PostEndCutscene"));
		ApplyUIPreset(EndCutscenePlayerUIContext, TEXT("PostEndCutscene"));
		if (FadeInOnEndDuration <= 0.f)
		{
			PostModifyPlayerUIContext();
		}
		else if (UWorld* World = GetWorld())
		{
			World->GetTimerManager().SetTimer(FadeInOnEndTimer, this, &UCutsceneTrigger::PostModifyPlayerUIContext, FadeInOnEndDuration, false);
		}
	}
	else
	{
		// The cutscene's gameplay preset stays in force.
		ApplyUIPreset(bEnableHUDOnEnd ? PostCutscenePlayerUIContext : PostCutscenePlayerUIWithoutHUDContext, TEXT("PostEndCutscene"));
	}
	if (bBlockInGameMenuAndIntranet)
	{
		if (AMyGameMode* GameMode = UGlobalFunctionLibrary::GetMyGameMode(this))
		{
			GameMode->UnblockInGameMenu();
			GameMode->UnblockIntranet();
		}
	}
}

void UCutsceneTrigger::PostModifyPlayerUIContext()
{
	ClearStepTimer(FadeInOnEndTimer);
	// The last step of the faded way back; without the fade, PostEndCutscene makes this same
	// choice itself.
	ApplyUIPreset(bEnableHUDOnEnd ? PostCutscenePlayerUIContext : PostCutscenePlayerUIWithoutHUDContext, TEXT("PostModifyPlayerUIContext"));
}

// ---- Events from elsewhere ----

void UCutsceneTrigger::HandlePauseChanged(bool bPause)
{
	// The flag is up from PreCutscene until EndCutscene, so the end of a pause after that cannot
	// start the finished sequence again.
	if (!bStartingCutscene || !IsValid(LevelSequenceActor))
	{
		return;
	}
	if (ULevelSequencePlayer* SequencePlayer = LevelSequenceActor->GetSequencePlayer())
	{
		if (bPause)
		{
			SequencePlayer->Pause();
		}
		else
		{
			SequencePlayer->Play();
		}
	}
}

void UCutsceneTrigger::HandlePreLevelLeave()
{
	// Bound only between StartCutscene and EndCutscene, so leaving the level at other times does
	// not destroy the sequence actor.
	if (IsValid(LevelSequenceActor))
	{
		LevelSequenceActor->Destroy();
	}
}

// ---- Helpers ----

void UCutsceneTrigger::ApplyGameplayPreset(TSubclassOf<UPlayerGameplayContextPreset> Preset, const TCHAR* Step)
{
	UE_LOG(LogCutscene, Display, TEXT("%s: %s at %.2f s: gameplay preset %s"), *CutsceneTriggerPrivate::OwnerName(this), Step,
		GetWorld() ? GetWorld()->GetTimeSeconds() : 0.0, *CutsceneTriggerPrivate::ClassName(Preset.Get()));
	UGameplayScriptingFunctionLibrary::SetPlayerGameplayContextPreset(GetOwner(), Preset);
}

void UCutsceneTrigger::ApplyUIPreset(TSubclassOf<UPlayerUIContextPreset> Preset, const TCHAR* Step)
{
	UE_LOG(LogCutscene, Display, TEXT("%s: %s at %.2f s: UI preset %s"), *CutsceneTriggerPrivate::OwnerName(this), Step,
		GetWorld() ? GetWorld()->GetTimeSeconds() : 0.0, *CutsceneTriggerPrivate::ClassName(Preset.Get()));
	UGameplayScriptingFunctionLibrary::SetPlayerUIContextPreset(GetOwner(), Preset);
}

void UCutsceneTrigger::LogStep(const TCHAR* Step) const
{
	UE_LOG(LogCutscene, Display, TEXT("%s: %s at %.2f s"), *CutsceneTriggerPrivate::OwnerName(this), Step, GetWorld() ? GetWorld()->GetTimeSeconds() : 0.0);
}

void UCutsceneTrigger::ClearStepTimer(FTimerHandle& Handle)
{
	// The manager clears only a timer it still holds.
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(Handle);
	}
	// Done even without a world, so the handle no longer names an old timer.
	Handle.Invalidate();
}

void UCutsceneTrigger::TellCutsceneManager(bool bIsPlaying)
{
	const AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
	// Without a game state or manager nobody is told, and the cutscene carries on regardless.
	if (UCutsceneManager* Manager = GameState ? GameState->CutsceneManager.Get() : nullptr)
	{
		Manager->NotifySubscribersAboutCutsceneState(bIsPlaying);
	}
}

void UCutsceneTrigger::SetHUDTextQueueEnabled(bool bEnable)
{
	if (AMyHUD* HUD = AMyHUD::GetMyHud(this))
	{
		HUD->SetTextQueueEnabled(bEnable);
	}
}
