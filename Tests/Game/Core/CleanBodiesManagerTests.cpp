// The dead-body cleaner on the game's world with render times set by hand: its settings and
// per-class counts, the bodies that go by age, sight and distance, both limits, disposal against
// deactivation, frozen bodies, the carcass limit, cleaning everything, and the reset of a map.

#include "CleanBodiesTestTypes.h"
#include "Core/CleanBodiesManager.h"
#include "Core/Framework/GameStateTypes.h"
#include "Core/Framework/MyGameState.h"
#include "PlayerTestGameMode.h"
#include "ServicesTestTypes.h"
#include "TestWorld.h"

#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "LevelFlow/GameplayComponent.h"

#include <gtest/gtest.h>

// Runs each test against the one shared manager, which outlives the test's world. SetUp therefore
// clears it and sets every limit afresh, and Body adds dead pawns whose age, last render and
// distance are exact, so a single Pass decides their fate.
class CleanBodiesManagerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = APlayerTestMyGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << TCHAR_TO_UTF8(*World->GetError());
		// Body writes the render times by hand, and the tests depend on those values staying as
		// written.
		World->GetWorld()->bUpdatePrimitiveRenderTimes = false;
		// Moves the clock off zero so that death times stay positive: a body dead for 4 s gets a
		// death time of about 6.
		World->AdvanceSeconds(10.0);
		FCleanBodiesManager& Manager = FCleanBodiesManager::Get();
		// Reset comes before Init because it also forgets the world that Init sets.
		Manager.Reset();
		FCleanBodiesConfig Config;
		Config.MaxBodies = 10;
		// Below the total of 10, so a fourth body of one class exceeds this limit alone.
		Config.MaxBodiesInType = 3;
		Config.TimeToCleanBodyWhenNotRendered = 1.f;
		Config.bDestroyDeadPawnsPlacedOnMap = false;
		Manager.Init(Config, World->GetWorld());
		// -1 means no carcass limit. Reset keeps this value, so it has to be set again for each
		// test.
		Manager.MaxCarcasses = -1;
		const APlayerController* Player = World->GetPlayerController();
		PlayerLocation = Player && Player->GetPawn() ? Player->GetPawn()->GetActorLocation() : FVector::ZeroVector;
	}

	void TearDown() override
	{
		// Done while the world still exists, because Reset destroys the bodies whose destruction
		// was deferred.
		FCleanBodiesManager::Get().Reset();
		World.Reset();
	}

	double Now() const { return World->GetWorld()->GetTimeSeconds(); }

	// A body dead for SecondsDead, last rendered SecondsSinceRender ago, Distance from the player.
	template<class T = ACleanBodiesTestBody>
	T* Body(double SecondsDead, double SecondsSinceRender, double Distance, bool bSpawned = true)
	{
		T* Spawned = World->Spawn<T>(T::StaticClass(), FTransform(PlayerLocation + FVector(Distance, 0.0, 0.0)));
		Spawned->Health->DeathTime = float(Now() - SecondsDead);
		Spawned->Mesh->SetLastRenderTime(float(Now() - SecondsSinceRender));
		if (bSpawned)
		{
			// The tag marks a body as spawned during play; without it the cleaner treats the body
			// as placed in the map.
			Spawned->Tags.Add(TEXT("SPChild"));
		}
		FCleanBodiesManager::Get().TrackDeadPawn(Spawned);
		return Spawned;
	}

	// The cleaner's own pass, without a frame (the game state's tick would run it too).
	static void Pass() { FCleanBodiesManager::Get().Tick(); }

	TUniquePtr<FTestWorld> World;
	FVector PlayerLocation = FVector::ZeroVector;
};

