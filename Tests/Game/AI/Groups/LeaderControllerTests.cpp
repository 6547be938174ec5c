// The group leader's controller and its attack stagger on a world of the game's game mode: ring
// queries answered in arrival order with the leader's blackboard telling whether one waits,
// requests of removed targets dropped without a query, the crowd state written once per change,
// and members turning aggressive one after another within the random delay, a calmed member
// being held again; the game's own leader running its ring query on a floor with navigation and
// handing each member a part of the ring of its own.

#include "GroupsTestFixture.h"

#include "AI/AICircleSectorComponent.h"
#include "AI/AIGroupLeaderController.h"
#include "AI/CircleManagerComponent.h"
#include "AI/GroupBeginAttackManagerComponent.h"
#include "AI/LeaderTargetInfo.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Framework/MyGameMode.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/World.h"
#include "NavigationSystem.h"

class FLeaderControllerTest : public FGroupsTest
{
protected:
	AGroupsTestCharacter* AddTarget(const FVector& Location)
	{
		return SpawnMember(Location, {}, EAITeamIdByType::FRIENDLY_AI, false);
	}

	AGroupsTestCharacter* AddMember(APawn* Target, const FVector& Location)
	{
		AGroupsTestCharacter* Member = SpawnMember(Location, {TEXT("GROUP_NAMED")});
		if (Member && Target)
		{
			ControllerOf(Member)->AITargetsComponent->SetNewTarget(Target, true, false, true, false);
		}
		return Member;
	}

	AGroupsTestLeaderController* LeaderControllerOf(const APawn* Member) const
	{
		const AAIGroupLeader* Leader = LeaderOf(Member);
		return Leader ? Cast<AGroupsTestLeaderController>(Leader->GetController()) : nullptr;
	}

	// The leader's blackboard, made from the game's leader keys.
	static UBlackboardComponent* GiveBlackboard(AAIController& Controller)
	{
		UBlackboardData* Keys = LoadObject<UBlackboardData>(nullptr, TEXT("/Game/AI/BB_AIGroupLeader"));
		UBlackboardComponent* Board = nullptr;
		return Keys && Controller.UseBlackboard(Keys, Board) ? Board : nullptr;
	}

	// An unused first position, then Count positions round Target.
	static TArray<FVector> Ring(const AActor* Target, int32 Count)
	{
		TArray<FVector> Positions = {FVector(99999.0)};
		for (int32 Index = Count - 1; Index >= 0; --Index)
		{
			const double Radians = FMath::DegreesToRadians(360.0 / Count * Index);
			Positions.Add(Target->GetActorLocation() + FVector(FMath::Cos(Radians), FMath::Sin(Radians), 0.0) * 300.0);
		}
		return Positions;
	}
};

TEST_F(FLeaderControllerTest, RingQueriesRunOneAtATimeInArrivalOrder)
{
	AGroupsTestCharacter* First = AddTarget(FVector(0.0, 0.0, 100.0));
	AGroupsTestCharacter* Second = AddTarget(FVector(3000.0, 0.0, 100.0));
	AGroupsTestCharacter* Third = AddTarget(FVector(0.0, 3000.0, 100.0));
	AGroupsTestCharacter* A = AddMember(First, FVector(500.0, 0.0, 100.0));
	AGroupsTestCharacter* B = AddMember(Second, FVector(2500.0, 0.0, 100.0));
	AGroupsTestCharacter* C = AddMember(Third, FVector(0.0, 2500.0, 100.0));
	ASSERT_TRUE(A && B && C);
	AAIGroupLeader* Leader = LeaderOf(A);
	AGroupsTestLeaderController* Controller = LeaderControllerOf(A);
	ASSERT_NE(Controller, nullptr);
	UBlackboardComponent* Board = GiveBlackboard(*Controller);
	ASSERT_NE(Board, nullptr);
	EXPECT_FALSE(Board->GetValueAsBool(TEXT("HasEQSRequest")));
	EXPECT_EQ(Controller->GetTargetActor(), nullptr);

	UCircleManagerComponent* Circle = Leader->CircleManagerComponent;
	for (AActor* Target : {static_cast<AActor*>(First), static_cast<AActor*>(Second), static_cast<AActor*>(Third)})
	{
		ASSERT_NE(Leader->FindTargetInfo(Target), nullptr);
		Circle->RequestCircleUpdate(*Leader->FindTargetInfo(Target));
	}
	EXPECT_EQ(Controller->GetNumQueuedQueries(), 3);
	EXPECT_EQ(Controller->QueriesStarted, 1) << "the others wait for the first";
	EXPECT_TRUE(Board->GetValueAsBool(TEXT("HasEQSRequest")));
	EXPECT_EQ(Controller->GetTargetActor(), First);

	// The second target leaves the group's list before its turn: dropped without a query.
	Leader->ProcessTargetDestroy(Second);
	Controller->EQSFinished(Ring(First, 12));
	EXPECT_EQ(Leader->FindTargetInfo(First)->Slots.Num(), 12);
	EXPECT_EQ(Controller->GetTargetActor(), Third);
	EXPECT_EQ(Controller->QueriesStarted, 2);
	EXPECT_TRUE(Board->GetValueAsBool(TEXT("HasEQSRequest")));

	Controller->EQSFinished(Ring(Third, 8));
	EXPECT_EQ(Leader->FindTargetInfo(Third)->Slots.Num(), 8);
	EXPECT_EQ(Controller->GetNumQueuedQueries(), 0);
	EXPECT_FALSE(Board->GetValueAsBool(TEXT("HasEQSRequest")));
	EXPECT_EQ(Controller->GetTargetActor(), nullptr);

	// A stray result with nothing queued only clears the flag.
	Board->SetValueAsBool(TEXT("HasEQSRequest"), true);
	Controller->EQSFinished(Ring(Third, 4));
	EXPECT_FALSE(Board->GetValueAsBool(TEXT("HasEQSRequest")));
	EXPECT_EQ(Leader->FindTargetInfo(Third)->Slots.Num(), 8);
}

