// The world itself: creation and names, map URLs, actor iteration, streamed levels, controllers
// and tear-down with its level-removed notification.

#include "WorldTestTypes.h"

#include "EngineUtils.h"
#include "Engine/Level.h"
#include "Engine/LevelStreaming.h"
#include "GameFramework/Controller.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

TEST(WorldTest, CreateWorldBuildsThePersistentLevelAndWorldSettings)
{
	UPackage* Package = CreatePackage(TEXT("/Game/Maps/UEDPIE_0_MAP_WorldTest"));
	// No name is given, so the world takes the last part of the package path as its name.
	UWorld* World = UWorld::CreateWorld(EWorldType::Game, false, NAME_None, Package);
	ASSERT_NE(World, nullptr);
	EXPECT_EQ(World->GetName(), TEXT("UEDPIE_0_MAP_WorldTest"));
	// GetMapName strips this prefix and GetName does not, so it has to be set before the next
	// check: UEDPIE_0_MAP_WorldTest then reads as MAP_WorldTest.
	World->StreamingLevelsPrefix = TEXT("UEDPIE_0_");
	EXPECT_EQ(World->GetMapName(), TEXT("MAP_WorldTest"));
	EXPECT_TRUE(World->IsGameWorld());
	// The persistent level and world settings checked below exist before InitWorld has run; only
	// the initialised flag waits for that call.
	EXPECT_FALSE(World->IsInitialized());

	ULevel* Level = World->PersistentLevel;
	ASSERT_NE(Level, nullptr);
	EXPECT_EQ(Level->OwningWorld, World);
	EXPECT_TRUE(Level->IsPersistentLevel());
	EXPECT_EQ(World->GetCurrentLevel(), Level);
	EXPECT_EQ(World->GetLevels(), TArray<ULevel*>{Level});
	AWorldSettings* WorldSettings = World->GetWorldSettings();
	ASSERT_NE(WorldSettings, nullptr);
	EXPECT_EQ(WorldSettings->GetName(), TEXT("WorldSettings"));
	EXPECT_EQ(WorldSettings->GetWorld(), World);

	World->InitWorld();
	EXPECT_TRUE(World->IsInitialized());
	World->DestroyWorld(false);
	CollectGarbage();
}

TEST(WorldTest, WorldTypes)
{
	struct FCase
	{
		EWorldType::Type Type;
		bool bGame;
		bool bPreview;
	};
	// Game and preview are independent answers: GamePreview is both, Inactive is neither, so each
	// type needs both columns.
	const FCase Cases[] = {
		{EWorldType::Game, true, false},
		{EWorldType::PIE, true, false},
		{EWorldType::GamePreview, true, true},
		{EWorldType::Editor, false, false},
		{EWorldType::EditorPreview, false, true},
		{EWorldType::Inactive, false, false},
	};
	for (const FCase& Case : Cases)
	{
		// Play is not begun, as only the type is queried; each pass destroys its world before the
		// next is built.
		FHandBuiltWorld World(Case.Type, false);
		EXPECT_EQ(World->IsGameWorld(), Case.bGame) << int32(Case.Type);
		EXPECT_EQ(World->IsPreviewWorld(), Case.bPreview) << int32(Case.Type);
	}
}

