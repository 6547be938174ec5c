// The game mode on real test worlds: the start-of-play order, the game type of a loaded save, the
// menu-block counters, the lettering sounds, the gameplay-time file and travel during a save.

#include "GameModeTestTypes.h"

#include "AI/AIGroupLeader.h"
#include "AI/AIManager.h"
#include "AI/AINames.h"
#include "AsyncLoadingScreenLibrary.h"
#include "Blueprint/UserWidget.h"
#include "Characters/Components/Locomotion/LocomotionNames.h"
#include "Components/AudioComponent.h"
#include "Core/GameConstants.h"
#include "Core/Framework/MyGameInstance.h"
#include "Core/Framework/MyPlayerController.h"
#include "Player/FPPHealthComponent.h"
#include "Player/FPPCharacter.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/WorldValidFlag.h"
#include "Dialogue/DialogueTimeline.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Dialogue/DialogueSpeakerNames.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "HUD/Menus/MenuUserWidget.h"
#include "HAL/FileManager.h"
#include "Misc/CoreDelegates.h"
#include "Misc/FileHelper.h"
#include "Misc/PackageName.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "Save/SaveManagerComponent.h"
#include "Sound/SoundWave.h"
#include "TestWorld.h"
#include "TimerManager.h"
#include "UObject/UnrealType.h"
#include "Weapons/Firearms/RifleParameters.h"
#include "ScopedSavedDirOverride.h"
#include "ScopedMountPoint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace GameModeTestsPrivate
{
// The engine boots with the game's own game instance, through the saved config layer of a
// folder of this program (written before the first test world boots the engine).
class FGameModeTestEnvironment : public ::testing::Environment
{
public:
	void SetUp() override
	{
		// The process id keeps two runs of this program at the same time out of each other's
		// folder.
		Folder = std::filesystem::temp_directory_path() / ("CsGameModeTests_" + std::to_string(::getpid()));
		std::filesystem::create_directories(Folder / "Config" / "Linux");
		// The override has to stand before the ini file is written, because that path is built
		// from FPaths::ProjectSavedDir(). The trailing slash matters, since
		// "Config/Linux/Engine.ini" is appended to the directory as plain text.
		SavedDirOverride = MakeUnique<FScopedSavedDirOverride>(FString(Folder.string().c_str()) + TEXT("/"));
		FFileHelper::SaveStringToFile(FString(TEXT("[/Script/EngineSettings.GameMapsSettings]\nGameInstanceClass=/Script/Game.MyGameInstance\n")),
			*(FPaths::ProjectSavedDir() + TEXT("Config/Linux/Engine.ini")));
	}

	void TearDown() override
	{
		// The override ends before its folder is deleted. With the error_code overload a failed
		// removal is ignored instead of throwing out of the teardown.
		SavedDirOverride.Reset();
		std::error_code Error;
		std::filesystem::remove_all(Folder, Error);
	}

private:
	std::filesystem::path Folder;
	TUniquePtr<FScopedSavedDirOverride> SavedDirOverride;
};

// Registered during static initialisation, so SetUp runs ahead of the first test. GoogleTest owns
// the object and deletes it, so nothing here may do so.
[[maybe_unused]] ::testing::Environment* const Environment = ::testing::AddGlobalTestEnvironment(new FGameModeTestEnvironment());

// Each name is used twice: as the function whose handler is set and as the text that handler logs.
// The MenuBlockCounters expectations repeat these texts, so a renamed event has to change in both
// places.
const TCHAR* const LoggedEvents[] = {TEXT("OpenInGameMenu"), TEXT("OpenIntranet"), TEXT("OpenInventory"), TEXT("OpenJournal"), TEXT("OpenMap"), TEXT("OpenSkills")};

// The test game mode as content would make it: its blueprint events log themselves.
UClass* ScriptedModeClass()
{
	// Built once and shared by all tests, so the fixed class name is registered in the transient
	// package a single time.
	static UClass* Scripted = nullptr;
	if (Scripted)
	{
		return Scripted;
	}
	Scripted = UClass::CreateDerivedClass(AGameModeTestMode::StaticClass(), GetTransientPackage(), TEXT("GameModeTestMode_C"));
	// A static raw pointer does not count as a reference for the garbage collector. Without the
	// root flag the class could be collected between two worlds and leave the pointer dangling.
	Scripted->AddToRoot();
	// Logs the state at the moment of the call: the mode's own type, the save manager's type and
	// the world-valid flag. StartPlayOrder expects 1, 1 and 0 here, which puts this event ahead of
	// the flag being raised.
	Scripted->SetFunctionHandler(TEXT("ProbablyRightPlaceToLoadGame"), [](UObject* Context, void*)
	{
		const AMyGameMode* GameMode = CastChecked<AMyGameMode>(Context);
		GameModeTestLog().Add(FString::Printf(TEXT("ProbablyRightPlaceToLoadGame GameType=%d SaveType=%d WorldValid=%d"), int32(GameMode->GameType),
			int32(GameMode->SaveManager->GetSaveGameType()), GameModule::IsWorldValid() ? 1 : 0));
	});
	for (const TCHAR* Event : LoggedEvents)
	{
		const FString Name = Event;
		// Name is captured by value because the handler runs long after this loop iteration has
		// ended.
		Scripted->SetFunctionHandler(FName(Event), [Name](UObject*, void*)
		{
			GameModeTestLog().Add(Name);
		});
	}
	return Scripted;
}

// With bBeginPlay false the test calls BeginPlay on the world itself, after it has arranged
// players and actors.
FTestWorldOptions ModeOptions(bool bBeginPlay = true, double FrameSeconds = 1.0 / 60.0)
{
	FTestWorldOptions Options;
	Options.GameModeClass = ScriptedModeClass();
	Options.bBeginPlay = bBeginPlay;
	Options.FrameSeconds = FrameSeconds;
	return Options;
}

// Gives null when there is no world or its game mode is of another class, so callers assert on the
// result. The mode belongs to the world and must not be used once the FTestWorld is gone.
AMyGameMode* GameModeOf(const FTestWorld& World)
{
	return World.GetWorld() ? World.GetWorld()->GetAuthGameMode<AMyGameMode>() : nullptr;
}

// The settings object belongs to the engine, not to a world. A value changed here is still changed
// in the next test, which is why the tests that write to it put it back.
UMyGameUserSettings* Settings()
{
	return GEngine ? Cast<UMyGameUserSettings>(GEngine->GetGameUserSettings()) : nullptr;
}

// Runs one world whose game mode begins play at real time 0 and ends it ElapsedSeconds later.
void PlayFor(double ElapsedSeconds)
{
	// Half a second has an exact binary form, so whole and half seconds add up without rounding,
	// which steps of 1/60 would not promise. The world is destroyed when this function returns,
	// and that ends the play.
	FTestWorld World(ModeOptions(true, 0.5));
	// A failed ASSERT only leaves PlayFor. The calling test goes on and then compares whatever
	// file it finds.
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	World.AdvanceSeconds(ElapsedSeconds);
}

// The load result is not checked: a file that cannot be read gives an empty string, which then
// fails the caller's comparison.
FString ReadGameplayTimeFile()
{
	FString Text;
	FFileHelper::LoadFileToString(Text, *AMyGameMode::GetGameplayTimeFilePath());
	return Text;
}
}

