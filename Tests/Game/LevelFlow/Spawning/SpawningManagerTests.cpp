// The spawning manager spreads spawns over frames: spawn point actors first, one per frame, at
// least the delay apart; a group component's steps within one turn; one despawn per frame; no
// queue at all with no delay; entries of spawners that went away are dropped.

#include "SpawningWorld.h"

namespace SpawningManagerTestsPrivate
{
// Runs with the manager's own delay, unlike the tests that set it to zero, so each request has to
// wait in the queue for its turn.
TEST_F(FSpawningTest, PointsQueuedInOneFrameAreServedInOrderInFramesADelayApart)
{
	TArray<ASpawnPoint*> Points;
	for (int32 Index = 0; Index < 3; ++Index)
	{
		Points.Add(SpawnPointActor(FVector(500.0 * Index, 2000.0, 0.0)));
		ASSERT_NE(Points.Last(), nullptr);
	}
	// Makes the manager believe it has just spawned. Without this the first point could be served
	// in the next frame, and the check that it too waits the delay would fail.
	Manager->LastSpawnTime = static_cast<float>(Now());
	const double Requested = Now();
	for (ASpawnPoint* Point : Points)
	{
		EXPECT_TRUE(Point->QueueSpawnRequest());
		EXPECT_FALSE(Point->QueueSpawnRequest()) << "one request per point";
	}
	EXPECT_EQ(Manager->GetNumPendingSpawnPoints(), 3);
	// Three turns of a little over 0.1 seconds each fit well into this half second.
	World->AdvanceSeconds(0.5);

	const TArray<FSpawningTestEvent> Spawns = Listener->Events.FilterByPredicate([](const FSpawningTestEvent& Each) { return Each.Name == TEXT("point spawned"); });
	ASSERT_EQ(Spawns.Num(), 3);
	for (int32 Index = 0; Index < 3; ++Index)
	{
		EXPECT_EQ(Spawns[Index].Actor, Points[Index]->SpawnedPawns[0]) << "request order";
	}
	EXPECT_GT(Spawns[0].Time - Requested, 0.1);
	for (int32 Index = 1; Index < 3; ++Index)
	{
		EXPECT_GT(Spawns[Index].Frame, Spawns[Index - 1].Frame);
		// Events carry both frame and time, because a later frame alone would not prove that the
		// delay was kept.
		EXPECT_GT(Spawns[Index].Time - Spawns[Index - 1].Time, 0.1);
	}
	EXPECT_FLOAT_EQ(Manager->LastSpawnTime, static_cast<float>(Spawns[2].Time));
	EXPECT_EQ(Manager->GetNumPendingSpawnPoints(), 0);
}

TEST_F(FSpawningTest, WithNoDelayARequestIsServedInsideTheCallButDespawnsStillWait)
{
	Manager->DelayBetweenSpawns = 0.f;
	ASpawnPoint* Point = SpawnPointActor(FVector(0.0, 2000.0, 0.0));
	USpawnPointComponent* Component = SpawnPointComponent(FTransform(FVector(0.0, 3000.0, 0.0)));
	ASSERT_TRUE(Point && Component);
	EXPECT_TRUE(Point->QueueSpawnRequest());
	EXPECT_EQ(Point->SpawnedPawns.Num(), 1);
	EXPECT_FALSE(Point->IsSpawnRequestPending());
	// A component follows the same rule as a point actor: its pawn is there when the call returns,
	// and neither queue keeps an entry.
	Component->SpawnRequest();
	EXPECT_NE(Component->GetLastSpawnedActor(), nullptr);
	EXPECT_EQ(Manager->GetNumPendingSpawnPoints() + Manager->GetNumPendingSpawnSteps(), 0);

	Component->DespawnRequest();
	EXPECT_NE(Component->GetLastSpawnedActor(), nullptr);
	EXPECT_EQ(Manager->GetNumPendingDespawns(), 1);
	World->Step();
	EXPECT_EQ(Component->GetLastSpawnedActor(), nullptr);
}

// A group asked for seven with five steps a turn: five in the first served frame, its entry kept,
// the other two in a later turn.
TEST_F(FSpawningTest, AGroupSpawnsItsStepCountInOneFrameAndStaysQueued)
{
	USpawnGroupComponent* Group = SpawnGroupComponent(FTransform(FVector(0.0, 3000.0, 0.0)), [](USpawnGroupComponent& Each)
	{
		Each.NumberOfActorsRequestedToSpawn = 7;
		Each.SpawnRadius = 1000.f;
		Each.bAdjustSpawnArea = false;
	});
	ASSERT_NE(Group, nullptr);
	// Seven places are needed for seven pawns; with fewer, the counts below would no longer show
	// the step limit.
	ASSERT_GE(Group->GeneratedSpawnLocations.Num(), 7);
	Group->SpawnRequest();
	int32 Frames = 0;
	// Stops at the first frame that spawned anything, so the count after it is that of a single
	// turn. The cap of 60 frames ends the loop if nothing ever spawns, and the assertion below
	// then fails.
	while (Listener->Count(TEXT("spawned")) == 0 && Frames++ < 60)
	{
		World->Step();
	}
	const TArray<FSpawningTestEvent>& Events = Listener->Events;
	ASSERT_EQ(Listener->Count(TEXT("spawned")), 5);
	for (const FSpawningTestEvent& Event : Events)
	{
		EXPECT_EQ(Event.Frame, Events[0].Frame);
	}
	// The number counts queue entries and not pawns: the two still to come share the group's one
	// entry.
	EXPECT_EQ(Manager->GetNumPendingSpawnSteps(), 1);
	EXPECT_TRUE(Group->IsSpawnRequestPending());
	World->AdvanceSeconds(0.3);
	EXPECT_EQ(Listener->Count(TEXT("spawned")), 7);
	EXPECT_EQ(Listener->Count(TEXT("spawn completed")), 1);
	EXPECT_EQ(Manager->GetNumPendingSpawnSteps(), 0);
	EXPECT_FALSE(Group->IsSpawnRequestPending());
}

TEST_F(FSpawningTest, DespawnsAreOneAFrameAndAGoneSpawnersEntryIsDropped)
{
	Manager->DelayBetweenSpawns = 0.f;
	TArray<USpawnPointComponent*> Components;
	for (int32 Index = 0; Index < 3; ++Index)
	{
		Components.Add(SpawnPointComponent(FTransform(FVector(400.0 * Index, 3000.0, 0.0))));
		ASSERT_NE(Components.Last(), nullptr);
		Components.Last()->SpawnRequest();
		ASSERT_NE(Components.Last()->GetLastSpawnedActor(), nullptr);
	}
	for (USpawnPointComponent* Component : Components)
	{
		Component->DespawnRequest();
	}
	// The owner is destroyed after its despawn was queued. The entry stays, hence still 3, until
	// the manager reaches it in the next frame, drops it and goes on to serve the second: 3 - 2 =
	// 1.
	Components[0]->GetOwner()->Destroy();
	EXPECT_EQ(Manager->GetNumPendingDespawns(), 3);
	World->Step();
	EXPECT_EQ(Manager->GetNumPendingDespawns(), 1) << "the gone spawner's entry went with the one served";
	EXPECT_EQ(Listener->Count(TEXT("despawned")), 1);
	EXPECT_EQ(Components[1]->GetLastSpawnedActor(), nullptr);
	EXPECT_NE(Components[2]->GetLastSpawnedActor(), nullptr);
	World->Step();
	EXPECT_EQ(Listener->Count(TEXT("despawned")), 2);
	EXPECT_EQ(Manager->GetNumPendingDespawns(), 0);
}

// Spawns differ from despawns here: dropping a dead entry uses up the frame's turn, where the
// despawn queue goes on to the next entry at once.
TEST_F(FSpawningTest, AQueuedPointThatIsGoneIsDroppedAndNothingIsServedThatFrame)
{
	ASpawnPoint* Gone = SpawnPointActor(FVector(0.0, 2000.0, 0.0));
	ASpawnPoint* Next = SpawnPointActor(FVector(500.0, 2000.0, 0.0));
	ASSERT_TRUE(Gone && Next);
	Gone->QueueSpawnRequest();
	Next->QueueSpawnRequest();
	Gone->Destroy();
	// A last spawn before time zero means the delay has long passed, so the empty first frame can
	// only come from the dropped entry.
	Manager->LastSpawnTime = -1.f;
	World->Step();
	EXPECT_EQ(Manager->GetNumPendingSpawnPoints(), 1);
	EXPECT_TRUE(Next->SpawnedPawns.IsEmpty());
	// The drop costs the next point one frame and not a whole delay, since nothing was spawned in
	// it.
	World->Step();
	EXPECT_EQ(Next->SpawnedPawns.Num(), 1);
}
}
