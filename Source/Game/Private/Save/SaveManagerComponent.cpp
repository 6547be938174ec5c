/*
 * Runs one save at a time from request to announced result, and loads, lists and deletes saves.
 * SaveGameOfType has the save creator serialise the world, ActualSave picks the slot and hands
 * over to the file access object, and HandleSaveProgress, called on each tick, reacts to the flags
 * that finished work raises. FinishSave and FailSave end a save and tell the listeners.
 * FSaveManagerState keeps what is shared beyond one component, such as those flags, the loaded
 * save's name and the last save's bytes. The thread pool made in BeginPlay has to be idle before
 * the component goes, which SettleWorkerTasks sees to.
 */
#include "Save/SaveManagerComponent.h"

#include "Player/FPPHealthComponent.h"
#include "Components/Image.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameInstance.h"
#include "Core/Framework/MyViewportClient.h"
#include "Engine/Engine.h"
#include "Engine/TextureRenderTarget2D.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformMisc.h"
#include "HAL/PlatformTime.h"
#include "HUD/HUDWidget.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Misc/QueuedThreadPool.h"
#include "Misc/ScopeLock.h"
#include "SaveGameSystem.h"
#include "Styling/SlateDynamicImageBrush.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyGameStateBase.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Internationalization/Text.h"
#include "Kismet/GameplayStatics.h"
#include "Player/FPPCharacter.h"
#include "Save/SaveCreatorComponent.h"
#include "Save/SaveFileAccess.h"
#include "Save/SaveFileLock.h"
#include "Save/SaveIndex.h"
#include "Save/SaveManagerState.h"
#include "Save/ThumbnailData.h"
#include "TimerManager.h"

namespace SaveManagerComponentPrivate
{
const TCHAR* const NewGamePlusInitialLevelName = TEXT("L01_PrologueTVstation_ALL");
const TCHAR* const MainMenuMapName = TEXT("MAP_StartingMap");

const TCHAR* SaveTypeName(ESaveType Type)
{
	// Without a default label, a compiler that warns about unhandled enumerators points here when
	// ESaveType grows; a value outside the enum ends as UNKNOWN.
	switch (Type)
	{
		case ESaveType::AUTOSAVE: return TEXT("AUTOSAVE");
		case ESaveType::CUSTOM: return TEXT("CUSTOM");
		case ESaveType::QUICKSAVE: return TEXT("QUICKSAVE");
		case ESaveType::BETWEEN_LEVELS: return TEXT("BETWEEN_LEVELS");
		case ESaveType::CHAPTER: return TEXT("CHAPTER");
		case ESaveType::SYNCHRONOUS_AUTOSAVE: return TEXT("SYNCHRONOUS_AUTOSAVE");
		case ESaveType::NEWGAMEPLUSSAVE: return TEXT("NEWGAMEPLUSSAVE");
	}
	return TEXT("UNKNOWN");
}

// A worker task of the previous save still runs, or its result waits for the tick.
bool IsSaveWorkBusy()
{
	return FSaveManagerState::Get().IsWorkerBusy() || USaveCreatorComponent::IsMergeRunning();
}

AMyGameState* GetMyGameState(const UObject* Context)
{
	const UWorld* World = Context ? Context->GetWorld() : nullptr;
	return World ? Cast<AMyGameState>(World->GetGameState()) : nullptr;
}
}

USaveManagerComponent::USaveManagerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	// A save can start while the game is paused, and the tick is what carries it on; without this
	// it could stay unfinished until the game resumes.
	PrimaryComponentTick.bTickEvenWhenPaused = true;
}

USaveManagerComponent::~USaveManagerComponent()
{
	// Normally gone at end of play; a component that never ended play still lets its tasks finish.
	StopSaveThreadPool();
	delete FileAccess;
	FileAccess = nullptr;
}

void USaveManagerComponent::PostInitProperties()
{
	Super::PostInitProperties();
	// Deleting the old object first keeps a second run of this method from leaking it.
	delete FileAccess;
	FileAccess = new FSaveFileAccess(this);
}

void USaveManagerComponent::BeginPlay()
{
	Super::BeginPlay();
	ResetAutosaveTimer();
	if (SaveThreadPool)
	{
		// A pool that is still here comes from a play session that did not end. Its save is
		// settled first, so that its flags are not taken for those of the next save.
		SettleWorkerTasks();
	}
	SaveThreadPool = FQueuedThreadPool::Allocate();
	// With a single thread, the tasks queued here run one after another.
	if (!SaveThreadPool->Create(1, 131072, TPri_TimeCritical, TEXT("UnknownThreadPool")))
	{
		// Saves are then written on the game thread.
		delete SaveThreadPool;
		// Null is a valid state from here on; QueueAutosaveCleanup then does its work in place.
		SaveThreadPool = nullptr;
	}
	// The main menu starts without a loaded save.
	if (UGameplayStatics::GetCurrentLevelName(this, true).Equals(SaveManagerComponentPrivate::MainMenuMapName))
	{
		// With the name gone, LoadGame without a name goes on to the first listed save.
		FSaveManagerState::Get().LoadedSaveName.Empty();
	}
}

void USaveManagerComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// A game that quits leaves no reserve behind.
	if (EndPlayReason == EEndPlayReason::Quit)
	{
		ReleaseReservedDiskSpace();
	}
	Super::EndPlay(EndPlayReason);
	if (UWorld* World = GetWorld())
	{
		// The autosave timer and the next-tick thumbnail call are bound to this object and must
		// not fire after play has ended.
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
	// A pooled write outlives no map: it finishes, and its clean-up runs here.
	SettleWorkerTasks();
}

