// The getters of the global function library: null or their default on a world of the engine's
// base classes, the world's own objects on a world of the game's classes.

#include "Blueprint/UserWidget.h"
#include "Core/Settings/CustomGameSettings.h"
#include "Core/DataTableStore.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyActivityManager.h"
#include "Core/Framework/MyGameInstance.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerCameraManager.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Framework/MyViewportClient.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Core/TimeDilationManager.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Engine/DataTable.h"
#include "EngineUtils.h"
#include "Framework/Application/SlateApplication.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "Kismet/GameplayStatics.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "LevelFlow/ActorActivationsManager.h"
#include "LevelFlow/Cutscenes/BinkManagerComponent.h"
#include "LevelFlow/Cutscenes/CutsceneManager.h"
#include "LevelFlow/Music/MusicManagerComponent.h"
#include "LevelFlow/ObjectivesManager.h"
#include "LevelFlow/SpawningManager.h"
#include "LibraryTestSupport.h"
#include "LibraryTestTypes.h"
#include "Core/Settings/OptimizationSettings.h"
#include "Online/GameAchievements.h"
#include "Online/GameStatistics.h"
#include "Player/FPPCharacter.h"
#include "Player/DetectiveMode/PlayerDetectiveModeManager.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "Player/Abilities/SlomoModeComponent.h"
#include "UObject/Package.h"
#include "Weapons/Inventory/Backpack.h"

#include <gtest/gtest.h>

// Checks UGlobalFunctionLibrary by calling it on differently built test worlds and comparing the
// answers with what the world itself holds. Tests about the game's own objects pass these options
// to FTestWorld; the others take the default options and, where it matters, swap the game instance
// with FScopedGameInstance. The helpers below call the object getters as one batch, expect null or
// a fixed default from them, and build a one-row levels table. World state is private to each
// test, but the engine's viewport pointer, the Slate focus and the settings default object are
// process-wide, so tests that change them put them back or clear them.
FTestWorldOptions GameClassesWorld()
{
	FTestWorldOptions Options;
	Options.GameModeClass = ALibraryTestGameMode::StaticClass();
	return Options;
}

namespace LibraryGetterTestsPrivate
{
// Keeps a getter's name beside its result, so that a failure inside a loop can say which getter
// caused it. Both members are plain pointers that own nothing, so a result is meant to be read at
// once, not stored.
struct FGetterResult
{
	const char* Name;
	const UObject* Value;
};

// Holds both sides as const UObject*, so one array can carry managers of unrelated classes. The
// comparison is then by address: the getter has to return the very object the game state holds.
struct FManagerPair
{
	const UObject* Got;
	const UObject* Expected;
};

// Every object getter, by name, called with one context.
TArray<FGetterResult> ObjectGetters(const UObject* Context)
{
	using L = UGlobalFunctionLibrary;
	// The calls run when the list is built, so calling this function for its side effects alone is
	// enough to exercise the getters. A getter added here is picked up both by the null checks in
	// ExpectDefaults and by the test that watches for warnings.
	return {
		{"GetMyGameInstance", L::GetMyGameInstance(Context)},
		{"GetMyGameMode", L::GetMyGameMode(Context)},
		{"GetMyGameState", L::GetMyGameState(Context)},
		{"GetMyPlayerController", L::GetMyPlayerController(Context, 0)},
		{"GetFPPCharacter", L::GetFPPCharacter(Context)},
		{"GetMyActivityManager", L::GetMyActivityManager(Context)},
		{"GetBackpack", L::GetBackpack(Context)},
		{"GetGameStatistics", L::GetGameStatistics(Context)},
		{"GetGameAchievements", L::GetGameAchievements(Context)},
		{"GetMusicManager", L::GetMusicManager(Context)},
		{"GetPlayerDetectiveModeManager", L::GetPlayerDetectiveModeManager(Context)},
		{"GetObjectivesManager", L::GetObjectivesManager(Context)},
		{"GetPlayerProgressionManager", L::GetPlayerProgressionManager(Context)},
		{"GetActorActivationsManager", L::GetActorActivationsManager(Context)},
		{"GetSpawningManager", L::GetSpawningManager(Context)},
		{"GetBinkVideoManager", L::GetBinkVideoManager(Context)},
		{"GetOptimizationSettings", L::GetOptimizationSettings(Context)},
		{"GetHUD", L::GetHUD(Context)},
		{"GetMyHUDObject", L::GetMyHUDObject(Context)},
		{"GetHUDFPP", L::GetHUDFPP(Context)},
		{"GetFPPHUDWidget", L::GetFPPHUDWidget(Context)},
		{"GetDialoguePlayerComponent", L::GetDialoguePlayerComponent(Context)},
	};
}

// Expects null from every entry of ObjectGetters and the fixed fallback from the getters that
// return a value. What only goes into the failure text. The checks are EXPECT, not ASSERT, so one
// wrong getter does not hide the ones after it.
void ExpectDefaults(const UObject* Context, const char* What)
{
	for (const FGetterResult& Getter : ObjectGetters(Context))
	{
		EXPECT_EQ(Getter.Value, nullptr) << Getter.Name << " on " << What;
	}
	// Enum and bool getters have no null to return, so their fallbacks are pinned by value.
	// Changing a default in the library has to be matched here.
	EXPECT_EQ(UGlobalFunctionLibrary::GetCurrentGamepadType(Context), EGamepadType::XBox) << What;
	EXPECT_EQ(UGlobalFunctionLibrary::GetDifficultyLevel(Context), EGameDifficultyLevel::VE_Medium) << What;
	EXPECT_FALSE(UGlobalFunctionLibrary::IsCutscenePlaying(Context)) << What;
	EXPECT_FALSE(UGlobalFunctionLibrary::IsCurrentLevelInterior(Context)) << What;
}

// A levels table with one row for LevelName.
UDataTable* MakeLevelsTable(FName LevelName, bool bInterior)
{
	// Nothing here keeps the table alive: the transient package as outer does not protect it from
	// garbage collection. The caller has to store it somewhere the collector can see if it must
	// survive a collection.
	UDataTable* Table = NewObject<UDataTable>(GetTransientPackage());
	// The row type has to be set before AddRow, which uses it to allocate and copy the row.
	Table->RowStruct = FLevelData::StaticStruct();
	FLevelData Row;
	Row.bInteriorLevel = bInterior;
	// AddRow copies the row into the table's own memory, so the local Row may go out of scope
	// afterwards.
	Table->AddRow(LevelName, Row);
	return Table;
}
}

