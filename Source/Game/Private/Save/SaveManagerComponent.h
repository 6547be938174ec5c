#pragma once

// USaveManagerComponent: the front door of saving, owned by the game mode (one per map). It decides
// when a save may start, has the save creator serialise the world, names the slot, writes it
// (compressed, with a "Backup/" copy and an index entry) through FSaveFileAccess, rotates old
// autosaves, and loads, lists and deletes saves.
//
// Threads:
// - Game thread: everything of this component, the save creator's queue, and the game-thread
//   parts of FSaveManagerState (names, last chapter bytes).
// - SaveThreadPool (one thread): the write task of autosaves and quick saves, the autosave
//   clean-up, delete-all, the creator's merge and thumbnail scaling. Tasks own their bytes and
//   settings and publish through the state's atomic flags, which the tick (also while paused)
//   polls; no save or load starts while one of them still runs.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Core/Framework/GameModeTypes.h"
#include "Engine/TimerHandle.h"
#include "Save/AutosaveCleanupTask.h"
#include "Save/SaveFileDescriptor.h"
#include "Save/SaveTypes.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtr.h"

#include "SaveManagerComponent.generated.h"

class FQueuedThreadPool;
class FSaveFileAccess;
class FSaveIndex;
class UImage;
class USaveCreatorComponent;
class UTextureRenderTarget2D;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnSavingSignature, ESavingStatus, SavingStatus, ESaveType, SaveType);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnThumbnailReadySignature);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnGameLoadedSignature);

UCLASS(Blueprintable, ClassGroup = "Save", meta = (BlueprintSpawnableComponent))
class USaveManagerComponent : public UActorComponent
{
	GENERATED_BODY()

	friend class FSaveFileAccess;

public:
	USaveManagerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	~USaveManagerComponent() override;

	void PostInitProperties() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// Whether a save may start now.
	UFUNCTION(BlueprintCallable, Category = "Save")
	bool CanSave() const;
	UFUNCTION(BlueprintCallable, Category = "Save")
	void BlockSaving(bool bBlock);
	UFUNCTION(BlueprintCallable, Category = "Save")
	void RequestAutosave();
	// A paused menu with a captured picture saves at once; otherwise the tick starts the save once
	// saving is allowed.
	UFUNCTION(BlueprintCallable, Category = "Save")
	void RequestNamedSave(const FString& Name);
	UFUNCTION(BlueprintCallable, Category = "Save")
	void MakeQuickSave();
	UFUNCTION(BlueprintCallable, Category = "Save")
	void TryAutosave();
	// Loads the slot Name (or, without a name, the file to load, the loaded save or the newest of
	// this game type). STARTED when it was applied; FAILED with nothing applied otherwise.
	UFUNCTION(BlueprintCallable, Category = "Save")
	ELoadingStatus LoadGame(const FString& Name, bool bAttemptToUseUI);
	UFUNCTION(BlueprintCallable, Category = "Save")
	void LoadLastSave();
	UFUNCTION(BlueprintCallable, Category = "Save")
	void SetFileToLoad(const FString& Name);
	UFUNCTION(BlueprintPure, Category = "Save")
	FString GetLoadedSaveName() const;
	UFUNCTION(BlueprintCallable, Category = "Save")
	void ClearTempSaveNames();
	UFUNCTION(BlueprintCallable, Category = "Save")
	bool DoesSaveExist(const FString& Name);
	UFUNCTION(BlueprintCallable, Category = "Save")
	bool IsValidFileName(const FString& Name);
	UFUNCTION(BlueprintCallable, Category = "Save")
	virtual TArray<FSaveFileDescriptor> GetSaveSlotsNames();
	// The slot names of one game type, newest first.
	UFUNCTION(BlueprintCallable, Category = "Save")
	TArray<FString> GetAllGameTypeSaveNames(ENewGameType GameType);
	UFUNCTION(BlueprintCallable, Category = "Save")
	bool HasAnyAutoSaves();
	UFUNCTION(BlueprintCallable, Category = "Save")
	virtual void DeleteSave(const FString& Name);
	UFUNCTION(BlueprintCallable, Category = "Save")
	virtual void DeleteAllSaves();
	UFUNCTION(BlueprintCallable, Category = "Save")
	virtual void DeleteAllGameTypeSaves(ENewGameType GameType);
	UFUNCTION(BlueprintPure, Category = "Save")
	FString GetSavePrefix() const { return SavePrefix; }
	// The prefix and a space, or nothing without a prefix.
	UFUNCTION(BlueprintPure, Category = "Save")
	FString GetFormattedPrefix() const;
	UFUNCTION(BlueprintPure, Category = "Save")
	int32 GetUserIndex() const;
	// Wakes the console's save system with one existence query.
	UFUNCTION(BlueprintCallable, Category = "Save")
	void InitSaveSystemPS4();

protected:
	// Names the slot and writes it.
	UFUNCTION()
	virtual void ActualSave();

public:
	// ---- Disk-space reserve ----