void USaveManagerComponent::StopSaveThreadPool()
{
	if (SaveThreadPool)
	{
		// Destroy abandons tasks that have not started yet, so the queue is drained first.
		SaveThreadPool->WaitForIdle(-1.0);
		SaveThreadPool->Destroy();
		delete SaveThreadPool;
		// Null makes a second call do nothing; the destructor comes here again after EndPlay.
		SaveThreadPool = nullptr;
	}
}

// Brings a running save to its end without waiting for a tick. Once the pool is idle, the flags
// show how far the save came: after a finished write the clean-up is done here, after a finished
// clean-up only the end is left, and with neither flag the save fails.
void USaveManagerComponent::SettleWorkerTasks()
{
	StopSaveThreadPool();
	if (!bSaveInProgress)
	{
		return;
	}
	OnThumbnailReady.RemoveAll(this);
	FSaveManagerState& State = FSaveManagerState::Get();
	// exchange reads and clears the flag in one step, so a signal is handled once.
	if (State.bSaveWriteFinished.exchange(false))
	{
		if (IsWrittenOnSavePool(CurrentSaveType))
		{
			FileAccess->RemoveOldestAutosave();
		}
		FinishSave();
	}
	else if (State.bCleanupFinished.exchange(false))
	{
		FinishSave();
	}
	else
	{
		// Still serialising or waiting for its thumbnail: nothing was written.
		USaveCreatorComponent::SetSerialisationFinished(false);
		FailSave(TEXT("the map ended before it was written"));
	}
}

// Pending requests start once saving is allowed; then the running save moves on.
void USaveManagerComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (bNamedSaveRequested && CanSave())
	{
		SaveGameOfType(ESaveType::CUSTOM);
		bNamedSaveRequested = false;
		// The named save also answers a waiting autosave request; otherwise a second save would
		// follow straight after the first.
		bAutosaveRequested = false;
	}
	if (bAutosaveRequested && CanSave())
	{
		SaveGameOfType(ESaveType::AUTOSAVE);
		bAutosaveRequested = false;
	}
	// A thumbnail that never comes must not hold saving, loading and travel up.
	if (bWaitingForThumbnail && FPlatformTime::Seconds() - ThumbnailWaitStart >= ThumbnailWaitSeconds)
	{
		UE_LOG(LogSave, Log, TEXT("Save '%s' written without a thumbnail: none came within %.0f s"), *RequestedSaveName, ThumbnailWaitSeconds);
		ThumbnailBitmap.Empty();
		ActualSave();
	}
	HandleSaveProgress();
}

// The first-person player must also be walking and alive; any other pawn adds no condition.
bool USaveManagerComponent::CanSave() const
{
	if (bSaveInProgress || SaveManagerComponentPrivate::IsSaveWorkBusy())
	{
		return false;
	}
	bool bCanSave = SavingBlockCount == 0;
	if (const AFPPCharacter* Player = Cast<AFPPCharacter>(UGameplayStatics::GetPlayerCharacter(this, 0)))
	{
		const UCharacterMovementComponent* Movement = Player->GetCharacterMovement();
		const UHealthComponent* Health = Player->HealthComponent;
		// The detection level has to be exactly 0 as well. A player without a movement or health
		// component is not held back by that part of the test.
		bCanSave = bCanSave && Player->GetCurrentHighestRawDetectionLevel() == 0.0f && (!Movement || Movement->MovementMode == MOVE_Walking)
			&& (!Health || Health->IsAlive());
	}
	return bCanSave;
}

void USaveManagerComponent::BlockSaving(bool bBlock)
{
	// A count, not a flag, so blocks can nest: after two blocks and one release it stands at 1 and
	// saving is still blocked. The floor of 0 keeps a surplus release from cancelling a later
	// block.
	SavingBlockCount = FMath::Max(SavingBlockCount + (bBlock ? 1 : -1), 0);
}

void USaveManagerComponent::RequestAutosave()
{
	bAutosaveRequested = true;
}

void USaveManagerComponent::RequestNamedSave(const FString& Name)
{
	RequestedSaveName = Name;
	if (HasThumbnailWhilePaused())
	{
		// This path does not ask CanSave, so the block count and the player's state do not matter
		// here; SaveGameOfType still refuses while another save runs.
		SaveGameOfType(ESaveType::CUSTOM);
		return;
	}
	bNamedSaveRequested = true;
}

bool USaveManagerComponent::HasThumbnailWhilePaused() const
{
	const UWorld* World = GetWorld();
	return ThumbnailBitmap.Num() > 0 && World && World->IsPaused();
}

void USaveManagerComponent::MakeQuickSave()
{
	if (CanSave())
	{
		SaveGameOfType(ESaveType::QUICKSAVE);
	}
}

void USaveManagerComponent::TryAutosave()
{
	// Unlike RequestAutosave, this leaves no request behind: if saving is not allowed at this
	// moment, the attempt is dropped.
	if (CanSave())
	{
		SaveGameOfType(ESaveType::SYNCHRONOUS_AUTOSAVE);
	}
}