TEST(GameMode, ModuleAndConfiguration)
{
	// The engine (and its config) is up before the class defaults are first built.
	FTestWorld World(GameModeTestsPrivate::ModeOptions());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	EXPECT_EQ(FModuleManager::Get().GetPrimaryGameModuleName(), FName(TEXT("Game")));
	EXPECT_STREQ(FModuleManager::GetProjectName(), TEXT("CorvaneSablewick"));

	const AMyGameMode* Defaults = GetDefault<AMyGameMode>();
	EXPECT_TRUE(Defaults->PlayerControllerClass.Get()->IsChildOf(AMyPlayerController::StaticClass()));
	EXPECT_EQ(Defaults->DefaultLeaderClass.Get(), AAIGroupLeader::StaticClass());
	EXPECT_EQ(Defaults->GameType, ENewGameType::Default);
	EXPECT_TRUE(Defaults->bShowMinimap);
	EXPECT_TRUE(Defaults->bShouldCollectMultipleWeapons);
	EXPECT_EQ(Defaults->AutoReceiveInput, EAutoReceiveInput::Player0);
	EXPECT_EQ(Defaults->PlatformPlayerControllerClass.Get(), AMyPlayerController::StaticClass()) << "read from the game config";
	ASSERT_NE(Defaults->DialoguePlayer, nullptr);
	EXPECT_EQ(Defaults->DialoguePlayer->GetFName(), FName(TEXT("DialoguePlayer")));
	EXPECT_EQ(Defaults->SaveManager->GetFName(), FName(TEXT("SaveManager")));
	EXPECT_EQ(Defaults->MainMenuAudioComponent->GetFName(), FName(TEXT("MainMenuAudioComponent")));

	// The starting map runs the game's blueprint game mode and game state.
	UClass* MapMode = StaticLoadClass(AGameModeBase::StaticClass(), nullptr, TEXT("/Game/Core/BP_MyGameMode.BP_MyGameMode_C"));
	// The path ends in _C because a blueprint's class, not its asset, is loaded. The assert
	// protects the calls through MapMode below.
	ASSERT_NE(MapMode, nullptr);
	EXPECT_TRUE(MapMode->IsChildOf(AMyGameMode::StaticClass()));
	// Read from the blueprint's own default object, since a game state chosen in the blueprint
	// does not show in the defaults of AMyGameMode.
	UClass* StateClass = GetDefault<AGameModeBase>(MapMode)->GameStateClass.Get();
	ASSERT_NE(StateClass, nullptr);
	EXPECT_TRUE(StateClass->IsChildOf(AMyGameState::StaticClass()));
}

