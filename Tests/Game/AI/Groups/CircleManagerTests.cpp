// The circle manager on a leader whose ring query the test answers with fixed positions: slots
// from a query result, sectors grown round a member's angle and searched outwards (also through
// 0 degrees), the full circle when nothing fits, preemption by circle priority, parked sector
// requests answered when the query ends, and a target removed while its query runs.

#include "GroupsTestFixture.h"

#include "AI/AICircleSectorComponent.h"
#include "AI/CircleManagerComponent.h"
#include "AI/LeaderTargetInfo.h"

// Covers the ring of slots that a group leader keeps round a target its members fight. SetUp
// spawns the target; AddMember brings in a member that joins the leader and fights the target,
// which gives the leader a record of it. The tests then feed positions from Ring to
// ApplyQueryResult, or to EQSFinished on the leader's controller, and read the slots back through
// Record. AddMember has to come first, because Leader finds nothing before a member has joined and
// Circle and Record go through it.
class FCircleManagerTest : public FGroupsTest
{
protected:
	void SetUp() override
	{
		FGroupsTest::SetUp();
		Target = SpawnMember(FVector(0.0, 0.0, 100.0), {}, EAITeamIdByType::FRIENDLY_AI, false);
		ASSERT_NE(Target, nullptr);
	}

	// A member at Angle degrees round the target, 500 units out, fighting it.
	AGroupsTestCharacter* AddMember(float Angle, float Width = 45.f, float MinRadius = 150.f)
	{
		const double Radians = FMath::DegreesToRadians(double(Angle));
		const FVector Location = Target->GetActorLocation() + FVector(FMath::Cos(Radians) * 500.0, FMath::Sin(Radians) * 500.0, 0.0);
		AGroupsTestCharacter* Member = SpawnMember(Location, {TEXT("GROUP_NAMED")});
		Member->AIComponent->AIParams.DesiredAngleSpanOnCircle = Width;
		// The least distance belongs to the controller's parameters, while the width above belongs
		// to the pawn's. Slots nearer to the target than this are not given out, which the
		// 100-unit ring below relies on.
		ControllerOf(Member)->AIParams.MinimumDistanceOnCircle = MinRadius;
		// The tests ask for sectors themselves, not on each target change.
		Member->AIComponent->AIParams.bCoordinateSectorsWithLeader = false;
		// Comes after the flag is cleared, since this call is itself a target change and would
		// otherwise send a sector request of its own.
		ControllerOf(Member)->AITargetsComponent->SetNewTarget(Target, true, false, true, false);
		return Member;
	}

	AAIGroupLeader* Leader() const
	{
		// The first leader found will do, because AddMember gives every member the same group tag
		// and a group has one leader.
		for (TActorIterator<AAIGroupLeader> It(World->GetWorld()); It; ++It)
		{
			return *It;
		}
		return nullptr;
	}
	UCircleManagerComponent* Circle() const { return Leader()->CircleManagerComponent; }
	// Looked up anew on each call, so it turns null once the leader has dropped the target.
	FLeaderTargetInfo* Record() const { return Leader()->FindTargetInfo(Target); }

	// The query result of a ring round the target: an unused first position, then Count positions
	// of Radius in descending angle from 360 - Step (so the slots ascend from 0).
	TArray<FVector> Ring(int32 Count, float Radius = 300.f, double Z = 0.0) const
	{
		// The filler takes index 0, which the manager skips, so Count positions on the ring give
		// Count slots.
		TArray<FVector> Positions = {FVector(99999.0)};
		const FVector Center = Target->GetRootComponent()->GetComponentLocation();
		// With Count 12 the ring runs 330, 300 and so on down to 0. Read from the back it gives
		// slot 0 at 0 degrees and slot 11 at 330.
		for (int32 Index = Count - 1; Index >= 0; --Index)
		{
			const double Radians = FMath::DegreesToRadians(360.0 / Count * Index);
			Positions.Add(Center + FVector(FMath::Cos(Radians) * Radius, FMath::Sin(Radians) * Radius, Z));
		}
		return Positions;
	}

	AGroupsTestCharacter* Target = nullptr;
};

