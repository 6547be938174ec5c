// Circle sectors of group members round their target, on a world of the game's game mode with a
// leader whose ring the test fills: sector containment with wrap and bounds, the slot search and
// its ties, slot locks through a wrap and reservations overtaken by a firm lock, the location
// step, sectors forced on the pawn's bearing, target changes and the wrong-sector decorator.

#include "GroupsTestFixture.h"

#include "AI/AICircleSectorComponent.h"
#include "AI/BehaviorTree/BTD_WrongCircleSector.h"
#include "AI/CircleManagerComponent.h"
#include "AI/LeaderTargetInfo.h"
#include "BehaviorTree/BehaviorTreeComponent.h"

class FCircleSectorTest : public FGroupsTest
{
protected:
	void SetUp() override
	{
		FGroupsTest::SetUp();
		Target = SpawnMember(FVector(0.0, 0.0, 100.0), {}, EAITeamIdByType::FRIENDLY_AI, false);
		ASSERT_NE(Target, nullptr);
	}

	// A member at Bearing degrees round the target, 500 units out, fighting it.
	AGroupsTestCharacter* AddMember(float Bearing, float Span = 40.f)
	{
		AGroupsTestCharacter* Member = SpawnMember(At(Bearing, 500.0), {TEXT("GROUP_NAMED")});
		Member->AIComponent->AIParams.DesiredAngleSpanOnCircle = Span;
		ControllerOf(Member)->AITargetsComponent->SetNewTarget(Target, true, false, true, false);
		return Member;
	}

	FVector At(float Bearing, double Distance) const
	{
		const double Radians = FMath::DegreesToRadians(double(Bearing));
		return Target->GetActorLocation() + FVector(FMath::Cos(Radians), FMath::Sin(Radians), 0.0) * Distance;
	}

	AAIGroupLeader* Leader() const
	{
		for (TActorIterator<AAIGroupLeader> It(World->GetWorld()); It; ++It)
		{
			return *It;
		}
		return nullptr;
	}
	UCircleManagerComponent* Circle() const { return Leader()->CircleManagerComponent; }
	FLeaderTargetInfo* Record() const { return Leader()->FindTargetInfo(Target); }

	// Twelve free slots at 0, 30, ... 330 degrees, 300 out.
	void FillRing() const
	{
		TArray<FVector> Positions = {FVector(99999.0)};
		for (int32 Index = 11; Index >= 0; --Index)
		{
			Positions.Add(At(30.f * Index, 300.0));
		}
		Circle()->ApplyQueryResult(Positions, *Record());
		for (FCircleSlot& Slot : Record()->Slots)
		{
			Slot.Holder = nullptr;
			Slot.bLocked = false;
		}
	}

	static UAICircleSectorComponent* SectorOf(const APawn* Member) { return ControllerOf(Member)->AICircleSectorComponent; }

	AGroupsTestCharacter* Target = nullptr;
};

TEST_F(FCircleSectorTest, ASectorHoldsBearingsBetweenItsBoundsAlsoAcrossZero)
{
	struct FCase
	{
		FCircleSector Sector;
		float Bearing;
		bool bInside;
	};
	const FCase Cases[] = {
		{FCircleSector(350.f, 10.f), 355.f, true},
		{FCircleSector(350.f, 10.f), 5.f, true},
		{FCircleSector(350.f, 10.f), 180.f, false},
		{FCircleSector(10.f, 350.f), 180.f, true},
		{FCircleSector(10.f, 350.f), 5.f, false},
		{FCircleSector(0.f, 90.f), 0.f, true},
		{FCircleSector(0.f, 90.f), 90.f, true},
		{FCircleSector(0.f, 90.f), 91.f, false},
	};
	AGroupsTestCharacter* Member = AddMember(0.f);
	ASSERT_NE(Member, nullptr);
	UAICircleSectorComponent* Sector = SectorOf(Member);
	for (const FCase& Case : Cases)
	{
		// The pawn stands at the bearing; the sector comes as from the leader.
		Member->SetActorLocation(At(Case.Bearing, 500.0));
		Sector->SetCircleSector(Case.Sector, true);
		ASSERT_EQ(Sector->GetCircleSector(), Case.Sector);
		EXPECT_EQ(Sector->IsInCorrectCircleSector(), Case.bInside) << Case.Sector.MinYaw << ".." << Case.Sector.MaxYaw << " at " << Case.Bearing;
		EXPECT_EQ(ControllerOf(Member)->IsInCorrectCircleSector(), Case.bInside);
	}

	// While led, nobody else sets the sector.
	Sector->SetCircleSector(FCircleSector(1.f, 2.f), false);
	EXPECT_EQ(Sector->GetCircleSector(), Cases[7].Sector);

	// The decorator passes outside the sector only, and fails for an owner of another class.
	UBTD_WrongCircleSector* Decorator = NewObject<UBTD_WrongCircleSector>();
	UBehaviorTreeComponent* Tree = ControllerOf(Member)->BehaviorTreeComponent;
	ASSERT_NE(Tree, nullptr);
	EXPECT_TRUE(Decorator->WrappedCanExecute(*Tree, nullptr)) << "91 lies outside 0..90";
	Member->SetActorLocation(At(45.f, 500.0));
	EXPECT_FALSE(Decorator->WrappedCanExecute(*Tree, nullptr));
	UBehaviorTreeComponent* Stray = NewObject<UBehaviorTreeComponent>(Target);
	EXPECT_FALSE(Decorator->WrappedCanExecute(*Stray, nullptr));

	// Without a target the AI is always in its sector and takes no new one.
	ControllerOf(Member)->AITargetsComponent->ClearTargets();
	Member->SetActorLocation(At(300.f, 500.0));
	EXPECT_TRUE(Sector->IsInCorrectCircleSector());
	Sector->SetCircleSector(FCircleSector(5.f, 50.f), true);
	EXPECT_NE(Sector->GetCircleSector(), FCircleSector(5.f, 50.f));
}

