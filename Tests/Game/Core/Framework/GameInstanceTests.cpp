// The game instance on the running engine: what its start-up leaves behind, the pause while the
// application is in the background, the loading-screen state, the content-chunk progress, the
// gamepad family and icons, and the focus cache of the menus.

#include "GameInstanceTestTypes.h"

#include "Blueprint/UserWidget.h"
#include "CollisionQueryParams.h"
#include "Core/Framework/MyActivityManager.h"
#include "Core/Framework/MyGameInstance.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Framework/MyViewportClient.h"
#include "Debug/GameReplaySystem.h"
#include "Engine/Canvas.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/Texture2D.h"
#include "Framework/Application/SlateApplication.h"
#include "GenericPlatform/GenericApplication.h"
#include "GenericPlatform/GenericPlatformChunkInstall.h"
#include "GenericPlatform/InputDeviceScope.h"
#include "HAL/PlatformMisc.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/Cutscenes/SkippingComponent.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/CoreDelegates.h"
#include "MoviePlayer/MoviePlayer.h"
#include "Online/ZelvanLogonManager.h"
#include "Online/ZelvanOSBlueprintLibrary.h"
#include "Player/FPPCharacter.h"
#include "Save/SaveIndex.h"
#include "SaveGameSystem.h"
#include "ScopedSavedDirOverride.h"
#include "TestWorld.h"
#include "UObject/CoreUObjectDelegates.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "Widgets/SWidget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace GameInstanceTestsPrivate
{
UMyGameInstance* GameInstanceOf(const FTestWorld& World)
{
	return Cast<UMyGameInstance>(World.GetGameInstance());
}

FTestWorldOptions GameOptions()
{
	FTestWorldOptions Options;
	Options.GameModeClass = AGameInstanceTestMode::StaticClass();
	return Options;
}

// A game instance of its own for one test (the engine's stays as it is); ticked by the engine
// like the real one, collected when the test ends.
class FScopedGameInstance
{
public:
	FScopedGameInstance()
		: Instance(NewObject<UMyGameInstance>(GetTransientPackage()))
	{
		Instance->AddToRoot();
	}
	~FScopedGameInstance()
	{
		Instance->RemoveFromRoot();
		CollectGarbage(RF_NoFlags);
	}
	FScopedGameInstance(const FScopedGameInstance&) = delete;
	FScopedGameInstance& operator=(const FScopedGameInstance&) = delete;

	UMyGameInstance* operator->() const { return Instance; }
	UMyGameInstance* Get() const { return Instance; }

private:
	UMyGameInstance* Instance;
};

// The engine's chunk table put back after a test that marks chunks pending or hides it.
struct FScopedChunkTable
{
	FScopedChunkTable() { FGenericPlatformChunkInstall::Get().ResetToDefaults(); }
	~FScopedChunkTable()
	{
		FPlatformMisc::SetPlatformChunkInstallOverride(TOptional<IPlatformChunkInstall*>());
		FGenericPlatformChunkInstall::Get().ResetToDefaults();
	}
	FGenericPlatformChunkInstall& Table() const { return FGenericPlatformChunkInstall::Get(); }
};

std::filesystem::path MakeTempFolder(const char* Tag)
{
	const std::filesystem::path Folder = std::filesystem::temp_directory_path() / (std::string("CsGameInstance_") + Tag + "_" + std::to_string(::getpid()));
	std::filesystem::remove_all(Folder);
	std::filesystem::create_directories(Folder);
	return Folder;
}
}

using namespace GameInstanceTestsPrivate;

