// The engine loop's start-up and shut-down, map travel, and the order of the lifecycle hooks
// across a map load and unload.

#include "LoopTestTypes.h"
#include "TestWorld.h"

#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Components/InputComponent.h"
#include "GameFramework/PlayerController.h"
#include "EngineUtils.h"
#include "Misc/CoreDelegates.h"
#include "Misc/OutputDeviceNull.h"
#include "Misc/PackageName.h"
#include "Modules/ModuleManager.h"
#include "UObject/CoreUObjectDelegates.h"
#include "UObject/ConsoleExec.h"
#include "ScopedMountPoint.h"

#include <gtest/gtest.h>

namespace EngineLoopTestsPrivate
{
const TCHAR* const MapA = TEXT("/Test/Loop/MAP_LoopA");
const TCHAR* const MapB = TEXT("/Test/Loop/MAP_LoopB");

int32 ModuleStarts = 0;
int32 ModuleStops = 0;

// A game module linked into this test program, started by the engine loop like the game's own.
class FLoopTestGameModule : public FDefaultGameModuleImpl
{
public:
	void StartupModule() override { ++ModuleStarts; }
	void ShutdownModule() override { ++ModuleStops; }
};

// Index of Event in the log; the test fails when it is missing.
int32 IndexOf(const FString& Event, int32 StartIndex = 0)
{
	const int32 Index = FLoopEventLog::Find(Event, StartIndex);
	EXPECT_NE(Index, INDEX_NONE) << "missing event " << *Event;
	return Index;
}

FString Dump()
{
	return FString::Join(FLoopEventLog::Get(), TEXT("\n"));
}

ALoopTestActor* FindLoopActor(UWorld* World)
{
	for (TActorIterator<ALoopTestActor> It(World); It; ++It)
	{
		return *It;
	}
	return nullptr;
}

// Every test here runs an engine loop of its own, so the shared test engine goes down first.
class FEngineLoopTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorld::ShutdownEngine();
		MountTestFixtureContent();
		FLoopEventLog::Reset();
	}

	void TearDown() override
	{
		Loop.Exit();
		for (const FDelegateHandle& Handle : PostInitHandles)
		{
			FCoreDelegates::OnPostEngineInit.Remove(Handle);
		}
		for (const FDelegateHandle& Handle : InitCompleteHandles)
		{
			FCoreDelegates::OnFEngineLoopInitComplete.Remove(Handle);
		}
	}

	void RecordStartupNotifications()
	{
		PostInitHandles.Add(FCoreDelegates::OnPostEngineInit.AddLambda([]() { FLoopEventLog::Add(TEXT("Engine.PostEngineInit")); }));
		InitCompleteHandles.Add(FCoreDelegates::OnFEngineLoopInitComplete.AddLambda([]()
		{
			FLoopEventLog::Add(FString::Printf(TEXT("Engine.InitComplete(running=%d)"), FEngineLoop::IsMainLoopRunning() ? 1 : 0));
		}));
	}

	FEngineLoop Loop;
	TArray<FDelegateHandle> PostInitHandles;
	TArray<FDelegateHandle> InitCompleteHandles;
};
}

IMPLEMENT_PRIMARY_GAME_MODULE(EngineLoopTestsPrivate::FLoopTestGameModule, LoopTestGame, "LoopTestProject");

using EngineLoopTestsPrivate::FEngineLoopTest;

