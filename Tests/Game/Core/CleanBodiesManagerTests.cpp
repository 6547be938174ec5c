// The dead-body registry: the named list and its per-class counts, the clean-up of registered
// bodies, and the reset at the end of a map.

#include "Core/CleanBodiesManager.h"
#include "Core/Framework/GameStateTypes.h"
#include "ServicesTestTypes.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

class CleanBodiesManagerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>();
		ASSERT_TRUE(World->IsValid()) << TCHAR_TO_UTF8(*World->GetError());
		FCleanBodiesManager::Get().Reset();
		FCleanBodiesManager::Get().MaxCarcasses = -1;
	}

	void TearDown() override
	{
		FCleanBodiesManager::Get().Reset();
		World.Reset();
	}

	TUniquePtr<FTestWorld> World;
};

TEST_F(CleanBodiesManagerTest, InitCopiesTheSettings)
{
	FCleanBodiesManager& Manager = FCleanBodiesManager::Get();
	FCleanBodiesConfig Config;
	Manager.Init(Config, World->GetWorld());
	EXPECT_EQ(Manager.World.Get(), World->GetWorld());
	EXPECT_EQ(Manager.MaxBodies, 20);
	EXPECT_FLOAT_EQ(Manager.DistanceFromPlayerToCleanBodySquared, 9000000.0f);
	EXPECT_TRUE(Manager.bDestroyDeadPawnsPlacedOnMap);

	FCleanBodiesConfig Custom;
	Custom.MaxBodies = 4;
	Custom.DistanceFromPlayerToCleanBody = 100.0f;
	Custom.bDestroyDeadPawnsPlacedOnMap = false;
	Manager.SetCleanBodiesConfig(Custom);
	EXPECT_EQ(Manager.MaxBodies, 4);
	EXPECT_FLOAT_EQ(Manager.DistanceFromPlayerToCleanBodySquared, 10000.0f);
	EXPECT_TRUE(Manager.bDestroyDeadPawnsPlacedOnMap) << "only Init copies it";
}

TEST_F(CleanBodiesManagerTest, NamedListCountsEachBodyOncePerClass)
{
	FCleanBodiesManager& Manager = FCleanBodiesManager::Get();
	AServicesTestStillActor* First = World->Spawn<AServicesTestStillActor>();
	AServicesTestStillActor* Second = World->Spawn<AServicesTestStillActor>();
	AServicesTestTickingActor* Other = World->Spawn<AServicesTestTickingActor>();
	Manager.AddBodyToNamedList(First);
	Manager.AddBodyToNamedList(First);
	Manager.AddBodyToNamedList(nullptr);
	EXPECT_EQ(Manager.NamedBodies.Num(), 1);
	EXPECT_EQ(Manager.GetNamedBodyCount(FCleanBodiesManager::GetBodyKey(First)), 1);
	Manager.AddBodyToNamedList(Second);
	Manager.AddBodyToNamedList(Other);
	EXPECT_EQ(Manager.GetNamedBodyCount(FCleanBodiesManager::GetBodyKey(First)), 2);
	EXPECT_EQ(Manager.GetNamedBodyCount(FCleanBodiesManager::GetBodyKey(Other)), 1);
	EXPECT_EQ(FCleanBodiesManager::GetBodyKey(First), GetTypeHash(FString(TEXT("SERVICESTESTSTILLACTOR")))) << "the key ignores case";
}

TEST_F(CleanBodiesManagerTest, CleaningDestroysRegisteredBodiesButNotIgnoredOnes)
{
	FCleanBodiesManager& Manager = FCleanBodiesManager::Get();
	AServicesTestStillActor* Body = World->Spawn<AServicesTestStillActor>();
	AServicesTestStillActor* Ignored = World->Spawn<AServicesTestStillActor>();
	AServicesTestStillActor* Removed = World->Spawn<AServicesTestStillActor>();
	Manager.AddIgnoredActor(Ignored);
	Manager.AddBody(Body);
	Manager.AddBody(Body);
	Manager.AddBody(Ignored);
	Manager.AddBody(Removed);
	EXPECT_EQ(Manager.GetNumBodies(), 2);
	Manager.RemoveBody(Removed);
	Manager.CleanAllBodies();
	World->Step();
	EXPECT_FALSE(IsValid(Body));
	EXPECT_TRUE(IsValid(Ignored));
	EXPECT_TRUE(IsValid(Removed));
	EXPECT_EQ(Manager.GetNumBodies(), 0);
}