TEST(GameMode, StaticDefaultRecords)
{
	const FDialogueTimeline& Timeline = FDialogueTimeline::GetDefaultTimeline();
	EXPECT_EQ(Timeline.Length, 0.f);
	EXPECT_TRUE(Timeline.Name.IsNone());
	// The default timeline is not empty: it holds one event of each kind. ASSERT rather than
	// EXPECT, because the next lines index element 0.
	ASSERT_EQ(Timeline.TextEvents.Num(), 1);
	EXPECT_EQ(Timeline.TextEvents[0].SpeakerID, -1);
	EXPECT_EQ(Timeline.TextEvents[0].AdditionalActorID, -1);
	ASSERT_EQ(Timeline.AudioEvents.Num(), 1);
	EXPECT_EQ(Timeline.AudioEvents[0].Timeline.Num(), 0);
	EXPECT_EQ(Timeline.AnimEvents.Num(), 1);

	const FRifleParameters& Rifle = FRifleParameters::GetDefaultParameters();
	EXPECT_EQ(Rifle.ShootingTypeEnum, EShootingType::VE_Automatic);
	EXPECT_EQ(Rifle.RateOfFire, 500);
	EXPECT_EQ(Rifle.RadialDamageParams.BaseDamage, 800.f);
	EXPECT_EQ(Rifle.RadialDamageParams.OuterRadius, 500.f);
	EXPECT_EQ(Rifle.RadialDamageParams.DamageFalloff, 1.f);
	// The f suffix is needed. -0.05 has no exact binary form, so the float and the double nearest
	// to it differ and would not compare equal.
	EXPECT_EQ(Rifle.RecoilPitchMin, -0.05f);
	EXPECT_EQ(Rifle.TriggerPullWeight, 2);
	EXPECT_FALSE(Rifle.bUseRadialDamage);
	// Compares addresses, not values: a function that returned an equal but separate record would
	// fail here.
	EXPECT_EQ(&FRifleParameters::GetDefaultParameters(), &Rifle) << "one record for the process";

	EXPECT_EQ(LocomotionNames::VB_RHS_IkHandGun(), FName(TEXT("VB RHS_ik_hand_gun")));
	EXPECT_EQ(AINames::GroupMember(), FName(TEXT("@GroupMember")));
	EXPECT_EQ(DialogueSpeakerNames::Npc(10), FName(TEXT("npc10")));
	// 10 still gives a name, "npc10", while 11 is past the range and gives None instead of
	// "npc11".
	EXPECT_TRUE(DialogueSpeakerNames::Npc(11).IsNone());
	EXPECT_EQ(GameStrings::BadRequest(), TEXT("400 Bad request."));
}

// The start of play, step by step as the probes saw it.
TEST(GameMode, StartPlayOrder)
{
	using namespace GameModeTestsPrivate;
	// Set before the world exists, because the type taken from this name must already be there
	// when the first events are logged. The "NGP" prefix gives the GameType=1 and SaveType=1
	// expected below. The name is static and outlives the world, so the end of the test clears it.
	USaveManagerComponent::SetLoadedSaveName(TEXT("NGP Chapter 3"));
	UMyGameUserSettings* UserSettings = nullptr;
	{
		// Play is held back so that the settings, the pawnless player and the probe are in place
		// before BeginPlay is called below.
		FTestWorld World(ModeOptions(false));
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		UserSettings = Settings();
		ASSERT_NE(UserSettings, nullptr);
		UserSettings->bMouseInvertY = true;
		// The flag is global and may still be set from an earlier world. Lowered here, it proves
		// by WorldValid=0 followed by WorldValid=1 that this start of play raised it.
		GameModule::SetWorldValid(false);
		// Drops what the creation of the world logged, so the comparison covers BeginPlay alone.
		GameModeTestLog().Reset();
		AMyGameMode* GameMode = GameModeOf(World);
		ASSERT_NE(GameMode, nullptr);
		ASSERT_TRUE(Cast<AMyGameState>(GameMode->GameState) != nullptr);
		EXPECT_NE(GameMode->AIManager, nullptr);
		EXPECT_NE(GameMode->UIManager, nullptr);
		EXPECT_TRUE(GameMode->AIManager->HasAnyFlags(RF_Transient));

		// A player without a pawn is restarted by the start of play.
		APlayerController* Player = World.GetPlayerController();
		ASSERT_NE(Player, nullptr);
		if (APawn* Pawn = Player->GetPawn())
		{
			// The controller lets go before the pawn is destroyed and is left with no pawn, which
			// is the state that brings the RestartPlayer entry into the log.
			Player->UnPossess();
			Pawn->Destroy();
		}
		// Spawned before the world begins play, so the probe's BeginPlay runs as a step of the
		// start instead of at once on spawning.
		World.Spawn<AGameModeTestProbe>();
		World.GetWorld()->BeginPlay();

		// The flags date the steps against each other. WorldValid turns from 0 to 1 between the
		// load event and the actors' begin play, and MatchStarted turns from 0 to 1 between the
		// actors' begin play and the player's restart. Actors therefore begin play in a valid
		// world whose match has not started yet.
		const TArray<FString> Expected = {
			TEXT("SessionMatchStarted"),
			TEXT("ProbablyRightPlaceToLoadGame GameType=1 SaveType=1 WorldValid=0"),
			TEXT("ActorBeginPlay WorldValid=1 Context=1 MatchStarted=0 GameType=1 SaveType=1"),
			TEXT("RestartPlayer MatchStarted=1"),
			TEXT("AllLevelsLoaded"),
		};
		EXPECT_EQ(GameModeTestLog(), Expected);
		EXPECT_NE(Player->GetPawn(), nullptr);
		ASSERT_NE(Player->PlayerInput, nullptr);
		EXPECT_TRUE(Player->PlayerInput->GetInvertAxis(TEXT("LookUpMouse"))) << "mouse inversion follows the settings";
		GameModeTestLog().Reset();
	}
	// The world was destroyed at the closing brace above, so this entry comes from its teardown.
	// UserSettings is declared outside the block because it is still needed here.
	EXPECT_EQ(GameModeTestLog(), TArray<FString>({TEXT("SessionMatchEnded")}));
	ASSERT_NE(UserSettings, nullptr);
	UserSettings->bMouseInvertY = false;
	USaveManagerComponent::SetLoadedSaveName(FString());
}