TEST_F(CleanBodiesManagerTest, InitCopiesTheSettings)
{
	FCleanBodiesManager& Manager = FCleanBodiesManager::Get();
	FCleanBodiesConfig Config;
	Manager.Init(Config, World->GetWorld());
	EXPECT_EQ(Manager.World.Get(), World->GetWorld());
	EXPECT_EQ(Manager.MaxBodies, 20);
	// The distance is stored squared: 3000 gives 9,000,000, and the custom 100 below gives 10,000.
	EXPECT_FLOAT_EQ(Manager.DistanceFromPlayerToCleanBodySquared, 9000000.0f);
	EXPECT_TRUE(Manager.bDestroyDeadPawnsPlacedOnMap);

	FCleanBodiesConfig Custom;
	Custom.MaxBodies = 4;
	Custom.DistanceFromPlayerToCleanBody = 100.0f;
	Custom.bDestroyDeadPawnsPlacedOnMap = false;
	Manager.SetCleanBodiesConfig(Custom);
	EXPECT_EQ(Manager.MaxBodies, 4);
	EXPECT_FLOAT_EQ(Manager.DistanceFromPlayerToCleanBodySquared, 10000.0f);
	// Custom asks for false, but the true from Init stays.
	EXPECT_TRUE(Manager.bDestroyDeadPawnsPlacedOnMap) << "only Init copies it";
}

TEST_F(CleanBodiesManagerTest, NamedListCountsEachBodyOncePerClass)
{
	FCleanBodiesManager& Manager = FCleanBodiesManager::Get();
	AServicesTestStillActor* First = World->Spawn<AServicesTestStillActor>();
	AServicesTestStillActor* Second = World->Spawn<AServicesTestStillActor>();
	AServicesTestTickingActor* Other = World->Spawn<AServicesTestTickingActor>();
	Manager.AddBodyToNamedList(First);
	// Adding the same body again, or null, leaves both the list and the count at 1.
	Manager.AddBodyToNamedList(First);
	Manager.AddBodyToNamedList(nullptr);
	EXPECT_EQ(Manager.NamedBodies.Num(), 1);
	EXPECT_EQ(Manager.GetNamedBodyCount(FCleanBodiesManager::GetBodyKey(First)), 1);
	Manager.AddBodyToNamedList(Second);
	// A queued body is counted in the named list too, under its own class.
	Manager.QueueBody(Other);
	EXPECT_EQ(Manager.GetNamedBodyCount(FCleanBodiesManager::GetBodyKey(First)), 2);
	EXPECT_EQ(Manager.GetNamedBodyCount(FCleanBodiesManager::GetBodyKey(Other)), 1);
	// The key comes from the class name, so both still actors share it. Reflection drops the
	// leading A, and the hash of an FString ignores case.
	EXPECT_EQ(FCleanBodiesManager::GetBodyKey(First), GetTypeHash(FString(TEXT("SERVICESTESTSTILLACTOR")))) << "the key ignores case";
}

TEST_F(CleanBodiesManagerTest, BodiesGoByAgeSightAndDistance)
{
	struct FCase
	{
		const char* What;
		double SecondsDead;
		double SecondsSinceRender;
		double Distance;
		bool bWatched;
		bool bGoes;
	};
	// The distance keeps its default, squared 9,000,000, so 5000 away (25,000,000) is far and 100
	// away (10,000) is near. The required age lies between the 2 s and 4 s rows. Being watched
	// protects a far body only while it is being rendered: half a second without a render is
	// enough for it to go.
	const FCase Cases[] = {
		{"dead 2 s, unseen: too fresh", 2.0, 100.0, 100.0, false, false},
		{"dead 4 s, unseen", 4.0, 100.0, 100.0, false, true},
		{"in plain view near the player", 4.0, 0.0, 100.0, false, false},
		{"in view but far", 4.0, 0.0, 5000.0, false, true},
		{"watched, far and just rendered", 4.0, 0.0, 5000.0, true, false},
		{"watched, far, rendered half a second ago", 4.0, 0.5, 5000.0, true, true},
	};
	FCleanBodiesManager& Manager = FCleanBodiesManager::Get();
	for (const FCase& Case : Cases)
	{
		ACleanBodiesTestBody* Dead = Body(Case.SecondsDead, Case.SecondsSinceRender, Case.Distance);
		if (Case.bWatched)
		{
			Manager.AddIgnoredActor(Dead);
		}
		const int32 Cleaned = Manager.CleanCounter;
		Pass();
		EXPECT_EQ(!Manager.IsTrackedDeadPawn(Dead), Case.bGoes) << Case.What;
		EXPECT_EQ(Dead->IsActorBeingDestroyed(), Case.bGoes) << Case.What;
		EXPECT_EQ(Manager.CleanCounter, Cleaned + (Case.bGoes ? 1 : 0)) << Case.What;
		// Drops a body that stayed and the ignored actor, so neither reaches the next case. Reset
		// also clears the world, which is put back by hand; the limits survive and need no new
		// Init.
		Manager.Reset();
		Manager.World = World->GetWorld();
	}
}