TEST(WorldTest, URLsSplitMapOptionsAndPortal)
{
	struct FCase
	{
		const TCHAR* Text;
		const TCHAR* Map;
		int32 NumOptions;
		const TCHAR* Portal;
		const TCHAR* RoundTrip;
	};
	const FCase Cases[] = {
		{TEXT("/Game/Maps/MAP_Start"), TEXT("/Game/Maps/MAP_Start"), 0, TEXT(""), TEXT("/Game/Maps/MAP_Start")},
		{TEXT("MAP_Start?Game=/Script/Game.MyMode?Listen"), TEXT("MAP_Start"), 2, TEXT(""), TEXT("MAP_Start?Game=/Script/Game.MyMode?Listen")},
		{TEXT("/Game/Maps/MAP_A?BugLoc=1,2,3?BugRot=0,90,0#Entry"), TEXT("/Game/Maps/MAP_A"), 2, TEXT("Entry"), TEXT("/Game/Maps/MAP_A?BugLoc=1,2,3?BugRot=0,90,0#Entry")},
		{TEXT("  MAP_B??Name=X?  "), TEXT("MAP_B"), 1, TEXT(""), TEXT("MAP_B?Name=X")},
		{TEXT("MAP_C?A=1?a=2"), TEXT("MAP_C"), 1, TEXT(""), TEXT("MAP_C?a=2")},
	};
	for (const FCase& Case : Cases)
	{
		const FURL URL(nullptr, Case.Text, TRAVEL_Absolute);
		EXPECT_EQ(URL.Map, Case.Map) << Case.Text;
		EXPECT_EQ(URL.Op.Num(), Case.NumOptions) << Case.Text;
		EXPECT_EQ(URL.Portal, Case.Portal) << Case.Text;
		EXPECT_EQ(URL.ToString(), Case.RoundTrip) << Case.Text;
	}

	FURL URL(nullptr, TEXT("/Game/Maps/MAP_A?BugLoc=1,2,3?Listen"), TRAVEL_Absolute);
	// The key is passed with its equals sign and the result is the text after it; a missing key
	// returns the given default.
	EXPECT_STREQ(URL.GetOption(TEXT("bugloc="), TEXT("none")), TEXT("1,2,3"));
	EXPECT_STREQ(URL.GetOption(TEXT("BugRot="), TEXT("none")), TEXT("none"));
	EXPECT_TRUE(URL.HasOption(TEXT("listen")));
	// A key has to match whole: "Bug" is not found although BugLoc begins with it.
	EXPECT_FALSE(URL.HasOption(TEXT("Bug")));
	// Adding an option whose key is present replaces its value, so with Listen removed a single
	// option is left.
	URL.AddOption(TEXT("BugLoc=4,5,6"));
	URL.RemoveOption(TEXT("Listen"));
	EXPECT_EQ(URL.ToString(), TEXT("/Game/Maps/MAP_A?BugLoc=4,5,6"));

	// Relative travel keeps the map and options; partial keeps only the options.
	const FURL Relative(&URL, TEXT("?Difficulty=2"), TRAVEL_Relative);
	EXPECT_EQ(Relative.ToString(), TEXT("/Game/Maps/MAP_A?BugLoc=4,5,6?Difficulty=2"));
	const FURL Partial(&URL, TEXT("MAP_B"), TRAVEL_Partial);
	EXPECT_EQ(Partial.ToString(), TEXT("MAP_B?BugLoc=4,5,6"));
	// The base URL is passed here too, but absolute travel takes nothing from it, so BugLoc is
	// gone.
	const FURL Absolute(&URL, TEXT("MAP_B"), TRAVEL_Absolute);
	EXPECT_EQ(Absolute.ToString(), TEXT("MAP_B"));
}