TEST(GameMode, GameTypeFromLoadedSaveName)
{
	using namespace GameModeTestsPrivate;
	struct FCase
	{
		const TCHAR* SaveName;
		ENewGameType Expected;
	};
	// The prefix counts in any letter case, as "nGp" shows, but only at the very start and only in
	// full: "Autosave NGP" has it at the end and "NG" is one letter short, so both stay Default.
	const FCase Cases[] = {
		{TEXT("NGP Autosave 1"), ENewGameType::NewGamePlus},
		{TEXT("ngp_quicksave"), ENewGameType::NewGamePlus},
		{TEXT("nGp"), ENewGameType::NewGamePlus},
		{TEXT("Autosave NGP"), ENewGameType::Default},
		{TEXT("NG"), ENewGameType::Default},
		{TEXT(""), ENewGameType::Default},
	};
	for (const FCase& Case : Cases)
	{
		// Goes before the world's construction, since these worlds begin play at once and settle
		// their type while doing so. Each case therefore needs a world of its own.
		USaveManagerComponent::SetLoadedSaveName(Case.SaveName);
		FTestWorld World(ModeOptions());
		AMyGameMode* GameMode = GameModeOf(World);
		ASSERT_NE(GameMode, nullptr);
		EXPECT_EQ(GameMode->GameType, Case.Expected) << Case.SaveName;
		EXPECT_EQ(GameMode->SaveManager->GetSaveGameType(), Case.Expected) << Case.SaveName;
	}
	// Clears the static name, or the worlds of later tests would start as New Game Plus too.
	USaveManagerComponent::SetLoadedSaveName(FString());
}

TEST(GameMode, MenuBlockCounters)
{
	using namespace GameModeTestsPrivate;
	FTestWorld World(ModeOptions());
	AMyGameMode* GameMode = GameModeOf(World);
	ASSERT_NE(GameMode, nullptr);
	TArray<FString>& Log = GameModeTestLog();

	// Two blocks need two unblocks; a third unblock leaves the counter at 0.
	GameMode->BlockIntranet();
	GameMode->BlockIntranet();
	GameMode->UnblockIntranet();
	Log.Reset();
	// The count is 2 - 1 = 1 here, so the request is dropped without an entry. The next unblock
	// brings it to 0 and the same request goes through.
	GameMode->TryOpenMap();
	EXPECT_TRUE(Log.IsEmpty());
	GameMode->UnblockIntranet();
	GameMode->TryOpenMap();
	EXPECT_EQ(Log, TArray<FString>({TEXT("OpenMap")}));
	// If the counter could fall to -1, the next block would only raise it to 0 and would block
	// nothing.
	GameMode->UnblockIntranet();
	EXPECT_EQ(GameMode->GetIntranetBlockCount(), 0);

	// Each counter gates only its own requests.
	GameMode->BlockInGameMenu();
	// With this counter at 1 and the intranet counter at 0, OpenInGameMenu is the one entry of the
	// six that is missing below.
	Log.Reset();
	GameMode->TryOpenInGameMenu();
	GameMode->TryOpenIntranet();
	GameMode->TryOpenInventory();
	GameMode->TryOpenJournal();
	GameMode->TryOpenMap();
	GameMode->TryOpenSkills();
	EXPECT_EQ(Log, TArray<FString>({TEXT("OpenIntranet"), TEXT("OpenInventory"), TEXT("OpenJournal"), TEXT("OpenMap"), TEXT("OpenSkills")}));
	GameMode->UnblockInGameMenu();
	GameMode->UnblockInGameMenu();
	EXPECT_EQ(GameMode->GetInGameMenuBlockCount(), 0);

	// The reverse case: the intranet counter holds back five requests, namely intranet, inventory,
	// journal, map and skills. Only the in-game menu still opens.
	GameMode->BlockIntranet();
	Log.Reset();
	GameMode->TryOpenInGameMenu();
	GameMode->TryOpenIntranet();
	GameMode->TryOpenInventory();
	GameMode->TryOpenJournal();
	GameMode->TryOpenMap();
	GameMode->TryOpenSkills();
	EXPECT_EQ(Log, TArray<FString>({TEXT("OpenInGameMenu")}));
}