// Modules start in PreInit and stop in Exit; the first map's StartPlay runs while the loop is not
// running yet, so work it defers to the init-complete notification runs after the map is up.
TEST_F(FEngineLoopTest, StartUpDefersFirstMapWorkToInitCompleteAndShutsDown)
{
	using namespace EngineLoopTestsPrivate;
	const int32 StartsBefore = ModuleStarts;
	const int32 StopsBefore = ModuleStops;
	RecordStartupNotifications();

	ASSERT_EQ(Loop.PreInit(*FString::Printf(TEXT("-map=%s"), MapA)), 0) << *Loop.GetInitError();
	EXPECT_EQ(ModuleStarts, StartsBefore + 1);
	EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(TEXT("LoopTestGame")));
	EXPECT_STREQ(FModuleManager::GetProjectName(), "LoopTestProject");
	ASSERT_NE(GEngine, nullptr);
	EXPECT_FALSE(FEngineLoop::IsMainLoopRunning());

	ASSERT_EQ(Loop.Init(), 0) << *Loop.GetInitError();
	EXPECT_TRUE(FEngineLoop::IsMainLoopRunning());
	EXPECT_FALSE(ALoopTestGameMode::bSawMainLoopRunning);

	const int32 PostInit = IndexOf(TEXT("Engine.PostEngineInit"));
	const int32 StartPlay = IndexOf(TEXT("GameMode.StartPlay"));
	const int32 Deferred = IndexOf(TEXT("GameMode.LevelReady(deferred)"));
	const int32 InitComplete = IndexOf(TEXT("Engine.InitComplete(running=1)"));
	EXPECT_LT(PostInit, StartPlay) << *Dump();
	EXPECT_LT(StartPlay, Deferred) << *Dump();
	EXPECT_LT(StartPlay, InitComplete) << *Dump();
	EXPECT_EQ(FLoopEventLog::Count(TEXT("GameMode.LevelReady")), 0) << *Dump();

	UWorld* World = GEngine->GetCurrentPlayWorld();
	ASSERT_NE(World, nullptr);
	EXPECT_EQ(World->GetMapName(), TEXT("MAP_LoopA"));
	EXPECT_TRUE(World->HasBegunPlay());

	// A later map is loaded by a running loop: nothing is deferred.
	GEngine->SetClientTravel(World, MapB, TRAVEL_Absolute);
	Loop.Tick();
	EXPECT_TRUE(ALoopTestGameMode::bSawMainLoopRunning);
	EXPECT_EQ(FLoopEventLog::Count(TEXT("GameMode.LevelReady")), 1) << *Dump();
	EXPECT_EQ(FLoopEventLog::Count(TEXT("GameMode.LevelReady(deferred)")), 1) << *Dump();

	Loop.Exit();
	EXPECT_FALSE(FEngineLoop::IsMainLoopRunning());
	EXPECT_EQ(GEngine, nullptr);
	EXPECT_EQ(ModuleStops, StopsBefore + 1);
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(TEXT("LoopTestGame")));
}

// Fixed step by default: every frame is 1/60 s of game time, and the frame counter counts.
TEST_F(FEngineLoopTest, FixedStepFramesAdvanceGameTimeExactly)
{
	using namespace EngineLoopTestsPrivate;
	ASSERT_EQ(Loop.PreInit(TEXT("-map=/Temp/FixedStep")), 0);
	ASSERT_EQ(Loop.Init(), 0) << *Loop.GetInitError();
	EXPECT_TRUE(Loop.IsUsingFixedTimeStep());
	EXPECT_DOUBLE_EQ(Loop.GetFixedDeltaSeconds(), 1.0 / 60.0);

	const uint64 FramesBefore = GFrameCounter;
	for (int32 Frame = 0; Frame < 90; ++Frame)
	{
		Loop.Tick();
	}
	EXPECT_EQ(GFrameCounter, FramesBefore + 90);
	UWorld* World = GEngine->GetCurrentPlayWorld();
	ASSERT_NE(World, nullptr);
	EXPECT_NEAR(World->GetTimeSeconds(), 1.5, 1e-4);
	EXPECT_NEAR(World->GetRealTimeSeconds(), 1.5, 1e-4);

	// A bad step is refused and the previous one kept.
	Loop.SetFixedDeltaSeconds(0.0);
	Loop.SetFixedDeltaSeconds(-1.0);
	EXPECT_DOUBLE_EQ(Loop.GetFixedDeltaSeconds(), 1.0 / 60.0);
	Loop.SetFixedDeltaSeconds(0.1);
	Loop.Tick();
	EXPECT_NEAR(World->GetTimeSeconds(), 1.6, 1e-4);

	// Measured step: whatever time passed, never negative.
	Loop.SetUseFixedTimeStep(false);
	Loop.Tick();
	EXPECT_GE(Loop.GetLastDeltaSeconds(), 0.0);
	EXPECT_LT(Loop.GetLastDeltaSeconds(), 5.0);
}