using namespace LibraryGetterTestsPrivate;

TEST(LibraryGetters, EngineBaseClassesGiveNullOrDefaults)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	// Declared after World and therefore destroyed before it, while the world whose game instance
	// it replaced still exists.
	FScopedGameInstance BaseInstance(World.GetWorld(), UGameInstance::StaticClass());
	// Without this check a null controller would turn the second ExpectDefaults call into another
	// test of a null context.
	ASSERT_NE(World.GetPlayerController(), nullptr);
	ExpectDefaults(World.GetWorld(), "a world of the engine's classes");
	ExpectDefaults(World.GetPlayerController(), "its player controller");

	// No game state of the game's class: the time-dilation shortcuts reach nothing.
	UGlobalFunctionLibrary::AddTimeDilation(World.GetWorld(), ETimeDilationActions::ABILITY, 0.25f, false, 0.f);
	// The same two steps are enough for a dilation to take effect in
	// ShortcutsReachTheGameStateAndPlayer, so a value still at 1 here means the request was
	// dropped, not merely late.
	World.Step(2);
	EXPECT_FLOAT_EQ(UGameplayStatics::GetGlobalTimeDilation(World.GetWorld()), 1.f);
	// These calls return nothing to compare. They check that each shortcut comes back normally
	// when the object it would act on is not there.
	UGlobalFunctionLibrary::ResetTimeDilation(World.GetWorld(), ETimeDilationActions::ABILITY);
	UGlobalFunctionLibrary::RegainSlomoPercentage(World.GetWorld(), 10.f);
	UGlobalFunctionLibrary::AddExpPoints(World.GetWorld(), 10, EExpType::Default, false);
	UGlobalFunctionLibrary::FadeOutAudio(World.GetWorld(), 0.f, 1.f, 1.f);
	UGlobalFunctionLibrary::StopFadingOutAudio(World.GetWorld());
	UGlobalFunctionLibrary::SetMusicVolumeMultiplier(World.GetWorld(), 0.5f, 1.f);
	UGlobalFunctionLibrary::ResetMusicVolumeMultiplier(World.GetWorld(), 1.f);
}

TEST(LibraryGetters, NoWorldGivesNullOrDefaults)
{
	// The outer chain of this object ends at the transient package, which belongs to no world, so
	// the context is a valid object from which no world can be found. That is a different path
	// from a null context.
	UObject* Worldless = NewObject<UObject>(GetTransientPackage());
	ExpectDefaults(nullptr, "a null context");
	ExpectDefaults(Worldless, "an object without a world");
	EXPECT_EQ(UGlobalFunctionLibrary::GetCurrentLevelName(nullptr), NAME_None);
	EXPECT_EQ(UGlobalFunctionLibrary::GetCurrentLevelName(Worldless), NAME_None);
	// No world counts as tearing down, so the fallback here is true, unlike the two flags in
	// ExpectDefaults, which fall back to false.
	EXPECT_TRUE(UGlobalFunctionLibrary::IsWorldTearingDown(nullptr));
	EXPECT_TRUE(UGlobalFunctionLibrary::IsWorldTearingDown(Worldless));
	EXPECT_EQ(UGlobalFunctionLibrary::GetDialogue(ALibraryTestDialogue::StaticClass(), Worldless), nullptr);
	EXPECT_EQ(UGlobalFunctionLibrary::GetComponentByClass(nullptr, UActorComponent::StaticClass()), nullptr);
	EXPECT_EQ(UGlobalFunctionLibrary::GetDefaultObject(nullptr), nullptr);
}

