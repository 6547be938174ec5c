// A spawn point actor drives itself from its tick: its first request on the first tick after a
// start, each pawn a little above the point with its tags and "SPChild", the on-level limit and
// the wait after a death, capacity 0 without end, a tagged point without group idle, the
// visibility test by angle and trace, and living pawns made again after a load.

#include "SpawningWorld.h"

#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Player/MyCameraComponent.h"

namespace SpawnPointTestsPrivate
{
// With the manager's delay at zero, a point whose clock is due gets its pawn within the same tick.
// The times checked below therefore come from the point's own clock and limits, not from the
// manager's queue.
class FSpawnPointTest : public FSpawningTest
{
protected:
	void SetUp() override
	{
		FSpawningTest::SetUp();
		if (HasFatalFailure())
		{
			return;
		}
		Manager->DelayBetweenSpawns = 0.f;
	}

	// Kills through the health component instead of destroying the actor, because the tests rely
	// on the point hearing of the death. Null and pawns of another class are passed over silently.
	static void Kill(APawn* Pawn)
	{
		if (ASpawningTestCharacter* Character = Cast<ASpawningTestCharacter>(Pawn))
		{
			Character->Health->ForceDeath(FVector::ZeroVector, NAME_None);
		}
	}
};

TEST_F(FSpawnPointTest, TheFirstRequestComesOnTheFirstTickAfterTheStart)
{
	const FVector Location(300.0, 2000.0, 0.0);
	ASpawnPoint* Point = SpawnPointActor(Location, {}, [](ASpawnPoint& Each) { Each.TagsForSpawnedActor = {TEXT("Wave"), TEXT("East")}; });
	ASSERT_NE(Point, nullptr);
	EXPECT_FLOAT_EQ(Point->GetSpawnHeightOffset(), 90.f);
	Point->StartSpawning();
	// StartSpawning() sets the clock to the full interval of 15 seconds. A tick of 0 leaves it at
	// 15, which is not yet past the interval; the first real frame carries it over and the pawn
	// appears.
	EXPECT_FLOAT_EQ(Point->ActualTimeAfterSpawn, 15.f);
	Point->Tick(0.f);
	EXPECT_TRUE(Point->SpawnedPawns.IsEmpty()) << "a clock exactly at the interval is not due";
	World->Step();
	ASSERT_EQ(Point->SpawnedPawns.Num(), 1);
	const APawn* Pawn = Point->SpawnedPawns[0];
	// 95 is the height offset of 90 plus the 5 by which the pawn is lifted clear of the point.
	EXPECT_TRUE(Pawn->GetActorLocation().Equals(Location + FVector(0.0, 0.0, 95.0), 1e-3)) << *Pawn->GetActorLocation().ToString();
	EXPECT_EQ(Pawn->Tags, TArray<FName>({TEXT("Wave"), TEXT("East"), TEXT("SPChild")}));
	EXPECT_NE(Pawn->GetController(), nullptr);
	EXPECT_EQ(Point->SpawnedActors, 1);
	EXPECT_EQ(Listener->Actors(TEXT("point spawned")), TArray<AActor*>({const_cast<APawn*>(Pawn)}));
	World->AdvanceSeconds(1.0);
	EXPECT_EQ(Point->SpawnedPawns.Num(), 1) << "the next waits the interval";
}

TEST_F(FSpawnPointTest, TheOnLevelLimitPausesUntilADeathAndTheWaitAfterDeathRestartsTheClock)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bSpawnAfterDeath;
		bool bWaitAfterDeathKept;
	};
	// Both cases ask for the wait after a death, but the point keeps it only together with
	// bSpawnAfterDeath. The third field is what should be left of the setting.
	for (const FCase& Case : {FCase{TEXT("spawn after death"), true, true}, FCase{TEXT("without spawn after death"), false, false}})
	{
		SCOPED_TRACE(Case.Name);
		ASpawnPoint* Point = SpawnPointActor(FVector(0.0, 2000.0, 0.0), {}, [&Case](ASpawnPoint& Each)
		{
			Each.MaxSpawnedActorsOnLevel = 1;
			Each.bSpawnAfterDeath = Case.bSpawnAfterDeath;
			Each.bWaitTimeAfterDeath = true;
			Each.TimeBetweenSpawns = 1.f;
		});
		ASSERT_NE(Point, nullptr);
		EXPECT_EQ(Point->bWaitTimeAfterDeath, Case.bWaitAfterDeathKept);
		Point->StartSpawning();
		World->Step();
		ASSERT_EQ(Point->SpawnedPawns.Num(), 1);
		EXPECT_TRUE(Point->bSpawningPaused);
		// Two seconds are twice the interval, so only the pause can explain that no second pawn
		// came.
		World->AdvanceSeconds(2.0);
		EXPECT_EQ(Point->SpawnedActors, 1);
		// The death is handled inside the call: the pawn leaves the list, the count of dead rises
		// and the pause ends before the next line runs.
		Kill(Point->SpawnedPawns[0]);
		EXPECT_TRUE(Point->SpawnedPawns.IsEmpty());
		EXPECT_FALSE(Point->bSpawningPaused);
		EXPECT_EQ(Point->DeadSpawnedPawns, 1);
		World->Step();
		// Without the wait the clock ran on while paused: the next pawn comes at once.
		EXPECT_EQ(Point->SpawnedActors, Case.bWaitAfterDeathKept ? 1 : 2);
		// With the wait, the clock restarted at the death and passes 1 second within these 1.1,
		// giving the second pawn. Without it the second pawn is already out and fills the limit of
		// one, so the total stays at 2.
		World->AdvanceSeconds(1.1);
		EXPECT_EQ(Point->SpawnedActors, 2);
		Point->DespawnAllActors();
		Point->Destroy();
	}
}

