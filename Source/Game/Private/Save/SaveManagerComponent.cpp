#include "Save/SaveManagerComponent.h"

#include "Characters/Components/HealthComponent.h"
#include "Components/Image.h"
#include "Core/GlobalFunctionLibrary.h"
#include "Core/MyViewportClient.h"
#include "Engine/Engine.h"
#include "Engine/TextureRenderTarget2D.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformMisc.h"
#include "HUD/HUDWidget.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Misc/ScopeLock.h"
#include "Styling/SlateDynamicImageBrush.h"
#include "Core/MyGameState.h"
#include "Core/MyGameStateBase.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Internationalization/Text.h"
#include "Kismet/GameplayStatics.h"
#include "Player/FPPCharacter.h"
#include "Save/SaveCreatorComponent.h"
#include "Save/SaveFileLock.h"
#include "Save/SaveIndex.h"
#include "Save/ThumbnailData.h"
#include "TimerManager.h"

#include <atomic>

namespace SaveManagerComponentPrivate
{
// Process-wide save state: it outlives the save manager, which is rebuilt with every map.
struct FSharedSaveState
{
	// Game thread only.
	FString FileToLoad;
	FString LoadedSaveName;
	FString CurrentSaveFileName;
	TArray<uint8> LastSaveBytes;
	// Raised by the save worker.
	std::atomic<bool> bSaveWriteSucceeded{false};
	std::atomic<bool> bSaveWriteFinished{false};
	std::atomic<bool> bCleanupFinished{false};
};

FSharedSaveState& Shared()
{
	static FSharedSaveState State;
	return State;
}

constexpr int32 UserIndex = 0;
const TCHAR* const NewGamePlusInitialLevelName = TEXT("L01_PrologueTVstation_ALL");
const TCHAR* const MainMenuMapName = TEXT("MAP_StartingMap");

bool IsWrittenAsynchronously(ESaveType Type)
{
	return Type == ESaveType::AUTOSAVE || Type == ESaveType::QUICKSAVE;
}
}

USaveManagerComponent::USaveManagerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bTickEvenWhenPaused = true;
}

void USaveManagerComponent::BeginPlay()
{
	Super::BeginPlay();
	ResetAutosaveTimer();
	// The main menu starts without a loaded save.
	if (UGameplayStatics::GetCurrentLevelName(this, true).Equals(SaveManagerComponentPrivate::MainMenuMapName))
	{
		SaveManagerComponentPrivate::Shared().LoadedSaveName.Empty();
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
		World->GetTimerManager().ClearAllTimersForObject(this);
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
		bAutosaveRequested = false;
	}
	if (bAutosaveRequested && CanSave())
	{
		SaveGameOfType(ESaveType::AUTOSAVE);
		bAutosaveRequested = false;
	}
	HandleSaveProgress();
}

// The first-person player must also be walking and alive; any other pawn adds no condition.
bool USaveManagerComponent::CanSave() const
{
	if (bSaveInProgress)
	{
		return false;
	}
	bool bCanSave = SavingBlockCount == 0;
	if (const AFPPCharacter* Player = Cast<AFPPCharacter>(UGameplayStatics::GetPlayerCharacter(this, 0)))
	{
		const UCharacterMovementComponent* Movement = Player->GetCharacterMovement();
		const UHealthComponent* Health = Player->HealthComponent;
		bCanSave = bCanSave && (!Movement || Movement->MovementMode == MOVE_Walking) && (!Health || Health->IsAlive());
	}
	return bCanSave;
}

void USaveManagerComponent::BlockSaving(bool bBlock)
{
	SavingBlockCount = FMath::Max(SavingBlockCount + (bBlock ? 1 : -1), 0);
}

void USaveManagerComponent::RequestAutosave()
{
	bAutosaveRequested = true;
}

void USaveManagerComponent::RequestNamedSave(const FString& Name)
{
	RequestedSaveName = Name;
	bNamedSaveRequested = true;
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
	if (CanSave())
	{
		SaveGameOfType(ESaveType::SYNCHRONOUS_AUTOSAVE);
	}
}