TEST(LibraryGetters, GameClassesGiveTheWorldsObjects)
{
	FTestWorld World(GameClassesWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	UWorld* W = World.GetWorld();
	// Each cast gives null if the world was built with another class. The asserts below stop the
	// test before any of these pointers is dereferenced.
	AMyGameMode* GameMode = Cast<AMyGameMode>(W->GetAuthGameMode());
	AMyGameState* GameState = Cast<AMyGameState>(W->GetGameState());
	AMyPlayerController* Controller = Cast<AMyPlayerController>(World.GetPlayerController());
	ASSERT_NE(GameMode, nullptr);
	ASSERT_NE(GameState, nullptr);
	ASSERT_NE(Controller, nullptr);
	AFPPCharacter* Character = Cast<AFPPCharacter>(Controller->GetPawn());
	ASSERT_NE(Character, nullptr);

	// The context changes between the world, the controller and the character on purpose: all of
	// them have to lead to the same world and so to the same objects.
	EXPECT_EQ(UGlobalFunctionLibrary::GetMyGameMode(W), GameMode);
	EXPECT_EQ(UGlobalFunctionLibrary::GetMyGameState(Controller), GameState);
	EXPECT_EQ(UGlobalFunctionLibrary::GetMyPlayerController(W, 0), Controller);
	EXPECT_EQ(UGlobalFunctionLibrary::GetMyPlayerController(W, 1), nullptr) << "there is one player";
	EXPECT_EQ(UGlobalFunctionLibrary::GetFPPCharacter(Character), Character);
	EXPECT_EQ(UGlobalFunctionLibrary::GetDialoguePlayerComponent(W), GameMode->GetDialoguePlayer());
	// The comparison above would also hold if both sides were null; this check gives it meaning.
	ASSERT_NE(GameMode->GetDialoguePlayer(), nullptr);

	const FManagerPair Managers[] = {
		{UGlobalFunctionLibrary::GetBackpack(W), GameState->Backpack.Get()},
		{UGlobalFunctionLibrary::GetGameStatistics(W), GameState->GameStatistics.Get()},
		{UGlobalFunctionLibrary::GetGameAchievements(W), GameState->GameAchievements.Get()},
		{UGlobalFunctionLibrary::GetMusicManager(W), GameState->MusicManagerComponent.Get()},
		{UGlobalFunctionLibrary::GetPlayerDetectiveModeManager(W), GameState->PlayerDetectiveModeManager.Get()},
		{UGlobalFunctionLibrary::GetObjectivesManager(W), GameState->ObjectivesManager.Get()},
		{UGlobalFunctionLibrary::GetPlayerProgressionManager(W), GameState->PlayerProgressionManager.Get()},
		{UGlobalFunctionLibrary::GetActorActivationsManager(W), GameState->ActorActivationsManager.Get()},
		{UGlobalFunctionLibrary::GetSpawningManager(W), GameState->SpawningManager.Get()},
		{UGlobalFunctionLibrary::GetBinkVideoManager(W), GameState->BinkManagerComponent.Get()},
		{UGlobalFunctionLibrary::GetOptimizationSettings(W), GameState->OptimizationSettings.Get()},
	};
	// The index is the only clue in the failure text and follows the order of the array: 0 is the
	// backpack, 10 the optimization settings. Inserting a pair shifts the numbers after it.
	int32 Index = 0;
	for (const FManagerPair& Manager : Managers)
	{
		// Checked as well as the equality, because a manager that was never created would make
		// both sides null and the pair would still match.
		EXPECT_NE(Manager.Expected, nullptr) << "manager " << Index;
		EXPECT_EQ(Manager.Got, Manager.Expected) << "manager " << Index;
		++Index;
	}
	EXPECT_EQ(UGlobalFunctionLibrary::GetDifficultyLevel(W), GameState->GetDifficultyLevel());

	EXPECT_EQ(UGlobalFunctionLibrary::GetHUD(W), nullptr) << "no HUD widget class, no HUD";
	UHUDWidget* Hud = CreateWidget<UHUDWidget>(Controller, UHUDWidget::StaticClass());
	// The widget is stored straight in the controller's field and never added to the viewport.
	// GetHUD and GetMyHUDObject therefore have to read this field, not search the screen.
	Controller->HUDObject = Hud;
	EXPECT_EQ(UGlobalFunctionLibrary::GetHUD(W), Hud);
	EXPECT_EQ(UGlobalFunctionLibrary::GetMyHUDObject(Character), Hud);
	UFPPHudWidget* FppHud = CreateWidget<UFPPHudWidget>(Controller, UFPPHudWidget::StaticClass());
	// The first-person HUD hangs on the character, not on the controller, so these two getters
	// depend on the player having a pawn of the game's class.
	Character->FPPHUDWidget = FppHud;
	EXPECT_EQ(UGlobalFunctionLibrary::GetHUDFPP(W), FppHud);
	EXPECT_EQ(UGlobalFunctionLibrary::GetFPPHUDWidget(W), FppHud);

	EXPECT_FALSE(UGlobalFunctionLibrary::IsWorldTearingDown(W));
	// The level name is the world's object name. The interior tests use the same name as the row
	// key of the levels table.
	EXPECT_EQ(UGlobalFunctionLibrary::GetCurrentLevelName(Character), FName(*W->GetName()));
}

TEST(LibraryGetters, WorldIsTearingDownUntilTheGamesModeStartsPlay)
{
	{
		// The inner scope destroys this world before the second one is built, so the two never
		// exist side by side.
		FTestWorldOptions Options = GameClassesWorld();
		// The world is complete but play has not begun. The library reports that state as tearing
		// down too, so a true answer does not prove that the world is being destroyed.
		Options.bBeginPlay = false;
		FTestWorld World(Options);
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		EXPECT_TRUE(UGlobalFunctionLibrary::IsWorldTearingDown(World.GetWorld())) << "play has not started";
	}
	FTestWorld World(GameClassesWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	EXPECT_FALSE(UGlobalFunctionLibrary::IsWorldTearingDown(World.GetWorld()));
	// Play has started in this world, so the flag is the only thing that changes between the two
	// checks.
	World.GetWorld()->bIsTearingDown = true;
	EXPECT_TRUE(UGlobalFunctionLibrary::IsWorldTearingDown(World.GetWorld()));
	// Put back before World goes out of scope, so that its cleanup does not start with a flag the
	// test set by hand.
	World.GetWorld()->bIsTearingDown = false;
}

TEST(LibraryGetters, GameInstanceOfTheGamesClassGivesItsActivityManagerAndPadType)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	{
		// The scope ends this replacement before the next one begins, so the two game instances do
		// not nest.
		FScopedGameInstance Other(World.GetWorld(), UGameInstance::StaticClass());
		EXPECT_EQ(UGlobalFunctionLibrary::GetMyGameInstance(World.GetWorld()), nullptr);
		EXPECT_EQ(UGlobalFunctionLibrary::GetMyActivityManager(World.GetWorld()), nullptr) << "a game instance of another class";
	}
	FScopedGameInstance Game(World.GetWorld(), UMyGameInstance::StaticClass());
	UMyGameInstance* Instance = Game.Get<UMyGameInstance>();
	EXPECT_EQ(UGlobalFunctionLibrary::GetMyGameInstance(World.GetPlayerController()), Instance);
	UMyActivityManager* Manager = UGlobalFunctionLibrary::GetMyActivityManager(World.GetWorld());
	ASSERT_NE(Manager, nullptr) << "Init creates the activity manager";
	EXPECT_EQ(Manager, Instance->MyActivityManager);
	// The outer shows that the manager was made for this very instance and not for another object.
	EXPECT_EQ(Manager->GetOuter(), Instance);
	EXPECT_EQ(UGlobalFunctionLibrary::GetCurrentGamepadType(World.GetWorld()), EGamepadType::XBox);
}

TEST(LibraryGetters, ShortcutsReachTheGameStateAndPlayer)
{
	FTestWorld World(GameClassesWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	UWorld* W = World.GetWorld();
	AMyGameState* GameState = Cast<AMyGameState>(W->GetGameState());
	ASSERT_NE(GameState, nullptr);
	// The pointer is dereferenced on the next line to enter a priority for ABILITY. Doing that
	// before the first request keeps the test independent of the priorities the manager starts
	// with.
	ASSERT_NE(GameState->TimeDilationManager, nullptr);
	GameState->TimeDilationManager->TimeDilationActionsPriority.Add(ETimeDilationActions::ABILITY, 2);

	UGlobalFunctionLibrary::AddTimeDilation(W, ETimeDilationActions::ABILITY, 0.25f, false, 0.f);
	// The global dilation is read only after the world has stepped, both for the request and for
	// the reset below.
	World.Step(2);
	EXPECT_FLOAT_EQ(UGameplayStatics::GetGlobalTimeDilation(W), 0.25f);
	UGlobalFunctionLibrary::ResetTimeDilation(W, ETimeDilationActions::ABILITY);
	World.Step(2);
	EXPECT_FLOAT_EQ(UGameplayStatics::GetGlobalTimeDilation(W), 1.f);

	ASSERT_NE(GameState->CutsceneManager, nullptr);
	EXPECT_FALSE(UGlobalFunctionLibrary::IsCutscenePlaying(W));
	// The state is announced directly, so no cutscene has to be played. It is set back to false
	// before the rest of the test lets time run.
	GameState->CutsceneManager->NotifySubscribersAboutCutsceneState(true);
	EXPECT_TRUE(UGlobalFunctionLibrary::IsCutscenePlaying(W));
	GameState->CutsceneManager->NotifySubscribersAboutCutsceneState(false);

	AFPPCharacter* Character = UGlobalFunctionLibrary::GetFPPCharacter(W);
	ASSERT_NE(Character, nullptr);
	USlomoModeComponent* Slomo = Character->SlomoModeComponent;
	Slomo->SetSlomoActive(true);
	World.AdvanceSeconds(2.0);
	// Switched off before the gauge is read. No world time passes from here to the last gauge
	// check, so only the two RegainSlomoPercentage calls can change the value.
	Slomo->SetSlomoActive(false);
	const float Drained = Slomo->GetCurrentSlomoValue();
	// The limit leaves room for the 5 points added next, so they are not cut off at 100. With 85
	// left, 0.05 gives 90, and 0.8 would then give 170 but stops at 100. The last check also needs
	// at least 15 left, since 15 + 5 + 80 is exactly 100.
	ASSERT_LT(Drained, 90.f) << "bullet time drains the gauge";
	UGlobalFunctionLibrary::RegainSlomoPercentage(W, 0.05f);
	EXPECT_FLOAT_EQ(Slomo->GetCurrentSlomoValue(), Drained + 5.f) << "a fraction of the maximum";
	UGlobalFunctionLibrary::RegainSlomoPercentage(W, 0.8f);
	EXPECT_FLOAT_EQ(Slomo->GetCurrentSlomoValue(), 100.f) << "never above full";

	AMyPlayerCameraManager* Camera = Cast<AMyPlayerCameraManager>(UGameplayStatics::GetPlayerCameraManager(W, 0));
	ASSERT_NE(Camera, nullptr) << "the player controller installs the game's camera manager";
	UGlobalFunctionLibrary::FadeOutAudio(W, 0.f, 1.f, 1.f);
	EXPECT_TRUE(Camera->IsFadingOutAudio());
	World.AdvanceSeconds(0.5);
	// Half a second into a one-second fade from 0 to 1 the amount should be near 0.5. The band
	// from 0.3 to 0.7 leaves room for the size of the frame steps.
	EXPECT_GT(Camera->GetAudioFadeAmount(), 0.3f);
	EXPECT_LT(Camera->GetAudioFadeAmount(), 0.7f);
	World.AdvanceSeconds(1.0);
	EXPECT_FLOAT_EQ(Camera->GetAudioFadeAmount(), 1.f) << "held at the target volume";
	UGlobalFunctionLibrary::StopFadingOutAudio(W);
	EXPECT_FALSE(Camera->IsFadingOutAudio());
	EXPECT_FLOAT_EQ(Camera->GetAudioFadeAmount(), 1.f) << "stopping leaves the amount at the fade's end";

	UGlobalFunctionLibrary::FadeCamera(World.GetPlayerController(), true, FColor::Red, FVector2D(0.0, 1.0), 1.f, false);
	EXPECT_TRUE(Camera->bEnableFading);
	// ReinterpretAsLinear only divides the channels by 255 and applies no sRGB curve, so red is
	// expected as (1, 0, 0, 1).
	EXPECT_EQ(Camera->FadeColor, FColor::Red.ReinterpretAsLinear());
	World.AdvanceSeconds(0.5);
	EXPECT_GT(Camera->FadeAmount, 0.3f);
	EXPECT_LT(Camera->FadeAmount, 0.7f);
	World.AdvanceSeconds(1.0);
	EXPECT_FLOAT_EQ(Camera->FadeAmount, 1.f);
	EXPECT_FALSE(Camera->bEnableFading) << "the fade does not hold once it has run";
	// This fade lasts ten seconds and no time passes before the next call, so it is certainly
	// still running when that call disables fading.
	UGlobalFunctionLibrary::FadeCamera(World.GetPlayerController(), true, FColor::Black, FVector2D(1.0, 0.5), 10.f, false);
	UGlobalFunctionLibrary::FadeCamera(World.GetPlayerController(), false, FColor::Black, FVector2D(0.0, 1.0), 1.f, false);
	EXPECT_FALSE(Camera->bEnableFading) << "disabling stops the running fade";
	// A null controller has to be accepted; there is nothing to compare afterwards.
	UGlobalFunctionLibrary::FadeCamera(nullptr, true, FColor::Black, FVector2D(0.0, 1.0), 1.f, false);
}

TEST(LibraryGetters, CurrentLevelInteriorReadsTheLevelsTableRow)
{
	FTestWorld World(GameClassesWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	UWorld* W = World.GetWorld();
	AMyGameState* GameState = Cast<AMyGameState>(W->GetGameState());
	ASSERT_NE(GameState, nullptr);
	// A store that the game state already has is kept and only its table is replaced. Otherwise
	// one is created with the game state as its outer.
	if (!GameState->DataTableStore)
	{
		GameState->DataTableStore = NewObject<UDataTableStore>(GameState);
	}
	const FName LevelName(*W->GetName());

	// The same row is tried with true and then with false, which shows that the flag is read and
	// that finding a row is not enough.
	GameState->DataTableStore->LevelsDataTable = MakeLevelsTable(LevelName, true);
	EXPECT_TRUE(UGlobalFunctionLibrary::IsCurrentLevelInterior(W));
	GameState->DataTableStore->LevelsDataTable = MakeLevelsTable(LevelName, false);
	EXPECT_FALSE(UGlobalFunctionLibrary::IsCurrentLevelInterior(W));
	// The row of the other level says interior on purpose: if the lookup took any row instead of
	// the one with this level's name, the answer would be true.
	GameState->DataTableStore->LevelsDataTable = MakeLevelsTable(FName(TEXT("SomeOtherLevel")), true);
	{
		FScopedWarningCapture Warnings;
		EXPECT_FALSE(UGlobalFunctionLibrary::IsCurrentLevelInterior(W)) << "no row for this level";
		EXPECT_TRUE(Warnings.IsEmpty()) << "a level without a row is not worth a warning:\n" << TCHAR_TO_UTF8(*Warnings.Joined());
	}

	// The row name matches this level, but the row is a bare FTableRowBase without bInteriorLevel.
	// The lookup has to reject the row type, as reading the flag from such a row would go past its
	// memory.
	UDataTable* WrongType = NewObject<UDataTable>(GetTransientPackage());
	WrongType->RowStruct = FTableRowBase::StaticStruct();
	WrongType->AddRow(LevelName, FTableRowBase());
	GameState->DataTableStore->LevelsDataTable = WrongType;
	EXPECT_FALSE(UGlobalFunctionLibrary::IsCurrentLevelInterior(W)) << "a table of another row type";
	GameState->DataTableStore->LevelsDataTable = nullptr;
	EXPECT_FALSE(UGlobalFunctionLibrary::IsCurrentLevelInterior(W));
}

// Scripts and widgets ask the getters every frame: on a world of the game's classes none of them
// logs a warning, also when what it looks up is missing (no levels-table row for this level, no
// HUD, no game instance of the game's class).
TEST(LibraryGetters, GettersOnAGameWorldLogNoWarning)
{
	FTestWorld World(GameClassesWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	UWorld* W = World.GetWorld();
	AMyGameState* GameState = Cast<AMyGameState>(W->GetGameState());
	ASSERT_NE(GameState, nullptr);
	if (!GameState->DataTableStore)
	{
		GameState->DataTableStore = NewObject<UDataTableStore>(GameState);
	}
	GameState->DataTableStore->LevelsDataTable = MakeLevelsTable(FName(TEXT("SomeOtherLevel")), true);
	// The first request may have to create the dialogue actor. Making it before any capture starts
	// leaves only the repeated lookup to be judged in the loop.
	UGlobalFunctionLibrary::GetDialogue(ALibraryTestDialogue::StaticClass(), W);

	const UObject* Contexts[] = {W, World.GetPlayerController()};
	for (const UObject* Context : Contexts)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*Context->GetName()));
		// A new capture for each context keeps warnings from the first one out of the second, and
		// the trace above names the context in a failure.
		FScopedWarningCapture Warnings;
		// The results are dropped; only what the getters log counts here.
		ObjectGetters(Context);
		UGlobalFunctionLibrary::GetMyViewportClient();
		UGlobalFunctionLibrary::GetCurrentGamepadType(Context);
		UGlobalFunctionLibrary::GetDialogue(ALibraryTestDialogue::StaticClass(), Context);
		UGlobalFunctionLibrary::GetDifficultyLevel(Context);
		UGlobalFunctionLibrary::GetCurrentLevelName(Context);
		UGlobalFunctionLibrary::GetCurrentProjectVersion();
		UGlobalFunctionLibrary::GetMenuProjectVersion();
		UGlobalFunctionLibrary::GetUsedPlatform(Context);
		UGlobalFunctionLibrary::IsUsingController(Context);
		UGlobalFunctionLibrary::IsFocusedByWidget();
		UGlobalFunctionLibrary::IsWorldTearingDown(Context);
		UGlobalFunctionLibrary::IsCutscenePlaying(Context);
		EXPECT_FALSE(UGlobalFunctionLibrary::IsCurrentLevelInterior(Context));
		EXPECT_TRUE(Warnings.IsEmpty()) << TCHAR_TO_UTF8(*Warnings.Joined());
	}
}

TEST(LibraryGetters, DialogueIsFoundInTheLevelOrSpawnedOnceWithoutTheGamesState)
{
	// The default options give no game state of the game's class, so the library has no cache to
	// ask and must search the level itself.
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	UWorld* W = World.GetWorld();
	EXPECT_EQ(UGlobalFunctionLibrary::GetDialogue(nullptr, W), nullptr);
	EXPECT_EQ(UGlobalFunctionLibrary::GetDialogue(TSubclassOf<AInteractiveDialogueData>(), W), nullptr);

	// Placed before the first lookup of this class, so the getter has to return this actor and not
	// spawn its own.
	ALibraryTestDialogue* Placed = World.Spawn<ALibraryTestDialogue>();
	ASSERT_NE(Placed, nullptr);
	EXPECT_EQ(UGlobalFunctionLibrary::GetDialogue(ALibraryTestDialogue::StaticClass(), W), Placed);

	AInteractiveDialogueData* Spawned = UGlobalFunctionLibrary::GetDialogue(ALibraryTestOtherDialogue::StaticClass(), W);
	ASSERT_NE(Spawned, nullptr);
	EXPECT_TRUE(Spawned->IsA(ALibraryTestOtherDialogue::StaticClass()));
	EXPECT_EQ(UGlobalFunctionLibrary::GetDialogue(ALibraryTestOtherDialogue::StaticClass(), W), Spawned) << "found the second time";
	int32 Count = 0;
	// Counting the actors also catches an extra spawn that comparing the two returned pointers
	// would not reveal.
	for (TActorIterator<ALibraryTestOtherDialogue> It(W); It; ++It)
	{
		++Count;
	}
	EXPECT_EQ(Count, 1);
}

TEST(LibraryGetters, DialogueComesFromTheGamesStateCache)
{
	FTestWorld World(GameClassesWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	UWorld* W = World.GetWorld();
	AMyGameState* GameState = Cast<AMyGameState>(W->GetGameState());
	ASSERT_NE(GameState, nullptr);
	AInteractiveDialogueData* First = UGlobalFunctionLibrary::GetDialogue(ALibraryTestDialogue::StaticClass(), W);
	ASSERT_NE(First, nullptr);
	// The library and the game state have to hand out one shared dialogue per class, whichever of
	// them is asked first.
	EXPECT_EQ(First, GameState->GetDialogue(ALibraryTestDialogue::StaticClass()));
	EXPECT_EQ(UGlobalFunctionLibrary::GetDialogue(ALibraryTestDialogue::StaticClass(), W), First);
}

TEST(LibraryGetters, FocusedByWidgetFollowsTheFirstUsersFocus)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	FSlateApplication& Slate = FSlateApplication::Get();
	// Slate outlives the test world, so focus left by an earlier test could still be set. It is
	// cleared here and again at the end.
	Slate.ClearUserFocus(0);
	EXPECT_FALSE(UGlobalFunctionLibrary::IsFocusedByWidget());
	UHUDWidget* Widget = CreateWidget<UHUDWidget>(World.GetPlayerController(), UHUDWidget::StaticClass());
	// The widget has to be focusable and on screen before it can take the focus, so both steps
	// come before SetUserFocus.
	Widget->SetIsFocusable(true);
	Widget->AddToViewport();
	ASSERT_TRUE(Slate.SetUserFocus(0, Widget));
	EXPECT_TRUE(UGlobalFunctionLibrary::IsFocusedByWidget());
	Slate.ClearUserFocus(0);
	EXPECT_FALSE(UGlobalFunctionLibrary::IsFocusedByWidget());
}

TEST(LibraryGetters, ObjectsVersionsAndTexts)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	ALookupTestActor* Actor = World.Spawn<ALookupTestActor>();
	ASSERT_NE(Actor, nullptr);
	EXPECT_EQ(UGlobalFunctionLibrary::GetComponentByClass(Actor, ULookupTestChildComponent::StaticClass()), Actor->Numbered);
	EXPECT_EQ(UGlobalFunctionLibrary::GetDefaultObject(ALookupTestActor::StaticClass()), ALookupTestActor::StaticClass()->GetDefaultObject());

	// The engine's own viewport client is not the game's; the game's one is returned.
	{
		UGameViewportClient* EngineViewport = NewObject<UGameViewportClient>(GEngine);
		// The guard restores the engine's viewport pointer at the end of the scope, also if a
		// check leaves the test early. The types are given separately because the field and the
		// new value may be different pointer types.
		TGuardValue<decltype(GEngine->GameViewport), UGameViewportClient*> UseEngineViewport(GEngine->GameViewport, EngineViewport);
		EXPECT_EQ(UGlobalFunctionLibrary::GetMyViewportClient(), nullptr);
	}
	{
		UMyViewportClient* GameViewport = NewObject<UMyViewportClient>(GEngine);
		TGuardValue<decltype(GEngine->GameViewport), UGameViewportClient*> UseGameViewport(GEngine->GameViewport, GameViewport);
		EXPECT_EQ(UGlobalFunctionLibrary::GetMyViewportClient(), GameViewport);
	}

	EXPECT_FALSE(UGlobalFunctionLibrary::GetCurrentProjectVersion().IsEmpty()) << "the project version of the game configuration";
	// This is the class default object, shared by the whole process. The check between the change
	// and the restore must stay an EXPECT: a failing ASSERT would return early and leave "Menu
	// 1.2" for later tests.
	UCustomGameSettings* Settings = GetMutableDefault<UCustomGameSettings>();
	const FString Saved = Settings->MenuProjectVersion;
	Settings->MenuProjectVersion = TEXT("Menu 1.2");
	EXPECT_EQ(UGlobalFunctionLibrary::GetMenuProjectVersion(), TEXT("Menu 1.2"));
	Settings->MenuProjectVersion = Saved;

	// A text made from a plain string has that string as its source. For a localized text the
	// answer has to be the source words, not the key or the translation.
	EXPECT_EQ(UGlobalFunctionLibrary::GetSourceStringOfText(FText::FromString(TEXT("Raw text"))), TEXT("Raw text"));
	EXPECT_EQ(UGlobalFunctionLibrary::GetSourceStringOfText(NSLOCTEXT("LibraryTests", "Key", "Source words")), TEXT("Source words"));
}