// A fresh start of the engine: the index written by an earlier run is loaded before the first
// map, the game's viewport client is the one the engine config names, the three services are the
// instance's subobjects in order, and the project's static channels count as static objects.
TEST(GameInstanceStartUp, InitLoadsTheSaveIndexAndSetsUpTheServices)
{
	const std::filesystem::path Folder = MakeTempFolder("StartUp");
	{
		FScopedSavedDirOverride Saved(FString(Folder.string().c_str()) + TEXT("/"));
		const TArray<uint8> SlotBytes = {1, 2, 3};
		ASSERT_TRUE(FGenericSaveGameSystem::Get().SaveGame(false, TEXT("Autosave_1"), 0, SlotBytes));
		ASSERT_TRUE(FGenericSaveGameSystem::Get().SaveGame(false, TEXT("Quicksave_1"), 0, SlotBytes));
		FSaveIndex* Index = GetSaveIndex();
		Index->GetEntries().Empty();
		Index->AddOrUpdateEntry(TEXT("Autosave_1"), TEXT("Autosave 1"), TEXT("MAP_Docks"), {}, 0);
		Index->AddOrUpdateEntry(TEXT("Quicksave_1"), TEXT("Quicksave"), TEXT("MAP_Docks"), {}, 2);
		ASSERT_TRUE(Index->Save());
		Index->GetEntries().Empty();

		FTestWorld::ShutdownEngine();
		FTestWorld World;
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		UMyGameInstance* GameInstance = GameInstanceOf(World);
		ASSERT_NE(GameInstance, nullptr);

		const TArray<FSaveFileDescriptor>& Entries = GetSaveIndex()->GetEntries();
		ASSERT_EQ(Entries.Num(), 2);
		EXPECT_EQ(Entries[0].File, TEXT("Autosave_1"));
		EXPECT_EQ(Entries[1].File, TEXT("Quicksave_1"));

		EXPECT_TRUE(GEngine->GameViewport && GEngine->GameViewport->IsA<UMyViewportClient>());

		ASSERT_NE(GameInstance->MyActivityManager, nullptr);
		EXPECT_EQ(GameInstance->MyActivityManager->GetClass(), UMyActivityManager::StaticClass());
		EXPECT_EQ(GameInstance->MyActivityManager->GetOuter(), GameInstance);

		ASSERT_NE(GameInstance->SkippingComponent, nullptr);
		ASSERT_NE(GameInstance->ReplaySystem, nullptr);
		ASSERT_NE(GameInstance->ZelvanLogonManager, nullptr);
		EXPECT_EQ(GameInstance->SkippingComponent->GetFName(), FName(TEXT("SkippingComponent")));
		EXPECT_EQ(GameInstance->ReplaySystem->GetFName(), FName(TEXT("ReplaySystem")));
		EXPECT_EQ(GameInstance->ZelvanLogonManager->GetFName(), FName(TEXT("ZelvanLogonManager")));
		EXPECT_EQ(GameInstance->GetZelvanLogonManager(), GameInstance->ZelvanLogonManager);

		const int32 StaticMask = FCollisionObjectQueryParams::GetAllStaticObjectsMask();
		for (const ECollisionChannel Channel : {ECC_WorldStatic, ECC_GameTraceChannel1, ECC_GameTraceChannel8, ECC_GameTraceChannel11})
		{
			EXPECT_NE(StaticMask & ECC_TO_BITFIELD(Channel), 0) << "channel " << int32(Channel);
		}
		EXPECT_EQ(StaticMask & ECC_TO_BITFIELD(ECC_WorldDynamic), 0);
		EXPECT_EQ(StaticMask & ECC_TO_BITFIELD(ECC_GameTraceChannel3), 0);
	}
	GetSaveIndex()->GetEntries().Empty();
	std::error_code Error;
	std::filesystem::remove_all(Folder, Error);
}