TEST(GameMode, LetteringSounds)
{
	using namespace GameModeTestsPrivate;
	FTestWorld World(ModeOptions());
	AMyGameMode* GameMode = GameModeOf(World);
	ASSERT_NE(GameMode, nullptr);
	UMyGameInstance* GameInstance = Cast<UMyGameInstance>(World.GetGameInstance());
	ASSERT_NE(GameInstance, nullptr);
	USoundWave* Sound = NewObject<USoundWave>(GameMode);
	// A looping wave does not run out by itself, so when the component stops playing it is because
	// of the stop calls.
	Sound->bLooping = true;
	GameMode->LetteringSound = Sound;

	// Lettering sounds start only while this flag is set; the end of the test clears it to show
	// the other side.
	GameInstance->bIsInLoadingScreen = true;
	for (const bool bPlayIfPaused : {false, true})
	{
		SCOPED_TRACE(bPlayIfPaused ? "menu slot" : "HUD slot");
		// A reference to the mode's own member, so each later check sees what the mode has just
		// put there or cleared. false selects the HUD slot with counter 0, true the menu slot with
		// counter 1.
		TObjectPtr<UAudioComponent>& Slot = bPlayIfPaused ? GameMode->LetteringMenuSound : GameMode->LetteringHUDSound;
		GameMode->PlayLetteringSound(bPlayIfPaused);
		GameMode->PlayLetteringSound(bPlayIfPaused);
		// Keeps the address after the slot has been cleared, so the old component can still be
		// examined. The mode's slot is no longer a reference then, so no garbage collection may
		// run before the IsValid check.
		UAudioComponent* Component = Slot;
		ASSERT_NE(Component, nullptr);
		EXPECT_EQ(Component->bIsUISound, bPlayIfPaused);
		// Two plays share one component and only raise the count to 2. The first stop lowers it to
		// 1 and the sound goes on; the second reaches 0 and ends it.
		EXPECT_EQ(GameMode->GetLetteringCounter(bPlayIfPaused ? 1 : 0), 2);

		GameMode->StopLetteringSound(bPlayIfPaused, false);
		EXPECT_EQ(Slot, Component) << "one text still writes";
		EXPECT_TRUE(Component->IsPlaying());
		GameMode->StopLetteringSound(bPlayIfPaused, false);
		EXPECT_EQ(Slot, nullptr);
		EXPECT_FALSE(IsValid(Component));

		// A forced stop ends it however many texts still write.
		GameMode->PlayLetteringSound(bPlayIfPaused);
		GameMode->PlayLetteringSound(bPlayIfPaused);
		// Goes from 2 straight to 0. Were the count merely lowered to 1, the next text would need
		// one stop too many to fall silent.
		GameMode->StopLetteringSound(bPlayIfPaused, true);
		EXPECT_EQ(Slot, nullptr);
		EXPECT_EQ(GameMode->GetLetteringCounter(bPlayIfPaused ? 1 : 0), 0);
	}

	// Outside the loading screen nothing starts and nothing counts.
	GameInstance->bIsInLoadingScreen = false;
	GameMode->PlayLetteringSound(false);
	EXPECT_EQ(GameMode->LetteringHUDSound, nullptr);
	EXPECT_EQ(GameMode->GetLetteringCounter(0), 0);
	// A stop without a matching play leaves the count at 0 instead of taking it to -1.
	GameMode->StopLetteringSound(false, false);
	EXPECT_EQ(GameMode->GetLetteringCounter(0), 0);
}

TEST(GameMode, GameplayTimeFile)
{
	using namespace GameModeTestsPrivate;
	struct FCase
	{
		// How the text is read: empty parts between colons are skipped, so "::0:1:2::" is 0:01:02,
		// and letters behind the digits are ignored, so "7x:05y:09" is 7:05:09. Text without three
		// parts counts as zero: "1:30" plus 2 seconds gives 0:00:02, not 0:01:32.
		const TCHAR* Previous; // null: no file
		double ElapsedSeconds;
		// The old total plus the elapsed seconds: 1:59:30 is 7170, plus 45 is 7215, which is
		// 2:00:15. Hours are neither padded nor turned into days, minutes and seconds have two
		// digits. The ceiling 596523:14:07 is 2147483647 seconds, the largest signed 32-bit value,
		// and adding 10 more leaves it there.
		const TCHAR* Expected;
	};
	const FCase Cases[] = {
		{TEXT("1:59:30"), 45.0, TEXT("2:00:15")},
		{TEXT("100:00:00"), 1.0, TEXT("100:00:01")},
		{TEXT("letters only"), 61.0, TEXT("0:01:01")},
		{nullptr, 5.0, TEXT("0:00:05")},
		{TEXT("1:30"), 2.0, TEXT("0:00:02")},
		{TEXT("::0:1:2::"), 0.0, TEXT("0:01:02")},
		{TEXT("7x:05y:09"), 1.0, TEXT("7:05:10")},
		// A huge hour count saturates instead of wrapping into a negative total.
		{TEXT("99999999999999999999:00:00"), 3.0, TEXT("596523:14:07")},
		{TEXT("596523:14:07"), 10.0, TEXT("596523:14:07")},
	};
	const FString Path = AMyGameMode::GetGameplayTimeFilePath();
	for (const FCase& Case : Cases)
	{
		// The previous case left its result in the file. Without this delete the case with a null
		// Previous would add to that total.
		IFileManager::Get().Delete(*Path);
		if (Case.Previous)
		{
			ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(Case.Previous), *Path));
		}
		// The file is written by the time PlayFor returns, because its world has been torn down by
		// then.
		PlayFor(Case.ElapsedSeconds);
		EXPECT_EQ(ReadGameplayTimeFile(), Case.Expected) << (Case.Previous ? Case.Previous : TEXT("(no file)"));
	}
	IFileManager::Get().Delete(*Path);
}