	// Makes sure the reserve file is in the saved-data folder with its size; see the source for
	// the results.
	UFUNCTION(BlueprintCallable, Category = "Save|Disk")
	bool AllocateDiskSpace(bool bCheckSuccess);
	// The space the reserve misses, in MiB, rounded up to a multiple of 10; 0 with room enough.
	UFUNCTION(BlueprintCallable, Category = "Save|Disk")
	float GetFreeSpaceRequired();
	// True when Bytes fit on the saved-data disk. With bHandleFailure a shortfall gives the
	// reserve up, tells the HUD, and still answers true.
	UFUNCTION(BlueprintCallable, Category = "Save|Disk")
	bool CheckFreeDiskSpace(int64 Bytes, bool bHandleFailure);
	UFUNCTION(BlueprintCallable, Category = "Save|Disk")
	void ReleaseReservedDiskSpace();
	// Free bytes of the disk that holds the saved-data folder.
	UFUNCTION(BlueprintCallable, Category = "Save|Disk")
	uint64 GetFreeDiskSpace();
	int64 GetReserveFileSize() const { return ReserveFileSize; }
	// The reserve file's full path.
	FString GetReserveFilePath() const;

	// ---- Thumbnails ----

	// Shows the thumbnail of the first indexed slot whose name contains Name (ignoring case) on
	// Image; false when there is none or its size is not the thumbnail size.
	UFUNCTION(BlueprintCallable, Category = "Save|Thumbnail")
	bool LoadThumbnail(UImage* Image, const FString& Name);
	// The thumbnail of the indexed slot named Name (ignoring case), when it has one.
	UFUNCTION(BlueprintCallable, Category = "Save|Thumbnail")
	bool LoadThumbnailPixels(TArray<FColor>& Pixels, const FString& Name);
	UFUNCTION(BlueprintCallable, Category = "Save|Thumbnail")
	void ReleaseThumbnail();

	// ---- Used by the game mode and game state ----

	// Starts a save of Type; false (and no event) while another save or a worker task of the
	// previous one runs.
	bool SaveGameOfType(ESaveType Type);
	// The game type decides the slot prefix: "NGP", "DLC" or none.
	void SetSaveGameType(ENewGameType GameType);
	ENewGameType GetSaveGameType() const { return SaveGameType; }
	// The first save of a new-game-plus run.
	bool MakeNewGamePlusInitialSave();
	// Copies the game state's stored thumbnail into ThumbnailBitmap, then writes.
	void SaveWithStoredThumbnail();

	// Sets the slot name of the save last loaded or written (module-wide, outlives the map).
	static void SetLoadedSaveName(const FString& Name);
	static int32 GetPlatformUserIndex();
	// The game instance's save-bytes cache (the previous save of merges), created on first use.
	TSharedPtr<TArray<uint8>> GetSaveBytesCache() const;
	// The save creator of the world's game state, cached.
	USaveCreatorComponent* GetSaveCreator();
	// The process-wide save index.
	static FSaveIndex* GetSaveIndex();

	FSaveFileAccess* GetFileAccess() const { return FileAccess; }
	FQueuedThreadPool* GetSaveThreadPool() const { return SaveThreadPool; }
	bool IsSaveInProgress() const { return bSaveInProgress; }
	ESaveType GetCurrentSaveType() const { return CurrentSaveType; }
	int32 GetSavingBlockCount() const { return SavingBlockCount; }
	bool IsAutosaveRequested() const { return bAutosaveRequested; }
	bool IsNamedSaveRequested() const { return bNamedSaveRequested; }
	bool IsWaitingForThumbnail() const { return bWaitingForThumbnail; }
	// Base of autosave slot names: the formatted prefix and AutosaveName's source string.
	FString GetAutosaveBase() const;

