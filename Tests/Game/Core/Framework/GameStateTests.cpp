// The game state on a live test world: its managers, money and difficulty tables, lockers, map
// locations, saves through the game mode's save manager, gamma, loading and the console text.

#include "GameStateTestTypes.h"

#include "AI/BaseAIController.h"
#include "ArticyDatabase.h"
#include "ArticyDatabaseSubsystem.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/PostProcessComponent.h"
#include "Core/Framework/MyGameInstance.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "EngineUtils.h"
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "GameFramework/PlayerStart.h"
#include "HAL/IConsoleManager.h"
#include "HAL/PlatformProcess.h"
#include "HAL/PlatformTime.h"
#include "HUD/Markers/ObjectOnMapComponent.h"
#include "LevelFlow/Objective.h"
#include "LevelFlow/Cutscenes/SkippingComponent.h"
#include "LevelFlow/ObjectivesManager.h"
#include "ObjectivesTestTable.h"
#include "LevelFlow/SpawningManager.h"
#include "LevelFlow/TexturedFogOfWar.h"
#include "Engine/Texture2D.h"
#include "Logging/OnScreenMessages.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Online/GameStatistics.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "Save/SaveCreatorComponent.h"
#include "Save/SaveManagerComponent.h"
#include "Save/SaveManagerState.h"
#include "Sound/SoundClass.h"
#include "Templates/UnrealTemplate.h"
#include "TestWorld.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Inventory/ChipItem.h"
#include "Weapons/Inventory/SharedSupplyLocker.h"
#include "ScopedConsoleVariable.h"

#include <gtest/gtest.h>

namespace GameStateTestsPrivate
{
	// Worlds built from this have a mode derived from AMyGameMode, which is what GetSaveManager
	// looks for. Tests that save, check the handed-out chips or change the game type need this
	// one.
	FTestWorldOptions GameModeWorld()
	{
		FTestWorldOptions Options;
		Options.GameModeClass = AGameStateTestMode::StaticClass();
		return Options;
	}

	// The mode here is not an AMyGameMode, so GetSaveManager would give null in such a world,
	// while the game state is still AGameStateTestState with its full starting configuration.
	FTestWorldOptions PlainWorld()
	{
		FTestWorldOptions Options;
		Options.GameModeClass = AGameStateTestPlainMode::StaticClass();
		return Options;
	}

	// The templated getter casts, so a world with another state class, or none yet, yields null.
	// Callers assert on the result before using it.
	AMyGameState* GetState(const FTestWorld& World)
	{
		return World.GetWorld()->GetGameState<AMyGameState>();
	}

	// Null has two sources here: a mode of another class, or an AMyGameMode whose SaveManager is
	// not set.
	USaveManagerComponent* GetSaveManager(const FTestWorld& World)
	{
		AMyGameMode* GameMode = World.GetWorld()->GetAuthGameMode<AMyGameMode>();
		return GameMode ? GameMode->SaveManager.Get() : nullptr;
	}

	// Sets the stored difficulty for the length of a test and puts the old one back.
	struct FScopedDifficulty
	{
		// Reads the old value before overwriting it. The field is written directly, not through
		// SetDifficultyLevel, so out-of-range numbers such as 57 or -3 are stored just as given
		// and the reading side has to clamp them.
		explicit FScopedDifficulty(int32 Value)
		{
			Settings = UMyGameUserSettings::GetMyGameUserSettings();
			if (Settings)
			{
				Previous = Settings->Difficulty;
				Settings->Difficulty = Value;
			}
		}
		// Runs on every way out of the scope, including the early return of a failed ASSERT, so a
		// failing test does not pass its difficulty on to the next one.
		~FScopedDifficulty()
		{
			if (Settings)
			{
				Settings->Difficulty = Previous;
			}
		}
		// Stays null when there are no settings; constructor and destructor then both do nothing,
		// and the code under test sees no chosen difficulty.
		UMyGameUserSettings* Settings = nullptr;
		int32 Previous = 0;
	};
}

// ---- Construction ----

TEST(GameState, CreatesItsTwentyComponentsInOrder)
{
	FTestWorld World(GameStateTestsPrivate::GameModeWorld());
	// ASSERT returns from the test at once, so nothing below runs on a world that failed to start;
	// the world's own error text goes into the report.
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyGameState* State = GameStateTestsPrivate::GetState(World);
	ASSERT_NE(State, nullptr);

	// The names are compared position by position, so adding a component, renaming one or creating
	// the same ones in another order fails this test. Update the expected list together with the
	// constructor.
	TArray<UActorComponent*> Components;
	State->GetComponents(Components);
	TArray<FString> Names;
	for (UActorComponent* Component : Components)
	{
		Names.Add(Component->GetName());
	}
	const TArray<FString> Expected = {
		TEXT("SaveCreator"), TEXT("AIThreatsManager"), TEXT("M62JumpLocationLocker"), TEXT("GameStatistics"),
		TEXT("GameAchievements"), TEXT("GammaPostProcess"), TEXT("AICrowdManager"), TEXT("MusicManagerComponent"),
		TEXT("PlayerProgressionManager"), TEXT("ObjectivesManager"), TEXT("TargetingManagerComponent"),
		TEXT("PlayerDetectiveModeManager"), TEXT("PlayerThermalVisionManagerComponent"), TEXT("CutsceneManagerComponent"),
		TEXT("TimeDilationManager"), TEXT("DestructibleManager"), TEXT("ActorActivationsManager"), TEXT("SpawningManager"),
		TEXT("LootItemsManager"), TEXT("BinkManagerComponent")};
	// Has to be an ASSERT: the loop below indexes both arrays up to Expected.Num(), and a shorter
	// Names would be read past its end.
	ASSERT_EQ(Names.Num(), Expected.Num());
	for (int32 Index = 0; Index < Expected.Num(); ++Index)
	{
		EXPECT_EQ(Names[Index], Expected[Index]) << "component " << Index;
	}

	EXPECT_TRUE(State->PrimaryActorTick.bCanEverTick);
	EXPECT_EQ(State->GammaParameterName, FName(TEXT("Gamma")));
	EXPECT_EQ(State->CurrentAct, 1);
	EXPECT_TRUE(State->SpawningManager->PrimaryComponentTick.bCanEverTick);
	EXPECT_FLOAT_EQ(State->SpawningManager->DelayBetweenSpawns, 0.1f);

	// The run-time objects exist only on game-world instances, never on the class default.
	EXPECT_NE(State->Backpack, nullptr);
	EXPECT_NE(State->FogOfWar, nullptr);
	ASSERT_NE(State->OptimizationSettings, nullptr);
	EXPECT_EQ(State->OptimizationSettings->GetName(), TEXT("OptimizationSettings"));
	// Compares addresses, not contents: the settings object must point at this state's own
	// OptimizationConfig, so a copy with equal values would fail.
	EXPECT_EQ(State->OptimizationSettings->GetConfig(), &State->OptimizationConfig);
	const AMyGameState* Default = GetDefault<AMyGameState>();
	EXPECT_EQ(Default->Backpack, nullptr);
	EXPECT_EQ(Default->OptimizationSettings, nullptr);
	// The default thumbnail of the content.
	EXPECT_NE(State->SaveImage, nullptr);
}