// A viewport client class the program does not have, or one that is no viewport client, leaves
// the engine with its own.
TEST(GameInstanceStartUp, ViewportClientClassFallsBackToTheEngines)
{
	const TCHAR* const Section = TEXT("/Script/Engine.Engine");
	const TCHAR* const Key = TEXT("GameViewportClientClassName");
	{
		// The engine (and its config) up first.
		FTestWorld Boot;
		ASSERT_TRUE(Boot.IsValid()) << *Boot.GetError();
	}
	FString Configured;
	ASSERT_TRUE(GConfig->GetString(Section, Key, Configured, GEngineIni));
	EXPECT_EQ(Configured, TEXT("/Script/Game.MyViewportClient"));

	for (const TCHAR* const Name : {TEXT("/Script/Game.NoSuchViewportClient"), TEXT("/Script/Game.MyGameInstance")})
	{
		GConfig->SetString(Section, Key, Name, GEngineIni);
		FTestWorld::ShutdownEngine();
		{
			FTestWorld World;
			ASSERT_TRUE(World.IsValid()) << *World.GetError();
			ASSERT_NE(GEngine->GameViewport, nullptr);
			EXPECT_EQ(GEngine->GameViewport->GetClass(), UGameViewportClient::StaticClass()) << *FString(Name);
		}
	}
	GConfig->SetString(Section, Key, *Configured, GEngineIni);
	FTestWorld::ShutdownEngine();
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	EXPECT_EQ(GEngine->GameViewport->GetClass(), UMyViewportClient::StaticClass());
}

// The configured activity manager class is used when it is one; anything else gives the base.
TEST(GameInstanceStartUp, ActivityManagerClassFallsBackToTheBase)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	struct FCase
	{
		UClass* Configured;
		UClass* Expected;
	};
	const FCase Cases[] = {
		{nullptr, UMyActivityManager::StaticClass()},
		{UCountingActivityManager::StaticClass(), UCountingActivityManager::StaticClass()},
		{UGameInstanceEventListener::StaticClass(), UMyActivityManager::StaticClass()},
	};
	for (const FCase& Case : Cases)
	{
		FScopedGameInstance GameInstance;
		GameInstance->PlatformMyActivityManagerClass = Case.Configured;
		GameInstance->Init();
		ASSERT_NE(GameInstance->MyActivityManager, nullptr);
		EXPECT_EQ(GameInstance->MyActivityManager->GetClass(), Case.Expected)
			<< (Case.Configured ? *Case.Configured->GetName() : TEXT("none"));
		// The loading screen's end reaches the manager.
		if (UCountingActivityManager* Counting = Cast<UCountingActivityManager>(GameInstance->MyActivityManager))
		{
			GameInstance->OnLoadingScreenClosed.Broadcast();
			EXPECT_EQ(Counting->NumGameLoaded, 1);
		}
		// Listening to the game's viewport client's pad state; a pad change asks nothing of it.
		UMyViewportClient* ViewportClient = Cast<UMyViewportClient>(GEngine->GameViewport);
		ASSERT_NE(ViewportClient, nullptr);
		ViewportClient->OnPadStateChanged.Broadcast(EGamepadStatus::Disconnected);
		GameInstance->Shutdown();
	}
}

// The second timer manager runs on the instance's own tick: with the game's frames, not while
// the game is paused.
TEST(GameInstanceStartUp, SecondTimersRunOnTheInstanceTick)
{
	FTestWorld World(GameOptions());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	UMyGameInstance* GameInstance = GameInstanceOf(World);
	ASSERT_NE(GameInstance, nullptr);
	int32 Fired = 0;
	FTimerHandle Handle;
	GameInstance->GetSecondTimerManager().SetTimer(Handle, [&Fired]() { ++Fired; }, 0.1f, true);

	World.AdvanceSeconds(0.35);
	EXPECT_EQ(Fired, 3);
	World.SetPaused(true);
	World.AdvanceSeconds(0.5);
	EXPECT_EQ(Fired, 3);
	World.SetPaused(false);
	World.AdvanceSeconds(0.1);
	EXPECT_EQ(Fired, 4);
	GameInstance->GetSecondTimerManager().ClearTimer(Handle);
}