TEST_F(CleanBodiesManagerTest, TheLimitsTakeTheOldestBodiesEvenInView)
{
	FCleanBodiesManager& Manager = FCleanBodiesManager::Get();
	TArray<ACleanBodiesTestBody*> Bodies;
	for (int32 Index = 0; Index < 4; ++Index)
	{
		// Near and just rendered, so only a limit can take them. No frame runs between the calls,
		// so all four share one death time and the first one tracked counts as the oldest.
		Bodies.Add(Body(4.0, 0.0, 100.0 + Index));
	}
	Pass();
	EXPECT_TRUE(Bodies[0]->IsActorBeingDestroyed()) << "one above the class limit: the oldest goes";
	for (int32 Index = 1; Index < 4; ++Index)
	{
		EXPECT_TRUE(Manager.IsTrackedDeadPawn(Bodies[Index])) << Index;
	}
	EXPECT_EQ(Manager.GetNamedBodyCount(FCleanBodiesManager::GetBodyKey(Bodies[1])), 3);

	// The total: four bodies of two classes above a limit of two; a fresh one is never taken.
	FCleanBodiesConfig Config;
	// Three bodies are left and a fresh one joins them: four against a limit of 2, so two must go.
	// The class limit of 5 is out of reach and plays no part.
	Config.MaxBodies = 2;
	Config.MaxBodiesInType = 5;
	Config.TimeToCleanBodyWhenNotRendered = 1.f;
	Manager.SetCleanBodiesConfig(Config);
	ACleanBodiesTestOtherBody* Fresh = Body<ACleanBodiesTestOtherBody>(1.0, 0.0, 100.0);
	Pass();
	EXPECT_EQ(Manager.NamedBodies.Num(), 2);
	EXPECT_TRUE(Manager.IsTrackedDeadPawn(Fresh));
	// The fresh body fills one of the two places, so two of the remaining three go. Whichever they
	// are, at least one is Bodies[1] or Bodies[2].
	EXPECT_TRUE(Bodies[1]->IsActorBeingDestroyed() || Bodies[2]->IsActorBeingDestroyed());
}

TEST_F(CleanBodiesManagerTest, SpawnedBodiesAreDisposedOfAndPlacedOnesSwitchedOff)
{
	struct FCase
	{
		const char* What;
		bool bSpawned;
		bool bDestroyPlaced;
		bool bDisposed;
		bool bRecordedDead;
	};
	// A body is disposed of when it was spawned or when placed bodies may be destroyed. It is
	// recorded as dead only when it was placed and is destroyed, which is the third row alone.
	const FCase Cases[] = {
		{"spawned", true, false, true, false},
		{"placed in the map", false, false, false, false},
		{"placed, with placed bodies destroyed", false, true, true, true},
		{"spawned, with placed bodies destroyed", true, true, true, false},
	};
	FCleanBodiesManager& Manager = FCleanBodiesManager::Get();
	AMyGameState* GameState = World->GetWorld()->GetGameState<AMyGameState>();
	ASSERT_NE(GameState, nullptr);
	for (const FCase& Case : Cases)
	{
		Manager.bDestroyDeadPawnsPlacedOnMap = Case.bDestroyPlaced;
		// Emptied for each case, or the record from the third row would still be found in the
		// fourth.
		GameState->DeadPawnsInfoByMap.Reset();
		ACleanBodiesTestBody* Dead = Body(4.0, 100.0, 100.0, Case.bSpawned);
		ACleanBodiesTestController* Controller = World->Spawn<ACleanBodiesTestController>();
		Controller->Possess(Dead);
		Pass();
		EXPECT_EQ(Dead->IsActorBeingDestroyed(), Case.bDisposed) << Case.What;
		EXPECT_EQ(Controller->IsActorBeingDestroyed(), Case.bDisposed) << Case.What << ": the controller goes with it";
		EXPECT_EQ(Dead->Activation->IsPermanentlyDeactivated(), !Case.bDisposed) << Case.What;
		// A body that is switched off stays in the world and moves to the kept list.
		EXPECT_EQ(Manager.KeptBodies.Contains(TWeakObjectPtr<AActor>(Dead)), !Case.bDisposed) << Case.What;
		bool bRecorded = false;
		for (const TPair<FString, FDeadPawnsInfo>& Entry : GameState->DeadPawnsInfoByMap)
		{
			// Every map's entry is searched, so the test does not depend on the key the record is
			// stored under.
			bRecorded |= Entry.Value.DeadPawnControllers.Contains(TEXT("Saved.Controller"));
		}
		EXPECT_EQ(bRecorded, Case.bRecordedDead) << Case.What;
	}
	// CleanAllBodies forces the disposal of a placed body too.
	Manager.bDestroyDeadPawnsPlacedOnMap = false;
	// Near and in view, with placed bodies protected: an ordinary pass would leave this one alone.
	ACleanBodiesTestBody* Placed = Body(4.0, 0.0, 100.0, false);
	Manager.CleanAllBodies();
	EXPECT_TRUE(Placed->IsActorBeingDestroyed());
}

