#pragma once

// USaveManagerComponent: the front door of saving, owned by the game mode. It decides when a save
// may start, names its slot and tells listeners (OnSaving) when a save starts and ends.
//
// Threads:
// - Game thread only, plain members: everything of this component; of the process-wide save state
//   (which outlives the map) the file to load, the loaded and current save names and the last
//   chapter bytes; the save creator's queue (GameStatics::GetSaveQueue), filled and drained there.
// - Raised by the save worker, read and lowered by this component's tick, so std::atomic: the
//   write-finished, write-succeeded and clean-up-finished flags of the shared state, and the save
//   creator's serialisation-finished flag. The worker gets bytes, never objects.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Core/GameModeTypes.h"
#include "Engine/TimerHandle.h"
#include "Save/SaveTypes.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtr.h"

#include "SaveManagerComponent.generated.h"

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

public:
	USaveManagerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	// ---- Requests ----

	// Whether a save may start now.
	UFUNCTION(BlueprintCallable, Category = "Save")
	bool CanSave() const;
	UFUNCTION(BlueprintCallable, Category = "Save")
	void BlockSaving(bool bBlock);
	UFUNCTION(BlueprintCallable, Category = "Save")
	void RequestAutosave();
	UFUNCTION(BlueprintCallable, Category = "Save")
	void RequestNamedSave(const FString& Name);
	UFUNCTION(BlueprintCallable, Category = "Save")
	void MakeQuickSave();
	UFUNCTION(BlueprintCallable, Category = "Save")
	void TryAutosave();

	// Starts a save of Type; false (and no event) while another save runs.
	bool SaveGameOfType(ESaveType Type);
	// The game type decides the slot prefix: "NGP", "DLC" or none.
	void SetSaveGameType(ENewGameType GameType);
	ENewGameType GetSaveGameType() const { return SaveGameType; }
	// The first save of a new-game-plus run.
	bool MakeNewGamePlusInitialSave();

	// ---- Names ----

	UFUNCTION(BlueprintCallable, Category = "Save")
	void SetFileToLoad(const FString& Name);
	UFUNCTION(BlueprintPure, Category = "Save")
	FString GetLoadedSaveName() const;
	// Sets the slot name of the save last loaded or written (module-wide, outlives the map).
	static void SetLoadedSaveName(const FString& Name);
	UFUNCTION(BlueprintCallable, Category = "Save")
	void ClearTempSaveNames();
	UFUNCTION(BlueprintPure, Category = "Save")
	FString GetSavePrefix() const { return SavePrefix; }
	// The prefix and a space, or nothing without a prefix.
	UFUNCTION(BlueprintPure, Category = "Save")
	FString GetFormattedPrefix() const;
	UFUNCTION(BlueprintPure, Category = "Save")
	int32 GetUserIndex() const;
	static int32 GetPlatformUserIndex();

	// The save creator of the world's game state, cached.
	USaveCreatorComponent* GetSaveCreator();
	// The process-wide save index.
	static FSaveIndex* GetSaveIndex();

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

	bool IsSaveInProgress() const { return bSaveInProgress; }
	ESaveType GetCurrentSaveType() const { return CurrentSaveType; }
	int32 GetSavingBlockCount() const { return SavingBlockCount; }
	bool IsAutosaveRequested() const { return bAutosaveRequested; }
	bool IsNamedSaveRequested() const { return bNamedSaveRequested; }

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

	UPROPERTY()
	TArray<uint8> SaveObjectBytes;
	// Pixels that go into the index entry of the next save.
	UPROPERTY()
	TArray<FColor> ThumbnailBitmap;

	// Name given to RequestNamedSave (or set by the game state before a CUSTOM save).
	FString RequestedSaveName;
	// Chapter of the next CHAPTER save; set by the game state before it asks for one.
	FText ChapterName;

protected:
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// Names the slot and writes it.
	UFUNCTION()
	virtual void ActualSave();

	// Captures a thumbnail at the next tick.
	UFUNCTION()
	void PrepareThumbnail();
	// Asks the game's viewport client for a thumbnail of the render target's size; it arrives
	// through FinalizeThumbnail.
	UFUNCTION()
	void MakeThumbnail();
	UFUNCTION()
	void FinalizeThumbnail(const TArray<FColor>& Bitmap);

private:
	// Copies the game state's stored thumbnail into ThumbnailBitmap, then writes.
	void SaveWithStoredThumbnail();
	void CopyStoredThumbnail();
	// Polls the serialisation and write results and finishes the save.
	void HandleSaveProgress();
	void FinishSave();
	// Writes SaveObjectBytes to the slot; the results land in the write flags.
	void StartSaveTask(const FString& LevelName, const FString& SlotName, const FString& DisplayName);
	FString GetSaveFileName() const;
	FString GetSaveDisplayName() const;
	void ResetAutosaveTimer();
	void OnAutosaveTimer();
	// The thumbnail size (the render target's), or zero without one.
	FIntPoint GetThumbnailSize() const;
	// When the disk cannot take the next write, gives the reserve up and tells the HUD.
	void HandleDiskShortage();

	bool bSaveInProgress = false;
	ESaveType CurrentSaveType = ESaveType::AUTOSAVE;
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
};
