/*
 * Runs a map from its start until it is left: it spawns the AI and UI managers, starts play,
 * players and music, gates the menus and handles level travel. PreInitializeComponents comes
 * first, then StartPlay, which triggers BeginPlay on the map's actors; EndPlay stops the sounds
 * and writes the play time. RestartGame and fast travel both go through GoToLevel, which refuses
 * while a save runs; a refused fast travel leaves a flag that OnSaving picks up when a chapter
 * save completes. Counters govern menu blocking and the lettering sounds, so several requesters
 * can overlap.
 */
#include "Core/Framework/MyGameMode.h"

#include "AI/AIGroupLeader.h"
#include "AI/AIManager.h"
#include "AsyncLoadingScreenLibrary.h"
#include "Camera/CameraComponent.h"
#include "Player/FPPHealthComponent.h"
#include "Components/AudioComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Core/Framework/MyGameInstance.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/WorldValidFlag.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "GameFramework/CheatManager.h"
#include "GameFramework/GameSession.h"
#include "GameFramework/PlayerInput.h"
#include "GameFramework/WorldSettings.h"
#include "HUD/Menus/MenuUserWidget.h"
#include "HUD/UIManager.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/Music/MusicManagerComponent.h"
#include "LevelFlow/TexturedFogOfWar.h"
#include "Misc/CoreDelegates.h"
#include "Misc/CString.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Online/GameAchievements.h"
#include "Player/FPPCharacter.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "Save/SaveCreatorComponent.h"
#include "Save/SaveManagerComponent.h"
#include "TimerManager.h"
#include "Weapons/Inventory/Backpack.h"

#include <limits>

namespace MyGameModePrivate
{
// The start map under two names: GoToLevel compares level names with the short one,
// FastTravel_Internal compares the saved destination with the full package path.
const TCHAR* const StartMapName = TEXT("MAP_StartingMap");
const TCHAR* const StartMapPath = TEXT("/Game/Maps/MAP_StartingMap");
const TCHAR* const NewGamePlusPrefix = TEXT("NGP");
}

AMyGameMode::AMyGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PlayerControllerClass = AMyPlayerController::StaticClass();
	AutoReceiveInput = EAutoReceiveInput::Player0;

	DialoguePlayer = CreateDefaultSubobject<UDialoguePlayerComponent>(TEXT("DialoguePlayer"));
	SaveManager = CreateDefaultSubobject<USaveManagerComponent>(TEXT("SaveManager"));
	MainMenuAudioComponent = CreateDefaultSubobject<UAudioComponent>(TEXT("MainMenuAudioComponent"));

	// The engine's centred transition texts ("LOADING", "PAUSED", ...) never show in this game.
	if (GEngine && GEngine->GameViewport)
	{
		// The engine or its viewport can be missing when the class default object is constructed,
		// hence the test.
		GEngine->GameViewport->SetSuppressTransitionMessage(true);
	}

	DefaultLeaderClass = AAIGroupLeader::StaticClass();
}

// A platform's own controller class from the config replaces the default one.
void AMyGameMode::PostInitProperties()
{
	Super::PostInitProperties();
	// Config values are loaded after the constructor has run, so the choice cannot be made there.
	// An unset class, or one not derived from AMyPlayerController, leaves the default in place.
	UClass* PlatformClass = PlatformPlayerControllerClass.Get();
	if (PlatformClass && PlatformClass->IsChildOf(AMyPlayerController::StaticClass()))
	{
		PlayerControllerClass = PlatformClass;
	}
}

// The game state first (the engine's step), then the AI and UI managers, never saved with the map.
void AMyGameMode::PreInitializeComponents()
{
	Super::PreInitializeComponents();

	FActorSpawnParameters SpawnParams;
	SpawnParams.Instigator = GetInstigator();
	SpawnParams.ObjectFlags |= RF_Transient;

	// An unset or unrelated class would make the spawn below fail, so each manager falls back to
	// its native class.
	if (AIManagerClass.Get() == nullptr || !AIManagerClass.Get()->IsChildOf(AAIManager::StaticClass()))
	{
		AIManagerClass = AAIManager::StaticClass();
	}
	if (UIManagerClass.Get() == nullptr || !UIManagerClass.Get()->IsChildOf(AUIManager::StaticClass()))
	{
		UIManagerClass = AUIManager::StaticClass();
	}

	UWorld* World = GetWorld();
	if (World)
	{
		AIManager = World->SpawnActor<AAIManager>(AIManagerClass.Get(), FVector::ZeroVector, FRotator::ZeroRotator, SpawnParams);
		UIManager = World->SpawnActor<AUIManager>(UIManagerClass.Get(), FVector::ZeroVector, FRotator::ZeroRotator, SpawnParams);
	}
}