// Destroying an instance shuts the telemetry client down after the engine's own clean-up.
TEST(GameInstanceStartUp, DestructionShutsTheTelemetryClientDown)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	const int32 Before = UZelvanOSBlueprintLibrary::GetShutdownCount();
	{
		FScopedGameInstance GameInstance;
	}
	EXPECT_EQ(UZelvanOSBlueprintLibrary::GetShutdownCount(), Before + 1);
}

// The safe frame changing refreshes every canvas.
TEST(GameInstanceStartUp, SafeFrameChangeRefreshesTheCanvases)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	UCanvas* Canvas = NewObject<UCanvas>(GetTransientPackage());
	const int32 Before = Canvas->GetSafeZoneUpdateCount();
	FCoreDelegates::OnSafeFrameChangedEvent.Broadcast();
	EXPECT_EQ(Canvas->GetSafeZoneUpdateCount(), Before + 1);
}

// Losing the focus pauses the game; coming back resumes it only when the player had not paused
// it, and lets go of the character's held inputs.
TEST(GameInstanceFocus, DeactivationPausesAndReactivationRestores)
{
	for (const bool bPausedByPlayer : {false, true})
	{
		FTestWorld World(GameOptions());
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		UMyGameInstance* GameInstance = GameInstanceOf(World);
		ASSERT_NE(GameInstance, nullptr);
		AFPPCharacter* Character = Cast<AFPPCharacter>(UGameplayStatics::GetPlayerCharacter(World.GetWorld(), 0));
		ASSERT_NE(Character, nullptr);
		World.SetPaused(bPausedByPlayer);
		ASSERT_EQ(UGameplayStatics::IsGamePaused(World.GetWorld()), bPausedByPlayer);

		GenericApplication& Application = GenericApplication::GetPlatformApplication();
		Application.SetApplicationActive(false);
		EXPECT_TRUE(GameInstance->bIsGameConstrained);
		EXPECT_EQ(GameInstance->bWasGamePausedBeforeConstrain, bPausedByPlayer);
		EXPECT_TRUE(UGameplayStatics::IsGamePaused(World.GetWorld()));
		World.Step(3);
		EXPECT_TRUE(UGameplayStatics::IsGamePaused(World.GetWorld()));

		Application.SetApplicationActive(true);
		EXPECT_FALSE(GameInstance->bIsGameConstrained);
		EXPECT_EQ(UGameplayStatics::IsGamePaused(World.GetWorld()), bPausedByPlayer) << "paused by the player: " << bPausedByPlayer;
		EXPECT_EQ(Character->GetPendingInputReleaseCount(), 1);
		World.SetPaused(false);
	}
}

// A map load raises the loading-screen state; the loading movie's end lowers it and tells the
// listeners and the activity manager once.
TEST(GameInstanceLoading, LoadingScreenLastsUntilTheMovieEnds)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	UMyGameInstance* GameInstance = GameInstanceOf(World);
	ASSERT_NE(GameInstance, nullptr);
	UGameInstanceEventListener* Listener = NewObject<UGameInstanceEventListener>(GameInstance);
	GameInstance->OnLoadingScreenClosed.AddDynamic(Listener, &UGameInstanceEventListener::HandleLoadingScreenClosed);
	UCountingActivityManager* Manager = NewObject<UCountingActivityManager>(GameInstance);
	TGuardValue<decltype(GameInstance->MyActivityManager), UMyActivityManager*> UseManager(GameInstance->MyActivityManager, Manager);
	GameInstance->OnLoadingScreenClosed.AddDynamic(Manager, &UMyActivityManager::OnGameLoaded);

	FLoadingScreenAttributes Screen;
	Screen.MinimumLoadingScreenDisplayTime = 0.25f;
	GetMoviePlayer()->SetupLoadingScreen(Screen);
	World.Travel(TEXT("/Temp/GameInstanceLoading"));
	World.Step(1);
	EXPECT_EQ(GameInstance->GetLastLoadedMap(), TEXT("/Temp/GameInstanceLoading"));
	EXPECT_TRUE(GameInstance->bIsInLoadingScreen);
	EXPECT_EQ(Listener->NumLoadingScreenClosed, 0);
	EXPECT_EQ(Manager->NumTerminations, 1);

	World.AdvanceSeconds(0.5);
	EXPECT_FALSE(GameInstance->bIsInLoadingScreen);
	EXPECT_EQ(Listener->NumLoadingScreenClosed, 1);
	EXPECT_EQ(Manager->NumGameLoaded, 1);

	// A movie played outside a map load does not close anything again.
	GetMoviePlayer()->SetupLoadingScreen(Screen);
	ASSERT_TRUE(GetMoviePlayer()->PlayMovie());
	GetMoviePlayer()->StopMovie();
	EXPECT_EQ(Listener->NumLoadingScreenClosed, 1);
	GameInstance->OnLoadingScreenClosed.RemoveAll(Listener);
	GameInstance->OnLoadingScreenClosed.RemoveAll(Manager);
}