TEST_F(FSpawnPointTest, CapacityZeroNeverFinishesAndACapacityFinishesOnce)
{
	for (const int32 Capacity : {0, 2})
	{
		SCOPED_TRACE(Capacity);
		// Both rounds share one listener, so its events are cleared to make the counts below
		// belong to this round alone.
		Listener->Events.Reset();
		ASpawnPoint* Point = SpawnPointActor(FVector(0.0, 2000.0, 0.0), {}, [Capacity](ASpawnPoint& Each)
		{
			Each.SpawnpointCapacity = Capacity;
			Each.TimeBetweenSpawns = 0.05f;
		});
		ASSERT_NE(Point, nullptr);
		Point->StartSpawning();
		World->AdvanceSeconds(0.5);
		// One comparison covers both rounds: 0.5 seconds at an interval of 0.05 leaves room for
		// well over two pawns, so capacity 0 has to pass two and capacity 2 must not.
		EXPECT_EQ(Point->SpawnedActors > 2, Capacity == 0);
		// The pawns are copied first because each death removes its pawn from SpawnedPawns, which
		// must not change while a loop runs over it.
		TArray<APawn*> Alive;
		for (APawn* Pawn : Point->SpawnedPawns)
		{
			Alive.Add(Pawn);
		}
		for (APawn* Pawn : Alive)
		{
			Kill(Pawn);
		}
		EXPECT_EQ(Listener->Count(TEXT("all spawned")), Capacity == 0 ? 0 : 1);
		EXPECT_EQ(Listener->Count(TEXT("point finished")), Capacity == 0 ? 0 : 1);
		EXPECT_EQ(Point->bSpawningPaused, Capacity != 0);
		Point->StopSpawning();
		Point->Destroy();
	}
}

TEST_F(FSpawnPointTest, ATaggedPointNoGroupAdoptedIgnoresStarts)
{
	ASpawnPoint* Point = SpawnPointActor(FVector(0.0, 2000.0, 0.0), {TEXT("Orphan")});
	ASSERT_NE(Point, nullptr);
	EXPECT_TRUE(Point->BelongsToGroup());
	EXPECT_FALSE(Point->IsActorTickEnabled());
	Point->StartSpawning();
	EXPECT_FALSE(Point->bStartSpawning);
	// Ticking is forced on, so the point has to stay idle because it was never started and not
	// merely because its tick is off.
	Point->SetActorTickEnabled(true);
	World->AdvanceSeconds(1.0);
	EXPECT_TRUE(Point->SpawnedPawns.IsEmpty());
}