TEST_F(FCircleManagerTest, AQueryResultOfNPositionsGivesNMinusOneSlotsInReverse)
{
	AGroupsTestCharacter* Member = AddMember(95.f);
	ASSERT_NE(Record(), nullptr);
	EXPECT_TRUE(Record()->Slots.IsEmpty());
	EXPECT_FALSE(Circle()->IsFresh(*Record())) << "a new record is stale";
	// Thirteen positions go in and twelve slots come out. The height of 40 is measured from the
	// target, and Slot.Z holds that offset, not a world height.
	Circle()->ApplyQueryResult(Ring(12, 300.f, 40.0), *Record());
	ASSERT_EQ(Record()->Slots.Num(), 12);
	for (int32 Index = 0; Index < 12; ++Index)
	{
		const FCircleSlot& Slot = Record()->Slots[Index];
		EXPECT_NEAR(Slot.AngleDeg, 30.f * Index, 0.01f) << Index;
		EXPECT_NEAR(Slot.Radius, 300.f, 0.01f);
		EXPECT_NEAR(Slot.Z, 40.f, 0.01f);
		EXPECT_FALSE(Slot.Holder.IsValid());
	}
	EXPECT_TRUE(Circle()->IsFresh(*Record()));
	// 350 is 10 degrees from slot 0 through the wrap but 20 from slot 11 at 330.
	EXPECT_EQ(UCircleManagerComponent::GetClosestSlotIndex(*Record(), 350.f), 0) << "across 360";
	EXPECT_EQ(UCircleManagerComponent::GetClosestSlotIndex(*Record(), 100.f), 3);

	// Holders stay with the cells across updates; a ring location is an offset from the target.
	ASSERT_TRUE(Circle()->LockCircleSector(ControllerOf(Member), FCircleSector(60.f, 120.f), true));
	// The lock took slots 2 and 3, then at 60 and 90 degrees. On a ring of eight the step is 45,
	// so slot 2 now lies at 90 and still has its holder, because holders go by index and not by
	// angle.
	Circle()->ApplyQueryResult(Ring(8), *Record());
	ASSERT_EQ(Record()->Slots.Num(), 8) << "the first of the nine positions is never used";
	EXPECT_EQ(Record()->Slots[2].Holder.Get(), ControllerOf(Member));
	const FVector Offset = Circle()->GetCircleLocation(ControllerOf(Member), 90.f);
	EXPECT_NEAR(Offset.X, 0.0, 0.05);
	EXPECT_NEAR(Offset.Y, 300.0, 0.05);
}

TEST_F(FCircleManagerTest, SectorsGrowRoundTheMemberOrAreSearchedOutwards)
{
	struct FCase
	{
		const char* What;
		float Radius;
		bool bLockMiddle;
		FCircleSector Expected;
	};
	// The member at 95 is nearest to the slot at 90. One step of 30 to each side gives 60 to 120,
	// which covers the 45 degrees it wants. At radius 100 each slot lies inside its least distance
	// of 150, and the full circle is the answer for no sector.
	const FCase Cases[] = {
		{"a free ring grows from 90 to 60 and 120", 300.f, false, FCircleSector(60.f, 120.f)},
		{"60 to 120 held: the left side first, through 0", 300.f, true, FCircleSector(330.f, 30.f)},
		{"every slot too close: no sector", 100.f, false, FCircleSector(0.f, 360.f)},
	};
	AGroupsTestCharacter* Member = AddMember(95.f);
	AGroupsTestCharacter* Other = AddMember(200.f);
	for (const FCase& Case : Cases)
	{
		Circle()->ApplyQueryResult(Ring(12, Case.Radius), *Record());
		// A new ring keeps the old holders, so the locks of the case before must be cleared by
		// hand or they would narrow this one.
		for (FCircleSlot& Slot : Record()->Slots)
		{
			Slot.Holder = nullptr;
			Slot.bLocked = false;
		}
		if (Case.bLockMiddle)
		{
			// Takes the slots at 60 and 90; the one at the end bound, 120, stays free.
			ASSERT_TRUE(Circle()->LockCircleSector(ControllerOf(Other), FCircleSector(60.f, 120.f), true));
		}
		const FCircleSector Sector = GroupOf(Member)->RequestCircleSector(false, true);
		EXPECT_EQ(Sector, Case.Expected) << Case.What << ": got " << Sector.MinYaw << ", " << Sector.MaxYaw;
		if (!Sector.IsFullCircle())
		{
			// The slot at MinYaw is part of a lock and the one at MaxYaw is not, so the start is
			// the end to check.
			const int32 First = UCircleManagerComponent::GetClosestSlotIndex(*Record(), Sector.MinYaw);
			EXPECT_EQ(Record()->Slots[First].Holder.Get(), ControllerOf(Member)) << Case.What;
			EXPECT_TRUE(Record()->Slots[First].bLocked) << Case.What;
		}
	}
	// A plain mean of 330 and 30 would be 180 and give a negative X.
	const FVector Middle = GroupOf(Member)->GetBestCircleLocation(FCircleSector(330.f, 30.f));
	EXPECT_GT(Middle.X, 0.0) << "the middle of a sector through 0 is 0 degrees";
	EXPECT_NEAR(Middle.Y, 0.0, 0.05);
}