TEST(WorldTest, ActorIteratorsFilterByClassAndSkipPendingKill)
{
	FHandBuiltWorld World;
	AWorldTestActor* Parent = World.Spawn<AWorldTestActor>();
	AWorldTestChildActor* Child = World.Spawn<AWorldTestChildActor>();
	AWorldTestActor* Doomed = World.Spawn<AWorldTestActor>();
	// No collection follows, so the destroyed actor still exists as an object and the iterators
	// have to skip it themselves.
	Doomed->Destroy();

	TArray<AActor*> Seen;
	for (TActorIterator<AWorldTestActor> It(World.Get()); It; ++It)
	{
		Seen.Add(*It);
	}
	// The iterator accepts subclasses, so the child is listed after its parent class's actor, in
	// spawn order.
	EXPECT_EQ(Seen, (TArray<AActor*>{Parent, Child}));

	Seen.Reset();
	for (AWorldTestChildActor* Actor : TActorRange<AWorldTestChildActor>(World.Get()))
	{
		Seen.Add(Actor);
	}
	EXPECT_EQ(Seen, TArray<AActor*>{Child});

	// A class given at run time narrows further; every actor includes the world settings.
	Seen.Reset();
	for (TActorIterator<AActor> It(World.Get(), AWorldTestChildActor::StaticClass()); It; ++It)
	{
		Seen.Add(*It);
	}
	EXPECT_EQ(Seen, TArray<AActor*>{Child});
	int32 All = 0;
	for (FActorIterator It(World.Get()); It; ++It)
	{
		++All;
	}
	// Three actors: the world settings, Parent and Child. With AllActors the destroyed one is
	// counted as well, which makes four.
	EXPECT_EQ(All, 3);
	int32 Including = 0;
	for (FActorIterator It(World.Get(), EActorIteratorFlags::AllActors); It; ++It)
	{
		++Including;
	}
	EXPECT_EQ(Including, 4);

	// Actors spawned while iterating are not visited; destroying the current one is safe.
	int32 Visited = 0;
	for (AWorldTestActor* Actor : TActorRange<AWorldTestActor>(World.Get()))
	{
		++Visited;
		World.Spawn<AWorldTestActor>();
		Actor->Destroy();
	}
	// Only Parent and Child are visited. Each pass spawns another matching actor, so a loop that
	// picked up new actors would not end after two.
	EXPECT_EQ(Visited, 2);
	// A null world gives an iterator that is already at its end.
	EXPECT_FALSE(TActorIterator<AWorldTestActor>(nullptr));
}

TEST(WorldTest, StreamedLevelsLoadShowHideAndUnload)
{
	FHandBuiltWorld World;
	ULevelStreaming* Streaming = NewObject<ULevelStreaming>(World.Get());
	Streaming->SetWorldAssetByPackageName(FName(TEXT("/Game/Maps/MAP_WorldTest_Audio")));
	World->AddStreamingLevel(Streaming);
	// Neither loading nor showing has been requested yet, so there is nothing left to do for this
	// level.
	EXPECT_FALSE(Streaming->IsStreamingStatePending());

	TArray<FString> Events;
	// The level can be null, meaning all levels at once, so its name is read only after a test.
	const FDelegateHandle Added = FWorldDelegates::LevelAddedToWorld.AddLambda([&Events](ULevel* Level, UWorld*) { Events.Add(TEXT("Added ") + (Level ? Level->GetName() : FString(TEXT("all")))); });
	const FDelegateHandle Removed = FWorldDelegates::LevelRemovedFromWorld.AddLambda([&Events](ULevel* Level, UWorld*) { Events.Add(TEXT("Removed ") + (Level ? Level->GetName() : FString(TEXT("all")))); });

	Streaming->SetShouldBeLoaded(true);
	Streaming->SetShouldBeVisible(true);
	EXPECT_TRUE(Streaming->IsStreamingStatePending());
	EXPECT_TRUE(World->IsAnyStreamingStatePending());
	// A single frame is enough for both requests: the level is loaded and shown when the step
	// returns.
	World.Step();
	EXPECT_FALSE(Streaming->IsStreamingStatePending());
	ULevel* SubLevel = Streaming->GetLoadedLevel();
	ASSERT_NE(SubLevel, nullptr);
	EXPECT_EQ(SubLevel->GetName(), TEXT("MAP_WorldTest_Audio"));
	EXPECT_TRUE(Streaming->IsLevelVisible());
	EXPECT_EQ(World->GetLevels(), (TArray<ULevel*>{World->PersistentLevel, SubLevel}));
	EXPECT_FALSE(SubLevel->IsPersistentLevel());

	FActorSpawnParameters Params;
	Params.OverrideLevel = SubLevel;
	AWorldTestActor* InSubLevel = World.Spawn<AWorldTestActor>(Params);
	ASSERT_NE(InSubLevel, nullptr);
	EXPECT_EQ(InSubLevel->GetLevel(), SubLevel);
	// Owned actors follow their owner's level.
	FActorSpawnParameters Owned;
	Owned.Owner = InSubLevel;
	EXPECT_EQ(World.Spawn<AWorldTestActor>(Owned)->GetLevel(), SubLevel);
	World.Step();
	// The actor was spawned after the first step, so it has seen only one frame.
	EXPECT_EQ(InSubLevel->TickCount, 1);

	Streaming->SetShouldBeVisible(false);
	// Flushing applies the hide without running a frame, so the tick count checked below is not
	// disturbed.
	World->FlushLevelStreaming();
	EXPECT_FALSE(Streaming->IsLevelVisible());
	EXPECT_TRUE(Streaming->IsLevelLoaded());
	// The level stays loaded and its actors still exist, but while it is hidden they are neither
	// iterated nor ticked.
	EXPECT_FALSE(TActorIterator<AWorldTestActor>(World.Get()));
	World.Step();
	EXPECT_EQ(InSubLevel->TickCount, 1);

	Streaming->SetShouldBeLoaded(false);
	World.Step();
	EXPECT_FALSE(Streaming->IsLevelLoaded());
	EXPECT_FALSE(IsValid(InSubLevel));

	// Both handlers hold a reference to Events, and World, declared earlier, is destroyed after
	// it. Left bound, they would write to a dead array when the world's tear-down reports its
	// levels removed.
	FWorldDelegates::LevelAddedToWorld.Remove(Added);
	FWorldDelegates::LevelRemovedFromWorld.Remove(Removed);
	// One pair for the whole cycle: hiding and then unloading report a single removal between
	// them.
	EXPECT_EQ(Events, (TArray<FString>{TEXT("Added MAP_WorldTest_Audio"), TEXT("Removed MAP_WorldTest_Audio")}));
}