// True means that a save was announced, not that it worked: a refused name returns true as well,
// after FAILED was broadcast. False means that earlier save work is still going on and nothing was
// started. The outcome comes through OnSaving.
bool USaveManagerComponent::SaveGameOfType(ESaveType Type)
{
	if (bSaveInProgress || SaveManagerComponentPrivate::IsSaveWorkBusy())
	{
		return false;
	}
	UE_LOG(LogSave, Display, TEXT("Save started: %s"), SaveManagerComponentPrivate::SaveTypeName(Type));
	OnSaving.Broadcast(ESavingStatus::STARTED, Type);
	bSaveInProgress = true;
	SaveObjectBytes.Empty();
	CurrentSaveType = Type;
	bSaveWritten = false;
	bWaitingForThumbnail = false;

	// A name from the player becomes a file: it must be a plain one.
	FString Reason;
	if (Type == ESaveType::CUSTOM && !FSaveFileAccess::IsPlainSaveName(RequestedSaveName, &Reason))
	{
		FailSave(FString::Printf(TEXT("the name '%s' cannot be a save: %s"), *RequestedSaveName, *Reason));
		ResetAutosaveTimer();
		return true;
	}

	const bool bAsync = IsWrittenOnSavePool(Type);
	USaveCreatorComponent* Creator = GetSaveCreator();
	bHasSaveData = Creator != nullptr;
	if (Creator)
	{
		// With bAsync the bytes may be completed after this returns, and the creator's finished
		// flag tells HandleSaveProgress when. For the other types the switch below may write at
		// once, so SaveObjectBytes has to be complete by then.
		Creator->CreateSave(SaveObjectBytes, GetSaveBytesCache(), SaveThreadPool, bAsync, bNewGamePlusInitialSave);
	}
	else if (bAsync)
	{
		// Nothing serialises the world: the save runs its course and ends as failed.
		USaveCreatorComponent::SetSerialisationFinished(true);
	}

	switch (Type)
	{
		case ESaveType::CUSTOM:
		{
			if (HasThumbnailWhilePaused())
			{
				ActualSave();
			}
			else
			{
				// Written when its thumbnail is ready, or without one after a while.
				bWaitingForThumbnail = true;
				// Platform time runs on during a pause, when world time stands still, so the wait
				// in TickComponent still ends.
				ThumbnailWaitStart = FPlatformTime::Seconds();
				OnThumbnailReady.AddUniqueDynamic(this, &USaveManagerComponent::ActualSave);
			}
			break;
		}
		case ESaveType::BETWEEN_LEVELS:
		case ESaveType::SYNCHRONOUS_AUTOSAVE:
		case ESaveType::NEWGAMEPLUSSAVE:
			ActualSave();
			break;
		case ESaveType::CHAPTER:
			SaveWithStoredThumbnail();
			break;
		case ESaveType::AUTOSAVE:
		case ESaveType::QUICKSAVE:
			// Nothing to do yet: HandleSaveProgress calls ActualSave for these once serialisation
			// has finished.
			break;
	}
	// Each save starts the interval again, so a timed autosave does not follow shortly after
	// another save.
	ResetAutosaveTimer();
	return true;
}

void USaveManagerComponent::SetSaveGameType(ENewGameType GameType)
{
	SaveGameType = GameType;
	switch (GameType)
	{
		case ENewGameType::NewGamePlus:
			// GetAllGameTypeSaveNames tells the game types apart by these same letters, so the two
			// places have to agree. GetFormattedPrefix adds a space, which gives "NGP " at the
			// front of an autosave's name.
			SavePrefix = TEXT("NGP");
			break;
		case ENewGameType::DLC:
			SavePrefix = TEXT("DLC");
			break;
		default:
			SavePrefix.Empty();
			break;
	}
}

bool USaveManagerComponent::MakeNewGamePlusInitialSave()
{
	// Set before the save starts, because SaveGameOfType passes it to the creator and ActualSave
	// takes the level and slot names from it.
	bNewGamePlusInitialSave = true;
	return SaveGameOfType(ESaveType::NEWGAMEPLUSSAVE);
}

void USaveManagerComponent::CopyStoredThumbnail()
{
	const AMyGameState* GameState = SaveManagerComponentPrivate::GetMyGameState(this);
	if (GameState && GameState->SaveImage)
	{
		// Without a stored image the bitmap keeps what it held before.
		ThumbnailBitmap = GameState->SaveImage->Data;
	}
}

void USaveManagerComponent::SaveWithStoredThumbnail()
{
	CopyStoredThumbnail();
	ActualSave();
}