TEST_F(CleanBodiesManagerTest, TickKeepsTheNewestBodiesWithinTheLimit)
{
	FCleanBodiesManager& Manager = FCleanBodiesManager::Get();
	TArray<AServicesTestStillActor*> Bodies;
	for (int32 Index = 0; Index < 4; ++Index)
	{
		Bodies.Add(World->Spawn<AServicesTestStillActor>());
		Manager.AddBody(Bodies.Last());
	}
	Bodies[1]->Destroy();
	World->Step();
	Manager.MaxCarcasses = 2;
	Manager.Tick();
	World->Step();
	EXPECT_FALSE(IsValid(Bodies[0])) << "the oldest goes";
	EXPECT_TRUE(IsValid(Bodies[2]));
	EXPECT_TRUE(IsValid(Bodies[3]));
	EXPECT_EQ(Manager.GetNumBodies(), 2);
}

// Oldest first, skipping a body that became ignored after it was registered; the survivors keep
// their order for the next pass.
TEST_F(CleanBodiesManagerTest, TickCleansOldestFirstPastIgnoredBodies)
{
	FCleanBodiesManager& Manager = FCleanBodiesManager::Get();
	TArray<AServicesTestStillActor*> Bodies;
	for (int32 Index = 0; Index < 5; ++Index)
	{
		Bodies.Add(World->Spawn<AServicesTestStillActor>());
		Manager.AddBody(Bodies.Last());
	}
	Manager.AddIgnoredActor(Bodies[1]);
	Manager.MaxCarcasses = 2;
	Manager.Tick();
	World->Step();
	EXPECT_FALSE(IsValid(Bodies[0]));
	EXPECT_TRUE(IsValid(Bodies[1])) << "ignored";
	EXPECT_FALSE(IsValid(Bodies[2]));
	EXPECT_FALSE(IsValid(Bodies[3]));
	EXPECT_TRUE(IsValid(Bodies[4])) << "the newest stays";
	EXPECT_EQ(Manager.GetBodies(), TArray<TWeakObjectPtr<AActor>>({Bodies[1], Bodies[4]}));

	Manager.MaxCarcasses = 1;
	Manager.Tick();
	World->Step();
	EXPECT_FALSE(IsValid(Bodies[4]));
	EXPECT_EQ(Manager.GetBodies(), TArray<TWeakObjectPtr<AActor>>({Bodies[1]}));
	EXPECT_EQ(Manager.CleanCounter, 2);
}

TEST_F(CleanBodiesManagerTest, ResetEmptiesTheListsAndForgetsTheMap)
{
	FCleanBodiesManager& Manager = FCleanBodiesManager::Get();
	Manager.Init(FCleanBodiesConfig(), World->GetWorld());
	Manager.MaxCarcasses = 3;
	AServicesTestStillActor* Deferred = World->Spawn<AServicesTestStillActor>();
	AServicesTestStillActor* AlreadyGone = World->Spawn<AServicesTestStillActor>();
	AServicesTestStillActor* Ignored = World->Spawn<AServicesTestStillActor>();
	Manager.AddDeferredDestroy(Deferred);
	Manager.AddDeferredDestroy(AlreadyGone);
	Manager.AddIgnoredActor(Ignored);
	Manager.AddBodyToNamedList(Deferred);
	Manager.AddBody(Deferred);
	Manager.QueueBody(Deferred);
	AlreadyGone->Destroy();
	World->Step();

	Manager.Reset();
	World->Step();
	EXPECT_FALSE(IsValid(Deferred));
	EXPECT_EQ(Manager.DeferredDestroyList.Num(), 0);
	EXPECT_EQ(Manager.NamedBodies.Num(), 0);
	EXPECT_EQ(Manager.NamedBodyCounts.Num(), 0);
	EXPECT_EQ(Manager.GetNumBodies(), 0);
	EXPECT_TRUE(Manager.GetPendingBodies().IsEmpty());
	EXPECT_EQ(Manager.CleanCounter, 0);
	EXPECT_EQ(Manager.IgnoredActors.Num(), 0);
	EXPECT_FALSE(Manager.World.IsValid());
	EXPECT_TRUE(IsValid(Ignored)) << "forgetting an ignored actor does not destroy it";
	EXPECT_EQ(Manager.MaxCarcasses, 3);
	EXPECT_EQ(Manager.MaxBodies, 20) << "settings survive";
}