TEST_F(CleanBodiesManagerTest, BodiesThatMayNotBeDestroyedAreFrozenUntilTheMapEnds)
{
	FCleanBodiesManager& Manager = FCleanBodiesManager::Get();
	ACleanBodiesTestBody* Dead = Body(4.0, 100.0, 100.0);
	// Old and unseen, the body would be destroyed by the pass; this flag alone turns that into
	// freezing.
	Dead->Gameplay->bAllowForceDestruction = false;
	Pass();
	EXPECT_FALSE(Dead->IsActorBeingDestroyed());
	EXPECT_TRUE(Manager.DeferredDestroyList.Contains(TWeakObjectPtr<AActor>(Dead)));
	EXPECT_FALSE(Dead->IsActorTickEnabled());
	// A frozen body counts as cleaned although it still exists.
	EXPECT_EQ(Manager.CleanCounter, 1);

	// A body forced out is announced to its listeners and no longer seen by the AI.
	ACleanBodiesTestBody* Forced = Body(4.0, 100.0, 100.0);
	// Acts at once, with no pass in between.
	UPawnFunctionLibrary::InstantCleanBody(Forced);
	EXPECT_TRUE(Forced->IsActorBeingDestroyed());
	EXPECT_FALSE(Forced->Gameplay->bVisibleForAI);

	// The frozen body's physics follow its mesh; it goes with the map.
	Dead->Mesh->SetVisibility(false);
	Pass();
	// Reset destroys the deferred bodies even though the flag forbade it during play.
	Manager.Reset();
	EXPECT_TRUE(Dead->IsActorBeingDestroyed());
	EXPECT_TRUE(Manager.DeferredDestroyList.IsEmpty());
}

TEST_F(CleanBodiesManagerTest, CarcassesAboveTheLimitAreDestroyedAsTheyCome)
{
	struct FCase
	{
		int32 MaxCarcasses;
		int32 Kept;
	};
	// No limit keeps all three, 0 keeps none, and 2 keeps the first two and destroys the third.
	const FCase Cases[] = {{-1, 3}, {0, 0}, {2, 2}};
	FCleanBodiesManager& Manager = FCleanBodiesManager::Get();
	for (const FCase& Case : Cases)
	{
		Manager.MaxCarcasses = Case.MaxCarcasses;
		TArray<AServicesTestStillActor*> Carcasses;
		for (int32 Index = 0; Index < 3; ++Index)
		{
			Carcasses.Add(World->Spawn<AServicesTestStillActor>());
			// No pass or frame follows, so the destruction checked below has to happen inside
			// AddBody.
			Manager.AddBody(Carcasses.Last());
		}
		EXPECT_EQ(Manager.GetNumBodies(), Case.Kept) << Case.MaxCarcasses;
		for (int32 Index = 0; Index < 3; ++Index)
		{
			EXPECT_EQ(Carcasses[Index]->IsActorBeingDestroyed(), Index >= Case.Kept) << "the newest go: " << Case.MaxCarcasses << " " << Index;
		}
		// With a limit of 0 this carcass was never kept, so removing it must change nothing; hence
		// the floor of 0 in the expected count.
		Manager.RemoveBody(Carcasses[0]);
		EXPECT_EQ(Manager.GetNumBodies(), FMath::Max(Case.Kept - 1, 0));
		// Also empties the list for the next case. With three kept, the removed first carcass
		// survives and the second is destroyed.
		Manager.CleanAllBodies();
		EXPECT_EQ(Manager.GetNumBodies(), 0);
		EXPECT_EQ(Carcasses[0]->IsActorBeingDestroyed(), Case.Kept == 0) << "a removed carcass is left alone";
		if (Case.Kept > 1)
		{
			EXPECT_TRUE(Carcasses[1]->IsActorBeingDestroyed());
		}
	}
}