void AMyGameMode::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (SaveManager)
	{
		// This binding lets a fast travel that was refused during a save go ahead afterwards.
		SaveManager->OnSaving.AddDynamic(this, &AMyGameMode::OnSaving);
	}
}

void AMyGameMode::EnableInput(APlayerController* PlayerController)
{
	Super::EnableInput(PlayerController);
}

void AMyGameMode::BeginPlay()
{
	Super::BeginPlay();
	GameplayTimerStart = GetWorldRealTime();
	// Looked up once; if there is no such character at this moment, FailGame only broadcasts.
	FPPCharacter = Cast<AFPPCharacter>(UGameplayStatics::GetPlayerCharacter(this, 0));
}

// The start of play of a map, in this game's order; the engine's own step is not run.
void AMyGameMode::StartPlay()
{
	UWorld* World = GetWorld();
	AMyGameState* MyGameState = Cast<AMyGameState>(GameState);

	if (GameSession)
	{
		GameSession->HandleMatchHasStarted();
	}

	if (MyGameState && MyGameState->SaveCreator)
	{
		MyGameState->SaveCreator->RegisterAllSaveableObjects();
	}

	// Kept in a local because the name is needed twice: here for the game type and further down
	// for the bonus items.
	const FString LoadedName = SaveManager ? SaveManager->GetLoadedSaveName() : FString();
	if (LoadedName.StartsWith(MyGameModePrivate::NewGamePlusPrefix, ESearchCase::IgnoreCase))
	{
		GameType = ENewGameType::NewGamePlus;
	}
	if (SaveManager)
	{
		// Passed on in either case; without the prefix GameType keeps the value it already had.
		SaveManager->SetSaveGameType(GameType);
	}

	ProbablyRightPlaceToLoadGame();

	if (APlayerController* PlayerController = UGameplayStatics::GetPlayerController(this, 0))
	{
		FInputModeGameOnly InputMode;
		InputMode.SetConsumeCaptureMouseDown(true);
		PlayerController->SetInputMode(InputMode);
	}

	UMyGameInstance* GameInstance = Cast<UMyGameInstance>(UGameplayStatics::GetGameInstance(this));

	UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	if (Settings)
	{
		Settings->WorldContextObject = this;
	}

	if (MyGameState && MyGameState->GameAchievements)
	{
		MyGameState->GameAchievements->QueryAchievements();
	}

	GameModule::SetWorldValid(true);

	if (MyGameState)
	{
		MyGameState->ApplyGammaMaterial();
	}

	if (World)
	{
		if (AWorldSettings* WorldSettings = World->GetWorldSettings())
		{
			// NotifyBeginPlay starts play for the map's actors, this game mode included. Sublevels
			// still streaming are waited for next, so players restarted below find them loaded.
			WorldSettings->NotifyBeginPlay();
			World->BlockTillLevelStreamingCompleted();
			WorldSettings->NotifyMatchStarted();
		}

		// Copied: a restart may add controllers to the world's list.
		TArray<APlayerController*> Controllers;
		for (FConstPlayerControllerIterator It = World->GetPlayerControllerIterator(); It; ++It)
		{
			if (APlayerController* PlayerController = It->Get())
			{
				Controllers.Add(PlayerController);
			}
		}
		for (APlayerController* PlayerController : Controllers)
		{
			// Checked again because an earlier restart in this loop may have destroyed a
			// controller in the copy. A controller that already has a pawn keeps it.
			if (IsValid(PlayerController) && PlayerController->GetPawn() == nullptr && PlayerCanRestart(PlayerController))
			{
				RestartPlayer(PlayerController);
			}
		}
	}

	// The first save of a new-game-plus run hands out its bonus items.
	if (SaveManager && LoadedName.Equals(SaveManager->NewGamePlusInitialSaveName.ToString(), ESearchCase::CaseSensitive))
	{
		// The prefix test above accepts every NGP name, but only this exact name, case included,
		// leads here; loading a later save of the same run adds nothing.
		if (MyGameState && MyGameState->PlayerProgressionManager)
		{
			MyGameState->PlayerProgressionManager->AddNewGamePlusItems();
		}
		if (MyGameState && MyGameState->Backpack)
		{
			MyGameState->Backpack->AddAdditionalWeaponToBackpack();
		}
	}

	// Both come from the options of the travel URL. Either one is enough, and the missing one is
	// passed on as an empty string. GoToLevel travels without options, so the jump does not carry
	// over to the next map.
	const FString BugLoc = UGameplayStatics::ParseOption(OptionsString, TEXT("BugLoc"));
	const FString BugRot = UGameplayStatics::ParseOption(OptionsString, TEXT("BugRot"));
	if ((!BugLoc.IsEmpty() || !BugRot.IsEmpty()) && World)
	{
		for (FConstPlayerControllerIterator It = World->GetPlayerControllerIterator(); It; ++It)
		{
			APlayerController* PlayerController = It->Get();
			if (PlayerController && PlayerController->CheatManager)
			{
				PlayerController->CheatManager->BugItGoString(BugLoc, BugRot);
			}
		}
	}

	if (GameInstance && MyGameState)
	{
		if (FEngineLoop::IsMainLoopRunning())
		{
			StartLevelMusicAndNotify();
		}
		else
		{
			// The first map loads while the engine still initialises: the music waits for it.
			FCoreDelegates::OnFEngineLoopInitComplete.Remove(EngineInitCompleteHandle);
			EngineInitCompleteHandle = FCoreDelegates::OnFEngineLoopInitComplete.AddUObject(this, &AMyGameMode::StartLevelMusicAndNotify);
		}
	}

	if (Settings)
	{
		if (AFPPCharacter* Character = Cast<AFPPCharacter>(Settings->WorldContextObject.Get()))
		{
			if (Character->Camera)
			{
				Character->Camera->SetFieldOfView(Settings->FieldOfView);
			}
		}
		APlayerController* PlayerController = UGameplayStatics::GetPlayerController(this, 0);
		if (PlayerController && PlayerController->PlayerInput)
		{
			static const FName LookUpMouse(TEXT("LookUpMouse"));
			// InvertAxis toggles the axis instead of setting it, so it may run only when the
			// current state differs from the setting; an unconditional call would flip the mouse
			// each time.
			if (PlayerController->PlayerInput->GetInvertAxis(LookUpMouse) != Settings->bMouseInvertY)
			{
				PlayerController->PlayerInput->InvertAxis(LookUpMouse);
			}
		}
	}
}

