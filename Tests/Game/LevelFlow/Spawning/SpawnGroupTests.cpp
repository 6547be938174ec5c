// A spawn group adopts the points that share its tags and pushes its overrides into them; it
// starts their own spawning or runs timed passes over them within its limits, a pass waiting
// while a request is unanswered; it stops itself after its lifetime, tells when its points are
// finished and selects points by index and class.

#include "SpawningWorld.h"

#include "AI/AIWaypoint.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "LevelFlow/SpawnGroup.h"

namespace SpawnGroupTestsPrivate
{
// Point gives this tag to its spawn points. Group lists it after another tag, so having one tag in
// common is enough for a point to be adopted.
const FName GroupTag(TEXT("Wave"));

// Fixture for groups and their points. Tests make the points first and the group after them, so
// that the points exist when the group looks for its tags.
class FSpawnGroupTest : public FSpawningTest
{
protected:
	void SetUp() override
	{
		FSpawningTest::SetUp();
		// Without this check a failed base SetUp would go on to use a manager that may not have
		// been set.
		if (HasFatalFailure())
		{
			return;
		}
		// Lets the manager serve requests without waiting; the test about unanswered requests
		// raises the delay itself.
		Manager->DelayBetweenSpawns = 0.f;
	}

	// Makes a point that the group will adopt. Tune runs after the class and index are set, so a
	// test can change those as well.
	ASpawnPoint* Point(const FVector& Location, UClass* Class, int32 Index, TFunction<void(ASpawnPoint&)> Tune = nullptr)
	{
		return SpawnPointActor(Location, {GroupTag}, [Class, Index, &Tune](ASpawnPoint& Each)
		{
			Each.SetAICharacterClass(Class);
			Each.SpawnGroupIndex = Index;
			if (Tune)
			{
				Tune(Each);
			}
		});
	}

	ASpawnGroup* Group(TFunction<void(ASpawnGroup&)> Tune = nullptr)
	{
		// Tags and parameters are set while the spawn is still deferred, because the group needs
		// them when it adopts its points.
		ASpawnGroup* Result = SpawnDeferred<ASpawnGroup>(FTransform(FVector(0.0, 2000.0, 0.0)), [&Tune](ASpawnGroup& Each)
		{
			Each.Tags = {TEXT("Other"), GroupTag};
			if (Tune)
			{
				Tune(Each);
			}
		});
		// A failed spawn is passed on as null for the test to assert on.
		if (Result)
		{
			Result->OnPawnSpawned.AddDynamic(Listener, &USpawningTestListener::OnGroupPawnSpawned);
			Result->OnAllEntitiesAreDead.AddDynamic(Listener, &USpawningTestListener::OnAllDead);
			Result->OnAllEntitiesAreDeadWithIndex.AddDynamic(Listener, &USpawningTestListener::OnAllDeadWithIndex);
		}
		return Result;
	}