TEST(GameMode, TravelRefusedDuringSave)
{
	using namespace GameModeTestsPrivate;
	FTestWorld World(ModeOptions());
	// The test class is needed, not just AMyGameMode, because its using-declaration makes
	// FastTravel_Internal public for the calls below.
	AGameModeTestMode* GameMode = Cast<AGameModeTestMode>(GameModeOf(World));
	ASSERT_NE(GameMode, nullptr);
	AMyGameState* GameState = Cast<AMyGameState>(GameMode->GameState);
	ASSERT_NE(GameState, nullptr);
	AGameModeTestProbe* Probe = World.Spawn<AGameModeTestProbe>();
	// A dynamic delegate binds only to a UFUNCTION of a UObject, so the probe listens in place of
	// a lambda.
	GameMode->OnGoToTheLevel.AddDynamic(Probe, &AGameModeTestProbe::HandleGoToTheLevel);
	GameState->SavedLevelName = TEXT("/Game/Maps/MAP_StartingMap");

	// A custom save waits for its thumbnail, so it stays in progress.
	GameMode->SaveManager->RequestedSaveName = TEXT("Travel");
	ASSERT_TRUE(GameMode->SaveManager->SaveGameOfType(ESaveType::CUSTOM));
	ASSERT_TRUE(GameMode->SaveManager->IsSaveInProgress());
	GameModeTestLog().Reset();
	// All three ways to travel are refused while the save runs, and the empty log shows that no
	// listener was told. The fast travel is also remembered as pending, so it can be made up for
	// later.
	EXPECT_FALSE(GameMode->GoToLevel(TEXT("MAP_StartingMap")));
	EXPECT_FALSE(GameMode->RestartGame());
	EXPECT_FALSE(GameMode->FastTravel_Internal());
	EXPECT_TRUE(GameMode->IsFastTravelPending());
	EXPECT_TRUE(GameModeTestLog().IsEmpty());

	// Only a completed chapter save runs the refused fast travel.
	GameMode->SaveManager->OnSaving.Broadcast(ESavingStatus::COMPLETE, ESaveType::CUSTOM);
	// Each of the two broadcasts has one fitting value and one wrong one: COMPLETE with CUSTOM,
	// then FAILED with CHAPTER. The travel has to stay pending after both, so status and type must
	// both be checked.
	GameMode->SaveManager->OnSaving.Broadcast(ESavingStatus::FAILED, ESaveType::CHAPTER);
	EXPECT_TRUE(GameMode->IsFastTravelPending());
	EXPECT_TRUE(GameModeTestLog().IsEmpty());

	// Once the save has been written the chapter save's completion travels to the saved level.
	GameMode->SaveManager->OnThumbnailReady.Broadcast();
	// At 1/60 second a frame, 120 frames are 2 seconds of game time. The limit makes a save that
	// never ends fail the assert below instead of hanging the test.
	for (int32 Frame = 0; Frame < 120 && GameMode->SaveManager->IsSaveInProgress(); ++Frame)
	{
		World.Step();
	}
	ASSERT_FALSE(GameMode->SaveManager->IsSaveInProgress());
	GameModeTestLog().Reset();
	// Sent by hand because the real save was a CUSTOM one, whose completion does not release the
	// travel. It has to wait until no save is in progress, or the travel would be refused again.
	GameMode->SaveManager->OnSaving.Broadcast(ESavingStatus::COMPLETE, ESaveType::CHAPTER);
	EXPECT_FALSE(GameMode->IsFastTravelPending());
	EXPECT_EQ(GameModeTestLog(), TArray<FString>({TEXT("GoToTheLevel /Game/Maps/MAP_StartingMap")}));
}

// The map URL's BugLoc alone still moves the players (no rotation means none).
TEST(GameMode, BugLocationFromUrl)
{
	using namespace GameModeTestsPrivate;
	FTestWorldOptions Options = ModeOptions();
	// The URL options are read when the world is created, so they are set on the copy before
	// FTestWorld is built.
	Options.UrlOptions = TEXT("?BugLoc=120,-40,300");
	FTestWorld World(Options);
	APlayerController* Player = World.GetPlayerController();
	ASSERT_NE(Player, nullptr);
	ASSERT_NE(Player->GetPawn(), nullptr);
	// The numbers are X, Y and Z in that order; each axis may be off by at most 1 unit.
	EXPECT_TRUE(Player->GetPawn()->GetActorLocation().Equals(FVector(120.0, -40.0, 300.0), 1.0)) << *Player->GetPawn()->GetActorLocation().ToString();
}

TEST(GameMode, LeavingTheMapClearsEveryTimer)
{
	using namespace GameModeTestsPrivate;
	FTestWorld World(ModeOptions());
	AMyGameMode* GameMode = GameModeOf(World);
	ASSERT_NE(GameMode, nullptr);
	FTimerManager& Timers = World.GetWorld()->GetTimerManager();
	FTimerHandle Active;
	FTimerHandle Paused;
	FTimerHandle Pending;
	// The three timers differ in state: one running and looping, one paused, one due on the next
	// tick. A clean-up that went through the running timers alone would miss the paused one.
	Timers.SetTimer(Active, FTimerDelegate::CreateLambda([]() {}), 5.f, true);
	Timers.SetTimer(Paused, FTimerDelegate::CreateLambda([]() {}), 5.f, false);
	Timers.PauseTimer(Paused);
	Pending = Timers.SetTimerForNextTick(FTimerDelegate::CreateLambda([]() {}));
	// Proves that the timers exist first, since the checks after StartToLeaveMap would also pass
	// for timers that were never set. The world is not stepped in between, so none of them can
	// fire and vanish by itself.
	ASSERT_TRUE(Timers.TimerExists(Pending));
	ASSERT_TRUE(Timers.TimerExists(Active));
	ASSERT_TRUE(Timers.IsTimerPaused(Paused));

	GameMode->StartToLeaveMap();
	EXPECT_FALSE(Timers.TimerExists(Active));
	EXPECT_FALSE(Timers.TimerExists(Paused));
	EXPECT_FALSE(Timers.TimerExists(Pending));
	// The handles cover only this test's timers. The empty lists also cover those that the game
	// itself set in this world.
	EXPECT_TRUE(Timers.GetActiveTimerHandles().IsEmpty());
	EXPECT_TRUE(Timers.GetPausedTimerHandles().IsEmpty());
	EXPECT_TRUE(Timers.GetPendingTimerHandles().IsEmpty());
}