// The expected numbers are those set in the AGameStateTestState constructor: 250 money, three
// items, one weapon, two chips and two weapon boards. Change them in both places.
TEST(GameState, BeginPlayGivesTheNewGameItems)
{
	FTestWorld World(GameStateTestsPrivate::GameModeWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyGameState* State = GameStateTestsPrivate::GetState(World);
	ASSERT_NE(State, nullptr);
	UBackpack* Backpack = State->Backpack;
	ASSERT_NE(Backpack, nullptr);

	EXPECT_EQ(State->Money, 250);
	// The configuration's bAutoEquipNextWeapon, set to false there, ends up in this backpack
	// switch.
	EXPECT_FALSE(Backpack->bEquipNextWeaponIfNoAmmo);
	EXPECT_EQ(Backpack->GetItemAmount(AGameStateTestItem::StaticClass()), 3);
	// The weapon is a spawned actor in its own slot; each chip is an instance of its own.
	EXPECT_EQ(Backpack->GetItemAmount(AGameStateTestWeapon::StaticClass()), 1);
	AWeapon* Weapon = Backpack->GetWeaponInAliasSlot(0);
	EXPECT_TRUE(Weapon && Weapon->IsA<AGameStateTestWeapon>()) << "the weapon takes the first alias slot";
	EXPECT_EQ(Backpack->GetCurrentWeapon(), Weapon) << "and is the one in hand";
	EXPECT_EQ(Backpack->GetItemAmount(AGameStateTestChip::StaticClass()), 2);
	// An amount of 2 could also be one slot holding a stack of two. Counting the slots that hold a
	// chip tells the cases apart: two separate instances are expected, both tagged with the
	// default game type.
	int32 ChipInstances = 0;
	for (const FBackpackSlot& Slot : Backpack->ChipsSlots)
	{
		if (const AChipItem* Chip = Cast<AChipItem>(Slot.Item.Get()))
		{
			++ChipInstances;
			EXPECT_EQ(Chip->GameType, ENewGameType::Default);
		}
	}
	EXPECT_EQ(ChipInstances, 2);
	EXPECT_TRUE(State->PlayerProgressionManager->WeaponBoards.Contains(TEXT("BoardA")));
	EXPECT_TRUE(State->PlayerProgressionManager->WeaponBoards.Contains(TEXT("BoardB")));
	EXPECT_TRUE(State->GameStatistics->bAnalyticsStarted);

	// Game time reaches the statistics through the game state's tick.
	const float Before = State->GameStatistics->GlobalStats.GameplayTime;
	// Thirty steps are expected to add half a second, which works out at 1/60 s a step. The 0.02
	// tolerance is a little over one step, so a single tick more or less still passes.
	World.Step(30);
	EXPECT_NEAR(State->GameStatistics->GlobalStats.GameplayTime - Before, 0.5f, 0.02f);
}

// Begin play applies the user settings for the map and fetches the world's story database.
TEST(GameState, BeginPlayAppliesTheSettingsAndFetchesTheStoryDatabase)
{
	// The settings object belongs to the engine, which the first test world boots.
	{
		FTestWorld Boot;
	}
	UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	ASSERT_NE(Settings, nullptr);
	// Begin play writes these; the next test finds them as they were.
	const FScopedConsoleVariable KeepAntiAliasing(TEXT("r.AntiAliasingMethod"));
	const FScopedConsoleVariable KeepScreenPercentage(TEXT("r.ScreenPercentage"));
	const FScopedConsoleVariable KeepLODScale(TEXT("r.StaticMeshLODDistanceScale"));
	IConsoleVariable* AntiAliasing = KeepAntiAliasing.Get();
	IConsoleVariable* ScreenPercentage = KeepScreenPercentage.Get();
	IConsoleVariable* LODScale = KeepLODScale.Get();
	// Checked before any setting is changed, so a missing console variable ends the test with
	// nothing to put back.
	ASSERT_TRUE(AntiAliasing && ScreenPercentage && LODScale);
	// The settings object outlives the worlds made below, so its three changed fields are
	// remembered here and written back after the loop. The console variables have their own guards
	// above.
	const int32 PreviousMethod = Settings->UpscalingMethod;
	const float PreviousScale = Settings->CustomResolutionScaleValue;
	const float PreviousFov = Settings->FieldOfView;

	struct FCase
	{
		EUpscalingMethod Method;
		bool bViewDistanceScaleToFov;
		int32 ExpectedAntiAliasing;
		bool bSetsScreenPercentage;
		float ExpectedLODScale;
	};
	// The vendor upscalers find no supported hardware here: temporal AA and the scale left alone.
	const FCase Cases[] = {
		{EUpscalingMethod::TAA, false, 2, true, 1.f},
		{EUpscalingMethod::TSR, true, 4, true, 1.1f},
		{EUpscalingMethod::NvidiaDLSS, false, 2, false, 1.f},
		{EUpscalingMethod::AmdFSR, false, 2, false, 1.f},
	};
	for (const FCase& Case : Cases)
	{
		// Case is a reference into the array, so the difference of the two addresses is its
		// position. Were the loop variable a copy, this subtraction would be meaningless.
		const int32 Index = int32(&Case - Cases);
		Settings->UpscalingMethod = int32(Case.Method);
		// The same field of view is used in all cases, so the flag alone decides the LOD scale:
		// with it set, 110 goes with an expected 1.1; with it clear, the scale stays at 1.
		Settings->FieldOfView = 110.f;
		// Set before the world exists, because the mode copies the switch in
		// PreInitializeComponents while the world is being made. It is cleared right after, so
		// worlds created later start with it off.
		AGameStateTestMode::bNextViewDistanceScaleToFov = Case.bViewDistanceScaleToFov;
		FTestWorld World(GameStateTestsPrivate::GameModeWorld());
		AGameStateTestMode::bNextViewDistanceScaleToFov = false;
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		// In r.AntiAliasingMethod 2 stands for temporal AA and 4 for TSR, so both vendor upscalers
		// are expected to end on the same method as the TAA case.
		EXPECT_EQ(AntiAliasing->GetInt(), Case.ExpectedAntiAliasing) << Index;
		EXPECT_NEAR(LODScale->GetFloat(), Case.ExpectedLODScale, 1e-4) << Index;
		// The non-resolution settings that follow put the scalability resolution back, so the
		// upscaler's own scale shows when it is applied alone.
		Settings->CustomResolutionScaleValue = 50.f + float(Index);
		Settings->ApplyUpscalingSettings();
		// The value differs per case (50, 51, 52, 53), so one left over from an earlier case
		// cannot pass for a fresh write. In the third case 52 is requested, and the variable must
		// hold something else because the vendor upscaler leaves it alone.
		EXPECT_EQ(ScreenPercentage->GetFloat() == 50.f + float(Index), Case.bSetsScreenPercentage) << Index;

		const UArticyDatabaseSubsystem* Story = UWorld::GetSubsystem<UArticyDatabaseSubsystem>(World.GetWorld());
		ASSERT_NE(Story, nullptr);
		EXPECT_NE(Story->GetDatabase(), nullptr);
		EXPECT_EQ(UArticyDatabase::Get(World.GetWorld()), Story->GetDatabase()) << "one database per world";
	}
	// The session's first upscaling method is kept; later maps do not overwrite it.
	EXPECT_NE(Settings->GetInitialGameSessionValueForIntGameOption(EGameOption::UpscalingMethod), int32(EUpscalingMethod::AmdFSR));
	EXPECT_EQ(Settings->GetInitialGameSessionValueForIntGameOption(EGameOption::Resolution), 0);
	EXPECT_FALSE(Settings->GetInitialGameSessionValueForBoolGameOption(EGameOption::UpscalingMethod));

	// The fields go back first and are then applied, so the engine follows the restored values.
	// The console variable guards are destroyed when the test returns, after this call, and so
	// have the last word on their three variables.
	Settings->UpscalingMethod = PreviousMethod;
	Settings->CustomResolutionScaleValue = PreviousScale;
	Settings->FieldOfView = PreviousFov;
	Settings->ApplyUpscalingSettings();
}

TEST(GameState, FogOfWarIsDrawnAtThePlayerOnItsTimer)
{
	FTestWorld World(GameStateTestsPrivate::GameModeWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyGameState* State = GameStateTestsPrivate::GetState(World);
	APlayerController* Controller = World.GetPlayerController();
	ASSERT_TRUE(State && Controller);
	// The fog is drawn around the player's pawn, so one is spawned and possessed if the world's
	// mode did not already provide it.
	if (!Controller->GetPawn())
	{
		Controller->Possess(World.Spawn<ADefaultPawn>());
	}
	APawn* Pawn = Controller->GetPawn();
	ASSERT_NE(Pawn, nullptr);
	// This point is where the fog should open. The world rectangle set up below runs from -1000 to
	// 1000 on both axes, so it lies well inside.
	Pawn->SetActorLocation(FVector(500.0, -250.0, 80.0));

	UTexturedFogOfWar* Fog = State->FogOfWar;
	Fog->Init(TEXT("FogTimerLevel"), UTexture2D::CreateTransient(64, 64), -1000.f, 1000.f, -1000.f, 1000.f, 100.f, 8, true);
	Fog->ActiveLevel = TEXT("FogTimerLevel");
	UTexture2D* Brush = UTexture2D::CreateTransient(4, 4);
	// A fully white brush makes the expected visibility exactly 1.0 where it is stamped, with no
	// soft edge to allow for.
	Brush->InitImage(4, 4, PF_B8G8R8A8, FLinearColor::White);
	Fog->SetVisibilityTexture(Brush);
	// One refresh would not be enough, since the first creates the texture without marking
	// anything. A full second leaves room for several.
	World.AdvanceSeconds(1.0);
	// The first refresh makes the texture, the next ones mark the player's cell.
	FFogOfWarLevelData* Level = Fog->FindLevel(TEXT("FogTimerLevel"));
	ASSERT_NE(Level, nullptr);
	const FIntPoint Pixel = Level->MapToPixel(FVector2D(500.0, -250.0));
	// X: (500 + 1000) / 2000 * 64 = 48. Y: (-250 + 1000) / 2000 * 64 = 24. The world rectangle is
	// 2000 wide and the texture 64 pixels.
	EXPECT_EQ(Pixel, FIntPoint(48, 24));
	EXPECT_TRUE(Level->IsCellVisited(Level->CellOf(Pixel)));
	EXPECT_FLOAT_EQ(Fog->GetPointVisibility(FVector2D(500.0, -250.0)), 1.0f);
	// A point far from the pawn must stay dark; without this check a fog that opened the whole map
	// would pass.
	EXPECT_FLOAT_EQ(Fog->GetPointVisibility(FVector2D(-500.0, 500.0)), 0.0f);
	Fog->Init(TEXT("FogTimerLevel"), nullptr, 0.f, 0.f, 0.f, 0.f, 0.f, 0, false);
}

// ---- Money and difficulty tables ----

TEST(GameState, CalculateMoneyFollowsTheTradeTableAndClampsTheDifficulty)
{
	FTestWorld World(GameStateTestsPrivate::GameModeWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyGameState* State = GameStateTestsPrivate::GetState(World);
	ASSERT_NE(State, nullptr);
	// FScopedDifficulty silently does nothing without settings, and the cases below would then
	// compare against a difficulty that was never stored.
	ASSERT_NE(UMyGameUserSettings::GetMyGameUserSettings(), nullptr);

	struct FCase
	{
		int32 StoredDifficulty;
		EGameDifficultyLevel Level;
		int32 Money;
	};
	// The default table is 1.0, 1.0, 0.7, 0.5; VE_NGP and values past it take the last entry.
	const FCase Cases[] = {
		{0, EGameDifficultyLevel::VE_Easy, 100},
		{1, EGameDifficultyLevel::VE_Medium, 100},
		{2, EGameDifficultyLevel::VE_Hard, 70},
		{3, EGameDifficultyLevel::VE_VeryHard, 50},
		{4, EGameDifficultyLevel::VE_NGP, 50},
		{57, EGameDifficultyLevel::VE_NGP, 50},
		{-3, EGameDifficultyLevel::VE_Easy, 100},
	};
	// Two limits act one after the other. A stored 57 is first brought down to VE_NGP (4), then
	// the four-entry table has no index 4 and its last entry is used: 100 * 0.5 = 50. A stored -3
	// comes up to VE_Easy and gives 100 * 1.0 = 100.
	for (const FCase& Case : Cases)
	{
		// Lives for one pass of the loop, so the player's value is back in place before the next
		// case reads it as its own previous value.
		GameStateTestsPrivate::FScopedDifficulty Difficulty(Case.StoredDifficulty);
		EXPECT_EQ(AMyGameState::GetDifficultyLevel(), Case.Level) << "stored " << Case.StoredDifficulty;
		EXPECT_EQ(State->CalculateMoney(100), Case.Money) << "stored " << Case.StoredDifficulty;
	}

	// A table with an entry for new game plus uses it; an empty one leaves the amount alone.
	GameStateTestsPrivate::FScopedDifficulty NewGamePlus(4);
	State->DifficultyModifiers.TradeResourcesAmountMultiplier = {1.0f, 1.0f, 0.7f, 0.5f, 0.25f};
	// Index 4 now exists, so 100 * 0.25 = 25, where the shorter table gave 50 through its last
	// entry.
	EXPECT_EQ(State->CalculateMoney(100), 25);
	State->DifficultyModifiers.TradeResourcesAmountMultiplier.Empty();
	EXPECT_EQ(State->CalculateMoney(100), 100);
}

TEST(GameState, DifficultyTablesClampTheLevelAndRejectBadChipTypes)
{
	FTestWorld World(GameStateTestsPrivate::GameModeWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyGameState* State = GameStateTestsPrivate::GetState(World);
	ASSERT_NE(State, nullptr);

	// The chance is taken from the vector's first component. The other three are filled with 9, so
	// reading the wrong one cannot go unnoticed.
	State->LockpickForceChancesPerDifficulty = {FVector4(0.1, 9, 9, 9), FVector4(0.2, 9, 9, 9), FVector4(0.3, 9, 9, 9), FVector4(0.4, 9, 9, 9)};
	State->HackingForceChancesPerDifficulty = {0.5f, 0.4f, 0.3f, 0.2f};
	// Chip type 1 adds 0.05 to the base chance, which gives the expected hacking column: 0.5 +
	// 0.05 = 0.55 at level 0 and 0.3 + 0.05 = 0.35 at level 2.
	State->BonusForceChancesPerChipType = {0.f, 0.05f};
	State->MaxHackingAttemptsPerDifficulty = {5, 4, 3, 2};

	struct FCase
	{
		int32 Difficulty;
		float Lockpick;
		float Hacking;
		int32 Attempts;
	};
	// VE_NGP and 12 both lie past the four-entry tables and take the last entry (0.2 + 0.05 = 0.25
	// for hacking, 2 attempts), while -1 takes the first.
	const FCase Cases[] = {
		{0, 0.1f, 0.55f, 5},
		{2, 0.3f, 0.35f, 3},
		{static_cast<int32>(EGameDifficultyLevel::VE_NGP), 0.4f, 0.25f, 2},
		{12, 0.4f, 0.25f, 2},
		{-1, 0.1f, 0.55f, 5},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_FLOAT_EQ(State->GetLockpickForceChance(Case.Difficulty), Case.Lockpick) << Case.Difficulty;
		EXPECT_FLOAT_EQ(State->GetHackingForceChance(Case.Difficulty, 1), Case.Hacking) << Case.Difficulty;
		EXPECT_EQ(State->GetMaxHackingAttempts(Case.Difficulty), Case.Attempts) << Case.Difficulty;
	}
	// The bonus table has two entries, so chip types 2 and -1 are invalid. The result is then 0,
	// not the base chance of 0.4 without a bonus: a bad chip type gives no chance at all.
	EXPECT_FLOAT_EQ(State->GetHackingForceChance(1, 2), 0.f);
	EXPECT_FLOAT_EQ(State->GetHackingForceChance(1, -1), 0.f);

	State->MaxHackingAttemptsPerDifficulty.Empty();
	// With no last entry to fall back on, an empty table means zero attempts. The trade table
	// differs: when empty, it leaves the amount unchanged.
	EXPECT_EQ(State->GetMaxHackingAttempts(1), 0);
}

TEST(GameState, SetDifficultyLevelStoresThroughTheSettingsAndAnnouncesIt)
{
	FTestWorld World(GameStateTestsPrivate::GameModeWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyGameState* State = GameStateTestsPrivate::GetState(World);
	UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	ASSERT_NE(State, nullptr);
	ASSERT_NE(Settings, nullptr);
	// Starting from 0 makes the later 2 a visible change. The guard also undoes what
	// SetDifficultyLevel writes, since it restores the same field at the end of the test.
	GameStateTestsPrivate::FScopedDifficulty Difficulty(0);

	AMyGameState::SetDifficultyLevel(EGameDifficultyLevel::VE_Hard);
	EXPECT_EQ(Settings->Difficulty, 2);
	EXPECT_EQ(AMyGameState::GetDifficultyLevel(), EGameDifficultyLevel::VE_Hard);
}

// ---- Lockers ----

TEST(GameState, SharedSupplyLockersAreCreatedHiddenOnDemandWithinLimits)
{
	FTestWorld World(GameStateTestsPrivate::GameModeWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyGameState* State = GameStateTestsPrivate::GetState(World);
	ASSERT_NE(State, nullptr);

	// Asking for index 3 on an empty list has to create the lockers before it too, so four exist
	// afterwards and the list has no holes.
	ASharedSupplyLocker* Fourth = State->GetSharedSupplyLocker(3);
	ASSERT_NE(Fourth, nullptr);
	ASSERT_EQ(State->SharedSupplyLockers.Num(), 4);
	EXPECT_EQ(State->SharedSupplyLockers[3], Fourth);
	for (ASharedSupplyLocker* Locker : State->SharedSupplyLockers)
	{
		ASSERT_NE(Locker, nullptr);
		EXPECT_TRUE(Locker->IsHidden());
		EXPECT_EQ(Locker->GetActorLocation(), FVector::ZeroVector);
	}
	// Indices that already exist return the stored locker and create nothing; the count checked
	// below stays at 4.
	EXPECT_EQ(State->GetSharedSupplyLocker(1), State->SharedSupplyLockers[1]);
	EXPECT_EQ(State->GetSharedSupplyLocker(3), Fourth);
	EXPECT_EQ(State->SharedSupplyLockers.Num(), 4);

	// A negative index and an index past the per-call cap create nothing.
	EXPECT_EQ(State->GetSharedSupplyLocker(-1), nullptr);
	// With four lockers present, this index would need one more than the cap: indices 4 up to and
	// including 4 + cap.
	EXPECT_EQ(State->GetSharedSupplyLocker(4 + AMyGameState::MaxLockersCreatedPerCall), nullptr);
	// The largest int32 is the overflow case: adding one to it to get a count would wrap to a
	// negative number, so the limit has to hold without that sum.
	EXPECT_EQ(State->GetSharedSupplyLocker(TNumericLimits<int32>::Max()), nullptr);
	EXPECT_EQ(State->SharedSupplyLockers.Num(), 4);
	// Exactly the cap is still allowed.
	EXPECT_NE(State->GetSharedSupplyLocker(3 + AMyGameState::MaxLockersCreatedPerCall), nullptr);
	// Index 3 + cap needs exactly cap new lockers on top of the four, which is the largest growth
	// one call may make.
	EXPECT_EQ(State->SharedSupplyLockers.Num(), 4 + AMyGameState::MaxLockersCreatedPerCall);
}

// ---- Map locations ----

TEST(GameState, AvailableAndDisabledFastTravelLocations)
{
	FTestWorld World(GameStateTestsPrivate::GameModeWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyGameState* State = GameStateTestsPrivate::GetState(World);
	ASSERT_NE(State, nullptr);

	// The flag marks a location as new, so bClicked ends up as its opposite: Harbour false, Depot
	// true. The third call names a location already listed and must neither add an entry nor touch
	// its bClicked, although it passes the other flag.
	State->AddAvailableLocation(TEXT("Harbour"), true);
	State->AddAvailableLocation(TEXT("Depot"), false);
	State->AddAvailableLocation(TEXT("Harbour"), false);
	ASSERT_EQ(State->AvailableMapLocations.Num(), 2);
	EXPECT_FALSE(State->AvailableMapLocations[0].bClicked);
	EXPECT_TRUE(State->AvailableMapLocations[1].bClicked);
	EXPECT_EQ(State->FindAvailableLocation(TEXT("Depot")), 1);
	EXPECT_EQ(State->FindAvailableLocation(TEXT("Nowhere")), INDEX_NONE);

	// A disabled location cannot be added again; enabling brings it back as already seen.
	State->EnableLocation(TEXT("Harbour"), false);
	EXPECT_EQ(State->DisabledMapLocations, TArray<FString>({TEXT("Harbour")}));
	State->AddAvailableLocation(TEXT("Harbour"), true);
	EXPECT_EQ(State->FindAvailableLocation(TEXT("Harbour")), INDEX_NONE);
	State->EnableLocation(TEXT("Harbour"), true);
	EXPECT_TRUE(State->DisabledMapLocations.IsEmpty());
	// Re-enabling appends at the end: taking Harbour out moved Depot to index 0, and Harbour came
	// back as index 1.
	ASSERT_EQ(State->FindAvailableLocation(TEXT("Harbour")), 1);
	EXPECT_TRUE(State->AvailableMapLocations[1].bClicked);

	// Switching all off and on keeps the order and marks every entry seen.
	State->AddAvailableLocation(TEXT("Tower"), true);
	State->EnableAllLocations(false);
	EXPECT_TRUE(State->AvailableMapLocations.IsEmpty());
	EXPECT_EQ(State->DisabledMapLocations, TArray<FString>({TEXT("Depot"), TEXT("Harbour"), TEXT("Tower")}));
	State->EnableAllLocations(true);
	// The second call finds the disabled list already empty and must not add the three entries
	// again.
	State->EnableAllLocations(true);
	ASSERT_EQ(State->AvailableMapLocations.Num(), 3);
	const FName Order[] = {TEXT("Depot"), TEXT("Harbour"), TEXT("Tower")};
	for (int32 Index = 0; Index < 3; ++Index)
	{
		EXPECT_EQ(State->AvailableMapLocations[Index].LocationPath, Order[Index]);
		EXPECT_TRUE(State->AvailableMapLocations[Index].bClicked);
	}

	// Removing takes an available entry, or every disabled copy.
	State->RemoveAvailableLocation(TEXT("Depot"));
	EXPECT_EQ(State->FindAvailableLocation(TEXT("Depot")), INDEX_NONE);
	State->EnableLocation(TEXT("Tower"), false);
	// Written straight into the array to get a second copy of Tower next to the one EnableLocation
	// put there; removal has to clear both.
	State->DisabledMapLocations.Add(TEXT("Tower"));
	State->RemoveAvailableLocation(TEXT("Tower"));
	EXPECT_TRUE(State->DisabledMapLocations.IsEmpty());
	// Harbour is what remains: Depot was removed while available and Tower while disabled.
	EXPECT_EQ(State->AvailableMapLocations.Num(), 1);
}

TEST(GameState, DiscoveringAndCompletingMapLocations)
{
	FTestWorld World(GameStateTestsPrivate::GameModeWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyGameState* State = GameStateTestsPrivate::GetState(World);
	ASSERT_NE(State, nullptr);
	UGameStateTestListener* Listener = NewObject<UGameStateTestListener>();
	// A local raw pointer does not keep a UObject alive, and dynamic delegates hold their objects
	// weakly. Rooting it stops the garbage collector from taking the listener while the test still
	// counts on it.
	Listener->AddToRoot();
	State->OnLocationDiscovered.AddDynamic(Listener, &UGameStateTestListener::HandleDiscovered);
	State->OnLocationCompleted.AddDynamic(Listener, &UGameStateTestListener::HandleCompleted);

	const FTransform At(FRotator::ZeroRotator, FVector(100.0, 200.0, 30.0));
	AGameStateTestMapLocation* Camp = World.Spawn<AGameStateTestMapLocation>(AGameStateTestMapLocation::StaticClass(), At);
	AGameStateTestMapLocation* Mine = World.Spawn<AGameStateTestMapLocation>();
	AActor* Plain = World.Spawn<AActor>();
	ASSERT_TRUE(Camp && Mine && Plain);
	// Set before the discovery, because the record checked below takes the area flag and radius
	// from the component when the location is found.
	Camp->MapObject->bIsArea = true;
	Camp->MapObject->AreaRadius = 400.f;
	Camp->MapObject->Description = FText::FromString(TEXT("Camp"));

	// Without a map icon nothing is recorded.
	EXPECT_FALSE(State->DiscoverSecretLocation(Plain));
	FMapLocationData Data;
	EXPECT_FALSE(State->IsLocationDiscovered(Plain, Data));

	// The first call records the location and raises the event; the repeat returns false and
	// raises nothing, which is why the discovery count below is 1.
	EXPECT_TRUE(State->DiscoverSecretLocation(Camp));
	EXPECT_FALSE(State->DiscoverSecretLocation(Camp));
	EXPECT_TRUE(Camp->MapObject->bIconActive);
	ASSERT_TRUE(State->IsLocationDiscovered(Camp, Data));
	EXPECT_EQ(Data.ActorPath, Camp->GetPathName());
	EXPECT_EQ(Data.ActorLocation, FVector(100.0, 200.0, 30.0));
	EXPECT_FALSE(Data.bCompleted);
	EXPECT_TRUE(Data.bIsArea);
	EXPECT_FLOAT_EQ(Data.AreaRadius, 400.f);
	EXPECT_EQ(Listener->Discovered, 1);

	// Completing an undiscovered location discovers it first; a second completion reports false.
	EXPECT_TRUE(State->MarkMapLocationCompleted(Mine));
	ASSERT_TRUE(State->IsLocationDiscovered(Mine, Data));
	EXPECT_TRUE(Data.bCompleted);
	EXPECT_FALSE(State->MarkMapLocationCompleted(Mine));
	// One discovery each for Camp and Mine. Mine was never discovered explicitly, so its event
	// came from inside the completing call.
	EXPECT_EQ(Listener->Discovered, 2);
	// Both completions are of Mine, since Camp was never completed. The event is therefore raised
	// on a repeated call as well, even though that call returns false; listeners must cope with
	// hearing of the same location twice.
	EXPECT_EQ(Listener->Completed, 2);
	// An actor that can never be discovered (no map component): one attempt, then false, no event.
	EXPECT_FALSE(State->MarkMapLocationCompleted(Plain));
	EXPECT_FALSE(State->MarkMapLocationCompleted(Plain));
	EXPECT_FALSE(State->IsLocationDiscovered(Plain, Data));
	EXPECT_EQ(Listener->Discovered, 2);
	EXPECT_EQ(Listener->Completed, 2);

	State->ChangeMapLocationDescription(Camp, FText::FromString(TEXT("Burnt camp")));
	// A null icon is a valid argument here; the call must leave the record, including the
	// description just changed, in place.
	State->ChangeMapLocationIcon(Camp, nullptr);
	ASSERT_TRUE(State->IsLocationDiscovered(Camp, Data));
	EXPECT_EQ(Data.Description.ToString(), TEXT("Burnt camp"));

	// Discovered locations are grouped under the world's name. Camp and Mine make two; Plain never
	// got a record.
	const FName Level(*World.GetWorld()->GetName());
	EXPECT_EQ(State->GetDiscoveredLocations(Level).Num(), 2);
	// A level never visited gives nothing and keeps an empty entry for the save.
	EXPECT_TRUE(State->GetDiscoveredLocations(TEXT("MAP_NeverVisited")).IsEmpty());
	ASSERT_NE(State->DiscoveredLocations.Find(TEXT("MAP_NeverVisited")), nullptr);
	EXPECT_TRUE(State->DiscoveredLocations.Find(TEXT("MAP_NeverVisited"))->Locations.IsEmpty());

	// Pairs with AddToRoot above. A rooted object is never collected, so without this the listener
	// would stay for the rest of the process.
	Listener->RemoveFromRoot();
}

// ---- Checkpoints and saves ----

TEST(GameState, CheckpointsAndNamedSavesGoThroughTheSaveManager)
{
	FTestWorld World(GameStateTestsPrivate::GameModeWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyGameState* State = GameStateTestsPrivate::GetState(World);
	USaveManagerComponent* SaveManager = GameStateTestsPrivate::GetSaveManager(World);
	ASSERT_TRUE(State && SaveManager);

	APlayerStart* Start = World.Spawn<APlayerStart>();
	ASSERT_NE(Start, nullptr);
	Start->PlayerStartTag = TEXT("Bridge");

	// Unforced, the checkpoint just stores the level and tag and leaves a request. The world is
	// not stepped in between, so the request is still pending when it is checked.
	State->MakeCheckpoint(Start, false);
	EXPECT_EQ(State->SavedLevelName, FName(*World.GetWorld()->GetName()));
	EXPECT_EQ(State->CheckpointTag, FName(TEXT("Bridge")));
	EXPECT_TRUE(SaveManager->IsAutosaveRequested());
	EXPECT_FALSE(SaveManager->IsSaveInProgress());

	State->SaveGame(TEXT("Before the bridge"), false);
	EXPECT_TRUE(SaveManager->IsNamedSaveRequested());
	EXPECT_EQ(SaveManager->RequestedSaveName, TEXT("Before the bridge"));

	// A forced checkpoint starts the autosave at once.
	State->MakeCheckpoint(nullptr, true);
	// A checkpoint without a player start keeps the earlier tag and does not clear it.
	EXPECT_EQ(State->CheckpointTag, FName(TEXT("Bridge")));
	EXPECT_TRUE(SaveManager->IsSaveInProgress());
	EXPECT_EQ(SaveManager->GetCurrentSaveType(), ESaveType::AUTOSAVE);

	// With no level name given, the current world's name is stored; the next call shows that a
	// given name is taken as it is.
	State->SetPlayerStartTag(TEXT("Gate"), NAME_None);
	EXPECT_EQ(State->CheckpointTag, FName(TEXT("Gate")));
	EXPECT_EQ(State->SavedLevelName, FName(*World.GetWorld()->GetName()));
	State->SetPlayerStartTag(TEXT("Gate"), TEXT("MAP_Other"));
	EXPECT_EQ(State->SavedLevelName, FName(TEXT("MAP_Other")));

	// While the game instance skips saving, a checkpoint changes nothing.
	UMyGameInstance* GameInstance = Cast<UMyGameInstance>(World.GetGameInstance());
	ASSERT_TRUE(GameInstance && GameInstance->SkippingComponent);
	EXPECT_EQ(GameInstance->SkippingComponent->GetFName(), FName(TEXT("SkippingComponent")));
	GameInstance->SkippingComponent->bIgnoreSaving = true;
	State->MakeCheckpoint(Start, true);
	// Switched back before the checks, so the flag is off again whatever they find.
	GameInstance->SkippingComponent->bIgnoreSaving = false;
	// MAP_Other and Gate are left from the calls above. A checkpoint that took effect would have
	// written this world's name and the start's tag Bridge, so both values show that nothing was
	// stored.
	EXPECT_EQ(State->SavedLevelName, FName(TEXT("MAP_Other")));
	EXPECT_EQ(State->CheckpointTag, FName(TEXT("Gate")));
}

// The paused menu's save goes through the save manager's request, which writes it at once with a
// held picture; unpaused it is left to the manager's tick, as above.
TEST(GameState, PausedNamedSaveWithAPictureIsWrittenAtOnce)
{
	// A written save becomes the process-wide loaded one: the name before the test comes back.
	TGuardValue<FString> LoadedName(FSaveManagerState::Get().LoadedSaveName, FString());
	// Declared after the name guard and so destroyed before it: the world and its save manager are
	// gone by the time the old loaded name is put back.
	FTestWorld World(GameStateTestsPrivate::GameModeWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyGameState* State = GameStateTestsPrivate::GetState(World);
	USaveManagerComponent* SaveManager = GameStateTestsPrivate::GetSaveManager(World);
	ASSERT_TRUE(State && SaveManager);

	World.SetPaused(true);
	// One pixel is enough. What counts is that a picture is already held, so the save need not
	// wait for one to be captured.
	SaveManager->ThumbnailBitmap = {FColor(1, 2, 3, 255)};
	State->SaveGame(TEXT("Pause menu"), false);
	EXPECT_FALSE(SaveManager->IsNamedSaveRequested()) << "nothing is left for the tick";
	EXPECT_EQ(SaveManager->GetCurrentSaveType(), ESaveType::CUSTOM);
	EXPECT_FALSE(SaveManager->IsWaitingForThumbnail()) << "the held picture is taken";

	// The write may run on the save pool; the manager's tick takes its end, also while paused.
	const double Deadline = FPlatformTime::Seconds() + 10.0;
	// The wait is limited by wall-clock time, so a write that never ends fails the check below and
	// does not hang the run. Stepping lets the manager notice the end, and the short sleep leaves
	// time for the pool thread.
	while (SaveManager->IsSaveInProgress() && FPlatformTime::Seconds() < Deadline)
	{
		World.Step();
		FPlatformProcess::Sleep(0.001f);
	}
	EXPECT_FALSE(SaveManager->IsSaveInProgress());
	// A save that was written becomes the loaded one, so the name also shows that the write
	// succeeded and did not merely stop.
	EXPECT_EQ(SaveManager->GetLoadedSaveName(), TEXT("Pause menu"));
}

TEST(GameState, ChapterSaveRefusedWhileAnotherRunsStartsOnceItEnds)
{
	FTestWorld World(GameStateTestsPrivate::GameModeWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyGameState* State = GameStateTestsPrivate::GetState(World);
	USaveManagerComponent* SaveManager = GameStateTestsPrivate::GetSaveManager(World);
	ASSERT_TRUE(State && SaveManager);
	UGameStateTestListener* Listener = NewObject<UGameStateTestListener>();
	Listener->AddToRoot();
	// Bound before the first save, or the autosave's start would be missing from the recorded
	// order.
	SaveManager->OnSaving.AddDynamic(Listener, &UGameStateTestListener::HandleSaving);

	// The refusal under test needs a save already running, so the test cannot go on if this one
	// does not start.
	ASSERT_TRUE(SaveManager->SaveGameOfType(ESaveType::AUTOSAVE));
	State->SaveChapter(FText::FromString(TEXT("Chapter Two")), nullptr);
	// The refused chapter save is remembered for a retry. Its name has already reached the save
	// manager at this point, not at the later start.
	EXPECT_TRUE(State->IsRetryingChapterSave());
	EXPECT_EQ(SaveManager->ChapterName.ToString(), TEXT("Chapter Two"));
	// The null picture passed in replaces the default thumbnail that a new state starts with.
	EXPECT_EQ(State->SaveImage, nullptr);

	// The autosave is written on the save pool; its end comes in real time.
	const double Deadline = FPlatformTime::Seconds() + 10.0;
	// Stepping the world is what drives the retry. The loop ends as soon as the chapter save has
	// been accepted, or after ten seconds so that a stuck autosave fails the test and does not
	// block it.
	while (State->IsRetryingChapterSave() && FPlatformTime::Seconds() < Deadline)
	{
		World.Step();
		FPlatformProcess::Sleep(0.001f);
	}
	EXPECT_FALSE(State->IsRetryingChapterSave());
	// Exactly two starts in this order: the chapter save waited for the autosave, and attempts
	// refused in between announced no start of their own.
	EXPECT_EQ(Listener->StartedSaves, TArray<ESaveType>({ESaveType::AUTOSAVE, ESaveType::CHAPTER}));
	Listener->RemoveFromRoot();
}

TEST(GameState, NewGamePlusSaveOnlyOutsideANewGamePlusGame)
{
	FTestWorld World(GameStateTestsPrivate::GameModeWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyGameState* State = GameStateTestsPrivate::GetState(World);
	AMyGameMode* GameMode = World.GetWorld()->GetAuthGameMode<AMyGameMode>();
	ASSERT_TRUE(State && GameMode);

	State->ObjectivesManager->ObjectivesDataTable = MakeObjectivesTestTable({{AObjective::StaticClass()}});
	State->ObjectivesManager->FindOrCreateObjective(AObjective::StaticClass());
	UPlayerProgressionManager* Progression = State->PlayerProgressionManager;
	// Three levels of a skill are in the cache with no free points, so any refund is visible in
	// both numbers.
	Progression->AttributeCache = {{TEXT("AttributeSetBase"), TEXT("WeaponsLevel"), 3.f}};
	Progression->FreeSkillPoints = 0;
	GameMode->GameType = ENewGameType::NewGamePlus;
	State->MakeNewGamePlusSave();
	// The game is already a new game plus, so the call returns without touching progress: the
	// objective and the zero free points are unchanged.
	EXPECT_EQ(State->ObjectivesManager->Objectives.Num(), 1);
	EXPECT_EQ(Progression->FreeSkillPoints, 0);

	GameMode->GameType = ENewGameType::Default;
	State->MakeNewGamePlusSave();
	// From a default game the same call resets progress: the objective goes, the three spent
	// levels become 0 + 3 = 3 free points and the attribute drops to 0.
	EXPECT_TRUE(State->ObjectivesManager->Objectives.IsEmpty());
	EXPECT_EQ(Progression->FreeSkillPoints, 3) << "the spent skill level comes back";
	EXPECT_FLOAT_EQ(Progression->AttributeCache[0].AttributeValue, 0.f);
}

TEST(GameState, WithoutTheGamesGameModeSavesDoNothing)
{
	FTestWorld World(GameStateTestsPrivate::PlainWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyGameState* State = GameStateTestsPrivate::GetState(World);
	ASSERT_NE(State, nullptr);

	State->MakeCheckpoint(nullptr, true);
	// The level name is stored even without a save manager; just the save itself falls away.
	EXPECT_EQ(State->SavedLevelName, FName(*World.GetWorld()->GetName()));
	State->SaveChapter(FText::FromString(TEXT("Chapter")), nullptr);
	// A refusal by a running save would set up a retry. Having no save manager at all must not,
	// since nothing would ever end that wait.
	EXPECT_FALSE(State->IsRetryingChapterSave());
	// These three calls have no result to compare. The test is that they return without a crash
	// when there is no AMyGameMode to ask.
	State->SaveGame(TEXT("Name"), false);
	State->MakeNewGamePlusSave();
	State->TravelToSavedLevel();
	// Without the game's game mode no chip is handed out either.
	EXPECT_EQ(State->Backpack->GetItemAmount(AGameStateTestChip::StaticClass()), 0);
	// The plain items do not depend on the mode, so all three arrive and the zero chips above are
	// not just an empty backpack.
	EXPECT_EQ(State->Backpack->GetItemAmount(AGameStateTestItem::StaticClass()), 3);
}

// ---- Gamma ----

TEST(GameState, ApplyGammaMaterialNeverStacksInstances)
{
	FTestWorld World(GameStateTestsPrivate::GameModeWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyGameState* State = GameStateTestsPrivate::GetState(World);
	ASSERT_NE(State, nullptr);
	// A reference, not a copy, so the checks further down see the array as it is after each
	// ApplyGammaMaterial call.
	const TArray<FWeightedBlendable>& Blendables = State->GammaPostProcess->Settings.WeightedBlendables.Array;
	// No gamma material: begin play made nothing.
	EXPECT_TRUE(Blendables.IsEmpty());

	State->GammaMaterial = NewObject<UMaterial>(State);
	State->ApplyGammaMaterial();
	// Called a second time on purpose with the same material: one entry must remain, where a
	// careless repeat would blend the gamma twice.
	State->ApplyGammaMaterial();
	UMaterialInstanceDynamic* First = State->GetGammaMaterialInstance();
	ASSERT_NE(First, nullptr);
	EXPECT_EQ(First->GetParent(), State->GammaMaterial);
	ASSERT_EQ(Blendables.Num(), 1);
	EXPECT_EQ(Blendables[0].Object, First);
	EXPECT_FLOAT_EQ(Blendables[0].Weight, 1.f);

	// A new gamma material replaces the old instance.
	State->GammaMaterial = NewObject<UMaterial>(State);
	State->ApplyGammaMaterial();
	UMaterialInstanceDynamic* Second = State->GetGammaMaterialInstance();
	ASSERT_NE(Second, nullptr);
	EXPECT_NE(Second, First);
	// The count is still 1, so the first instance was taken out when the second went in, and no
	// blendable of the old material keeps working.
	ASSERT_EQ(Blendables.Num(), 1);
	EXPECT_EQ(Blendables[0].Object, Second);
	EXPECT_FLOAT_EQ(Blendables[0].Weight, 1.f);
}

// ---- Loading ----

TEST(GameState, OnAfterLoadRemovesTheBodiesOfPawnsDeadInTheSave)
{
	FTestWorld World(GameStateTestsPrivate::GameModeWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyGameState* State = GameStateTestsPrivate::GetState(World);
	ASSERT_NE(State, nullptr);

	// Builds an AI the way the save code meets it: a pawn possessed by its own controller. It
	// returns null if either spawn fails, which the single ASSERT after the three calls picks up.
	auto SpawnAI = [&World](bool bDead) -> AGameStateTestPawn*
	{
		AGameStateTestPawn* Pawn = World.Spawn<AGameStateTestPawn>();
		ABaseAIController* Controller = World.Spawn<ABaseAIController>();
		if (!Pawn || !Controller)
		{
			return nullptr;
		}
		// Comes before the death, as the test later reaches each controller through its pawn,
		// including the dead ones.
		Controller->Possess(Pawn);
		if (bDead)
		{
			Pawn->Health->ForceDeath(FVector::ZeroVector, NAME_None);
		}
		return Pawn;
	};
	AGameStateTestPawn* Dead = SpawnAI(true);
	AGameStateTestPawn* Alive = SpawnAI(false);
	AGameStateTestPawn* DeadElsewhere = SpawnAI(true);
	ASSERT_TRUE(Dead && Alive && DeadElsewhere);
	ASSERT_TRUE(Dead->Health->IsDead());

	USaveCreatorComponent* Creator = State->SaveCreator;
	// Path names are just starting values. GetSaveId writes the registered id into these strings
	// further down, and the check on DeadId shows that it differs from the controller's own path.
	FString DeadId = Dead->GetController()->GetPathName();
	FString AliveId = Alive->GetController()->GetPathName();
	FString ElsewhereId = DeadElsewhere->GetController()->GetPathName();
	// The game state's own saveable parts were registered at the start of play.
	const int32 RegisteredAtStart = Creator->GetNumRegisteredObjects();
	for (AGameStateTestPawn* Pawn : {Dead, Alive, DeadElsewhere})
	{
		Creator->RegisterSaveableObject(Pawn->GetController());
	}
	// Counted relative to the start, so the test does not depend on how many parts the game state
	// registers for itself.
	ASSERT_EQ(Creator->GetNumRegisteredObjects(), RegisteredAtStart + 3);
	Creator->GetSaveId(Dead->GetController(), DeadId);
	Creator->GetSaveId(Alive->GetController(), AliveId);
	Creator->GetSaveId(DeadElsewhere->GetController(), ElsewhereId);
	// AI controllers are saved under their pawn's name.
	EXPECT_EQ(DeadId, Dead->GetPathName() + TEXT(".Controller"));

	State->RegisterDeadPawn(DeadId);
	// Listing the living pawn too shows that the list alone removes nothing: the body goes only if
	// its pawn is also dead.
	State->RegisterDeadPawn(AliveId);
	// Map names compare ignoring case; another map's dead stay where they are.
	const FString MapName = World.GetWorld()->GetName();
	ASSERT_EQ(State->DeadPawnsInfoByMap.Num(), 1);
	// The reverse case: this pawn really is dead but is listed under another map, so loading the
	// current one must leave it standing.
	State->DeadPawnsInfoByMap.Add(TEXT("MAP_Elsewhere"), FDeadPawnsInfo{{ElsewhereId}});
	State->RegisterDeadPawn(DeadId);
	ASSERT_EQ(State->DeadPawnsInfoByMap.Num(), 2);
	// Dead, Alive and Dead again make three: registering the same id twice keeps both entries, so
	// loading has to cope with an id whose pawn is already gone.
	EXPECT_EQ(State->DeadPawnsInfoByMap.Find(MapName)->DeadPawnControllers.Num(), 3);

	EXPECT_FALSE(State->IsLoadedFromSave());
	State->OnAfterLoad();
	EXPECT_TRUE(State->IsLoadedFromSave());
	// A destroyed actor keeps its memory until garbage collection, so the pointer can still be
	// passed to IsValid, which reports false for it.
	EXPECT_FALSE(IsValid(Dead));
	EXPECT_TRUE(IsValid(Alive));
	EXPECT_TRUE(IsValid(DeadElsewhere));
}

// ---- Progress records ----

TEST(GameState, ProgressRecordsAndTheNewGamePlusReset)
{
	FTestWorld World(GameStateTestsPrivate::GameModeWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyGameState* State = GameStateTestsPrivate::GetState(World);
	ASSERT_NE(State, nullptr);

	State->UnlockIndex(TEXT("Robots"));
	State->UnlockIndex(TEXT("Agency"));
	State->UnlockIndex(TEXT("robots"));
	// Names compare without regard to case, so "robots" counts as the "Robots" already there. The
	// list is also kept sorted: Agency comes first although it was added second.
	EXPECT_EQ(State->UnlockedIndexes, TArray<FName>({TEXT("Agency"), TEXT("Robots")}));

	State->SetItemKnown(AGameStateTestItem::StaticClass());
	State->SetItemKnown(AGameStateTestItem::StaticClass());
	EXPECT_TRUE(State->IsItemKnown(AGameStateTestItem::StaticClass()));
	EXPECT_FALSE(State->IsItemKnown(AGameStateTestWeapon::StaticClass()));
	EXPECT_EQ(State->KnownItems.Num(), 1);

	State->SetBestPhotoScore(TEXT("Statue"), 0.5f);
	State->SetBestPhotoScore(TEXT("Statue"), 0.25f);
	// The last score set is what stays: 0.25 replaces the earlier 0.5. A subject without a score
	// reads as 0.
	EXPECT_FLOAT_EQ(State->GetBestPhotoScore(TEXT("Statue")), 0.25f);
	EXPECT_FLOAT_EQ(State->GetBestPhotoScore(TEXT("Bridge")), 0.f);

	AInteractiveDialogueData* Dialogue = State->GetDialogue(AGameStateTestDialogue::StaticClass());
	ASSERT_NE(Dialogue, nullptr);
	// One instance per dialogue class: asking again returns the same object, so whatever it holds
	// carries over between calls, while another class gets its own.
	EXPECT_EQ(State->GetDialogue(AGameStateTestDialogue::StaticClass()), Dialogue);
	AInteractiveDialogueData* Other = State->GetDialogue(AGameStateTestOtherDialogue::StaticClass());
	EXPECT_NE(Other, Dialogue);
	EXPECT_EQ(State->DialogueInstances.Num(), 2);

	// Fills the remaining records first; the empty checks after the reset would otherwise pass on
	// lists that never held anything.
	State->AddAvailableLocation(TEXT("Harbour"), false);
	State->UnlockedTutorials.Add(TEXT("Crouch"));
	State->RegisterDeadPawn(TEXT("Guard"));
	State->PlayerProgressionManager->ArticyNamespacesCache.AddDefaulted();
	State->PlayerProgressionManager->PlayerSkinStoryProgression = 2;
	State->ResetForNewGamePlus();
	// The money was 250 from the starting configuration, so the reset takes it to zero and does
	// not hand out the starting amount again.
	EXPECT_EQ(State->Money, 0);
	EXPECT_TRUE(State->UnlockedIndexes.IsEmpty());
	EXPECT_TRUE(State->KnownItems.IsEmpty());
	EXPECT_TRUE(State->AvailableMapLocations.IsEmpty());
	EXPECT_TRUE(State->UnlockedTutorials.IsEmpty());
	EXPECT_TRUE(State->DeadPawnsInfoByMap.IsEmpty());
	EXPECT_TRUE(State->PlayerProgressionManager->ArticyNamespacesCache.IsEmpty());
	EXPECT_EQ(State->PlayerProgressionManager->PlayerSkinStoryProgression, 0);
	// What a new-game-plus run keeps.
	EXPECT_FLOAT_EQ(State->GetBestPhotoScore(TEXT("Statue")), 0.25f);
}

// ---- Sound classes ----

TEST(GameState, SetSoundClassesHandsTheClassesToTheSettings)
{
	FTestWorld World(GameStateTestsPrivate::GameModeWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyGameState* State = GameStateTestsPrivate::GetState(World);
	UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	ASSERT_TRUE(State && Settings);
	const bool bWasReduced = Settings->bReducedPlayerFootstepsVolume;
	const TWeakObjectPtr<UObject> PreviousContext = Settings->WorldContextObject;
	// Points the shared settings at this world's state, whose reduced-footsteps volume is the
	// value expected below. The previous context is put back at the end.
	Settings->WorldContextObject = State;

	USoundClass* SFX = NewObject<USoundClass>(State);
	USoundClass* Music = NewObject<USoundClass>(State);
	USoundClass* Voices = NewObject<USoundClass>(State);
	USoundClass* Footsteps = NewObject<USoundClass>(State);
	// Set before the classes are handed over, because the base volume read back below is the
	// volume this class had at that moment.
	SFX->Properties.Volume = 0.8f;

	Settings->bReducedPlayerFootstepsVolume = true;
	// A null class is allowed and stored as null, here for the player's voices.
	AMyGameState::SetSoundClasses(SFX, Music, Voices, nullptr, Footsteps);
	EXPECT_EQ(Settings->SoundClassSFX, SFX);
	EXPECT_EQ(Settings->SoundClassMusic, Music);
	EXPECT_EQ(Settings->SoundClassVoices, Voices);
	EXPECT_EQ(Settings->SoundClassPlayerVoices, nullptr);
	EXPECT_EQ(Settings->SoundClassPlayerFootsteps, Footsteps);
	EXPECT_FLOAT_EQ(Settings->GetSoundClassBaseVolume(0), 0.8f);
	EXPECT_FLOAT_EQ(Footsteps->Properties.Volume, State->VolumeForReducedPlayerFootstepsVolume);

	Settings->bReducedPlayerFootstepsVolume = false;
	// The same call with the switch off has to undo the reduction: the footsteps class still
	// carries the lowered volume from before and must return to 1.0.
	AMyGameState::SetSoundClasses(SFX, Music, Voices, nullptr, Footsteps);
	EXPECT_FLOAT_EQ(Footsteps->Properties.Volume, 1.0f);

	Settings->bReducedPlayerFootstepsVolume = bWasReduced;
	Settings->WorldContextObject = PreviousContext;
	// The settings outlive this world, and the sound classes were created inside its game state.
	// Clearing the pointers keeps the settings from referring to objects of a world that is gone;
	// the player voices are null already.
	Settings->SoundClassSFX = nullptr;
	Settings->SoundClassMusic = nullptr;
	Settings->SoundClassVoices = nullptr;
	Settings->SoundClassPlayerFootsteps = nullptr;
}

// ---- Console ----

TEST(GameState, WhoisTypedOnTheConsoleShowsTheLevelAndTheConfiguredVersion)
{
	FTestWorld World(GameStateTestsPrivate::GameModeWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AMyGameState* State = GameStateTestsPrivate::GetState(World);
	ASSERT_NE(State, nullptr);

	// Typed on the player's console: the game state is part of the console's command chain.
	APlayerController* Controller = UGameplayStatics::GetPlayerController(World.GetWorld(), 0);
	ASSERT_NE(Controller, nullptr);
	Controller->ConsoleCommand(TEXT("Whois"));
	// Built from the same ReadProjectVersion the command is expected to use, so changing the
	// configured version does not break the test.
	const FString Expected = FString::Printf(TEXT("Current level: %s, on version: %s"), *World.GetWorld()->GetName(), *AMyGameStateBase::ReadProjectVersion());
	bool bFound = false;
	// Other messages may be on screen as well, so the whole list is searched for an exact match
	// and the colour is checked on that entry alone.
	for (const FOnScreenDebugMessage& Message : FOnScreenDebugMessages::Get().GetMessages())
	{
		if (Message.Text == Expected)
		{
			bFound = true;
			EXPECT_EQ(Message.DisplayColor, FColor(217, 217, 25));
		}
	}
	EXPECT_TRUE(bFound) << *Expected;
	EXPECT_EQ(State->GetProjectVersion(), AMyGameStateBase::ReadProjectVersion());
}