void AMyGameMode::StartLevelMusicAndNotify()
{
	// StartPlay calls this directly, or the engine-init delegate calls it later. Removing the
	// handle keeps the delegate from calling again and does nothing on the direct path.
	FCoreDelegates::OnFEngineLoopInitComplete.Remove(EngineInitCompleteHandle);
	EngineInitCompleteHandle.Reset();
	AMyGameState* MyGameState = Cast<AMyGameState>(GameState);
	if (!MyGameState)
	{
		return;
	}
	if (MyGameState->MusicManagerComponent)
	{
		MyGameState->MusicManagerComponent->LoadPerLevelMusic();
	}
	// Sent after the level's music has been loaded; without a game state neither happens.
	MyGameState->BroadcastAllLevelsLoaded();
}

void AMyGameMode::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (MainMenuAudioComponent)
	{
		MainMenuAudioComponent->Stop();
	}
	// The map may be left before the engine has finished initialising; the waiting call would then
	// start music for a game mode that has ended.
	FCoreDelegates::OnFEngineLoopInitComplete.Remove(EngineInitCompleteHandle);
	EngineInitCompleteHandle.Reset();

	Super::EndPlay(EndPlayReason);

	if (GameSession)
	{
		GameSession->HandleMatchHasEnded();
	}
	if (LetteringMenuSound)
	{
		LetteringMenuSound->Stop();
	}
	if (LetteringHUDSound)
	{
		LetteringHUDSound->Stop();
	}

	// Runs for each map that is left, so the file's total grows by one map's time after another.
	UpdateGameplayTimeFile();

	if (UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings())
	{
		Settings->RestoreSoundClassBaseVolumes();
	}
}