	// A named save waiting for its thumbnail is written without one after this much real time.
	static constexpr double ThumbnailWaitSeconds = 3.0;

	// ---- Configuration ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Save")
	int32 AutosaveSlotsNum = 10;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Save")
	bool bKeepAutosavesInBackupFolder = true;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Save")
	bool bLimitAutosavesNumberInBackupFolder = true;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Save")
	float AutosaveInterval = 0.0f;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Save")
	FText AutosaveName;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Save")
	FText QuicksaveName;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Save")
	FText NewGamePlusInitialSaveName;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Save")
	TObjectPtr<UTextureRenderTarget2D> ThumbnailRenderTarget;

	UPROPERTY(BlueprintAssignable, Category = "Save")
	FOnSavingSignature OnSaving;
	UPROPERTY(BlueprintAssignable, Category = "Save")
	FOnThumbnailReadySignature OnThumbnailReady;
	UPROPERTY(BlueprintAssignable, Category = "Save")
	FOnGameLoadedSignature OnGameLoaded;

	// The serialised save; after an inline write it holds the slot image, never save data.
	UPROPERTY()
	TArray<uint8> SaveObjectBytes;
	// Pixels that go into the index entry of the next save.
	UPROPERTY()
	TArray<FColor> ThumbnailBitmap;

private:
	FSaveFileAccess* FileAccess = nullptr;

public:
	// Name given to RequestNamedSave; a CUSTOM save writes under it.
	FString RequestedSaveName;
	// Chapter of the next CHAPTER save; set by the game state before it asks for one.
	FText ChapterName;

protected:
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// Captures a thumbnail at the next tick.
	UFUNCTION()
	void PrepareThumbnail();
	// Asks the game's viewport client for a thumbnail of the render target's size, scaled on the
	// save pool; it arrives through FinalizeThumbnail.
	UFUNCTION()
	void MakeThumbnail();
	UFUNCTION()
	void FinalizeThumbnail(const TArray<FColor>& Bitmap);

private:
	void CopyStoredThumbnail();
	// A named save needs no wait for its picture: one is held and the world is paused.
	bool HasThumbnailWhilePaused() const;
	// Polls the serialisation and write results and finishes the save.
	void HandleSaveProgress();
	void FinishSave();
	// Ends a save that writes nothing: FAILED, the loaded save name kept.
	void FailSave(const FString& Reason);
	// The write ends as failed without touching a file; the save then finishes as usual.
	void EndWriteWithoutWriting(const FString& SlotName);
	// Waits for every queued task and takes their results, as the next map must start clean.
	void SettleWorkerTasks();
	// Lets the queued tasks finish, then stops and frees the pool.
	void StopSaveThreadPool();
	FAutosaveCleanupTask::FSettings MakeCleanupSettings() const;
	void QueueAutosaveCleanup();
	// Empties the file to load, the loaded save name and the save-bytes cache.
	void ForgetLoadedSave();
	void ResetAutosaveTimer();
	void OnAutosaveTimer();
	// The thumbnail size (the render target's), or zero without one.
	FIntPoint GetThumbnailSize() const;
	// When the disk cannot take the next write, gives the reserve up and tells the HUD.
	void HandleDiskShortage();

	bool bSaveInProgress = false;
	ESaveType CurrentSaveType = ESaveType::AUTOSAVE;
	FQueuedThreadPool* SaveThreadPool = nullptr;
	FTimerHandle AutosaveTimerHandle;
	int32 SavingBlockCount = 0;
	bool bAutosaveRequested = false;
	bool bNamedSaveRequested = false;
	TWeakObjectPtr<USaveCreatorComponent> CachedSaveCreator;
	int64 ReserveFileSize = 3000000;
	FString ReserveFileName = TEXT("Earth.flat");
	FString SavePrefix;
	bool bNewGamePlusInitialSave = false;
	ENewGameType SaveGameType = ENewGameType::Default;

	// The running save has been handed to a write (so no thumbnail writes it again).
	bool bSaveWritten = false;
	// The running save had something to write: a save creator serialised the world.
	bool bHasSaveData = false;
	// A named save waits for its thumbnail since ThumbnailWaitStart (real seconds).
	bool bWaitingForThumbnail = false;
	double ThumbnailWaitStart = 0.0;
};