TEST_F(FCircleManagerTest, AHigherPriorityTakesSlotsAndTheDisplacedAreReseated)
{
	AGroupsTestCharacter* Heavy = AddMember(95.f, 45.f);
	AGroupsTestCharacter* Left = AddMember(70.f, 25.f);
	AGroupsTestCharacter* Right = AddMember(125.f, 25.f);
	ControllerOf(Heavy)->AICircleSectorComponent->CirclePriority = ECirclePriority::M62;
	Circle()->ApplyQueryResult(Ring(36), *Record());
	// With slots 10 degrees apart, Left holds 60 and 70 and Right holds 110 and 120. The gap from
	// 80 to 110 is only 30 wide, less than the 45 that Heavy wants.
	ASSERT_TRUE(Circle()->LockCircleSector(ControllerOf(Left), FCircleSector(60.f, 80.f), true));
	ASSERT_TRUE(Circle()->LockCircleSector(ControllerOf(Right), FCircleSector(110.f, 130.f), true));
	// The component keeps a sector of its own beside the slot locks, and the last loop compares
	// that one.
	ControllerOf(Left)->AICircleSectorComponent->SetCircleSector(FCircleSector(60.f, 80.f), true);
	ControllerOf(Right)->AICircleSectorComponent->SetCircleSector(FCircleSector(110.f, 130.f), true);

	EXPECT_TRUE(GroupOf(Heavy)->RequestCircleSector(false, true).IsFullCircle() == false) << "without preemption it searches round them";
	// The request above locked slots for Heavy. They are released so that the next one starts from
	// the same ring.
	for (FCircleSlot& Slot : Record()->Slots)
	{
		if (Slot.Holder.Get() == ControllerOf(Heavy))
		{
			Slot.Holder = nullptr;
			Slot.bLocked = false;
		}
	}
	ASSERT_TRUE(Circle()->LockCircleSector(ControllerOf(Left), FCircleSector(60.f, 80.f), true));
	ASSERT_TRUE(Circle()->LockCircleSector(ControllerOf(Right), FCircleSector(110.f, 130.f), true));
	// The first argument allows preemption; with it Heavy may grow past the gap at the cost of
	// holders of lower priority.
	const FCircleSector Taken = GroupOf(Heavy)->RequestCircleSector(true, true);
	EXPECT_FALSE(Taken.IsFullCircle());
	EXPECT_LE(Taken.MinYaw, 80.f);
	EXPECT_GE(Taken.MaxYaw, 110.f) << "grown into the lower priority's slots";
	for (AGroupsTestCharacter* Displaced : {Left, Right})
	{
		const UAICircleSectorComponent* Sector = ControllerOf(Displaced)->AICircleSectorComponent;
		// Only a change from the old sector is asked for; where each one ends up is left open.
		EXPECT_NE(Sector->GetCircleSector(), FCircleSector(Displaced == Left ? 60.f : 110.f, Displaced == Left ? 80.f : 130.f)) << "reseated";
	}
}