// Loading the start map keeps the platform activities; any other name, also the start map's in
// another casing, ends them.
TEST(GameInstanceLoading, PreLoadMapEndsActivitiesExceptForTheStartMap)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	UMyGameInstance* GameInstance = GameInstanceOf(World);
	ASSERT_NE(GameInstance, nullptr);
	struct FCase
	{
		const TCHAR* MapName;
		int32 Terminations;
	};
	const FCase Cases[] = {
		{TEXT("/Game/Maps/MAP_StartingMap"), 0},
		{TEXT("/Game/Maps/MAP_Startingmap"), 1},
		{TEXT("/game/maps/map_startingmap"), 1},
		{TEXT("/Game/Maps/MAP_Docks"), 1},
	};
	for (const FCase& Case : Cases)
	{
		UCountingActivityManager* Manager = NewObject<UCountingActivityManager>(GameInstance);
		TGuardValue<decltype(GameInstance->MyActivityManager), UMyActivityManager*> UseManager(GameInstance->MyActivityManager, Manager);
		TGuardValue<bool> KeepLoadingFlag(GameInstance->bIsInLoadingScreen, false);
		FCoreUObjectDelegates::PreLoadMap.Broadcast(Case.MapName);
		EXPECT_EQ(Manager->NumTerminations, Case.Terminations) << *FString(Case.MapName);
		EXPECT_TRUE(GameInstance->bIsInLoadingScreen);
		EXPECT_EQ(GameInstance->GetLastLoadedMap(), Case.MapName);
	}
}

// Chunk progress on the platform's chunk table, followed by the instance's own tick.
TEST(GameInstanceChunks, AllLocalChunksGiveAFullInstallWithoutTheEvent)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	FScopedChunkTable Chunks;
	FScopedGameInstance GameInstance;
	UGameInstanceEventListener* Listener = NewObject<UGameInstanceEventListener>(GameInstance.Get());
	GameInstance->OnInstallationFinished.AddDynamic(Listener, &UGameInstanceEventListener::HandleInstallationFinished);
	EXPECT_EQ(GameInstance->GetInstallationProgress(), 0);

	World.Step(2);
	EXPECT_EQ(GameInstance->GetInstallationProgress(), 100);
	EXPECT_TRUE(GameInstance->IsGameInstalled());
	EXPECT_EQ(GameInstance->GetKnownChunks().Num(), 100);
	EXPECT_EQ(GameInstance->GetPendingChunks().Num(), 0);
	EXPECT_EQ(Listener->NumInstallationFinished, 0);
}