TEST_F(FLeaderControllerTest, TheCrowdStateIsWrittenOnlyWhenItChanges)
{
	AGroupsTestCharacter* Member = AddMember(nullptr, FVector(500.0, 0.0, 100.0));
	AGroupsTestLeaderController* Controller = LeaderControllerOf(Member);
	ASSERT_NE(Controller, nullptr);
	UBlackboardComponent* Board = GiveBlackboard(*Controller);
	ASSERT_NE(Board, nullptr);
	EXPECT_EQ(Controller->GetCrowdLeaderState(), ECrowdAIStates::Idle);

	Board->SetValueAsEnum(TEXT("LeaderAIState"), uint8(ECrowdAIStates::Cringe));
	Controller->SetCrowdLeaderState(ECrowdAIStates::Idle);
	EXPECT_EQ(Board->GetValueAsEnum(TEXT("LeaderAIState")), uint8(ECrowdAIStates::Cringe)) << "the current state writes nothing";
	Controller->SetCrowdLeaderState(ECrowdAIStates::Panic);
	EXPECT_EQ(Board->GetValueAsEnum(TEXT("LeaderAIState")), uint8(ECrowdAIStates::Panic));
	EXPECT_EQ(Controller->GetCrowdLeaderState(), ECrowdAIStates::Panic);
}

TEST_F(FLeaderControllerTest, MembersTurnAggressiveOneAfterAnotherWithinTheDeviation)
{
	// Members without targets: only the test moves their states.
	AGroupsTestCharacter* Target = AddTarget(FVector(0.0, 0.0, 100.0));
	AGroupsTestCharacter* A = AddMember(nullptr, FVector(500.0, 0.0, 100.0));
	AGroupsTestCharacter* B = AddMember(nullptr, FVector(-500.0, 0.0, 100.0));
	ASSERT_TRUE(A && B);
	UGroupBeginAttackManagerComponent* Manager = LeaderOf(A)->BeginAttackManager;
	ASSERT_NE(Manager, nullptr);
	EXPECT_FLOAT_EQ(Manager->BaseDelay, 0.5f);
	EXPECT_FLOAT_EQ(Manager->DelayDeviation, 0.2f);
	UAIStatesComponent* StatesA = ControllerOf(A)->AIStateComponent;
	UAIStatesComponent* StatesB = ControllerOf(B)->AIStateComponent;
	StatesA->BP_SetAIState(EAIState::ALERT, false);
	StatesB->BP_SetAIState(EAIState::ALERT, false);
	EXPECT_TRUE(Manager->IsWaiting(A) && Manager->IsWaiting(B));
	EXPECT_FALSE(Manager->CanBeginAttack(A)) << "nobody starts before the first tick with members waiting";

	for (int32 Seed : {1, 7, 23})
	{
		FMath::RandInit(Seed);
		StatesA->BP_SetAIState(EAIState::ALERT, false);
		StatesB->BP_SetAIState(EAIState::ALERT, false);
		World->AdvanceSeconds(1.0);
		ASSERT_EQ(Manager->GetRemainingDelay(), 0.f) << Seed;
		StatesA->BP_SetAIState(EAIState::AGGRESIVE, false);
		StatesB->BP_SetAIState(EAIState::AGGRESIVE, false);
		EXPECT_TRUE((StatesA->AIState == EAIState::AGGRESIVE)) << Seed;
		EXPECT_FALSE((StatesB->AIState == EAIState::AGGRESIVE)) << "held while the delay runs";
		const double Start = World->GetWorld()->GetTimeSeconds();
		double Turned = -1.0;
		for (int32 Frame = 0; Frame < 120 && Turned < 0.0; ++Frame)
		{
			World->Step();
			if ((StatesB->AIState == EAIState::AGGRESIVE))
			{
				Turned = World->GetWorld()->GetTimeSeconds() - Start;
			}
		}
		// A frame of slack on either side for the tick order.
		EXPECT_GE(Turned, 0.3 - 1.0 / 60.0) << Seed;
		EXPECT_LE(Turned, 0.7 + 2.0 / 60.0) << Seed;
		EXPECT_FALSE(Manager->IsWaiting(A) || Manager->IsWaiting(B));
	}

	// Nobody waits: the delay B's start drew does not run down.
	const float Left = Manager->GetRemainingDelay();
	EXPECT_GT(Left, 0.f);
	World->Step(10);
	EXPECT_EQ(Manager->GetRemainingDelay(), Left);

	// A calms down, registers again and is held again.
	StatesA->BP_SetAIState(EAIState::ALERT, false);
	EXPECT_TRUE(Manager->IsWaiting(A));
	StatesA->BP_SetAIState(EAIState::AGGRESIVE, false);
	EXPECT_FALSE((StatesA->AIState == EAIState::AGGRESIVE));
	World->AdvanceSeconds(1.0);
	EXPECT_TRUE((StatesA->AIState == EAIState::AGGRESIVE));
	// A pawn that never registered is never held.
	EXPECT_EQ(Manager->StartMemberAttack(Target), 0.f);
	EXPECT_TRUE(Manager->CanBeginAttack(Target));
}