void USaveManagerComponent::ActualSave()
{
	OnThumbnailReady.RemoveAll(this);
	// A late thumbnail, or a second signal, must not write a save twice.
	if (!bSaveInProgress || bSaveWritten)
	{
		return;
	}
	bWaitingForThumbnail = false;
	bSaveWritten = true;
	if (CurrentSaveType == ESaveType::CHAPTER)
	{
		// LoadGame applies these bytes, without reading a file, when FileToLoad names an existing
		// slot.
		FSaveManagerState::Get().LastSaveBytes = SaveObjectBytes;
	}
	// Low space never cancels a save: the reserve makes room and the player is told.
	if (GetFreeDiskSpace() < uint64(SaveObjectBytes.Num()) + 4 * uint64(ThumbnailBitmap.Num()))
	{
		// The estimate counts four bytes a pixel: 1,000,000 bytes of data and a 100 by 100 picture
		// ask for 1,040,000 bytes.
		HandleDiskShortage();
	}

	FString LevelName;
	if (bNewGamePlusInitialSave)
	{
		LevelName = SaveManagerComponentPrivate::NewGamePlusInitialLevelName;
	}
	else
	{
		const AMyGameState* GameState = SaveManagerComponentPrivate::GetMyGameState(this);
		// A chapter save is filed under the level named in the game state, which need not be the
		// one now loaded; without a game state it falls back to the current level.
		LevelName = CurrentSaveType == ESaveType::CHAPTER && GameState ? GameState->SavedLevelName.ToString() : UGameplayStatics::GetCurrentLevelName(this, true);
	}

	FString SlotName;
	FString DisplayName;
	if (bNewGamePlusInitialSave)
	{
		SlotName = DisplayName = NewGamePlusInitialSaveName.ToString();
	}
	else
	{
		SlotName = FileAccess->GetSaveFileName();
		DisplayName = FileAccess->GetSaveDisplayName();
	}
	bNewGamePlusInitialSave = false;
	// Tested this late because serialisation in the background can fail after SaveGameOfType has
	// returned, and because the slot name is known by now and can be logged.
	if (!bHasSaveData || USaveCreatorComponent::HasSerialisationFailed())
	{
		UE_LOG(LogSave, Warning, TEXT("Save slot '%s' not written: %s"), *SlotName,
			bHasSaveData ? TEXT("the world could not be serialised") : TEXT("no save creator serialised the world"));
		EndWriteWithoutWriting(SlotName);
		return;
	}
	FileAccess->StartSaveTask(LevelName, SlotName, DisplayName);
}

void USaveManagerComponent::EndWriteWithoutWriting(const FString& SlotName)
{
	FSaveManagerState& State = FSaveManagerState::Get();
	State.CurrentSaveFileName = SlotName;
	// The result is stored before bSaveWriteFinished is raised, since that flag is the signal
	// after which FinishSave reads the result. The failed save so ends along the same path as a
	// written one.
	State.bSaveWriteSucceeded = false;
	State.bSaveWriteFinished = true;
	// For the types written on the pool, the HandleSaveProgress call that led here finds the flag
	// as soon as ActualSave returns.
	if (!IsWrittenOnSavePool(CurrentSaveType))
	{
		HandleSaveProgress();
	}
}

FString USaveManagerComponent::GetAutosaveBase() const
{
	// The source string does not change with the game's language, so autosaves made under another
	// language still share this base.
	return GetFormattedPrefix() + FTextInspector::GetSourceString(AutosaveName);
}

void USaveManagerComponent::HandleSaveProgress()
{
	// The steps stand in the order in which a save passes through them, so one call can take
	// several. Without a pool, for example, the clean-up runs in place, raises its flag and is
	// picked up by the last step of the same call.
	FSaveManagerState& State = FSaveManagerState::Get();
	if (bSaveInProgress && USaveCreatorComponent::IsSerialisationFinished())
	{
		// The flag belongs to the creator class and not to this save. Left set, it would make the
		// next save look serialised before it was.
		USaveCreatorComponent::SetSerialisationFinished(false);
		CopyStoredThumbnail();
		ActualSave();
	}
	if (State.bSaveWriteFinished.exchange(false))
	{
		switch (CurrentSaveType)
		{
			case ESaveType::CUSTOM:
			case ESaveType::BETWEEN_LEVELS:
			case ESaveType::CHAPTER:
			case ESaveType::NEWGAMEPLUSSAVE:
				FinishSave();
				break;
			case ESaveType::SYNCHRONOUS_AUTOSAVE:
				// Queued first, so no save can start between its two ends.
				QueueAutosaveCleanup();
				FinishSave();
				break;
			case ESaveType::AUTOSAVE:
			case ESaveType::QUICKSAVE:
				// These saves stay in progress until the clean-up is done, so no other save starts
				// in between.
				QueueAutosaveCleanup();
				break;
		}
	}
	if (State.bCleanupFinished.exchange(false))
	{
		// The end of an autosave or quick save. A synchronous autosave was already finished above
		// and is announced a second time here, after its clean-up.
		FinishSave();
	}
}

FAutosaveCleanupTask::FSettings USaveManagerComponent::MakeCleanupSettings() const
{
	// The task gets its own copy of what it needs, so the worker does not read this component's
	// fields while the game thread may change them.
	FAutosaveCleanupTask::FSettings Settings;
	Settings.Base = GetAutosaveBase();
	Settings.AutosaveSlotsNum = AutosaveSlotsNum;
	// Old backups are deleted only when autosaves are both kept in the backup folder and limited
	// in number there.
	Settings.bDeleteBackup = bKeepAutosavesInBackupFolder && bLimitAutosavesNumberInBackupFolder;
	Settings.UserIndex = FSaveManagerState::UserIndex;
	return Settings;
}

void USaveManagerComponent::QueueAutosaveCleanup()
{
	FSaveManagerState& State = FSaveManagerState::Get();
	if (!SaveThreadPool)
	{
		FileAccess->RemoveOldestAutosave();
		// Raised here too, so HandleSaveProgress ends the save in the same way with or without a
		// pool.
		State.bCleanupFinished = true;
		return;
	}
	// Reported before the hand-over, since the task may already have ended when AddQueuedWork
	// returns.
	State.OnTaskQueued();
	SaveThreadPool->AddQueuedWork(new FAutosaveCleanupTask(MakeCleanupSettings()));
}