TEST_F(FSpawnPointTest, APointIsSeenWithinTheViewAngleUnlessSomethingIsInTheWay)
{
	// The player looks along X, so in the offsets below X is the distance ahead and Y the distance
	// aside.
	Face(FVector(0.0, -6000.0, 100.0), FRotator::ZeroRotator);
	World->Step();
	const FVector Eye = Player->Camera->GetComponentLocation();
	// The wall stands halfway to the last case's point, as (1500, 2000) is half of (3000, 4000).
	// That point lies about 53 degrees aside, well inside the angle that the 80 degree case
	// passes, so only the trace can hide it.
	ASpawningTestWall* Wall = World->Spawn<ASpawningTestWall>(ASpawningTestWall::StaticClass(), FTransform(Eye + FVector(1500.0, 2000.0, 0.0)));
	ASSERT_NE(Wall, nullptr);
	struct FCase
	{
		const TCHAR* Name;
		FVector Offset;
		bool bVisible;
	};
	const FCase Cases[] = {
		{TEXT("straight ahead"), FVector(1000.0, 0.0, 0.0), true},
		{TEXT("80 degrees aside"), FVector(100.0, 567.0, 0.0), true},
		{TEXT("behind"), FVector(-1000.0, 0.0, 0.0), false},
		{TEXT("ahead behind the wall"), FVector(3000.0, 4000.0, 0.0), false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ASpawnPoint* Point = SpawnPointActor(Eye + Case.Offset);
		ASSERT_NE(Point, nullptr);
		EXPECT_EQ(Point->IsVisibleToPlayer(), Case.bVisible);
		Point->Destroy();
	}

	// A visible point waits and tests again; once the player turns away it spawns.
	ASpawnPoint* Seen = SpawnPointActor(Eye + FVector(1000.0, 0.0, 0.0), {}, [](ASpawnPoint& Each)
	{
		Each.bCanSpawnWhenVisible = false;
		Each.TimeBetweenVisibilityChecks = 0.5f;
	});
	ASSERT_NE(Seen, nullptr);
	Seen->StartSpawning();
	// One second is long enough for the test to be repeated at its 0.5 second interval, with the
	// player still looking at the point.
	World->AdvanceSeconds(1.0);
	EXPECT_TRUE(Seen->SpawnedPawns.IsEmpty());
	Face(Player->GetActorLocation(), FRotator(0.0, 180.0, 0.0));
	// 0.6 seconds take in at least one more test after the turn.
	World->AdvanceSeconds(0.6);
	EXPECT_EQ(Seen->SpawnedPawns.Num(), 1);
}

// A save with two pawns of five spawned, one of them dead, is loaded after the living one left.
TEST_F(FSpawnPointTest, LivingPawnsAreMadeAgainAfterALoad)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bSaveTransform;
		int32 SavedLifetime;
		int32 ExpectedAlive;
		int32 ExpectedLifetime;
	};
	// Two spawned less one dead leaves one to make again. Without saved transforms that living
	// pawn is not remade but taken off the total, 2 - 1 = 1, so its place can be spawned anew. A
	// total of 40 would mean 39 alive, which the on-level limit cuts to 3 while the total itself
	// stays.
	const FCase Cases[] = {
		{TEXT("pawns kept"), true, 2, 1, 2},
		{TEXT("pawns spawned anew"), false, 2, 0, 1},
		{TEXT("a count beyond the limits"), true, 40, 3, 40},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ASpawnPoint* Point = SpawnPointActor(FVector(0.0, 2000.0, 0.0), {}, [&Case](ASpawnPoint& Each)
		{
			Each.AIParams.bSaveTransform = Case.bSaveTransform;
			Each.MaxSpawnedActorsOnLevel = 3;
		});
		ASSERT_NE(Point, nullptr);
		// Spawning directly goes round the clock and the tick, so the save is taken with exactly
		// two pawns made.
		Point->SpawnSinglePawn();
		Point->SpawnSinglePawn();
		ASSERT_EQ(Point->SpawnedPawns.Num(), 2);
		Kill(Point->SpawnedPawns[0]);
		// Overwrites the total just before the save, which is how the third case gets a number
		// that its two pawns could not have produced.
		Point->SpawnedActors = Case.SavedLifetime;
		State->SaveCreator->RegisterAllSaveableObjects();
		TArray<uint8> Bytes;
		State->SaveCreator->CreateSave(Bytes, nullptr, nullptr, false, false);
		ASSERT_FALSE(Bytes.IsEmpty());
		// Removes the living pawn, so whatever is in the list after the load was made by the load.
		Point->DespawnAllActors();
		ASSERT_TRUE(Point->SpawnedPawns.IsEmpty());
		State->bLoadSavedGame = true;
		ASSERT_TRUE(State->SaveCreator->LoadSaveData(Bytes));
		State->bLoadSavedGame = false;
		EXPECT_EQ(Point->DeadSpawnedPawns, 1);
		EXPECT_EQ(Point->SpawnedActors, Case.ExpectedLifetime);
		EXPECT_EQ(Point->SpawnedPawns.Num(), Case.ExpectedAlive);
		for (APawn* Pawn : Point->SpawnedPawns)
		{
			EXPECT_TRUE(Pawn->ActorHasTag(TEXT("SPChild")));
		}
		Point->DespawnAllActors();
		Point->Destroy();
		World->Step();
	}
}
}