// Nothing of this map may fire after it is left: every timer goes, active, paused and pending.
void AMyGameMode::StartToLeaveMap()
{
	Super::StartToLeaveMap();
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// This empties only the world's timer manager; the game instance's second timer manager keeps
	// its timers across the travel.
	FTimerManager& TimerManager = World->GetTimerManager();
	TimerManager.ForEachTimer([&TimerManager](FTimerHandle Handle) { TimerManager.ClearTimer(Handle); });
}

UDialoguePlayerComponent* AMyGameMode::GetDialoguePlayer() const
{
	return DialoguePlayer;
}

AUIManager* AMyGameMode::GetUIManager() const
{
	return UIManager;
}

// Level travel; refused while a save runs so the save never sees half a map.
bool AMyGameMode::GoToLevel(FName LevelName)
{
	if (SaveManager && SaveManager->IsSaveInProgress())
	{
		return false;
	}

	if (AMyGameState* MyGameState = Cast<AMyGameState>(GameState))
	{
		if (MyGameState->MusicManagerComponent)
		{
			MyGameState->MusicManagerComponent->StopCurrentMusic();
			MyGameState->MusicManagerComponent->SetMusicForLevel(LevelName);
		}
	}

	if (UMyGameInstance* GameInstance = Cast<UMyGameInstance>(UGameplayStatics::GetGameInstance(this)))
	{
		// The second argument strips the prefix that play-in-editor adds to map names, so the
		// comparison with the start map also works there.
		const FString CurrentLevel = UGameplayStatics::GetCurrentLevelName(this, true);
		// Only short names match, ignoring case. From MAP_StartingMap to MAP_StartingMap the menu
		// stays; a destination given as a full package path counts as leaving and removes it.
		const bool bStayOnStartMap = CurrentLevel.Equals(MyGameModePrivate::StartMapName, ESearchCase::IgnoreCase)
			&& LevelName.ToString().Equals(MyGameModePrivate::StartMapName, ESearchCase::IgnoreCase);
		if (!bStayOnStartMap)
		{
			if (UMenuUserWidget* Intranet = GameInstance->GetIntranet())
			{
				Intranet->RemoveFromParent();
			}
		}
	}

	// OpenLevel only requests the travel, which happens later, so the broadcast below still
	// reaches listeners in the old map. The travel is absolute with empty options, so the current
	// URL's options are dropped.
	UGameplayStatics::OpenLevel(this, LevelName, true, FString());
	OnGoToTheLevel.Broadcast(LevelName);
	return true;
}

bool AMyGameMode::RestartGame()
{
	if (SaveManager && SaveManager->IsSaveInProgress())
	{
		return false;
	}
	UWorld* World = GetWorld();
	// Opens the current map again under its own name; without a world the name is NAME_None.
	return GoToLevel(World ? FName(*World->GetName()) : NAME_None);
}

bool AMyGameMode::FastTravel_Internal()
{
	AMyGameState* MyGameState = Cast<AMyGameState>(GameState);
	if (!MyGameState)
	{
		return false;
	}
	if (MyGameState->FogOfWar)
	{
		MyGameState->FogOfWar->ReleaseTextures();
	}
	if (APawn* PlayerPawn = UGameplayStatics::GetPlayerPawn(this, 0))
	{
		TArray<UPrimitiveComponent*> Primitives;
		PlayerPawn->GetComponents<UPrimitiveComponent>(Primitives);
		for (UPrimitiveComponent* Primitive : Primitives)
		{
			// Ends the overlaps with notifications to both sides, so the end-overlap handlers run
			// while the old map still exists.
			Primitive->ClearComponentOverlaps(true, false);
		}
	}

	// The loading screen picks its picture from these two.
	const FString Destination = MyGameState->SavedLevelName.ToString();
	// Both values have to be set before GoToLevel requests the travel. This comparison needs the
	// full package path with exact case; the short map name gives false.
	UAsyncLoadingScreenLibrary::SetIsStartMapDestination(Destination.Equals(MyGameModePrivate::StartMapPath, ESearchCase::CaseSensitive));
	UAsyncLoadingScreenLibrary::SetLevelToLoad(MyGameState->SavedLevelName);

	const bool bResult = GoToLevel(MyGameState->SavedLevelName);
	if (!bResult)
	{
		// GoToLevel returns false only while a save runs, so the travel is left to OnSaving. That
		// call reads SavedLevelName again and does not repeat the preparations above, so the name
		// must still hold the destination by then.
		bPendingFastTravel = true;
	}
	return bResult;
}