void USaveManagerComponent::FinishSave()
{
	FSaveManagerState& State = FSaveManagerState::Get();
	// Cleared before the broadcast, so a listener that asks whether it can save does not find this
	// save in the way.
	bSaveInProgress = false;
	const bool bSucceeded = State.bSaveWriteSucceeded;
	UE_LOG(LogSave, Display, TEXT("Save finished: %s %s slot '%s'"), SaveManagerComponentPrivate::SaveTypeName(CurrentSaveType), bSucceeded ? TEXT("COMPLETE") : TEXT("FAILED"), *State.CurrentSaveFileName);
	OnSaving.Broadcast(bSucceeded ? ESavingStatus::COMPLETE : ESavingStatus::FAILED, CurrentSaveType);
	State.LoadedSaveName = State.CurrentSaveFileName;
}

// Ends a save that stopped before it had a slot. There is no slot name to log, and the name of the
// loaded save stays as it was, unlike in FinishSave.
void USaveManagerComponent::FailSave(const FString& Reason)
{
	bSaveInProgress = false;
	bWaitingForThumbnail = false;
	OnThumbnailReady.RemoveAll(this);
	UE_LOG(LogSave, Warning, TEXT("Save not written: %s"), *Reason);
	UE_LOG(LogSave, Display, TEXT("Save finished: %s FAILED slot ''"), SaveManagerComponentPrivate::SaveTypeName(CurrentSaveType));
	OnSaving.Broadcast(ESavingStatus::FAILED, CurrentSaveType);
}

void USaveManagerComponent::ResetAutosaveTimer()
{
	UWorld* World = GetWorld();
	if (World && AutosaveInterval > 0.0f)
	{
		// A one-shot timer; setting the same handle again replaces the pending one. With an
		// interval of 0 or less no timer is started.
		World->GetTimerManager().SetTimer(AutosaveTimerHandle, this, &USaveManagerComponent::OnAutosaveTimer, AutosaveInterval, false);
	}
}

void USaveManagerComponent::OnAutosaveTimer()
{
	// Only a request: if saving is not allowed now, TickComponent starts the save as soon as it
	// is.
	bAutosaveRequested = true;
}

// ---- Loading ----

ELoadingStatus USaveManagerComponent::LoadGame(const FString& Name, bool bAttemptToUseUI)
{
	(void)bAttemptToUseUI;
	FSaveManagerState& State = FSaveManagerState::Get();
	if (bSaveInProgress || SaveManagerComponentPrivate::IsSaveWorkBusy())
	{
		return ELoadingStatus::FAILED;
	}
	FString Reason;
	if (!Name.IsEmpty() && !FSaveFileAccess::IsPlainSaveName(Name, &Reason))
	{
		UE_LOG(LogSave, Warning, TEXT("Save '%s' not loaded: %s"), *Name, *Reason);
		return ELoadingStatus::FAILED;
	}
	// When FileToLoad names an existing slot, the data comes from LastSaveBytes and the slot
	// itself is not read.
	const bool bFromMemory = DoesSaveExist(State.FileToLoad);
	// The file to load is spent by this load, whatever comes of it.
	struct FSpendFileToLoad
	{
		bool bSpend;
		// Done in a destructor so that every return below spends the name, refusals included.
		~FSpendFileToLoad()
		{
			if (bSpend)
			{
				FSaveManagerState::Get().FileToLoad.Empty();
			}
		}
	} SpendFileToLoad{bFromMemory};

	// The order of choice is the given name, FileToLoad, the save loaded last, and then the first
	// save listed for the game type.
	FString Chosen = Name;
	if (Chosen.IsEmpty())
	{
		if (bFromMemory)
		{
			Chosen = State.FileToLoad;
		}
		else if (!State.LoadedSaveName.IsEmpty())
		{
			Chosen = State.LoadedSaveName;
		}
		else
		{
			const TArray<FString> Names = GetAllGameTypeSaveNames(SaveGameType);
			if (!Names.IsEmpty())
			{
				Chosen = Names[0];
			}
		}
	}
	if (Chosen.IsEmpty())
	{
		return ELoadingStatus::FAILED;
	}

	// Everything is read and checked before the world, the cache or the names change.
	TArray<uint8> Bytes;
	FString LoadedName;
	bool bCancelled = false;
	if (bFromMemory)
	{
		// A copy, so LastSaveBytes is still there if the load is refused.
		Bytes = State.LastSaveBytes;
		LoadedName = State.LoadedSaveName;
		FString DataReason;
		if (!USaveCreatorComponent::ValidateSaveData(Bytes, DataReason))
		{
			UE_LOG(LogSave, Warning, TEXT("The last save in memory refused: %s"), *DataReason);
			return ELoadingStatus::FAILED;
		}
	}
	else
	{
		LoadedName = FileAccess->ReadSaveFile(Chosen, Bytes, bCancelled);
	}
	// An empty name is how a failed or cancelled read shows itself; bCancelled tells the two
	// apart.
	if (LoadedName.IsEmpty())
	{
		return bCancelled ? ELoadingStatus::CANCELED : ELoadingStatus::FAILED;
	}

	USaveCreatorComponent* Creator = GetSaveCreator();
	AMyGameState* GameState = SaveManagerComponentPrivate::GetMyGameState(this);
	// Kept so that the name can be put back below if the creator refuses the data.
	const FName PreviousLevelName = GameState ? GameState->SavedLevelName : NAME_None;
	if (GameState)
	{
		GameState->SavedLevelName = NAME_None;
	}
	if (Creator)
	{
		// The in-memory save is applied twice, as it always was.
		const bool bApplied = (!bFromMemory || Creator->LoadSaveData(Bytes)) && Creator->LoadSaveData(Bytes);
		if (!bApplied)
		{
			if (GameState)
			{
				GameState->SavedLevelName = PreviousLevelName;
			}
			UE_LOG(LogSave, Warning, TEXT("Save '%s' refused by the save creator"), *LoadedName);
			return ELoadingStatus::FAILED;
		}
	}
	// CreateSave is given this same cache, so it has to hold the save just loaded. The contents
	// are replaced and not the pointer, so whoever shares the array sees the new bytes.
	if (TSharedPtr<TArray<uint8>> Cache = GetSaveBytesCache())
	{
		*Cache = Bytes;
	}
	if (!LoadedName.IsEmpty() || State.LoadedSaveName.IsEmpty())
	{
		State.LoadedSaveName = LoadedName;
		// Moved only now, after the cache took its copy; Bytes must not be read beyond this point.
		State.LastSaveBytes = MoveTemp(Bytes);
	}
	if (GameState && GameState->SaveImage)
	{
		TArray<FColor> Pixels;
		// The result can be ignored: when the slot has no picture, Pixels stays empty and the
		// previous save's picture is cleared.
		LoadThumbnailPixels(Pixels, LoadedName);
		GameState->SaveImage->Data = MoveTemp(Pixels);
	}
	UE_LOG(LogSave, Log, TEXT("Save loaded: slot '%s'"), *LoadedName);
	OnGameLoaded.Broadcast();
	return ELoadingStatus::STARTED;
}