// Minigames pause on every difficulty but the hardest.
TEST(GameMode, ShouldPauseMinigames)
{
	using namespace GameModeTestsPrivate;
	FTestWorld World(ModeOptions());
	AMyGameMode* GameMode = GameModeOf(World);
	UMyGameUserSettings* UserSettings = Settings();
	ASSERT_NE(GameMode, nullptr);
	ASSERT_NE(UserSettings, nullptr);
	// The settings outlive the world, so the value is put back at the end. The checks in between
	// are EXPECTs because a failed ASSERT would return before that.
	const int32 Saved = UserSettings->Difficulty;
	UserSettings->Difficulty = 3;
	EXPECT_FALSE(GameMode->ShouldPauseMinigames());
	UserSettings->Difficulty = 1;
	EXPECT_TRUE(GameMode->ShouldPauseMinigames());
	UserSettings->Difficulty = Saved;
}

// Failing the run tells the listeners, and kills the player only when asked to.
TEST(GameMode, FailGame)
{
	using namespace GameModeTestsPrivate;
	FTestWorld World(ModeOptions());
	AMyGameMode* GameMode = GameModeOf(World);
	ASSERT_NE(GameMode, nullptr);
	AGameModeTestProbe* Probe = World.Spawn<AGameModeTestProbe>();
	GameMode->OnFailGame.AddDynamic(Probe, &AGameModeTestProbe::HandleFailGame);
	AFPPCharacter* Character = World.Spawn<AFPPCharacter>();
	ASSERT_NE(Character, nullptr);
	ASSERT_NE(Character->HealthComponent, nullptr);
	// FailGame kills the character held in this member, so the spawned one is put there by hand.
	GameMode->FPPCharacter = Character;

	// Removes the entries from the start of play, which would otherwise stand in front of the
	// expected ones.
	GameModeTestLog().Reset();
	GameMode->FailGame(FText::FromString(TEXT("Spotted")), false);
	EXPECT_FALSE(Character->HealthComponent->IsDead());
	GameMode->FailGame(FText::FromString(TEXT("Drowned")), true);
	EXPECT_TRUE(Character->HealthComponent->IsDead());
	// The player's death ends the match.
	EXPECT_EQ(GameModeTestLog(), TArray<FString>({TEXT("FailGame Spotted"), TEXT("FailGame Drowned"), TEXT("SessionMatchEnded")}));
}

// The first map of a process starts while the engine is still initialising: its level music and
// the all-levels-loaded event wait for the engine's init-complete notification.
TEST(GameMode, FirstMapWaitsForEngineInitialisation)
{
	using namespace GameModeTestsPrivate;
	// Earlier tests have already booted an engine. It has to go down first, so that the loop below
	// passes through a real start-up again.
	FTestWorld::ShutdownEngine();
	MountTestFixtureContent();
	GameModeTestLog().Reset();
	// Added before the loop starts, because the notification comes during the start-up and would
	// be missed afterwards. The handle is kept to remove the lambda from this process-wide
	// delegate at the end.
	const FDelegateHandle Handle = FCoreDelegates::OnFEngineLoopInitComplete.AddLambda([]()
	{
		GameModeTestLog().Add(TEXT("InitComplete"));
	});
	{
		FEngineLoop Loop;
		// The ?game= option makes the map run the scripted test mode, so its events reach the log.
		// Nothing here spawns a probe, so the ActorBeginPlay entry has to come from one placed in
		// the map.
		const FString CommandLine = FString::Printf(TEXT("-map=/Test/GameMode/MAP_FirstMap?game=%s"), *ScriptedModeClass()->GetPathName());
		ASSERT_EQ(Loop.PreInit(*CommandLine), 0) << *Loop.GetInitError();
		ASSERT_EQ(Loop.Init(), 0) << *Loop.GetInitError();
		// The map began play inside the engine's start-up; the event came once the loop ran.
		const int32 BeginPlay = GameModeTestLog().IndexOfByPredicate([](const FString& Entry) { return Entry.StartsWith(TEXT("ActorBeginPlay")); });
		const int32 AllLevelsLoaded = GameModeTestLog().Find(TEXT("AllLevelsLoaded"));
		const FString Log = FString::Join(GameModeTestLog(), TEXT(", "));
		ASSERT_NE(BeginPlay, INDEX_NONE) << *Log;
		// Also fails when the event never came: Find then gives INDEX_NONE, which is -1, while
		// BeginPlay is known to be 0 or more after the assert above.
		EXPECT_LT(BeginPlay, AllLevelsLoaded) << *Log;
		EXPECT_EQ(GameModeTestLog().Find(TEXT("AllLevelsLoaded (engine initialising)")), INDEX_NONE) << *Log;
		EXPECT_NE(GameModeTestLog().Find(TEXT("InitComplete")), INDEX_NONE) << *Log;
		Loop.Exit();
	}
	FCoreDelegates::OnFEngineLoopInitComplete.Remove(Handle);
	GameModeTestLog().Reset();
}