TEST(GameInstanceChunks, PendingChunksAverageThenFinishOnce)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	FScopedChunkTable Chunks;
	Chunks.Table().SetChunkLocation(3, EChunkLocation::NotAvailable);
	Chunks.Table().SetChunkProgress(3, 50.0f);
	Chunks.Table().SetChunkLocation(7, EChunkLocation::LocalSlow);
	// A chunk this build does not have is neither counted nor waited for.
	Chunks.Table().SetChunkLocation(99, EChunkLocation::DoesNotExist);

	FScopedGameInstance GameInstance;
	UGameInstanceEventListener* Listener = NewObject<UGameInstanceEventListener>(GameInstance.Get());
	GameInstance->OnInstallationFinished.AddDynamic(Listener, &UGameInstanceEventListener::HandleInstallationFinished);
	World.Step(1);
	EXPECT_EQ(GameInstance->GetKnownChunks().Num(), 99);
	EXPECT_EQ(GameInstance->GetPendingChunks().Num(), 2);
	// (97 installed x 100 + 50 + 0) / 99, truncated.
	EXPECT_EQ(GameInstance->GetInstallationProgress(), (97 * 100 + 50) / 99);
	EXPECT_FALSE(GameInstance->IsGameInstalled());

	Chunks.Table().SetChunkProgress(7, 30.0f);
	World.Step(1);
	EXPECT_EQ(GameInstance->GetInstallationProgress(), (97 * 100 + 50 + 30) / 99);

	Chunks.Table().SetChunkProgress(3, 100.0f);
	World.Step(1);
	EXPECT_EQ(GameInstance->GetPendingChunks().Num(), 1);
	EXPECT_EQ(GameInstance->GetInstallationProgress(), (98 * 100 + 30) / 99);
	EXPECT_EQ(Listener->NumInstallationFinished, 0);

	Chunks.Table().SetChunkProgress(7, 100.0f);
	World.Step(3);
	EXPECT_EQ(GameInstance->GetInstallationProgress(), 100);
	EXPECT_TRUE(GameInstance->IsGameInstalled());
	EXPECT_EQ(Listener->NumInstallationFinished, 1);
}

// Without a chunk installer nothing is known; the scan waits for one and runs when it appears.
TEST(GameInstanceChunks, WithoutAChunkInstallerTheScanWaits)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	FScopedChunkTable Chunks;
	FPlatformMisc::SetPlatformChunkInstallOverride(TOptional<IPlatformChunkInstall*>(nullptr));
	FScopedGameInstance GameInstance;
	World.Step(3);
	EXPECT_EQ(GameInstance->GetInstallationProgress(), 0);
	EXPECT_FALSE(GameInstance->IsGameInstalled());
	EXPECT_EQ(GameInstance->GetKnownChunks().Num(), 0);

	FPlatformMisc::SetPlatformChunkInstallOverride(TOptional<IPlatformChunkInstall*>());
	World.Step(1);
	EXPECT_EQ(GameInstance->GetInstallationProgress(), 100);
}