void USaveManagerComponent::LoadLastSave()
{
	const TArray<FString> Names = GetAllGameTypeSaveNames(SaveGameType);
	if (!Names.IsEmpty())
	{
		// The first name is taken as the latest save, which relies on the order in which the file
		// access object lists the slots.
		LoadGame(Names[0], false);
	}
}

// ---- Names, listing and deleting ----

void USaveManagerComponent::SetFileToLoad(const FString& Name)
{
	FSaveManagerState::Get().FileToLoad = Name;
}

FString USaveManagerComponent::GetLoadedSaveName() const
{
	return FSaveManagerState::Get().LoadedSaveName;
}

void USaveManagerComponent::SetLoadedSaveName(const FString& Name)
{
	FSaveManagerState::Get().LoadedSaveName = Name;
}

void USaveManagerComponent::ClearTempSaveNames()
{
	FSaveManagerState::Get().FileToLoad.Empty();
	FSaveManagerState::Get().LoadedSaveName.Empty();
}

bool USaveManagerComponent::DoesSaveExist(const FString& Name)
{
	ISaveGameSystem* System = FSaveManagerState::GetSaveSystem();
	return System && System->DoesSaveGameExist(*Name, FSaveManagerState::UserIndex);
}

bool USaveManagerComponent::IsValidFileName(const FString& Name)
{
	return FGenericSaveGameSystem::IsValidSlotName(Name);
}

TArray<FSaveFileDescriptor> USaveManagerComponent::GetSaveSlotsNames()
{
	return FileAccess->GetSaveSlotsNames();
}

// The default game lists the slots that start with neither "NGP" nor "DLC"; the other two list
// the slots that start with their prefix, without the new-game-plus initial save.
TArray<FString> USaveManagerComponent::GetAllGameTypeSaveNames(ENewGameType GameType)
{
	const FString TypePrefix = GameType == ENewGameType::NewGamePlus ? TEXT("NGP") : GameType == ENewGameType::DLC ? TEXT("DLC") : TEXT("");
	TArray<FString> OtherPrefixes;
	for (const TCHAR* Prefix : {TEXT(""), TEXT("NGP"), TEXT("DLC")})
	{
		if (TypePrefix != Prefix)
		{
			OtherPrefixes.Add(Prefix);
		}
	}
	const FString InitialSaveName = NewGamePlusInitialSaveName.ToString();
	TArray<FString> Names;
	for (const FSaveFileDescriptor& Entry : GetSaveSlotsNames())
	{
		const FString& File = Entry.File;
		bool bListed = true;
		// For new game plus the list holds "" and "DLC": the empty prefix lets "NGP 3" through,
		// because it starts with "NGP", and drops "Save 3". For the default game it holds "NGP"
		// and "DLC", so a slot stays listed unless it starts with one of them.
		for (const FString& Prefix : OtherPrefixes)
		{
			const bool bStartsWithPrefix = !Prefix.IsEmpty() && File.StartsWith(Prefix, ESearchCase::IgnoreCase);
			if (bStartsWithPrefix)
			{
				bListed = false;
			}
			if (Prefix.IsEmpty() || bStartsWithPrefix)
			{
				bListed = bListed && !TypePrefix.IsEmpty() && File.StartsWith(TypePrefix, ESearchCase::IgnoreCase) && !File.Equals(InitialSaveName, ESearchCase::IgnoreCase);
			}
		}
		// Entries whose names differ only in case count as one slot, and the first one is kept.
		if (bListed && !Names.ContainsByPredicate([&File](const FString& Listed) { return Listed.Equals(File, ESearchCase::IgnoreCase); }))
		{
			Names.Add(File);
		}
	}
	return Names;
}

bool USaveManagerComponent::HasAnyAutoSaves()
{
	FSaveIndex* Index = GetSaveIndex();
	return Index && Index->CountEntries(true) > 0;
}

void USaveManagerComponent::DeleteSave(const FString& Name)
{
	FileAccess->DeleteSave(Name);
}

void USaveManagerComponent::DeleteAllSaves()
{
	// Covers the default game only; slots that start with "NGP" or "DLC" stay.
	DeleteAllGameTypeSaves(ENewGameType::Default);
}