	// Kills through the health component, so that the pawn counts as dead and not as despawned. A
	// null pawn or one of another class is left alone.
	static void Kill(APawn* Pawn)
	{
		if (ASpawningTestCharacter* Character = Cast<ASpawningTestCharacter>(Pawn))
		{
			Character->Health->ForceDeath(FVector::ZeroVector, NAME_None);
		}
	}
};

TEST_F(FSpawnGroupTest, ItAdoptsThePointsSharingATagAndOverridesThem)
{
	ASpawnPoint* Soldier = Point(FVector(0.0, 2500.0, 0.0), ASpawningTestCharacter::StaticClass(), 0);
	ASpawnPoint* Other = Point(FVector(500.0, 2500.0, 0.0), ASpawningTestOtherCharacter::StaticClass(), 1);
	ASpawnPoint* Stranger = SpawnPointActor(FVector(1000.0, 2500.0, 0.0), {TEXT("Elsewhere")});
	ASSERT_TRUE(Soldier && Other && Stranger);
	ASpawnGroup* Spawns = Group([](ASpawnGroup& Each)
	{
		// These tags go to every adopted point that has no entry for its class. The entry below
		// matches only the soldier's class, and its tags replace the group's instead of joining
		// them.
		Each.TagsForSpawnedActor = {TEXT("FromGroup")};
		FSpawnActorCustomParameters Entry;
		Entry.ActorType = ASpawningTestCharacter::StaticClass();
		Entry.bOverrideAIParams = true;
		Entry.AIAttiude = EAIAttitude::AGGRESSIVE;
		Entry.SensingStance = EStance::CARELESS;
		Entry.WaypointSystem = EWaypointSystem::EMPTY;
		Entry.TagsForSpawnedActor = {TEXT("FromEntry")};
		Each.SpawnGroupParams.ActorParameters.Add(Entry);
	});
	ASSERT_NE(Spawns, nullptr);
	EXPECT_EQ(Spawns->GetNumSpawnPoints(), 2);
	EXPECT_TRUE(Soldier->IsAddedToGroup() && Other->IsAddedToGroup());
	EXPECT_FALSE(Stranger->IsAddedToGroup());
	// An adopted point does not tick by itself; the group switches it on when it starts spawning.
	EXPECT_FALSE(Soldier->IsActorTickEnabled());
	EXPECT_EQ(Soldier->AIAttitude, EAIAttitude::AGGRESSIVE);
	EXPECT_EQ(Soldier->AIParams.Stance, EStance::CARELESS);
	EXPECT_EQ(Soldier->AIParams.WaypointSystem, EWaypointSystem::EMPTY);
	EXPECT_EQ(Other->AIAttitude, EAIAttitude::DEFAULT);
	// Compares the whole array, so a leftover group tag would fail as well.
	EXPECT_EQ(Soldier->TagsForSpawnedActor, TArray<FName>({TEXT("FromEntry")}));
	EXPECT_EQ(Other->TagsForSpawnedActor, TArray<FName>({TEXT("FromGroup")}));
	EXPECT_TRUE(Stranger->TagsForSpawnedActor.IsEmpty());
	EXPECT_EQ(Spawns->GetSpawnPointsOfClass(ASpawningTestCharacter::StaticClass()), TArray<ASpawnPoint*>({Soldier}));
}

TEST_F(FSpawnGroupTest, PointDrivenStartsSwitchOnThePointsOfTheIndexBelowCapacity)
{
	ASpawnPoint* First = Point(FVector(0.0, 2500.0, 0.0), ASpawningTestCharacter::StaticClass(), 1);
	ASpawnPoint* Second = Point(FVector(500.0, 2500.0, 0.0), ASpawningTestCharacter::StaticClass(), 2);
	ASpawnPoint* Full = Point(FVector(1000.0, 2500.0, 0.0), ASpawningTestCharacter::StaticClass(), 2, [](ASpawnPoint& Each) { Each.SpawnpointCapacity = 1; });
	ASSERT_TRUE(First && Second && Full);
	ASpawnGroup* Spawns = Group();
	ASSERT_NE(Spawns, nullptr);
	// Uses up the point's capacity of one before the group starts.
	Full->SpawnSinglePawn();

	// Index 2 selects Second and Full. First has index 1 and must stay off.
	Spawns->StartSpawnPointsWithIndex(2);
	EXPECT_TRUE(Spawns->bIsSpawning);
	EXPECT_EQ(Spawns->GroupIndex, 2);
	EXPECT_FALSE(First->IsActorTickEnabled());
	EXPECT_FALSE(First->bStartSpawning);
	EXPECT_TRUE(Second->IsActorTickEnabled() && Second->bStartSpawning);
	// A full point gets its tick switched on, but not its spawning.
	EXPECT_TRUE(Full->IsActorTickEnabled());
	EXPECT_FALSE(Full->bStartSpawning) << "at its capacity";
	World->Step();
	EXPECT_EQ(Second->SpawnedPawns.Num(), 1);
	EXPECT_TRUE(First->SpawnedPawns.IsEmpty());

	Spawns->StartSpawningAllPoints();
	EXPECT_TRUE(First->bStartSpawning);
	Spawns->StopSpawnPointsWithIndex(2);
	// Stopping an index puts the group back to -1, while the points of other indices keep
	// spawning.
	EXPECT_EQ(Spawns->GroupIndex, -1);
	EXPECT_FALSE(Second->bStartSpawning);
	EXPECT_TRUE(First->bStartSpawning);
	EXPECT_TRUE(Second->IsActorTickEnabled()) << "a stop leaves the tick on";
}

// Passes at 0.01 s after the start, then every 15 s, one pawn a pass (at most one alive).
TEST_F(FSpawnGroupTest, GroupDrivenPassesRunOnTheirTimersWithinTheLimits)
{
	ASpawnPoint* First = Point(FVector(0.0, 2500.0, 0.0), ASpawningTestCharacter::StaticClass(), -1);
	ASpawnPoint* Second = Point(FVector(500.0, 2500.0, 0.0), ASpawningTestCharacter::StaticClass(), -1);
	ASSERT_TRUE(First && Second);
	ASpawnGroup* Spawns = Group([](ASpawnGroup& Each)
	{
		Each.bUseSpawnGroupParams = true;
		// Zero sets no limit on the pawns alive at once, so the lifetime limit of three is the one
		// that ends the spawning.
		Each.SpawnGroupParams.MaxSpawnedEntities = 0;
		Each.SpawnGroupParams.MaxEntitiesQuantityInLifetime = 3;
	});
	ASSERT_NE(Spawns, nullptr);
	const double Start = Now();
	// Starting twice must not leave two timers, which would double the passes.
	Spawns->StartSpawningAllPoints();
	Spawns->StartSpawningAllPoints();
	EXPECT_EQ(Spawns->GetNumSpawnTimers(), 1) << "a second start replaces the timers of its index";
	// Covers the passes at about 0, 15 and 30 seconds. The first takes a pawn from each of the two
	// points, the second has room for 3 - 2 = 1, and the third for none.
	World->AdvanceSeconds(31.0);
	const TArray<FSpawningTestEvent> Spawned = Listener->Events.FilterByPredicate([](const FSpawningTestEvent& Each) { return Each.Name == TEXT("group spawned"); });
	ASSERT_EQ(Spawned.Num(), 3) << "the group's lifetime limit";
	// Timers fire in the first frame past their time, counted from the frame after the start.
	EXPECT_NEAR(Spawned[0].Time - Start, 0.01, 2.0 * World->GetFrameSeconds() + 1e-6);
	EXPECT_EQ(Spawned[1].Frame, Spawned[0].Frame) << "one pass asks every point";
	EXPECT_NEAR(Spawned[2].Time - Spawned[0].Time, 15.0, World->GetFrameSeconds() + 1e-6);
	// The sum leaves open which of the two points gave the third pawn.
	EXPECT_EQ(First->SpawnedActors + Second->SpawnedActors, 3);
	EXPECT_EQ(Spawns->GetNumPendingSpawns(), 0);
}

TEST_F(FSpawnGroupTest, APassWaitsForAnUnansweredRequestAndARefusedOneIsAnswered)
{
	ASpawnPoint* Refusing = Point(FVector(0.0, 2500.0, 0.0), ASpawningTestCharacter::StaticClass(), -1);
	ASSERT_NE(Refusing, nullptr);
	ASpawnGroup* Spawns = Group([](ASpawnGroup& Each)
	{
		Each.bUseSpawnGroupParams = true;
		Each.SpawnGroupParams.TimeBetweenSpawns = 1.f;
		Each.SpawnGroupParams.MaxSpawnedEntities = 0;
	});
	ASSERT_NE(Spawns, nullptr);
	// A delay this long, counted from now, keeps the manager from serving anything, so the first
	// request stays unanswered. It is set before the start, as the fixture's delay of 0 would let
	// the request through.
	Manager->DelayBetweenSpawns = 1000.f;
	Manager->LastSpawnTime = static_cast<float>(Now());
	Spawns->StartSpawningAllPoints();
	// With a second between passes several fall due in this time, yet only one request may be
	// open.
	World->AdvanceSeconds(3.5);
	EXPECT_EQ(Spawns->GetNumPendingSpawns(), 1);
	EXPECT_EQ(Manager->GetNumPendingSpawnPoints(), 1) << "later passes wait for the first";

	// The served request gives no pawn: the count comes back and the next pass asks again.
	Refusing->AICharacterClass = nullptr;
	Manager->DelayBetweenSpawns = 0.01f;
	// Moves the last spawn into the past, so that the short delay has already run out at the next
	// step.
	Manager->LastSpawnTime = -1.f;
	World->Step();
	EXPECT_EQ(Manager->GetNumPendingSpawnPoints(), 0);
	EXPECT_EQ(Spawns->GetNumPendingSpawns(), 0);
	// Holds the manager back again, so that the request of the next pass stays pending and can be
	// counted.
	Manager->DelayBetweenSpawns = 1000.f;
	World->AdvanceSeconds(1.0);
	EXPECT_EQ(Manager->GetNumPendingSpawnPoints(), 1);
	// A stop has to drop the open request as well as the timers; a count left over would make a
	// later start wait for an answer.
	Spawns->StopSpawningAllPoints();
	EXPECT_EQ(Spawns->GetNumPendingSpawns(), 0);
	EXPECT_EQ(Spawns->GetNumSpawnTimers(), 0);
}

TEST_F(FSpawnGroupTest, ItStopsAndDespawnsAtTheEndOfItsLifetime)
{
	ASpawnPoint* Spawner = Point(FVector(0.0, 2500.0, 0.0), ASpawningTestCharacter::StaticClass(), -1, [](ASpawnPoint& Each) { Each.TimeBetweenSpawns = 1.f; });
	ASSERT_NE(Spawner, nullptr);
	ASpawnGroup* Spawns = Group([](ASpawnGroup& Each)
	{
		Each.LifeTime = 10.f;
		Each.bDespawnActorsAfterLifeTime = true;
	});
	ASSERT_NE(Spawns, nullptr);
	Spawns->StartSpawningAllPoints();
	// Stops half a second short of the lifetime of 10; the next advance goes half a second past
	// it.
	World->AdvanceSeconds(9.5);
	const int32 Alive = Spawner->SpawnedPawns.Num();
	EXPECT_EQ(Alive, 5);
	EXPECT_TRUE(Spawns->bIsSpawning);
	World->AdvanceSeconds(1.0);
	EXPECT_FALSE(Spawns->bIsSpawning);
	EXPECT_FALSE(Spawner->bStartSpawning);
	EXPECT_TRUE(Spawner->SpawnedPawns.IsEmpty());
	// Pawns removed at the end of the lifetime are despawned and do not count as deaths.
	EXPECT_EQ(Spawner->DeadSpawnedPawns, 0);
}

TEST_F(FSpawnGroupTest, EachFinishedPointIsToldAndTheWholeGroupOnce)
{
	// With a capacity of one, a point is finished as soon as its only pawn dies.
	ASpawnPoint* Three = Point(FVector(0.0, 2500.0, 0.0), ASpawningTestCharacter::StaticClass(), 3, [](ASpawnPoint& Each) { Each.SpawnpointCapacity = 1; });
	ASpawnPoint* Four = Point(FVector(500.0, 2500.0, 0.0), ASpawningTestCharacter::StaticClass(), 4, [](ASpawnPoint& Each) { Each.SpawnpointCapacity = 1; });
	ASSERT_TRUE(Three && Four);
	ASpawnGroup* Spawns = Group();
	ASSERT_NE(Spawns, nullptr);
	// The points spawn by themselves here, and the group still passes on each of their pawns.
	Three->SpawnSinglePawn();
	Four->SpawnSinglePawn();
	EXPECT_EQ(Listener->Count(TEXT("group spawned")), 2);
	Kill(Three->SpawnedPawns[0]);
	// Four still has a living pawn, so the group as a whole is not finished.
	EXPECT_EQ(Listener->Count(TEXT("all dead")), 0);
	Kill(Four->SpawnedPawns[0]);
	TArray<int32> Indices;
	for (const FSpawningTestEvent& Event : Listener->Events)
	{
		if (Event.Name == TEXT("point dead"))
		{
			Indices.Add(Event.Index);
		}
	}
	// The points are reported by their own index, in the order in which their pawns were killed.
	EXPECT_EQ(Indices, TArray<int32>({3, 4}));
	EXPECT_EQ(Listener->Count(TEXT("all dead")), 1);
	EXPECT_TRUE(Spawns->bAllEntitiesDiedCalled);
}

TEST_F(FSpawnGroupTest, PointsAreSelectedByIndexAndByClass)
{
	ASpawnPoint* Any = Point(FVector(0.0, 2500.0, 0.0), ASpawningTestCharacter::StaticClass(), -1);
	ASpawnPoint* Two = Point(FVector(500.0, 2500.0, 0.0), ASpawningTestCharacter::StaticClass(), 2);
	ASpawnPoint* OtherTwo = Point(FVector(1000.0, 2500.0, 0.0), ASpawningTestOtherCharacter::StaticClass(), 2);
	ASSERT_TRUE(Any && Two && OtherTwo);
	ASpawnGroup* Spawns = Group();
	ASSERT_NE(Spawns, nullptr);
	// One pawn for each point makes the counts below equal to the number of points selected; the
	// assertion guards the reads of the first pawn.
	for (ASpawnPoint* Each : {Any, Two, OtherTwo})
	{
		Each->SpawnSinglePawn();
		ASSERT_EQ(Each->SpawnedPawns.Num(), 1);
	}
	const TSubclassOf<APawn> Soldier = ASpawningTestCharacter::StaticClass();
	const TSubclassOf<APawn> Other = ASpawningTestOtherCharacter::StaticClass();
	EXPECT_EQ(Spawns->GetSpawnedPawns().Num(), 3);
	EXPECT_EQ(Spawns->GetSpawnedActorsQuantityAtMomentByIndex(-1), 3) << "-1 counts every point";
	EXPECT_EQ(Spawns->GetSpawnedPawnsByIndex(-1), TArray<APawn*>({Any->SpawnedPawns[0]})) << "-1 is an index of its own here";
	EXPECT_EQ(Spawns->GetSpawnedPawnsByIndex(2), TArray<APawn*>({Two->SpawnedPawns[0], OtherTwo->SpawnedPawns[0]}));
	EXPECT_EQ(Spawns->GetSpawnedPawnsByType(Other), TArray<APawn*>({OtherTwo->SpawnedPawns[0]}));
	EXPECT_EQ(Spawns->GetSpawnedPAwnsByTypeAndIndex(Soldier, 2), TArray<APawn*>({Two->SpawnedPawns[0]}));
	// Classes are matched exactly: APawn is the parent of both types and still selects nothing.
	EXPECT_TRUE(Spawns->GetSpawnedPawnsByType(APawn::StaticClass()).IsEmpty());
	EXPECT_EQ(Spawns->GetSpawnedActorsQuantityAtMomentByIndex(2), 2);

	AAIWaypoint* ByIndex = World->Spawn<AAIWaypoint>(AAIWaypoint::StaticClass(), FTransform(FVector(0.0, 3000.0, 0.0)));
	AAIWaypoint* ByType = World->Spawn<AAIWaypoint>(AAIWaypoint::StaticClass(), FTransform(FVector(0.0, 3500.0, 0.0)));
	ASSERT_TRUE(ByIndex && ByType);
	// Changes both points of index 2 and sets their waypoint system too; the point with index -1
	// is not included.
	Spawns->SetNewStartingWaypointForSpawnPointsByIndex(ByIndex, 2);
	EXPECT_EQ(Any->AIParams.StartingWaypoint, nullptr);
	EXPECT_EQ(Two->AIParams.StartingWaypoint, ByIndex);
	EXPECT_EQ(OtherTwo->AIParams.StartingWaypoint, ByIndex);
	EXPECT_EQ(Two->AIParams.WaypointSystem, EWaypointSystem::PREDEFINED);
	// Selects by class this time, so only OtherTwo gets the new waypoint and the background
	// system, while Two keeps what it was given by index.
	Spawns->SetNewBackgroundStartingWaypointForSpawnPointsByType(ByType, Other);
	EXPECT_EQ(OtherTwo->AIParams.StartingWaypoint, ByType);
	EXPECT_EQ(OtherTwo->AIParams.WaypointSystem, EWaypointSystem::PREDEFINED_BACKGROUD);
	EXPECT_EQ(Two->AIParams.StartingWaypoint, ByIndex);
	Spawns->SetNewStartingWaypointsForAllSpawnPoints(nullptr);
	EXPECT_EQ(Two->AIParams.StartingWaypoint, ByIndex) << "no waypoint, nothing done";

	// Takes the two pawns of index 2 out of three, which leaves one for the call on all points.
	Spawns->DespawnPointsWithIndex(2);
	EXPECT_EQ(Spawns->GetSpawnedActorsQuantityAtMomentByIndex(-1), 1);
	Spawns->DespawnActorsFromAllPoints();
	EXPECT_TRUE(Spawns->GetSpawnedPawns().IsEmpty());
}
}