// A missing first map fails Init with a message naming it; the loop still shuts down cleanly.
TEST_F(FEngineLoopTest, MissingFirstMapFailsInit)
{
	ASSERT_EQ(Loop.PreInit(TEXT("-map=/Test/Loop/MAP_DoesNotExist")), 0);
	EXPECT_NE(Loop.Init(), 0);
	EXPECT_TRUE(Loop.GetInitError().Contains(TEXT("MAP_DoesNotExist"))) << *Loop.GetInitError();
	EXPECT_FALSE(FEngineLoop::IsMainLoopRunning());
	EXPECT_EQ(GEngine->GetCurrentPlayWorld(), nullptr);
}

// "open" travels at the start of the next frame; "exit" asks the loop to stop.
TEST_F(FEngineLoopTest, ConsoleOpenAndExitCommands)
{
	using namespace EngineLoopTestsPrivate;
	ASSERT_EQ(Loop.PreInit(*FString::Printf(TEXT("-map=%s"), MapA)), 0);
	ASSERT_EQ(Loop.Init(), 0) << *Loop.GetInitError();
	UWorld* First = GEngine->GetCurrentPlayWorld();
	const TWeakObjectPtr<UWorld> WeakFirst(First);

	FOutputDeviceNull Out;
	EXPECT_TRUE(ExecuteConsoleCommand(*FString::Printf(TEXT("open %s?Difficulty=3"), MapB), Out, First, {}));
	EXPECT_EQ(GEngine->GetCurrentPlayWorld(), First) << "travel must wait for the next frame";
	Loop.Tick();
	UWorld* Second = GEngine->GetCurrentPlayWorld();
	ASSERT_NE(Second, nullptr);
	// The old world was collected (the new one may reuse its memory).
	EXPECT_FALSE(WeakFirst.IsValid());
	EXPECT_EQ(Second->GetMapName(), TEXT("MAP_LoopB"));
	EXPECT_STREQ(Second->URL.GetOption(TEXT("Difficulty="), TEXT("")), "3");

	EXPECT_FALSE(FEngineLoop::IsEngineExitRequested());
	EXPECT_TRUE(ExecuteConsoleCommand(TEXT("exit"), Out, Second, {}));
	EXPECT_TRUE(FEngineLoop::IsEngineExitRequested());
}