TEST_F(FLeaderControllerTest, TheGamesLeaderRunsItsRingQueryAndGivesEachMemberAPartOfTheRingOfItsOwn)
{
	// A floor with its navigation, which the ring's points are projected onto.
	AStaticMeshActor* Floor = World->Spawn<AStaticMeshActor>(AStaticMeshActor::StaticClass(), FTransform(FVector(0.0, 0.0, 0.0)));
	ASSERT_NE(Floor, nullptr);
	Floor->GetStaticMeshComponent()->SetMobility(EComponentMobility::Movable);
	Floor->GetStaticMeshComponent()->SetStaticMesh(LoadObject<UStaticMesh>(nullptr, TEXT("/Game/Meshes/SM_FloorTile")));
	Floor->SetActorScale3D(FVector(40.0, 40.0, 1.0));
	UNavigationSystemV1* Navigation = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World->GetWorld());
	ASSERT_NE(Navigation, nullptr);
	Navigation->Build();

	// The group is led by the game's own leader: its controller runs the ring query itself.
	AMyGameMode* GameMode = World->GetWorld()->GetAuthGameMode<AMyGameMode>();
	ASSERT_NE(GameMode, nullptr);
	FAIGroupLeaderClass Ring;
	Ring.Name = TEXT("group_ring");
	Ring.LeaderClass = LoadClass<AAIGroupLeader>(nullptr, TEXT("/Game/AI/BP_AIGroupLeader.BP_AIGroupLeader_C"));
	ASSERT_NE(Ring.LeaderClass.Get(), nullptr);
	GameMode->SpecificLeaderClass.Add(Ring);

	AGroupsTestCharacter* Target = AddTarget(FVector(0.0, 0.0, 100.0));
	const float Bearings[] = {30.f, 150.f, 270.f};
	TArray<AGroupsTestCharacter*> Members;
	for (const float Bearing : Bearings)
	{
		const double Radians = FMath::DegreesToRadians(double(Bearing));
		AGroupsTestCharacter* Member = SpawnMember(FVector(FMath::Cos(Radians) * 700.0, FMath::Sin(Radians) * 700.0, 100.0), {TEXT("GROUP_RING")});
		ASSERT_NE(Member, nullptr);
		ControllerOf(Member)->AITargetsComponent->SetNewTarget(Target, true, false, true, false);
		Members.Add(Member);
	}
	AAIGroupLeader* Leader = LeaderOf(Members[0]);
	ASSERT_NE(Leader, nullptr);
	ASSERT_TRUE(Leader->GetController() && Leader->GetController()->GetClass() == AAIGroupLeaderController::StaticClass());
	World->AdvanceSeconds(2.0);

	// The ring: one slot per point but the first, in rising angle.
	const FLeaderTargetInfo* Record = Leader->FindTargetInfo(Target);
	ASSERT_NE(Record, nullptr);
	EXPECT_EQ(Record->Slots.Num(), 35);
	for (int32 Index = 1; Index < Record->Slots.Num(); ++Index)
	{
		EXPECT_LT(Record->Slots[Index - 1].AngleDeg, Record->Slots[Index].AngleDeg) << Index;
	}

	// Each member a sector near its own bearing, no two sharing a bearing.
	TArray<FCircleSector> Sectors;
	for (int32 Index = 0; Index < Members.Num(); ++Index)
	{
		const FCircleSector Sector = ControllerOf(Members[Index])->AICircleSectorComponent->GetCircleSector();
		ASSERT_FALSE(Sector.IsFullCircle()) << Bearings[Index];
		ASSERT_LT(Sector.MinYaw, Sector.MaxYaw) << Bearings[Index];
		EXPECT_NEAR(0.5f * (Sector.MinYaw + Sector.MaxYaw), Bearings[Index], 20.f);
		for (const FCircleSector& Other : Sectors)
		{
			EXPECT_TRUE(Sector.MaxYaw < Other.MinYaw || Other.MaxYaw < Sector.MinYaw) << Bearings[Index];
		}
		Sectors.Add(Sector);
	}
	EXPECT_EQ(Cast<AAIGroupLeaderController>(Leader->GetController())->GetNumQueuedQueries(), 0);
}
