#include "Save/SaveManagerComponent.h"

#include "Characters/Components/HealthComponent.h"
#include "Core/MyGameState.h"
#include "Core/MyGameStateBase.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Internationalization/Text.h"
#include "Kismet/GameplayStatics.h"
#include "Player/FPPCharacter.h"
#include "Save/SaveCreatorComponent.h"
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