// Every hook of a game mode, game state, placed actor and its component, in the engine's order,
// from the load of one map to its unload by travel, with the game instance kept.
TEST(EngineLoopLifecycle, HooksRunInEngineOrderAcrossLoadAndTravel)
{
	using namespace EngineLoopTestsPrivate;
	MountTestFixtureContent();
	FLoopEventLog::Reset();

	TArray<FString> RemovedLevels;
	const FDelegateHandle RemovedHandle = FWorldDelegates::LevelRemovedFromWorld.AddLambda([&RemovedLevels](ULevel* Level, UWorld* World)
	{
		RemovedLevels.Add(FString::Printf(TEXT("%s:%s"), Level ? TEXT("level") : TEXT("all"), World ? *World->GetMapName() : TEXT("none")));
		FLoopEventLog::Add(TEXT("World.LevelRemoved"));
	});
	TArray<FString> PreLoads;
	const FDelegateHandle PreLoadHandle = FCoreUObjectDelegates::PreLoadMap.AddLambda([&PreLoads](const FString& MapName)
	{
		PreLoads.Add(MapName);
		FLoopEventLog::Add(TEXT("Engine.PreLoadMap"));
	});
	UWorld* PostLoadWorld = nullptr;
	const FDelegateHandle PostLoadHandle = FCoreUObjectDelegates::PostLoadMapWithWorld.AddLambda([&PostLoadWorld](UWorld* World)
	{
		PostLoadWorld = World;
	});

	FTestWorldOptions Options;
	Options.MapPath = MapA;
	{
		FTestWorld TestWorld(Options);
		ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
		UWorld* WorldA = TestWorld.GetWorld();
		UGameInstance* GameInstance = TestWorld.GetGameInstance();
		ASSERT_NE(GameInstance, nullptr);
		EXPECT_EQ(PostLoadWorld, WorldA);
		EXPECT_NE(Cast<ALoopTestGameMode>(WorldA->GetAuthGameMode()), nullptr);
		EXPECT_NE(Cast<ALoopTestGameState>(WorldA->GetGameState()), nullptr);
		TestWorld.Step(2);

		const TArray<FString> LoadEvents = FLoopEventLog::Get();
		// The load, in order. Every hook ran exactly once.
		const TCHAR* const LoadOrder[][2] = {
			{TEXT("Component.OnRegister"), TEXT("Actor.PreInitializeComponents(Marker=7)")},
			{TEXT("Actor.PreInitializeComponents(Marker=7)"), TEXT("Component.InitializeComponent")},
			{TEXT("Component.InitializeComponent"), TEXT("Actor.PostInitializeComponents")},
			{TEXT("GameMode.InitGame(MAP_LoopA)"), TEXT("GameMode.PreInitializeComponents")},
			{TEXT("GameMode.PreInitializeComponents"), TEXT("GameState.PostInitializeComponents")},
			{TEXT("GameState.PostInitializeComponents"), TEXT("GameMode.InitGameState")},
			{TEXT("GameMode.InitGameState"), TEXT("GameMode.PostInitializeComponents")},
			{TEXT("GameMode.PostInitializeComponents"), TEXT("GameMode.PostLogin")},
			{TEXT("Actor.PostInitializeComponents"), TEXT("GameMode.PostLogin")},
			{TEXT("GameMode.PostLogin"), TEXT("GameMode.StartPlay")},
			{TEXT("GameMode.StartPlay"), TEXT("GameState.HandleBeginPlay")},
			{TEXT("GameState.HandleBeginPlay"), TEXT("GameMode.BeginPlay")},
			{TEXT("GameState.HandleBeginPlay"), TEXT("GameState.BeginPlay")},
			{TEXT("GameState.HandleBeginPlay"), TEXT("Actor.BeginPlay")},
			{TEXT("Actor.BeginPlay"), TEXT("Component.BeginPlay")},
			{TEXT("Component.BeginPlay"), TEXT("Actor.FirstTick")},
			{TEXT("Component.BeginPlay"), TEXT("Component.FirstTick")},
		};
		for (const auto& Pair : LoadOrder)
		{
			EXPECT_EQ(FLoopEventLog::Count(Pair[0]), 1) << *FString(Pair[0]) << "\n" << *Dump();
			EXPECT_EQ(FLoopEventLog::Count(Pair[1]), 1) << *FString(Pair[1]) << "\n" << *Dump();
			EXPECT_LT(FLoopEventLog::Find(Pair[0]), FLoopEventLog::Find(Pair[1])) << *FString(Pair[0]) << " before " << *FString(Pair[1]) << "\n" << *Dump();
		}
		EXPECT_EQ(FLoopEventLog::Count(TEXT("Actor.OnConstruction")), 1) << *Dump();
		EXPECT_EQ(FLoopEventLog::Find(TEXT("Engine.PreLoadMap")), 0) << *Dump();

		ALoopTestActor* ActorA = FindLoopActor(WorldA);
		ASSERT_NE(ActorA, nullptr);
		EXPECT_EQ(ActorA->Marker, 7);
		const TWeakObjectPtr<ALoopTestActor> WeakActorA(ActorA);
		const TWeakObjectPtr<UWorld> WeakWorldA(WorldA);

		// Unload by travel: the game mode hears of it first, then everything ends play.
		FLoopEventLog::Reset();
		TestWorld.Travel(MapB);
		EXPECT_EQ(TestWorld.GetWorld(), WorldA) << "travel happens at the start of the next frame";
		TestWorld.Step();
		UWorld* WorldB = TestWorld.GetWorld();
		ASSERT_NE(WorldB, nullptr);
		EXPECT_EQ(WorldB->GetMapName(), TEXT("MAP_LoopB"));
		EXPECT_EQ(TestWorld.GetGameInstance(), GameInstance);
		EXPECT_EQ(WorldB->GetGameInstance(), GameInstance);
		EXPECT_NE(TestWorld.GetPlayerController(), nullptr);

		const TCHAR* const UnloadOrder[][2] = {
			{TEXT("GameMode.StartToLeaveMap"), TEXT("Engine.PreLoadMap")},
			{TEXT("Engine.PreLoadMap"), TEXT("GameMode.EndPlay(LevelTransition)")},
			{TEXT("Engine.PreLoadMap"), TEXT("GameState.EndPlay(LevelTransition)")},
			{TEXT("Engine.PreLoadMap"), TEXT("Actor.EndPlay(LevelTransition)")},
			{TEXT("Actor.EndPlay(LevelTransition)"), TEXT("Component.EndPlay(LevelTransition)")},
			{TEXT("Component.EndPlay(LevelTransition)"), TEXT("Component.UninitializeComponent")},
			{TEXT("Component.UninitializeComponent"), TEXT("Component.OnUnregister")},
			{TEXT("World.LevelRemoved"), TEXT("Component.OnUnregister")},
			{TEXT("Component.OnUnregister"), TEXT("GameMode.InitGame(MAP_LoopB)")},
			{TEXT("Component.EndPlay(LevelTransition)"), TEXT("GameMode.InitGame(MAP_LoopB)")},
			{TEXT("World.LevelRemoved"), TEXT("GameMode.InitGame(MAP_LoopB)")},
			{TEXT("GameMode.InitGame(MAP_LoopB)"), TEXT("GameMode.StartPlay")},
		};
		for (const auto& Pair : UnloadOrder)
		{
			EXPECT_EQ(FLoopEventLog::Count(Pair[0]), 1) << *FString(Pair[0]) << "\n" << *Dump();
			EXPECT_LT(FLoopEventLog::Find(Pair[0]), FLoopEventLog::Find(Pair[1])) << *FString(Pair[0]) << " before " << *FString(Pair[1]) << "\n" << *Dump();
		}
		EXPECT_EQ(FLoopEventLog::Find(TEXT("GameMode.StartToLeaveMap")), 0) << *Dump();
		EXPECT_EQ(FLoopEventLog::Count(TEXT("Actor.EndPlay(LevelTransition)")), 1) << *Dump();
		EXPECT_EQ(FLoopEventLog::Count(TEXT("Actor.EndPlay(Destroyed)")), 0) << *Dump();
		EXPECT_EQ(FLoopEventLog::Count(TEXT("Actor.PreInitializeComponents(Marker=9)")), 1) << *Dump();
		ASSERT_FALSE(PreLoads.IsEmpty());
		EXPECT_EQ(PreLoads.Last(), MapB);
		EXPECT_TRUE(RemovedLevels.Contains(TEXT("all:MAP_LoopA"))) << *FString::Join(RemovedLevels, TEXT(", "));
		EXPECT_EQ(PostLoadWorld, WorldB);

		// The old map is gone after the collection that ends the travel.
		EXPECT_FALSE(WeakActorA.IsValid());
		EXPECT_FALSE(WeakWorldA.IsValid());
	}

	FWorldDelegates::LevelRemovedFromWorld.Remove(RemovedHandle);
	FCoreUObjectDelegates::PreLoadMap.Remove(PreLoadHandle);
	FCoreUObjectDelegates::PostLoadMapWithWorld.Remove(PostLoadHandle);
}