void AMyGameMode::OnSaving(ESavingStatus SavingStatus, ESaveType SaveType)
{
	// Only the completion of a chapter save releases a waiting travel; other save types and
	// earlier stages leave the flag set.
	if (SavingStatus != ESavingStatus::COMPLETE || SaveType != ESaveType::CHAPTER || !bPendingFastTravel)
	{
		return;
	}
	bPendingFastTravel = false;
	if (AMyGameState* MyGameState = Cast<AMyGameState>(GameState))
	{
		GoToLevel(MyGameState->SavedLevelName);
	}
}

void AMyGameMode::FailGame(FText Reason, bool bForceDeath)
{
	// Listeners get the reason before death is forced. Without bForceDeath the broadcast is all
	// that happens.
	OnFailGame.Broadcast(Reason);
	if (FPPCharacter && bForceDeath && FPPCharacter->HealthComponent)
	{
		FPPCharacter->HealthComponent->ForceDeath(FVector::ZeroVector, NAME_None);
	}
}

void AMyGameMode::PerformPreLevelLeave()
{
	OnPreLevelLeave.Broadcast();
}

void AMyGameMode::ResetGameplayTimer()
{
	GameplayTimerStart = GetWorldRealTime();
}

bool AMyGameMode::ShouldPauseMinigames() const
{
	const AMyGameState* MyGameState = Cast<AMyGameState>(GameState);
	// False only at VE_VeryHard; without a game state the answer is true.
	return !(MyGameState && MyGameState->GetDifficultyLevel() == EGameDifficultyLevel::VE_VeryHard);
}

void AMyGameMode::BlockInGameMenu()
{
	// Blocks are counted, not switched: after two blocks and one unblock the count is 1 and the
	// menu stays closed.
	++InGameMenuBlockCount;
}

void AMyGameMode::UnblockInGameMenu()
{
	// Held at 0, because a surplus unblock would otherwise leave -1, and the next block would only
	// bring it to 0, which does not block.
	InGameMenuBlockCount = FMath::Max(InGameMenuBlockCount - 1, 0);
}

void AMyGameMode::BlockIntranet()
{
	// This one count also gates the inventory, journal, map and skills screens, while the in-game
	// menu has its own.
	++IntranetBlockCount;
}

void AMyGameMode::UnblockIntranet()
{
	IntranetBlockCount = FMath::Max(IntranetBlockCount - 1, 0);
}

void AMyGameMode::TryOpenInGameMenu()
{
	if (InGameMenuBlockCount <= 0)
	{
		OpenInGameMenu();
	}
}

void AMyGameMode::TryOpenIntranet()
{
	if (IntranetBlockCount <= 0)
	{
		OpenIntranet();
	}
}

void AMyGameMode::TryOpenInventory()
{
	if (IntranetBlockCount <= 0)
	{
		OpenInventory();
	}
}

void AMyGameMode::TryOpenJournal()
{
	if (IntranetBlockCount <= 0)
	{
		OpenJournal();
	}
}

void AMyGameMode::TryOpenMap()
{
	if (IntranetBlockCount <= 0)
	{
		OpenMap();
	}
}

void AMyGameMode::TryOpenSkills()
{
	if (IntranetBlockCount <= 0)
	{
		OpenSkills();
	}
}

// Counts the texts that want the lettering sound of a slot; only the first starts it.
void AMyGameMode::PlayLetteringSound(bool bPlayIfPaused)
{
	// Slot 1 is the menu sound, which as a UI sound keeps playing while the game is paused; slot 0
	// is the HUD sound.
	const int32 Slot = bPlayIfPaused ? 1 : 0;
	UMyGameInstance* GameInstance = Cast<UMyGameInstance>(UGameplayStatics::GetGameInstance(this));
	if (GameInstance && !GameInstance->bIsInLoadingScreen)
	{
		return;
	}
	// A reference, so the assignment below sets the member itself.
	TObjectPtr<UAudioComponent>& Sound = Slot == 1 ? LetteringMenuSound : LetteringHUDSound;
	if (!Sound)
	{
		Sound = UGameplayStatics::SpawnSound2D(this, LetteringSound, 1.f, 1.f, 0.f, nullptr, false, true);
		if (Sound)
		{
			Sound->SetUISound(bPlayIfPaused);
		}
	}
	// Counted even when the spawn failed; the next call for this slot then tries to spawn again.
	++LetteringCounters[Slot];
}