void USaveManagerComponent::DeleteAllGameTypeSaves(ENewGameType GameType)
{
	ForgetLoadedSave();
	// The names are a separate list made before the loop, so deleting slots does not disturb it.
	for (const FString& Name : GetAllGameTypeSaveNames(GameType))
	{
		DeleteSave(Name);
	}
}

void USaveManagerComponent::ForgetLoadedSave()
{
	ClearTempSaveNames();
	if (TSharedPtr<TArray<uint8>> Cache = GetSaveBytesCache())
	{
		// Empties the shared array itself, so everyone who holds the cache loses the old bytes.
		Cache->Empty();
	}
}

FString USaveManagerComponent::GetFormattedPrefix() const
{
	return SavePrefix.IsEmpty() ? FString() : SavePrefix + TEXT(" ");
}

int32 USaveManagerComponent::GetUserIndex() const
{
	return FSaveManagerState::UserIndex;
}

int32 USaveManagerComponent::GetPlatformUserIndex()
{
	return FSaveManagerState::UserIndex;
}

void USaveManagerComponent::InitSaveSystemPS4()
{
	// The answer is not used; the call only makes the save system look up a slot once.
	DoesSaveExist(TEXT("0"));
}

TSharedPtr<TArray<uint8>> USaveManagerComponent::GetSaveBytesCache() const
{
	const UWorld* World = GetWorld();
	if (UMyGameInstance* GameInstance = World ? Cast<UMyGameInstance>(World->GetGameInstance()) : nullptr)
	{
		return GameInstance->GetSaveBytesCache();
	}
	// A world without the game's instance (tools, tests) still gets one cache for the process.
	static TSharedPtr<TArray<uint8>> ProcessCache = MakeShared<TArray<uint8>>();
	return ProcessCache;
}

USaveCreatorComponent* USaveManagerComponent::GetSaveCreator()
{
	if (USaveCreatorComponent* Cached = CachedSaveCreator.Get())
	{
		return Cached;
	}
	UWorld* World = GetWorld();
	AMyGameStateBase* GameState = World ? Cast<AMyGameStateBase>(World->GetGameState()) : nullptr;
	if (!GameState)
	{
		// A miss is not remembered, so a later call finds a game state that has come up since.
		return nullptr;
	}
	CachedSaveCreator = GameState->SaveCreator;
	return GameState->SaveCreator;
}

FSaveIndex* USaveManagerComponent::GetSaveIndex()
{
	// The leading :: picks the global function; without it this method would call itself.
	return ::GetSaveIndex();
}

// ---- Thumbnails ----

FIntPoint USaveManagerComponent::GetThumbnailSize() const
{
	return ThumbnailRenderTarget ? FIntPoint(ThumbnailRenderTarget->SizeX, ThumbnailRenderTarget->SizeY) : FIntPoint(0, 0);
}

void USaveManagerComponent::PrepareThumbnail()
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimerForNextTick(this, &USaveManagerComponent::MakeThumbnail);
	}
}

void USaveManagerComponent::MakeThumbnail()
{
	UMyViewportClient* Client = GEngine ? Cast<UMyViewportClient>(GEngine->GameViewport) : nullptr;
	if (!Client)
	{
		return;
	}
	// Drops the listeners of every earlier request, so only the newest one gets the picture.
	Client->OnThumbnailReady.Clear();
	Client->OnThumbnailReady.AddDynamic(this, &USaveManagerComponent::FinalizeThumbnail);
	const FIntPoint Size = GetThumbnailSize();
	// Scaled on the save pool; without one (before play) on the game thread.
	Client->RequestThumbnail(SaveThreadPool, double(Size.X), double(Size.Y));
}

void USaveManagerComponent::FinalizeThumbnail(const TArray<FColor>& Bitmap)
{
	// Stored before the broadcast, because ActualSave, which may be bound to it, reads this
	// bitmap.
	ThumbnailBitmap = Bitmap;
	OnThumbnailReady.Broadcast();
	if (GEngine && GEngine->GameViewport)
	{
		UGameViewportClient::OnScreenshotCaptured().RemoveAll(this);
	}
}

void USaveManagerComponent::ReleaseThumbnail()
{
	// An empty bitmap also means that a named save asked for in a pause no longer starts at once.
	ThumbnailBitmap.Empty();
}

namespace SaveManagerComponentPrivate
{
// The index entries as they are now, taken under the lock so no save worker changes them meanwhile.
TArray<FSaveFileDescriptor> CopyIndexEntries()
{
	FScopeLock Lock(&SaveFileLock);
	FSaveIndex* Index = GetSaveIndex();
	return Index ? Index->GetEntries() : TArray<FSaveFileDescriptor>();
}
}