// Travel to a map that does not exist keeps the current map running.
TEST(EngineLoopTravel, FailedTravelKeepsCurrentMap)
{
	using namespace EngineLoopTestsPrivate;
	MountTestFixtureContent();
	FTestWorldOptions Options;
	Options.MapPath = MapA;
	FTestWorld TestWorld(Options);
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	UWorld* World = TestWorld.GetWorld();
	FLoopEventLog::Reset();

	TestWorld.Travel(TEXT("/Test/Loop/MAP_Nowhere"));
	TestWorld.Step(2);
	EXPECT_EQ(TestWorld.GetWorld(), World);
	EXPECT_EQ(FLoopEventLog::Count(TEXT("GameMode.StartToLeaveMap")), 0);
	EXPECT_EQ(FLoopEventLog::Count(TEXT("Actor.EndPlay(LevelTransition)")), 0);
	EXPECT_NEAR(World->GetTimeSeconds(), 2.0 / 60.0, 1e-5);
}

// The test world on its own: an empty map with a chosen game mode, stepping and pausing.
TEST(EngineLoopTestWorld, EmptyMapStepsAndPauses)
{
	FTestWorldOptions Options;
	Options.GameModeClass = ALoopTestGameMode::StaticClass();
	Options.FrameSeconds = 0.05;
	FTestWorld TestWorld(Options);
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	UWorld* World = TestWorld.GetWorld();
	EXPECT_NE(Cast<ALoopTestGameMode>(World->GetAuthGameMode()), nullptr);
	ASSERT_NE(TestWorld.GetPlayerController(), nullptr);
	EXPECT_TRUE(World->HasBegunPlay());

	ALoopTestActor* Actor = TestWorld.Spawn<ALoopTestActor>();
	ASSERT_NE(Actor, nullptr);
	TestWorld.AdvanceSeconds(0.5);
	EXPECT_EQ(TestWorld.GetFrameCount(), 10);
	EXPECT_NEAR(World->GetTimeSeconds(), 0.5, 1e-5);
	EXPECT_EQ(Actor->NumTicks, 10);

	TestWorld.SetPaused(true);
	EXPECT_TRUE(World->IsPaused());
	TestWorld.Step(4);
	EXPECT_NEAR(World->GetTimeSeconds(), 0.5, 1e-5);
	EXPECT_EQ(Actor->NumTicks, 10);
	TestWorld.SetPaused(false);
	TestWorld.Step(2);
	EXPECT_NEAR(World->GetTimeSeconds(), 0.6, 1e-5);
	EXPECT_EQ(TestWorld.GetFrameCount(), 16);
}