// Leaving a map closes the intranet screens, except when the start map reloads itself.
TEST(GameMode, TravelClosesTheIntranet)
{
	using namespace GameModeTestsPrivate;
	UFunction* GetIntranet = UMyGameInstance::StaticClass()->FindFunctionByName(TEXT("GetIntranet"));
	ASSERT_NE(GetIntranet, nullptr);
	// Static, so the handler can use it without a capture. The weak pointer does not keep a widget
	// alive and gives null once the widget is gone.
	static TWeakObjectPtr<UMenuUserWidget> Intranet;
	// The handler is set on the class, so it answers for every game instance until the last line
	// of the test replaces it.
	UMyGameInstance::StaticClass()->SetFunctionHandler(TEXT("GetIntranet"), [](UObject*, void* Parms)
	{
		// A reflected call passes its return value through the parameter block. The return
		// property knows the offset in Parms at which the caller reads the widget pointer.
		UFunction* Function = UMyGameInstance::StaticClass()->FindFunctionByName(TEXT("GetIntranet"));
		*Function->GetReturnProperty()->ContainerPtrToValuePtr<UMenuUserWidget*>(Parms) = Intranet.Get();
	});

	struct FCase
	{
		const TCHAR* MapPath;
		const TCHAR* Destination;
		bool bClosed;
	};
	// The first case leaves the default test map in place. The last one travels from the start map
	// to itself, and its lower-case spelling shows that the names are compared without regard to
	// case.
	const FCase Cases[] = {
		{nullptr, TEXT("MAP_StartingMap"), true},
		{TEXT("/Game/Maps/MAP_StartingMap"), TEXT("MAP_Harbour"), true},
		{TEXT("/Game/Maps/MAP_StartingMap"), TEXT("map_startingmap"), false},
	};
	for (const FCase& Case : Cases)
	{
		FTestWorldOptions Options = ModeOptions();
		if (Case.MapPath)
		{
			Options.MapPath = Case.MapPath;
		}
		FTestWorld World(Options);
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		AMyGameMode* GameMode = GameModeOf(World);
		ASSERT_NE(GameMode, nullptr);
		UMyGameInstance* GameInstance = Cast<UMyGameInstance>(World.GetGameInstance());
		ASSERT_NE(GameInstance, nullptr);
		UMenuUserWidget* Widget = CreateWidget<UMenuUserWidget>(World.GetPlayerController(), UMenuUserWidget::StaticClass());
		ASSERT_NE(Widget, nullptr);
		Widget->AddToViewport();
		Intranet = Widget;
		// Makes sure the handler delivers this widget. If the mode got null instead, the case that
		// expects an open screen would pass without testing anything.
		ASSERT_EQ(GameInstance->GetIntranet(), Widget);

		EXPECT_TRUE(GameMode->GoToLevel(Case.Destination));
		EXPECT_EQ(!Widget->IsInViewport(), Case.bClosed) << Case.Destination;
		// In the reload case the widget is still on screen, so it is taken down here before its
		// world goes.
		Widget->RemoveFromParent();
	}
	Intranet = nullptr;
	// An empty handler replaces the lambda, so later tests do not get their answer from this one.
	UMyGameInstance::StaticClass()->SetFunctionHandler(TEXT("GetIntranet"), FFunctionHandler());
}

// A fast travel tells the loading screen where it goes, so the screen can be chosen.
TEST(GameMode, FastTravelTellsTheLoadingScreen)
{
	using namespace GameModeTestsPrivate;
	struct FCase
	{
		const TCHAR* SavedLevel;
		bool bStartMap;
	};
	// The second path begins with the start map's full path, so a match by prefix would wrongly
	// count it. With the start map first, the later cases also show that its mark does not stick.
	const FCase Cases[] = {
		{TEXT("/Game/Maps/MAP_StartingMap"), true},
		{TEXT("/Game/Maps/MAP_StartingMap_Old"), false},
		{TEXT("/Game/Maps/MAP_Harbour"), false},
	};
	for (const FCase& Case : Cases)
	{
		FTestWorld World(ModeOptions());
		AGameModeTestMode* GameMode = Cast<AGameModeTestMode>(GameModeOf(World));
		ASSERT_NE(GameMode, nullptr);
		AMyGameState* GameState = Cast<AMyGameState>(GameMode->GameState);
		ASSERT_NE(GameState, nullptr);
		// The fast travel takes its destination from the game state, so this must be set before
		// the call.
		GameState->SavedLevelName = Case.SavedLevel;
		EXPECT_TRUE(GameMode->FastTravel_Internal());
		EXPECT_EQ(UAsyncLoadingScreenLibrary::IsStartMapDestination(), Case.bStartMap) << Case.SavedLevel;
		EXPECT_EQ(UAsyncLoadingScreenLibrary::GetLevelToLoad(), FName(Case.SavedLevel));
		// The start map has the fixed key "StartMap"; any other destination is looked up by its
		// full path, such as "/Game/Maps/MAP_Harbour".
		EXPECT_EQ(UAsyncLoadingScreenLibrary::GetScreenForNextLoad(), Case.bStartMap ? FString(TEXT("StartMap")) : FString(Case.SavedLevel));
	}
}