// Every body dead long enough goes, in view or not, but for a watched one still in view.
TEST_F(CleanBodiesManagerTest, CleanAllBodiesTakesEveryBodyDeadLongEnough)
{
	FCleanBodiesManager& Manager = FCleanBodiesManager::Get();
	ACleanBodiesTestBody* InView = Body(4.0, 0.0, 100.0);
	ACleanBodiesTestBody* Watched = Body(5.0, 0.0, 100.0, false);
	// Ignoring protects this body only because it was rendered just now; at 5 s it is old enough
	// to go.
	Manager.AddIgnoredActor(Watched);
	// Unseen for long but dead for only 1 s, so age alone saves it, even from a full clean.
	ACleanBodiesTestBody* Fresh = Body(1.0, 100.0, 100.0);
	AServicesTestStillActor* Carcass = World->Spawn<AServicesTestStillActor>();
	Manager.AddBody(Carcass);
	Manager.CleanAllBodies();
	EXPECT_TRUE(InView->IsActorBeingDestroyed());
	EXPECT_FALSE(Watched->IsActorBeingDestroyed()) << "a watched body in view waits until it is out of view";
	EXPECT_FALSE(Fresh->IsActorBeingDestroyed());
	EXPECT_TRUE(Manager.IsTrackedDeadPawn(Fresh));
	EXPECT_TRUE(Carcass->IsActorBeingDestroyed());
	// The values from SetUp have to be in force again, or later passes would clean by other
	// limits.
	EXPECT_EQ(Manager.MaxBodies, 10) << "the limits come back";
	EXPECT_EQ(Manager.MaxBodiesInType, 3);
}

TEST_F(CleanBodiesManagerTest, ResetEmptiesTheListsAndForgetsTheMap)
{
	FCleanBodiesManager& Manager = FCleanBodiesManager::Get();
	// Leaves room for the carcass added below; with 0 AddBody would destroy it at once.
	Manager.MaxCarcasses = 3;
	AServicesTestStillActor* Deferred = World->Spawn<AServicesTestStillActor>();
	AServicesTestStillActor* AlreadyGone = World->Spawn<AServicesTestStillActor>();
	AServicesTestStillActor* Ignored = World->Spawn<AServicesTestStillActor>();
	Manager.AddDeferredDestroy(Deferred);
	Manager.AddDeferredDestroy(AlreadyGone);
	Manager.AddIgnoredActor(Ignored);
	// The same actor sits in the deferred, named and carcass lists, so Reset has to empty all
	// three around one destruction.
	Manager.AddBodyToNamedList(Deferred);
	Manager.AddBody(Deferred);
	// Leaves an entry in the deferred list whose actor is already gone when Reset walks over it.
	AlreadyGone->Destroy();
	World->Step();

	Manager.Reset();
	World->Step();
	EXPECT_FALSE(IsValid(Deferred));
	EXPECT_EQ(Manager.DeferredDestroyList.Num(), 0);
	EXPECT_EQ(Manager.NamedBodies.Num(), 0);
	EXPECT_EQ(Manager.NamedBodyCounts.Num(), 0);
	EXPECT_EQ(Manager.GetNumBodies(), 0);
	EXPECT_EQ(Manager.CleanCounter, 0);
	EXPECT_EQ(Manager.IgnoredActors.Num(), 0);
	// Without a world the manager needs Init, or the world set by hand, before its next use.
	EXPECT_FALSE(Manager.World.IsValid());
	EXPECT_TRUE(IsValid(Ignored)) << "forgetting an ignored actor does not destroy it";
	EXPECT_EQ(Manager.MaxCarcasses, 3);
	EXPECT_EQ(Manager.MaxBodies, 10) << "settings survive";
}