bool USaveManagerComponent::SaveGameOfType(ESaveType Type)
{
	if (bSaveInProgress)
	{
		return false;
	}
	OnSaving.Broadcast(ESavingStatus::STARTED, Type);
	bSaveInProgress = true;
	SaveObjectBytes.Empty();
	CurrentSaveType = Type;

	// The world's records are not gathered yet; an asynchronous serialisation counts as done at
	// once, so the save still runs its whole course and ends.
	if (SaveManagerComponentPrivate::IsWrittenAsynchronously(Type))
	{
		USaveCreatorComponent::SetSerialisationFinished(true);
	}

	switch (Type)
	{
		case ESaveType::CUSTOM:
		{
			const UWorld* World = GetWorld();
			if (ThumbnailBitmap.Num() > 0 && World && World->IsPaused())
			{
				ActualSave();
			}
			else
			{
				// Written when its thumbnail is ready.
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
			break;
	}
	ResetAutosaveTimer();
	return true;
}

void USaveManagerComponent::SetSaveGameType(ENewGameType GameType)
{
	SaveGameType = GameType;
	switch (GameType)
	{
		case ENewGameType::NewGamePlus:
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
	bNewGamePlusInitialSave = true;
	return SaveGameOfType(ESaveType::NEWGAMEPLUSSAVE);
}

void USaveManagerComponent::CopyStoredThumbnail()
{
	const UWorld* World = GetWorld();
	const AMyGameState* GameState = World ? Cast<AMyGameState>(World->GetGameState()) : nullptr;
	if (GameState && GameState->SaveImage)
	{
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
	if (CurrentSaveType == ESaveType::CHAPTER)
	{
		SaveManagerComponentPrivate::Shared().LastSaveBytes = SaveObjectBytes;
	}
	// Low space never cancels a save: the reserve makes room and the player is told.
	if (GetFreeDiskSpace() < uint64(SaveObjectBytes.Num()) + 4 * uint64(ThumbnailBitmap.Num()))
	{
		HandleDiskShortage();
	}

	FString LevelName;
	if (bNewGamePlusInitialSave)
	{
		LevelName = SaveManagerComponentPrivate::NewGamePlusInitialLevelName;
	}
	else
	{
		const UWorld* World = GetWorld();
		const AMyGameState* GameState = World ? Cast<AMyGameState>(World->GetGameState()) : nullptr;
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
		SlotName = GetSaveFileName();
		DisplayName = GetSaveDisplayName();
	}
	bNewGamePlusInitialSave = false;
	StartSaveTask(LevelName, SlotName, DisplayName);
}

// Autosave names need the save index's next number; without an index they are empty.
FString USaveManagerComponent::GetSaveFileName() const
{
	switch (CurrentSaveType)
	{
		case ESaveType::CUSTOM:
			return RequestedSaveName;
		case ESaveType::QUICKSAVE:
			return FTextInspector::GetSourceString(QuicksaveName);
		case ESaveType::CHAPTER:
			return GetFormattedPrefix() + FTextInspector::GetSourceString(ChapterName);
		default:
			return FString();
	}
}

FString USaveManagerComponent::GetSaveDisplayName() const
{
	return CurrentSaveType == ESaveType::CHAPTER ? GetFormattedPrefix() + ChapterName.ToString() : FString();
}

void USaveManagerComponent::StartSaveTask(const FString& LevelName, const FString& SlotName, const FString& DisplayName)
{
	(void)LevelName;
	(void)DisplayName;
	SaveManagerComponentPrivate::FSharedSaveState& State = SaveManagerComponentPrivate::Shared();
	State.CurrentSaveFileName = SlotName;

	// Without a save index nothing is written and the save ends as failed.
	State.bSaveWriteSucceeded = false;
	State.bSaveWriteFinished = true;

	if (!SaveManagerComponentPrivate::IsWrittenAsynchronously(CurrentSaveType))
	{
		HandleSaveProgress();
	}
}

void USaveManagerComponent::HandleSaveProgress()
{
	SaveManagerComponentPrivate::FSharedSaveState& State = SaveManagerComponentPrivate::Shared();
	if (bSaveInProgress && USaveCreatorComponent::IsSerialisationFinished())
	{
		USaveCreatorComponent::SetSerialisationFinished(false);
		SaveWithStoredThumbnail();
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
				FinishSave();
				State.bCleanupFinished = true;
				break;
			case ESaveType::AUTOSAVE:
			case ESaveType::QUICKSAVE:
				// Rotating old autosaves needs the save index: nothing to remove yet.
				State.bCleanupFinished = true;
				break;
		}
	}
	if (State.bCleanupFinished.exchange(false))
	{
		FinishSave();
	}
}

void USaveManagerComponent::FinishSave()
{
	SaveManagerComponentPrivate::FSharedSaveState& State = SaveManagerComponentPrivate::Shared();
	bSaveInProgress = false;
	OnSaving.Broadcast(State.bSaveWriteSucceeded ? ESavingStatus::COMPLETE : ESavingStatus::FAILED, CurrentSaveType);
	State.LoadedSaveName = State.CurrentSaveFileName;
}

void USaveManagerComponent::ResetAutosaveTimer()
{
	UWorld* World = GetWorld();
	if (World && AutosaveInterval > 0.0f)
	{
		World->GetTimerManager().SetTimer(AutosaveTimerHandle, this, &USaveManagerComponent::OnAutosaveTimer, AutosaveInterval, false);
	}
}

void USaveManagerComponent::OnAutosaveTimer()
{
	bAutosaveRequested = true;
}

void USaveManagerComponent::SetFileToLoad(const FString& Name)
{
	SaveManagerComponentPrivate::Shared().FileToLoad = Name;
}

FString USaveManagerComponent::GetLoadedSaveName() const
{
	return SaveManagerComponentPrivate::Shared().LoadedSaveName;
}

void USaveManagerComponent::SetLoadedSaveName(const FString& Name)
{
	SaveManagerComponentPrivate::Shared().LoadedSaveName = Name;
}

void USaveManagerComponent::ClearTempSaveNames()
{
	SaveManagerComponentPrivate::Shared().FileToLoad.Empty();
	SaveManagerComponentPrivate::Shared().LoadedSaveName.Empty();
}

FString USaveManagerComponent::GetFormattedPrefix() const
{
	return SavePrefix.IsEmpty() ? FString() : SavePrefix + TEXT(" ");
}

int32 USaveManagerComponent::GetUserIndex() const
{
	return SaveManagerComponentPrivate::UserIndex;
}

int32 USaveManagerComponent::GetPlatformUserIndex()
{
	return SaveManagerComponentPrivate::UserIndex;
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
		return nullptr;
	}
	CachedSaveCreator = GameState->SaveCreator;
	return GameState->SaveCreator;
}

FSaveIndex* USaveManagerComponent::GetSaveIndex()
{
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
	Client->OnThumbnailReady.Clear();
	Client->OnThumbnailReady.AddDynamic(this, &USaveManagerComponent::FinalizeThumbnail);
	const FIntPoint Size = GetThumbnailSize();
	// Without a save pool of its own the picture is scaled on the game thread.
	Client->RequestThumbnail(nullptr, double(Size.X), double(Size.Y));
}

void USaveManagerComponent::FinalizeThumbnail(const TArray<FColor>& Bitmap)
{
	ThumbnailBitmap = Bitmap;
	OnThumbnailReady.Broadcast();
	if (GEngine && GEngine->GameViewport)
	{
		UGameViewportClient::OnScreenshotCaptured().RemoveAll(this);
	}
}

void USaveManagerComponent::ReleaseThumbnail()
{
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
	if (!CheckFreeDiskSpace(ReserveFileSize, bCheckSuccess))
	{
		return false;
	}
	TArray<uint8> Zeros;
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
	const int64 Missing = ReserveFileSize - int64(FreeBytes);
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
	return true;
}

void USaveManagerComponent::HandleDiskShortage()
{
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
	return FPlatformMisc::GetDiskTotalAndFreeSpace(FPaths::ProjectSavedDir(), TotalBytes, FreeBytes) ? FreeBytes : 0;
}