TEST(WorldTest, ControllersAreListedInOrderAndPlayerControllersApart)
{
	FHandBuiltWorld World;
	APlayerController* First = World.Spawn<APlayerController>();
	APlayerController* Second = World.Spawn<APlayerController>();
	AController* Plain = World.Spawn<AController>();
	ASSERT_TRUE(First && Second && Plain);
	// Adding is idempotent, whether or not the controllers added themselves.
	World->AddController(First);
	World->AddController(Second);
	World->AddController(Plain);
	// First is added a second time after the others, yet it must keep its place at the front and
	// the total must stay 3.
	World->AddController(First);

	TArray<APlayerController*> Players;
	for (FConstPlayerControllerIterator It = World->GetPlayerControllerIterator(); It; ++It)
	{
		Players.Add(It->Get());
	}
	EXPECT_EQ(Players, (TArray<APlayerController*>{First, Second}));
	EXPECT_EQ(World->GetNumPlayerControllers(), 2);
	EXPECT_EQ(World->GetNumControllers(), 3);
	EXPECT_EQ(World->GetFirstPlayerController(), First);
	EXPECT_EQ(World->GetFirstPlayerController<APlayerController>(), First);

	World->RemoveController(First);
	// With First removed the next player controller moves up, and the total falls from 3 to 2.
	EXPECT_EQ(World->GetFirstPlayerController(), Second);
	EXPECT_EQ(World->GetNumControllers(), 2);
}