TEST_F(FCircleSectorTest, TheNearestSlotWrapsRoundAndTiesGoLow)
{
	AddMember(0.f);
	FillRing();
	struct FCase
	{
		float Angle;
		int32 Slot;
	};
	const FCase Cases[] = {{0.f, 0}, {14.f, 0}, {15.f, 0}, {16.f, 1}, {100.f, 3}, {329.f, 11}, {345.f, 11}, {346.f, 0}, {360.f, 0}};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(UCircleManagerComponent::GetClosestSlotIndex(*Record(), Case.Angle), Case.Slot) << Case.Angle;
	}
	FLeaderTargetInfo Empty;
	EXPECT_EQ(UCircleManagerComponent::GetClosestSlotIndex(Empty, 10.f), INDEX_NONE);
}

TEST_F(FCircleSectorTest, LocksTakeTheSlotsUpToTheEndOneAndFirmLocksOvertakeReservations)
{
	AGroupsTestCharacter* A = AddMember(45.f);
	AGroupsTestCharacter* B = AddMember(200.f);
	AAIController* CA = ControllerOf(A);
	AAIController* CB = ControllerOf(B);
	EXPECT_TRUE(Circle()->LockCircleSector(CA, FCircleSector(20.f, 100.f), true)) << "no ring yet: nothing to refuse";
	FillRing();
	const TArray<FCircleSlot>& Slots = Record()->Slots;
	const auto HeldBy = [&Slots](const AAIController* Holder)
	{
		TArray<int32> Held;
		for (int32 Index = 0; Index < Slots.Num(); ++Index)
		{
			if (Slots[Index].Holder.Get() == Holder)
			{
				Held.Add(Index);
			}
		}
		return Held;
	};

	EXPECT_TRUE(Circle()->LockCircleSector(CA, FCircleSector(20.f, 100.f), true));
	EXPECT_EQ(HeldBy(CA), TArray<int32>({1, 2})) << "30 and 60, not 90";
	EXPECT_TRUE(Slots[1].bLocked && Slots[2].bLocked);
	EXPECT_TRUE(Circle()->LockCircleSector(CB, FCircleSector(25.f, 35.f), true)) << "both bounds on one slot: nothing locked";
	EXPECT_TRUE(HeldBy(CB).IsEmpty());
	EXPECT_TRUE(Circle()->LockCircleSector(CB, FCircleSector(340.f, 40.f), true)) << "330 and 0 through the wrap";
	EXPECT_EQ(HeldBy(CB), TArray<int32>({0, 11}));
	EXPECT_FALSE(Circle()->LockCircleSector(CB, FCircleSector(50.f, 100.f), true)) << "60 is A's";
	EXPECT_EQ(Slots[2].Holder.Get(), CA) << "a firm lock stays";

	// A reservation is overtaken by another's firm lock, which still reports the conflict.
	Circle()->UnlockCircleSector(CA, FCircleSector(20.f, 100.f));
	Circle()->UnlockCircleSector(CB, FCircleSector(340.f, 40.f));
	EXPECT_TRUE(HeldBy(CA).IsEmpty() && HeldBy(CB).IsEmpty());
	const float Now = float(World->GetWorld()->GetTimeSeconds());
	EXPECT_TRUE(Circle()->LockCircleSector(CA, FCircleSector(110.f, 190.f), false));
	EXPECT_EQ(HeldBy(CA), TArray<int32>({4, 5}));
	EXPECT_FALSE(Slots[4].bLocked);
	EXPECT_NEAR(Slots[4].LockTime, Now + 0.3f, 1e-3f);
	EXPECT_FALSE(Circle()->LockCircleSector(CB, FCircleSector(140.f, 220.f), true));
	EXPECT_EQ(HeldBy(CB), TArray<int32>({5, 6}));
	EXPECT_TRUE(Slots[5].bLocked);
	EXPECT_EQ(HeldBy(CA), TArray<int32>({4}));
	// Unlocking leaves other holders' slots alone.
	Circle()->UnlockCircleSector(CA, FCircleSector(110.f, 220.f));
	EXPECT_EQ(HeldBy(CB), TArray<int32>({5, 6}));
	EXPECT_TRUE(HeldBy(CA).IsEmpty());
}