// As the game ships, the menus show the project version of the shipped game configuration.
TEST(LibraryGetters, ShippedConfigGivesTheMenuTheProjectVersion)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	FConfigFile Shipped;
	// The file is read directly and not through the merged configuration, so the expected value is
	// what the project's own file says, without any other config layer.
	ASSERT_TRUE(Shipped.Read(FPaths::ProjectConfigDir() + TEXT("DefaultGame.ini")));
	FString ProjectVersion;
	ASSERT_TRUE(Shipped.GetString(TEXT("/Script/EngineSettings.GeneralProjectSettings"), TEXT("ProjectVersion"), ProjectVersion));
	ASSERT_FALSE(ProjectVersion.IsEmpty());

	// The default object is checked before the getter, so a failure shows whether the loaded
	// setting or the library call is wrong. It relies on other tests having restored
	// MenuProjectVersion.
	EXPECT_EQ(GetDefault<UCustomGameSettings>()->MenuProjectVersion, ProjectVersion);
	EXPECT_EQ(UGlobalFunctionLibrary::GetMenuProjectVersion(), ProjectVersion);
	EXPECT_EQ(UGlobalFunctionLibrary::GetMenuProjectVersion(), UGlobalFunctionLibrary::GetCurrentProjectVersion());
}

// The attribute set comes from the game's ability system, found on the actor or through the
// interface that names it; anything else gives null.
TEST(LibraryGetters, AttributeSetFromTheGamesAbilitySystem)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	ALibraryTestAbilityActor* Owner = World.Spawn<ALibraryTestAbilityActor>();
	ALibraryTestEngineAbilityActor* EngineOwner = World.Spawn<ALibraryTestEngineAbilityActor>();
	ALibraryTestAbilityProxy* Proxy = World.Spawn<ALibraryTestAbilityProxy>();
	AActor* Plain = World.Spawn<AActor>();
	ASSERT_TRUE(Owner && EngineOwner && Proxy && Plain);

	EXPECT_EQ(UGlobalFunctionLibrary::GetAttributeSetBase(Owner), Owner->Attributes);
	// This actor is expected to give null because its ability system is the engine's class, not
	// the game's.
	EXPECT_EQ(UGlobalFunctionLibrary::GetAttributeSetBase(EngineOwner), nullptr);
	EXPECT_EQ(UGlobalFunctionLibrary::GetAttributeSetBase(Plain), nullptr);
	EXPECT_EQ(UGlobalFunctionLibrary::GetAttributeSetBase(nullptr), nullptr);
	// Asked before it has a target, the proxy gives null. After the next line the same actor gives
	// the owner's set, so the answer must come through the target and is not remembered from the
	// first call.
	EXPECT_EQ(UGlobalFunctionLibrary::GetAttributeSetBase(Proxy), nullptr);
	Proxy->Target = Owner;
	EXPECT_EQ(UGlobalFunctionLibrary::GetAttributeSetBase(Proxy), Owner->Attributes);
}