TEST(WorldTest, DestroyWorldEndsPlayThenReportsEveryLevelRemoved)
{
	const FString Name = TEXT("WorldTest_TearDown");
	// Made directly, because the destructor of FHandBuiltWorld destroys and collects in one go,
	// and this test looks at the state between the two.
	UWorld* World = UWorld::CreateWorld(EWorldType::Game, false, FName(*Name));
	World->InitWorld();
	World->InitializeActorsForPlay(FURL(TEXT("/Temp/WorldTest_TearDown")));
	World->GetWorldSettings()->NotifyBeginPlay();
	FActorSpawnParameters Params;
	// Log entries begin with the actor's name, so a fixed name makes the expected text
	// predictable.
	Params.Name = FName(TEXT("Leaver"));
	AWorldTestActor* Actor = World->SpawnActor<AWorldTestActor>(AWorldTestActor::StaticClass(), Params);
	ASSERT_NE(Actor, nullptr);

	UWorld* RemovedFrom = nullptr;
	bool bLevelWasNull = false;
	const FDelegateHandle Handle = FWorldDelegates::LevelRemovedFromWorld.AddLambda([&](ULevel* Level, UWorld* InWorld)
	{
		FWorldTestLog::Add(TEXT("Levels:Removed"));
		RemovedFrom = InWorld;
		bLevelWasNull = Level == nullptr;
	});
	const TWeakObjectPtr<UWorld> WeakWorld(World);
	// Drops the entries written by spawning and play start, so that the log holds the tear-down
	// alone.
	FWorldTestLog::Reset();
	World->DestroyWorld(false, nullptr, EEndPlayReason::Quit);
	// The handler refers to locals of this test and would also hear later worlds, so it is unbound
	// as soon as the tear-down is over.
	FWorldDelegates::LevelRemovedFromWorld.Remove(Handle);

	// The actor can still be read after its world was destroyed because no collection has run yet.
	EXPECT_EQ(Actor->EndPlayCount, 1);
	EXPECT_EQ(Actor->LastEndPlayReason, EEndPlayReason::Quit);
	EXPECT_TRUE(Actor->bWorldTearingDownAtEndPlay);
	// Play ends, then the levels go, then the subsystems.
	const TArray<FString> Expected = {TEXT("Leaver:EndPlay"), TEXT("Levels:Removed"), TEXT("WorldTestDependentSubsystem:Deinitialize"), TEXT("WorldTestSubsystem:Deinitialize")};
	// The dependent subsystem shuts down before the one it asked for, so its dependency has not
	// been deinitialised at that point.
	EXPECT_EQ(FWorldTestLog::Get(), Expected);
	EXPECT_EQ(RemovedFrom, World);
	// The removal is reported once with a null level, which covers all levels, not once for each.
	EXPECT_TRUE(bLevelWasNull);
	EXPECT_EQ(World->SpawnActor(AWorldTestActor::StaticClass(), nullptr, nullptr), nullptr);

	CollectGarbage();
	EXPECT_FALSE(WeakWorld.IsValid());
	// Passing true also accepts objects merely marked for destruction, so null here proves the
	// world was really freed.
	EXPECT_EQ(WeakWorld.Get(true), nullptr);
}

TEST(WorldTest, AWorldOfTheSameNameCanFollowADestroyedOne)
{
	UPackage* Package = CreatePackage(TEXT("/Game/Maps/MAP_WorldTest_Again"));
	UWorld* Old = UWorld::CreateWorld(EWorldType::Game, false, NAME_None, Package);
	ASSERT_NE(Old, nullptr);
	Old->DestroyWorld(false);
	// No collection between the two: the old world still exists.
	UWorld* New = UWorld::CreateWorld(EWorldType::Game, false, NAME_None, Package);
	ASSERT_NE(New, nullptr);
	EXPECT_NE(New, Old);
	// Both worlds were created in one package, where a name can belong to one object only, so the
	// destroyed world must have given it up.
	EXPECT_EQ(New->GetName(), TEXT("MAP_WorldTest_Again"));
	EXPECT_EQ(New->GetMapName(), TEXT("MAP_WorldTest_Again"));
	// A live world of that name is not replaced.
	EXPECT_EQ(UWorld::CreateWorld(EWorldType::Game, false, NAME_None, Package), nullptr);
	New->DestroyWorld(false);
	CollectGarbage();
}