// The family follows the device producing the input; the icons follow the family.
TEST(GameInstanceGamepad, TypeFollowsTheDeviceAndPicksTheIcon)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	FScopedGameInstance GameInstance;
	EXPECT_FALSE(GameInstance->UpdateCurrentGamepadType()) << "no device scope";

	struct FCase
	{
		const TCHAR* Identifier;
		bool bChanged;
		uint8 Type;
	};
	const FCase Cases[] = {
		{TEXT("XInputController"), false, 0},
		{TEXT("dualsense"), true, 1},
		{TEXT("DualShock4"), false, 1},
		{TEXT("Keyboard"), false, 1},
		{TEXT("XINPUTCONTROLLER"), true, 0},
		{TEXT("DualShock4"), true, 1},
		{TEXT(""), false, 1},
	};
	for (const FCase& Case : Cases)
	{
		FInputDeviceScope Scope(nullptr, FName(TEXT("TestPad")), 0, Case.Identifier);
		EXPECT_EQ(GameInstance->UpdateCurrentGamepadType(), Case.bChanged) << *FString(Case.Identifier);
		EXPECT_EQ(GameInstance->GetCurrentGamepadType(), Case.Type) << *FString(Case.Identifier);
	}

	UTexture2D* XBoxIcon = NewObject<UTexture2D>(GameInstance.Get());
	UTexture2D* PSIcon = NewObject<UTexture2D>(GameInstance.Get());
	FGamepadImagePair Pair;
	Pair.XBoxIcon = XBoxIcon;
	Pair.PSIcon = PSIcon;
	GameInstance->GamepadIconsMapping.Add(EKeys::Gamepad_FaceButton_Bottom, Pair);

	EXPECT_EQ(GameInstance->GetGamepadIcon(EKeys::Gamepad_FaceButton_Bottom), PSIcon);
	EXPECT_EQ(GameInstance->GetGamepadIcon(EKeys::Gamepad_FaceButton_Right), nullptr);
	{
		FInputDeviceScope Scope(nullptr, FName(TEXT("TestPad")), 0, TEXT("XInputController"));
		ASSERT_TRUE(GameInstance->UpdateCurrentGamepadType());
	}
	EXPECT_EQ(GameInstance->GetGamepadIcon(EKeys::Gamepad_FaceButton_Bottom), XBoxIcon);
	EXPECT_EQ(GameInstance->GetGamepadIcon(EKeys::Gamepad_FaceButton_Right), nullptr);
}

// The menus' focus cache on the game's player controller.
class GameInstanceFocusCache : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = std::make_unique<FTestWorld>(GameOptions());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		GameInstance = GameInstanceOf(*World);
		ASSERT_NE(GameInstance, nullptr);
		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Controller->SetInputMode(FInputModeGameOnly());
		World->Step(1);
	}

	void TearDown() override
	{
		if (Controller)
		{
			Controller->SetInputMode(FInputModeGameOnly());
		}
		World.reset();
	}

	UFocusTestMenu* ShowFocusedMenu()
	{
		UFocusTestMenu* Menu = CreateWidget<UFocusTestMenu>(Controller, UFocusTestMenu::StaticClass());
		Menu->AddToViewport();
		World->Step(1);
		FSlateApplication::Get().SetUserFocus(0, Menu);
		return Menu;
	}

	UGameViewportClient* Viewport() const { return GameInstance->GetGameViewportClient(); }

	std::unique_ptr<FTestWorld> World;
	UMyGameInstance* GameInstance = nullptr;
	AMyPlayerController* Controller = nullptr;
};

TEST_F(GameInstanceFocusCache, SameNameTwiceKeepsTheSecondRecord)
{
	GameInstance->CacheCurrentlyFocusMode(TEXT("Pause"));
	const FFocusModeCache* First = GameInstance->FindFocusModeCache(TEXT("Pause"));
	ASSERT_NE(First, nullptr);
	EXPECT_EQ(First->FocusedWidget.Pin(), FSlateApplication::Get().GetGameViewportWidget());

	UFocusTestMenu* Menu = ShowFocusedMenu();
	Viewport()->SetIgnoreInput(true);
	GameInstance->CacheCurrentlyFocusMode(TEXT("pause"));
	Viewport()->SetIgnoreInput(false);
	EXPECT_EQ(GameInstance->GetNumFocusModeCaches(), 1);
	const FFocusModeCache* Second = GameInstance->FindFocusModeCache(TEXT("Pause"));
	ASSERT_NE(Second, nullptr);
	const TSharedPtr<SWidget> Focused = Second->FocusedWidget.Pin();
	ASSERT_TRUE(Focused.IsValid());
	EXPECT_EQ(Focused->GetOwnerWidget(), Menu);
	EXPECT_TRUE(Second->bUIOnlyAtCache);
	EXPECT_EQ(Second->ModeToRestore, 0);
	EXPECT_EQ(GameInstance->GetCurrentFocusKey(), TEXT("pause"));
}