// Matches by substring, and only the first match is tried: a short name may show the picture of
// an earlier slot whose name contains it.
bool USaveManagerComponent::LoadThumbnail(UImage* Image, const FString& Name)
{
	const TArray<FSaveFileDescriptor> Entries = SaveManagerComponentPrivate::CopyIndexEntries();
	const FSaveFileDescriptor* Entry = Entries.FindByPredicate([&Name](const FSaveFileDescriptor& Candidate) { return Candidate.File.Contains(Name, ESearchCase::IgnoreCase); });
	const FIntPoint Size = GetThumbnailSize();
	// The brush is built with Size, so the picture has to match it exactly: a 256 by 144 target
	// needs 36,864 pixels. One taken at another size is refused.
	if (!Entry || !Image || Entry->Thumbnail.Num() != int64(Size.X) * Size.Y)
	{
		return false;
	}
	TArray<uint8> Bytes;
	Bytes.Reserve(Entry->Thumbnail.Num() * 4);
	for (const FColor& Pixel : Entry->Thumbnail)
	{
		Bytes.Add(Pixel.B);
		Bytes.Add(Pixel.G);
		Bytes.Add(Pixel.R);
		// Alpha is set to 255 whatever was stored, so the picture is drawn opaque.
		Bytes.Add(255);
	}
	const TSharedPtr<FSlateDynamicImageBrush> Brush = FSlateDynamicImageBrush::CreateWithImageData(FName(*Name), FVector2D(Size.X, Size.Y), Bytes, FLinearColor::White);
	if (!Brush)
	{
		return false;
	}
	Image->SetBrush(*Brush);
	return true;
}

// The picture goes into later saves, so it must be this slot's own: the name has to match whole.
bool USaveManagerComponent::LoadThumbnailPixels(TArray<FColor>& Pixels, const FString& Name)
{
	const TArray<FSaveFileDescriptor> Entries = SaveManagerComponentPrivate::CopyIndexEntries();
	const FSaveFileDescriptor* Entry = Entries.FindByPredicate([&Name](const FSaveFileDescriptor& Candidate)
	{
		// An entry without a picture counts as no match, and the caller's Pixels are then left
		// alone.
		return Candidate.File.Equals(Name, ESearchCase::IgnoreCase) && !Candidate.Thumbnail.IsEmpty();
	});
	if (!Entry)
	{
		return false;
	}
	Pixels = Entry->Thumbnail;
	return true;
}

// ---- Disk-space reserve ----

FString USaveManagerComponent::GetReserveFilePath() const
{
	// The saved directory comes with a trailing slash, so plain joining gives a full path.
	return FPaths::ProjectSavedDir() + ReserveFileName;
}

// True when the reserve is in place with its size. A reserve of the wrong size is made again and
// the answer is false, whatever the remake gave.
bool USaveManagerComponent::AllocateDiskSpace(bool bCheckSuccess)
{
	IFileManager& FileManager = IFileManager::Get();
	if (!FileManager.DirectoryExists(*FPaths::ProjectSavedDir()))
	{
		return false;
	}
	const FString Path = GetReserveFilePath();
	if (FileManager.FileExists(*Path))
	{
		if (FileManager.FileSize(*Path) == ReserveFileSize)
		{
			return true;
		}
		FileManager.Delete(*Path);
		AllocateDiskSpace(bCheckSuccess);
		return false;
	}
	// With bCheckSuccess set, a shortage is shown to the player and the reserve is still
	// attempted.
	if (!CheckFreeDiskSpace(ReserveFileSize, bCheckSuccess))
	{
		return false;
	}
	TArray<uint8> Zeros;
	// The array's size is an int32, so ReserveFileSize has to stay below 2 GiB.
	Zeros.SetNumZeroed(int32(ReserveFileSize));
	if (!FFileHelper::SaveArrayToFile(Zeros, *Path))
	{
		UE_LOG(LogTemp, Warning, TEXT("Reserve file %s could not be written"), *Path);
	}
	return true;
}

float USaveManagerComponent::GetFreeSpaceRequired()
{
	constexpr int64 BytesPerStep = 10485760;
	const uint64 FreeBytes = GetFreeDiskSpace();
	if (FreeBytes >= uint64(ReserveFileSize))
	{
		return 0.0f;
	}
	// FreeBytes is below ReserveFileSize here, so it fits in an int64 and the difference is above
	// 0.
	const int64 Missing = ReserveFileSize - int64(FreeBytes);
	// Rounds up to whole steps of 10 MiB and counts 10 for each: 25 MiB missing makes 3 steps and
	// gives 30, and a single missing byte gives 10.
	return 10.0f * float((Missing + BytesPerStep - 1) / BytesPerStep);
}

bool USaveManagerComponent::CheckFreeDiskSpace(int64 Bytes, bool bHandleFailure)
{
	if (Bytes <= 0 || GetFreeDiskSpace() >= uint64(Bytes))
	{
		return true;
	}
	if (!bHandleFailure)
	{
		return false;
	}
	HandleDiskShortage();
	// True here means that the shortage was dealt with, not that Bytes are free now.
	return true;
}

void USaveManagerComponent::HandleDiskShortage()
{
	// The reserve goes first, so its space is already free when the caller continues, even if
	// there is no HUD to show the message.
	ReleaseReservedDiskSpace();
	if (UHUDWidget* Hud = UGlobalFunctionLibrary::GetMyHUDObject(this))
	{
		Hud->ShowNoDiskFreeSpace(FOnDiskWriteRetry(), true);
	}
}

void USaveManagerComponent::ReleaseReservedDiskSpace()
{
	const FString Path = GetReserveFilePath();
	IFileManager& FileManager = IFileManager::Get();
	if (FileManager.FileExists(*Path))
	{
		FileManager.Delete(*Path);
	}
}

uint64 USaveManagerComponent::GetFreeDiskSpace()
{
	uint64 TotalBytes = 0;
	uint64 FreeBytes = 0;
	// A failed query counts as 0 bytes free and is therefore handled as a shortage.
	return FPlatformMisc::GetDiskTotalAndFreeSpace(FPaths::ProjectSavedDir(), TotalBytes, FreeBytes) ? FreeBytes : 0;
}