TEST_F(FCircleSectorTest, TheLocationStepsTowardsTheWantedSlotTheShortWay)
{
	AGroupsTestCharacter* Member = AddMember(330.f);
	AAIController* Controller = ControllerOf(Member);
	EXPECT_TRUE(Circle()->GetLocationInCircleSector(Controller, 45.f, FVector::ZeroVector, FVector::ZeroVector).IsZero()) << "no ring";
	FillRing();
	struct FCase
	{
		const char* What;
		float From;
		float To;
		float Step;
		float Expected;
	};
	const FCase Cases[] = {
		{"slot 11 to slot 2 by two slots", 330.f, 60.f, 45.f, 30.f},
		{"slot 2 to slot 11 the other way", 60.f, 330.f, 45.f, 0.f},
		{"the wanted slot is nearer than a step", 330.f, 0.f, 45.f, 0.f},
		{"a small step is one slot", 90.f, 210.f, 10.f, 120.f},
	};
	for (const FCase& Case : Cases)
	{
		const FVector Offset = Circle()->GetLocationInCircleSector(Controller, Case.Step, At(Case.From, 400.0), At(Case.To, 400.0));
		const double Radians = FMath::DegreesToRadians(double(Case.Expected));
		EXPECT_NEAR(Offset.X, 300.0 * FMath::Cos(Radians), 0.05) << Case.What;
		EXPECT_NEAR(Offset.Y, 300.0 * FMath::Sin(Radians), 0.05) << Case.What;
	}
	// Without From the pawn's bearing counts, without To the middle of its sector (here 90).
	SectorOf(Member)->SetCircleSector(FCircleSector(60.f, 120.f), true);
	const FVector Offset = Circle()->GetLocationInCircleSector(Controller, 45.f, FVector::ZeroVector, FVector::ZeroVector);
	EXPECT_NEAR(Offset.X, 300.0 * FMath::Cos(FMath::DegreesToRadians(30.0)), 0.05);
	EXPECT_NEAR(Offset.Y, 300.0 * FMath::Sin(FMath::DegreesToRadians(30.0)), 0.05);
}

TEST_F(FCircleSectorTest, ForcedSectorsAreCentredOnTheBearingAndTargetChangesClearThem)
{
	AGroupsTestCharacter* Member = AddMember(170.f);
	FillRing();
	UAICircleSectorComponent* Sector = SectorOf(Member);
	Sector->ForceSectorOnCurrentPosition();
	EXPECT_NEAR(Sector->GetCircleSector().MinYaw, 150.f, 1e-3f);
	EXPECT_NEAR(Sector->GetCircleSector().MaxYaw, 190.f, 1e-3f);
	EXPECT_EQ(Record()->Slots[5].Holder.Get(), ControllerOf(Member)) << "150 locked firmly";
	EXPECT_TRUE(Record()->Slots[5].bLocked);

	// Bearing -175: the bounds are wrapped one by one.
	Member->SetActorLocation(At(-175.f, 500.0));
	ControllerOf(Member)->ForceSectorOnCurrentPosition();
	EXPECT_NEAR(Sector->GetCircleSector().MinYaw, 165.f, 1e-3f);
	EXPECT_NEAR(Sector->GetCircleSector().MaxYaw, 205.f, 1e-3f);
	EXPECT_EQ(Record()->Slots[6].Holder.Get(), ControllerOf(Member)) << "180 locked";

	// A new target: back to the full circle and the leader asked for a sector.
	AGroupsTestCharacter* Other = SpawnMember(FVector(0.0, 2000.0, 100.0), {}, EAITeamIdByType::FRIENDLY_AI, false);
	const int32 Events = Leader()->GetNumMemberEvents();
	ControllerOf(Member)->AITargetsComponent->SetForcedTarget(Other, 10.f, true, true);
	World->Step();
	ASSERT_EQ(ControllerOf(Member)->AITargetsComponent->GetTargetCharacter(), Other);
	EXPECT_TRUE(Sector->GetCircleSector().IsFullCircle());
	EXPECT_EQ(Leader()->GetNumMemberEvents(), Events + 1);

	// Without coordination a target change keeps the sector.
	Member->AIComponent->AIParams.bCoordinateSectorsWithLeader = false;
	Sector->SetCircleSector(FCircleSector(10.f, 50.f), true);
	ControllerOf(Member)->AITargetsComponent->SetForcedTarget(Target, 10.f, true, true);
	World->Step();
	EXPECT_EQ(Sector->GetCircleSector(), FCircleSector(10.f, 50.f));
}
