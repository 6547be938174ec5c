// World and game-instance subsystems: which are made, dependencies, lifetime hooks.

#include "WorldTestTypes.h"

#include "Engine/GameInstance.h"
#include "UObject/GarbageCollection.h"

#include <gtest/gtest.h>

// Checks how subsystems are made, found and ended together with the world or game instance that
// owns them. Each test builds its own owner, looks subsystems up with GetSubsystem and reads the
// counters they keep of their own hooks. A lookup gives null for a refused or abstract class,
// before the owner's start-up and after its end. There is no fixture, so the test that compares
// the shared log resets it itself.
TEST(WorldSubsystemTest, AGameWorldMakesEveryConcreteAgreeingSubsystemOnce)
{
	FHandBuiltWorld World(EWorldType::Game, false);
	UWorldTestSubsystem* Subsystem = World->GetSubsystem<UWorldTestSubsystem>();
	ASSERT_NE(Subsystem, nullptr);
	EXPECT_EQ(Subsystem->GetWorld(), World.Get());
	EXPECT_EQ(Subsystem->InitializeCount, 1);
	EXPECT_EQ(Subsystem->PostInitializeCount, 1);
	EXPECT_EQ(UWorld::GetSubsystem<UWorldTestSubsystem>(World.Get()), Subsystem);

	UWorldTestDependentSubsystem* Dependent = World->GetSubsystem<UWorldTestDependentSubsystem>();
	ASSERT_NE(Dependent, nullptr);
	EXPECT_EQ(Dependent->Dependency, Subsystem);
	// Holds only if the dependency was set up before the dependent one got hold of it.
	EXPECT_TRUE(Dependent->bDependencyWasInitialized);

	EXPECT_EQ(World->GetSubsystem<UWorldTestRefusedSubsystem>(), nullptr);
	EXPECT_EQ(World->GetSubsystem<UWorldTestAbstractSubsystem>(), nullptr);
	// Asking by base class finds the made ones.
	const TArray<UWorldSubsystem*> All = World->GetSubsystemArray<UWorldSubsystem>();
	EXPECT_TRUE(All.Contains(Subsystem));
	EXPECT_TRUE(All.Contains(Dependent));

	EXPECT_EQ(Subsystem->BeginPlayCount, 0);
	// The world was built without starting play, so the count can be seen going from 0 to 1 here.
	World->BeginPlay();
	EXPECT_EQ(Subsystem->BeginPlayCount, 1);
}

TEST(WorldSubsystemTest, PreviewWorldsMakeNone)
{
	// The class looked up is the one a game world does make; only the world type differs.
	FHandBuiltWorld World(EWorldType::EditorPreview, false);
	EXPECT_EQ(World->GetSubsystem<UWorldTestSubsystem>(), nullptr);
}

TEST(WorldSubsystemTest, CleanupEndsThemInReverseOrder)
{
	FWorldTestLog::Reset();
	UWorldTestSubsystem* Subsystem = nullptr;
	{
		FHandBuiltWorld World;
		Subsystem = World->GetSubsystem<UWorldTestSubsystem>();
		ASSERT_NE(Subsystem, nullptr);
		World->CleanupWorld();
		// The pointer was taken before the cleanup because the world no longer hands the subsystem
		// out afterwards.
		EXPECT_EQ(Subsystem->DeinitializeCount, 1);
		EXPECT_EQ(World->GetSubsystem<UWorldTestSubsystem>(), nullptr);
		// The dependency was made first, so it ends last.
		EXPECT_EQ(FWorldTestLog::Get(), (TArray<FString>{TEXT("WorldTestDependentSubsystem:Deinitialize"), TEXT("WorldTestSubsystem:Deinitialize")}));
		World->CleanupWorld();
		// A second cleanup finds nothing left to end, so the count stays at 1.
		EXPECT_EQ(Subsystem->DeinitializeCount, 1);
	}
}

TEST(WorldSubsystemTest, GameInstanceSubsystemsLiveFromInitToShutdown)
{
	UGameInstance* GameInstance = NewObject<UGameInstance>(GetTransientPackageAsObject());
	ASSERT_NE(GameInstance, nullptr);
	// Only raw pointers refer to the instance, which do not keep an object from being collected.
	// RemoveFromRoot must come before the final collection or the instance would stay.
	GameInstance->AddToRoot();
	EXPECT_EQ(GameInstance->GetSubsystem<UWorldTestGameInstanceSubsystem>(), nullptr);
	GameInstance->Init();
	UWorldTestGameInstanceSubsystem* Subsystem = GameInstance->GetSubsystem<UWorldTestGameInstanceSubsystem>();
	ASSERT_NE(Subsystem, nullptr);
	EXPECT_EQ(Subsystem->GetGameInstance(), GameInstance);
	EXPECT_EQ(Subsystem->InitializeCount, 1);
	EXPECT_EQ(UGameInstance::GetSubsystem<UWorldTestGameInstanceSubsystem>(GameInstance), Subsystem);

	GameInstance->Shutdown();
	EXPECT_EQ(Subsystem->DeinitializeCount, 1);
	EXPECT_EQ(GameInstance->GetSubsystem<UWorldTestGameInstanceSubsystem>(), nullptr);
	GameInstance->RemoveFromRoot();
	CollectGarbage();
}