TEST_F(FCircleManagerTest, StaleSectorRequestsAreParkedUntilTheQueryEnds)
{
	AGroupsTestCharacter* First = AddMember(95.f);
	AGroupsTestCharacter* Second = AddMember(250.f);
	AAIGroupLeader* GroupLeader = Leader();
	AGroupsTestLeaderController* LeaderController = Cast<AGroupsTestLeaderController>(GroupLeader->GetController());
	ASSERT_NE(LeaderController, nullptr);
	Circle()->ApplyQueryResult(Ring(12), *Record());
	World->AdvanceSeconds(2.0);
	ASSERT_FALSE(Circle()->IsFresh(*Record()));

	GroupOf(First)->RequestSectorFromLeader();
	// The frame limit makes a request that never arrives fail the check below instead of looping
	// for good.
	for (int32 Frame = 0; Frame < 60 && Record()->PendingRequests.IsEmpty(); ++Frame)
	{
		World->Step();
	}
	ASSERT_EQ(Record()->PendingRequests.Num(), 1) << "parked after the half-second delay";
	EXPECT_TRUE(Record()->bUpdateInProgress);
	EXPECT_EQ(LeaderController->QueriesStarted, 1);
	GroupOf(Second)->RequestSectorFromLeader();
	for (int32 Frame = 0; Frame < 60 && Record()->PendingRequests.Num() < 2; ++Frame)
	{
		World->Step();
	}
	EXPECT_EQ(Record()->PendingRequests.Num(), 2);
	EXPECT_EQ(LeaderController->QueriesStarted, 1) << "no second query while one runs";
	EXPECT_TRUE(ControllerOf(First)->ReceivedSectors.IsEmpty());

	// Ending the query fills the ring, clears the flag and empties the parked list within this one
	// call.
	LeaderController->EQSFinished(Ring(12));
	EXPECT_FALSE(Record()->bUpdateInProgress);
	EXPECT_TRUE(Record()->PendingRequests.IsEmpty());
	EXPECT_TRUE(Circle()->IsFresh(*Record()));
	// The leader hands out one request a frame, so two answers need more than a single step.
	World->Step(3);
	ASSERT_EQ(ControllerOf(First)->ReceivedSectors.Num(), 1);
	ASSERT_EQ(ControllerOf(Second)->ReceivedSectors.Num(), 1);
	EXPECT_EQ(ControllerOf(First)->AICircleSectorComponent->GetCircleSector(), ControllerOf(First)->ReceivedSectors[0]);
	EXPECT_NE(ControllerOf(First)->ReceivedSectors[0], ControllerOf(Second)->ReceivedSectors[0]);

	// Fresh now: the next request is answered at once.
	ControllerOf(First)->ReceivedSectors.Reset();
	GroupOf(First)->RequestSectorFromLeader();
	for (int32 Frame = 0; Frame < 60 && ControllerOf(First)->ReceivedSectors.IsEmpty(); ++Frame)
	{
		World->Step();
	}
	EXPECT_EQ(ControllerOf(First)->ReceivedSectors.Num(), 1);
	// Still one query: the answer came from the ring already there.
	EXPECT_EQ(LeaderController->QueriesStarted, 1);
}

TEST_F(FCircleManagerTest, ATargetRemovedWhileItsQueryRunsKeepsItsRecordUntilTheQueryEnds)
{
	AGroupsTestCharacter* Member = AddMember(95.f);
	AAIGroupLeader* GroupLeader = Leader();
	AGroupsTestLeaderController* LeaderController = Cast<AGroupsTestLeaderController>(GroupLeader->GetController());
	ASSERT_NE(LeaderController, nullptr);
	const FCircleSector Sector = GroupOf(Member)->RequestCircleSector(false, true);
	EXPECT_TRUE(Sector.IsFullCircle()) << "no slots yet";
	Circle()->RequestCircleUpdate(*Record());
	ASSERT_TRUE(LeaderController->IsQueryRunning());
	// A weak pointer does not keep the record alive, so its validity shows whether something else
	// still owns it.
	TWeakPtr<FLeaderTargetInfo> Weak = GroupLeader->FindTargetRecord(Target);

	GroupLeader->ProcessTargetDestroy(Target);
	EXPECT_EQ(GroupLeader->FindTargetInfo(Target), nullptr);
	ASSERT_TRUE(Weak.IsValid()) << "the running query still holds it";
	// The result arrives for a target the leader no longer lists, and must still end the query and
	// let go of the record.
	LeaderController->EQSFinished(Ring(12));
	EXPECT_FALSE(Weak.IsValid()) << "freed when the query ended";
	EXPECT_FALSE(LeaderController->IsQueryRunning());
	EXPECT_EQ(LeaderController->GetNumQueuedQueries(), 0);
}