void AMyGameMode::StopLetteringSound(bool bPlayIfPaused, bool bForce)
{
	const int32 Slot = bPlayIfPaused ? 1 : 0;
	--LetteringCounters[Slot];
	// With a count of 3, a plain stop leaves 2 and the sound goes on, while a forced one ends it
	// at once.
	if (LetteringCounters[Slot] >= 1 && !bForce)
	{
		return;
	}
	// Also needed after a surplus stop, which leaves -1, and after a forced one, which can leave a
	// positive count.
	LetteringCounters[Slot] = 0;
	TObjectPtr<UAudioComponent>& Sound = Slot == 1 ? LetteringMenuSound : LetteringHUDSound;
	if (Sound)
	{
		Sound->Stop();
		Sound->DestroyComponent();
		// Cleared so that the next PlayLetteringSound for this slot spawns a new component.
		Sound = nullptr;
	}
}

double AMyGameMode::GetWorldRealTime() const
{
	const UWorld* World = GetWorld();
	// Real time goes on while the game is paused and ignores time dilation, so time spent in pause
	// counts as play time.
	return World ? World->GetRealTimeSeconds() : 0.0;
}

FString AMyGameMode::GetGameplayTimeFilePath()
{
	return FPaths::ProjectSavedDir() + TEXT("GameplayTime.txt");
}

int64 AMyGameMode::ParseGameplayTime(const FString& Text)
{
	TArray<FString> Parts;
	// Empty parts are dropped, so "1::05" yields two parts and is read as 0, like any text without
	// exactly three.
	Text.ParseIntoArray(Parts, TEXT(":"), true);
	if (Parts.Num() != 3)
	{
		return 0;
	}
	// Each part as the runtime's atoi reads it, clamped to int32 so a corrupt file cannot wrap the total.
	const int64 Hours = FCString::Atoi(*Parts[0]);
	const int64 Minutes = FCString::Atoi(*Parts[1]);
	const int64 Seconds = FCString::Atoi(*Parts[2]);
	// "1:02:05" gives 3600 + 120 + 5 = 3725. The parts are int64, so even the largest int32 hour
	// count cannot overflow the product.
	return Hours * 3600 + Minutes * 60 + Seconds;
}

FString AMyGameMode::FormatGameplayTime(int64 TotalSeconds)
{
	const int64 Hours = TotalSeconds / 3600;
	const int64 Rest = TotalSeconds % 3600;
	// Minutes and seconds are padded to two digits and hours are not: 3725 becomes "1:02:05",
	// which ParseGameplayTime reads back as 3725.
	return FString::Printf(TEXT("%lld:%.2lld:%.2lld"), static_cast<long long>(Hours), static_cast<long long>(Rest / 60), static_cast<long long>(Rest % 60));
}

// Adds this session's real time to the total in the gameplay-time file; the file is always rewritten.
void AMyGameMode::UpdateGameplayTimeFile()
{
	const double Start = GameplayTimerStart;
	const double Now = GetWorldRealTime();
	// Moved forward after the old start was copied, so a second call adds only the time since this
	// one.
	GameplayTimerStart = Now;

	const FString Path = GetGameplayTimeFilePath();
	int64 Previous = 0;
	FString Text;
	// A file that is missing or cannot be read leaves Previous at 0, and the total starts anew.
	if (FFileHelper::LoadFileToString(Text, *Path))
	{
		Previous = ParseGameplayTime(Text);
	}

	constexpr double MaxTotal = double(std::numeric_limits<int32>::max());
	// A stored 3725 and a session of 90.7 seconds give 3815.7, which is cut to 3815 and written as
	// "1:03:35". The upper limit is 2147483647 seconds.
	const double Total = FMath::Clamp((Now - Start) + double(Previous), 0.0, MaxTotal);
	FFileHelper::SaveStringToFile(FormatGameplayTime(int64(Total)), *Path);
}


void AMyGameMode::HandleMatchHasEnded()
{
	// The base class version is not called; telling the session is all that happens here.
	if (GameSession)
	{
		GameSession->HandleMatchHasEnded();
	}
}