// The mode to restore follows where the focus was and whether the UI alone had input.
TEST_F(GameInstanceFocusCache, ModeToRestoreFollowsTheCachedFocus)
{
	struct FCase
	{
		bool bOnMenu;
		bool bUIOnly;
		uint8 Mode;
	};
	const FCase Cases[] = {
		{true, true, 2},
		{true, false, 1},
		{false, true, 0},
		{false, false, 0},
	};
	for (const FCase& Case : Cases)
	{
		UFocusTestMenu* Menu = Case.bOnMenu ? ShowFocusedMenu() : nullptr;
		Viewport()->SetIgnoreInput(Case.bUIOnly);
		GameInstance->CacheCurrentlyFocusMode(TEXT("Menu"));
		Viewport()->SetIgnoreInput(false);
		GameInstance->UpdateCachedFocusMode();
		const FFocusModeCache* Record = GameInstance->FindFocusModeCache(TEXT("Menu"));
		ASSERT_NE(Record, nullptr);
		EXPECT_EQ(Record->ModeToRestore, Case.Mode) << "on menu " << Case.bOnMenu << ", UI only " << Case.bUIOnly;
		if (Menu)
		{
			Menu->RemoveFromParent();
			FSlateApplication::Get().SetUserFocusToGameViewport(0);
		}
		World->Step(1);
	}
}

// Restoring puts the recorded mode and focus back and forgets the record; a name without a
// record only empties the current key.
TEST_F(GameInstanceFocusCache, ReturnRestoresTheModeAndForgets)
{
	UFocusTestMenu* Menu = ShowFocusedMenu();
	Viewport()->SetIgnoreInput(true);
	GameInstance->CacheCurrentlyFocusMode(TEXT("Inventory"));
	GameInstance->UpdateCachedFocusMode();
	Controller->SetInputMode(FInputModeGameOnly());
	World->Step(1);
	ASSERT_FALSE(Viewport()->IgnoreInput());

	GameInstance->ReturnToPreviousFocusMode(TEXT("NoSuchMenu"));
	EXPECT_TRUE(GameInstance->GetCurrentFocusKey().IsEmpty());
	EXPECT_NE(GameInstance->FindFocusModeCache(TEXT("Inventory")), nullptr);
	EXPECT_FALSE(Viewport()->IgnoreInput());

	GameInstance->ReturnToPreviousFocusMode(TEXT("Inventory"));
	World->Step(1);
	EXPECT_TRUE(Viewport()->IgnoreInput()) << "UI-only mode back";
	EXPECT_EQ(FSlateApplication::Get().GetUserFocusedUWidget(0), Menu);
	EXPECT_EQ(GameInstance->FindFocusModeCache(TEXT("Inventory")), nullptr);
	EXPECT_TRUE(GameInstance->GetCurrentFocusKey().IsEmpty());

	// A record of the game viewport gives game-only input back.
	Menu->RemoveFromParent();
	FSlateApplication::Get().SetUserFocusToGameViewport(0);
	GameInstance->CacheCurrentlyFocusMode(TEXT("Map"));
	GameInstance->UpdateCachedFocusMode();
	GameInstance->ReturnToPreviousFocusMode(TEXT("Map"));
	EXPECT_FALSE(Viewport()->IgnoreInput());
}

// Without the game's player controller nothing is recorded.
TEST(GameInstanceFocusCacheWithoutController, NothingIsRecorded)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	ASSERT_EQ(Cast<AMyPlayerController>(World.GetPlayerController()), nullptr);
	UMyGameInstance* GameInstance = GameInstanceOf(World);
	ASSERT_NE(GameInstance, nullptr);
	GameInstance->CacheCurrentlyFocusMode(TEXT("Solo"));
	EXPECT_EQ(GameInstance->FindFocusModeCache(TEXT("Solo")), nullptr);
	EXPECT_TRUE(GameInstance->GetCurrentFocusKey().IsEmpty());
}