// Without begin play or a player the world is built and initialised but waits.
TEST(EngineLoopTestWorld, OptionsHoldBackPlayAndPlayer)
{
	FTestWorldOptions Options;
	Options.bBeginPlay = false;
	Options.bCreatePlayer = false;
	FTestWorld TestWorld(Options);
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	EXPECT_FALSE(TestWorld.GetWorld()->HasBegunPlay());
	EXPECT_TRUE(TestWorld.GetWorld()->AreActorsInitialized());
	EXPECT_EQ(TestWorld.GetPlayerController(), nullptr);
}

// Keys and axes injected by the test world reach an input-enabled actor through the player
// controller's input processing, one frame at a time.
TEST(EngineLoopTestWorld, InjectedInputReachesActorBindings)
{
	FTestWorld TestWorld;
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	APlayerController* Controller = TestWorld.GetPlayerController();
	ASSERT_NE(Controller, nullptr);
	ALoopTestActor* Actor = TestWorld.Spawn<ALoopTestActor>();
	ASSERT_NE(Actor, nullptr);
	Actor->EnableInput(Controller);
	ASSERT_NE(Actor->InputComponent, nullptr);
	Actor->InputComponent->BindKey(EKeys::SpaceBar, IE_Pressed, Actor, &ALoopTestActor::OnSpacePressed);
	Actor->InputComponent->BindKey(EKeys::SpaceBar, IE_Released, Actor, &ALoopTestActor::OnSpaceReleased);
	Actor->InputComponent->BindAxisKey(EKeys::Gamepad_LeftX, Actor, &ALoopTestActor::OnStickX);

	TestWorld.TapKey(EKeys::SpaceBar);
	TestWorld.Step();
	EXPECT_EQ(Actor->NumSpacePresses, 1);
	EXPECT_EQ(Actor->NumSpaceReleases, 1);

	TestWorld.SetAxis(EKeys::Gamepad_LeftX, 0.8f);
	TestWorld.Step(3);
	EXPECT_GT(Actor->StickX, 0.5f);
	TestWorld.SetAxis(EKeys::Gamepad_LeftX, 0.f);
	TestWorld.Step(2);
	EXPECT_FLOAT_EQ(Actor->StickX, 0.f);
}
