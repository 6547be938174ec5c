// The tree tasks that claim, wait in and leave covers and shooting positions, on AI pawns running
// real trees: the cover claim's paths (the target's cone and the hide location, places taken by a
// reservation, the pawn itself or another, a waypoint's point, a pseudo cover), the shooting
// position's claim, two AIs staggered by one wait node (same animation, permission interval, a
// queue that forgets aborted and destroyed AIs), the move to a linked cover and the leave.

#include "RefPointTreeFixture.h"

#include "AI/AIShootingControlComponent.h"
#include "AI/BehaviorTree/BTT_LeaveReferencePoint.h"
#include "AI/BehaviorTree/BTT_MoveToAnotherCover.h"
#include "AI/BehaviorTree/BTT_SelectTargetsInCone.h"
#include "AI/BehaviorTree/BTT_SetCover.h"
#include "AI/BehaviorTree/BTT_SetSpecialShootingPos.h"
#include "AI/BehaviorTree/BTT_WaitBeforeChangingCoverState.h"
#include "AI/BehaviorTree/EQContext_AITarget.h"
#include "AI/Covers/Cover.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/ReferencePoints/ManageSpecShootPosComponent.h"
#include "AI/WaypointSystem.h"
#include "Animation/AnimSequence.h"
#include "Animation/AnimTypes.h"
#include "Characters/AnimNotifies/CoverUpdateStateAnimNotify.h"
#include "Components/SkeletalMeshComponent.h"
#include "EnvironmentQuery/EnvQuery.h"
#include "EnvironmentQuery/EnvQueryInstance.h"

namespace CoverTaskTestsPrivate
{
const FName CoverLocationKey(TEXT("CoverLocation"));
const FName CoverChosenKey(TEXT("CoverChosen"));
const FName PseudoCoverChosenKey(TEXT("PseudoCoverChosen"));
const FName ChosenKey(TEXT("AIReferencePointChosen"));
const FVector CoverAt(1000.0, 0.0, 50.0);
const FVector EnemyAt(3000.0, 0.0, 100.0);

class FCoverTaskTest : public FRefPointTreeTest
{
protected:
	void TearDown() override
	{
		for (UAnimSequence* Anim : Anims)
		{
			Anim->RemoveFromRoot();
		}
		FRefPointTreeTest::TearDown();
	}

	// An AI behind the cover's place fighting an enemy far along +X (a wall between when asked).
	ARefPointTestCharacter* SpawnFighter(const FVector& Location, bool bWithTarget = true)
	{
		ARefPointTestCharacter* Pawn = SpawnAI(Location);
		if (!Enemy)
		{
			Enemy = SpawnAI(EnemyAt, false);
		}
		if (bWithTarget)
		{
			GiveTarget(Pawn, Enemy);
		}
		return Pawn;
	}

	void BuildWall(const FVector& Offset = FVector::ZeroVector)
	{
		ARefPointTestWall* Wall = World->Spawn<ARefPointTestWall>(ARefPointTestWall::StaticClass(), FTransform(FVector(2000.0, 0.0, 200.0) + Offset));
		Wall->Box->SetBoxExtent(FVector(20.0, 1000.0, 300.0));
	}

	UBTT_SetCover* MakeSetCover()
	{
		UBTT_SetCover* Task = Make<UBTT_SetCover>();
		Task->BBCoverLocation.SelectedKeyName = CoverLocationKey;
		return Task;
	}

	// Runs Task on Pawn with "CoverLocation" = Location.
	void RunAt(APawn* Pawn, UBTTaskNode* Task, const FVector& Location)
	{
		BoardOf(Pawn)->SetValueAsVector(CoverLocationKey, Location);
		ASSERT_TRUE(Run(Pawn, MakeTree(Task)));
		World->Step(3);
	}

	// The start-shoot animation of every set of Use is Anim.
	static void ShareStartShoot(UCoverComponent* Use, UAnimSequence* Anim)
	{
		for (FShootFromCoverQuadruple* Set : {&Use->ShootFromCoverAnims.LeftStand, &Use->ShootFromCoverAnims.RightStand,
				 &Use->ShootFromCoverAnims.LeftCrouch, &Use->ShootFromCoverAnims.RightCrouch})
		{
			Set->StartShootPack.Side = Anim;
			Set->StartShootPack.Front = Anim;
		}
	}

	// A pawn that entered a cover at Location (with the legacy animation system when asked, whose
	// animation set follows the side it shoots from).
	ARefPointTestCharacter* SpawnInCover(const FVector& Location, bool bLegacy = false)
	{
		ACover* Cover = SpawnPoint<ACover>(Location);
		ARefPointTestCharacter* Pawn = SpawnFighter(Location + FVector(0.0, 0.0, 100.0));
		Pawn->Cover->bUseLegacyCoverAnimationSystem = bLegacy;
		Cover->ClaimForPawn(Pawn);
		World->Step();
		if (bLegacy)
		{
			Pawn->Cover->SetShootFromCoverStyle(ECoverDirection::LEFT);
		}
		return Pawn;
	}

	static void FireNotify(ARefPointTestCharacter* Pawn)
	{
		UCoverUpdateStateAnimNotify* Notify = NewObject<UCoverUpdateStateAnimNotify>();
		Notify->bShouldDeduceNewState = true;
		Notify->Notify(Pawn->GetMesh(), nullptr, FAnimNotifyEventReference());
	}

	APawn* Enemy = nullptr;
	TArray<UAnimSequence*> Anims;
};

TEST_F(FCoverTaskTest, ACoverIsClaimedOnlyWhenItFightsAndHidesFromTheTarget)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bTarget;
		bool bWall;
		ETaskOutcome Expected;
	};
	const FCase Cases[] = {
		{TEXT("no target"), false, true, ETaskOutcome::Failed},
		{TEXT("hide location exposed"), true, false, ETaskOutcome::Failed},
		{TEXT("hidden, in the cone"), true, true, ETaskOutcome::Succeeded},
	};
	// Each case on a row of its own: the cover, its AI, the enemy along +X and the wall between.
	double Row = 0.0;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Row += 4000.0;
		const FVector Offset(0.0, Row, 0.0);
		if (Case.bWall)
		{
			BuildWall(Offset);
		}
		ACover* Cover = SpawnPoint<ACover>(CoverAt + Offset);
		Enemy = SpawnAI(EnemyAt + Offset, false);
		ARefPointTestCharacter* Pawn = SpawnFighter(CoverAt + Offset - FVector(300.0, 0.0, -100.0), Case.bTarget);
		UBTT_SetCover* Task = MakeSetCover();
		RunAt(Pawn, Task, CoverAt + Offset);
		EXPECT_EQ(OutcomeOf(Pawn, Task), Case.Expected);
		const bool bClaimed = Case.Expected == ETaskOutcome::Succeeded;
		EXPECT_EQ(FReferencePointsManager::GetCovers().IsOccupied(Cover), bClaimed) << "a refused cover is given back";
		EXPECT_EQ(Pawn->Cover->GetReferencePoint(), bClaimed ? Cover : nullptr);
		EXPECT_EQ(BoardOf(Pawn)->GetValueAsBool(CoverChosenKey), bClaimed);
		EXPECT_FALSE(BoardOf(Pawn)->GetValueAsBool(PseudoCoverChosenKey));
	}
}

TEST_F(FCoverTaskTest, APlaceTakenOrDictatedDecidesWithoutAClaim)
{
	FCoversManager& Covers = FReferencePointsManager::GetCovers();
	BuildWall();
	ACover* Cover = SpawnPoint<ACover>(CoverAt);
	ACover* Elsewhere = SpawnPoint<ACover>(FVector(1000.0, 3000.0, 0.0));
	ARefPointTestCharacter* Other = SpawnFighter(FVector(0.0, 600.0, 100.0));
	const FVector Reserved(1000.0, -1500.0, 0.0);
	ASSERT_EQ(Covers.OccupyPointAtLocation(Reserved, Other), nullptr);

	// A reservation (anyone's) and the pawn's own cover succeed, another's cover fails; none writes.
	ARefPointTestCharacter* Pawn = SpawnFighter(FVector(0.0, 0.0, 100.0));
	UBTT_SetCover* Task = MakeSetCover();
	RunAt(Pawn, Task, Reserved);
	EXPECT_EQ(OutcomeOf(Pawn, Task), ETaskOutcome::Succeeded);
	ASSERT_TRUE(Covers.TryOccupyPoint(Cover, Pawn));
	RunAt(Pawn, Task, CoverAt + FVector(0.0, 150.0, 0.0));
	EXPECT_EQ(OutcomeOf(Pawn, Task), ETaskOutcome::Succeeded) << "within the registry's radius of its own cover";
	ARefPointTestCharacter* Third = SpawnFighter(FVector(0.0, -600.0, 100.0));
	RunAt(Third, Task, CoverAt);
	EXPECT_EQ(OutcomeOf(Third, Task), ETaskOutcome::Failed);
	for (const APawn* Each : {static_cast<APawn*>(Pawn), static_cast<APawn*>(Third)})
	{
		EXPECT_FALSE(BoardOf(Each)->GetValueAsBool(CoverChosenKey));
		EXPECT_FALSE(BoardOf(Each)->GetValueAsBool(PseudoCoverChosenKey));
	}
	EXPECT_EQ(Pawn->Cover->GetReferencePoint(), nullptr);

	// A waypoint leg that brings its own point keeps the free cover free.
	UWaypointSystem* Waypoints = ControllerOf(Third)->WaypointSystem;
	Waypoints->HeldReferencePoint = Elsewhere;
	Waypoints->State = EWaypointSystemState::ACTIVE;
	const FVector FreeCoverAt(1000.0, 3000.0, 0.0);
	RunAt(Third, Task, FreeCoverAt);
	EXPECT_EQ(OutcomeOf(Third, Task), ETaskOutcome::Failed);
	EXPECT_FALSE(Covers.IsOccupied(Elsewhere));
	Waypoints->State = EWaypointSystemState::IDLE;

	// No cover there: a pseudo cover, reserved and requested; the next one replaces it.
	const FVector Open(1000.0, 6000.0, 0.0);
	RunAt(Third, Task, Open);
	EXPECT_EQ(OutcomeOf(Third, Task), ETaskOutcome::Succeeded);
	EXPECT_TRUE(BoardOf(Third)->GetValueAsBool(PseudoCoverChosenKey));
	EXPECT_FALSE(BoardOf(Third)->GetValueAsBool(CoverChosenKey));
	EXPECT_EQ(Third->Cover->GetRequestedLocation(), Open);
	EXPECT_TRUE(Covers.IsLocationTaken(Open));
	const FVector Further(1000.0, 9000.0, 0.0);
	RunAt(Third, Task, Further);
	EXPECT_FALSE(Covers.IsLocationTaken(Open));
	EXPECT_TRUE(Covers.IsLocationTaken(Further));
	EXPECT_EQ(Third->Cover->GetRequestedLocation(), Further);
}

TEST_F(FCoverTaskTest, AShootingPositionIsClaimedWhenItsConeHoldsTheTarget)
{
	FReferencePointsManager& Registry = Positions();
	ARefPointTestPosition* Position = SpawnPoint<ARefPointTestPosition>(CoverAt);
	ARefPointTestPosition* Backwards = SpawnPoint<ARefPointTestPosition>(FVector(1000.0, 2000.0, 0.0), 180.0);
	ARefPointTestCharacter* Pawn = SpawnFighter(FVector(0.0, 0.0, 100.0));
	UBTT_SetSpecialShootingPos* Task = Make<UBTT_SetSpecialShootingPos>();

	// Not a vector key: nothing to claim, a failure (it used to report success).
	Task->BBSpecialShootingLocation.SelectedKeyName = CoverChosenKey;
	RunAt(Pawn, Task, CoverAt);
	EXPECT_EQ(OutcomeOf(Pawn, Task), ETaskOutcome::Failed);
	EXPECT_FALSE(Registry.IsOccupied(Position));

	UBTT_SetSpecialShootingPos* Claim = Make<UBTT_SetSpecialShootingPos>();
	Claim->BBSpecialShootingLocation.SelectedKeyName = CoverLocationKey;
	RunAt(Pawn, Claim, FVector(1000.0, 2000.0, 0.0));
	EXPECT_EQ(OutcomeOf(Pawn, Claim), ETaskOutcome::Failed) << "its cone faces away from the target";
	EXPECT_FALSE(Registry.IsOccupied(Backwards));
	RunAt(Pawn, Claim, CoverAt);
	EXPECT_EQ(OutcomeOf(Pawn, Claim), ETaskOutcome::Succeeded);
	EXPECT_EQ(Pawn->SpecShootPos->GetReferencePoint(), Position);
	EXPECT_TRUE(BoardOf(Pawn)->GetValueAsBool(ChosenKey));
	// Taken, even by this pawn: a failure.
	RunAt(Pawn, Claim, CoverAt);
	EXPECT_EQ(OutcomeOf(Pawn, Claim), ETaskOutcome::Failed);

	// No position there: the place is requested and the chosen flag drops.
	ARefPointTestCharacter* Second = SpawnFighter(FVector(0.0, 900.0, 100.0));
	const FVector Open(1000.0, 6000.0, 0.0);
	RunAt(Second, Claim, Open);
	EXPECT_EQ(OutcomeOf(Second, Claim), ETaskOutcome::Succeeded);
	EXPECT_EQ(Second->SpecShootPos->GetRequestedLocation(), Open);
	EXPECT_FALSE(BoardOf(Second)->GetValueAsBool(ChosenKey));
}

TEST_F(FCoverTaskTest, TwoAIsOnOneWaitNodeTakeTurnsWithTheSameAnimation)
{
	UAnimSequence* Anim = NewObject<UAnimSequence>();
	Anim->AddToRoot();
	Anims.Add(Anim);
	ARefPointTestCharacter* First = SpawnInCover(FVector(1000.0, 0.0, 50.0), true);
	ARefPointTestCharacter* Second = SpawnInCover(FVector(1000.0, 800.0, 50.0), true);
	ShareStartShoot(First->Cover, Anim);
	ShareStartShoot(Second->Cover, Anim);
	ASSERT_EQ(Second->Cover->GetStartShootAnim(), Anim);

	UBTT_WaitBeforeChangingCoverState* Wait = Make<UBTT_WaitBeforeChangingCoverState>();
	Wait->NextCoverState = ECoverActionState::SHOOT_FROM_COVER;
	Wait->NextPermissionRandomRangeMin = 0.5f;
	Wait->NextPermissionRandomRangeMax = 0.5f;
	EXPECT_EQ(Wait->GetStaticDescription(),
		TEXT("MinWaitTime: 0.0 \nNextCoverState: SHOOT_FROM_COVER\nNextPermissionRandomRangeMin: 0.5\nNextPermissionRandomRangeMax: 0.5"));
	UBehaviorTree* Tree = MakeTree(Wait);
	const UWorld* Map = World->GetWorld();

	// The first rises (its start-shoot animation plays): the second waits, queued.
	World->AdvanceSeconds(1.0);
	First->Cover->ShootFromCover();
	ASSERT_TRUE(First->Cover->IsApproachToShootFromCoverState());
	ASSERT_TRUE(Run(Second, Tree));
	World->AdvanceSeconds(1.0);
	EXPECT_EQ(OutcomeOf(Second, Wait), ETaskOutcome::Running);
	ASSERT_NE(Wait->GetPermissionState(Map), nullptr);
	EXPECT_EQ(Wait->GetPermissionState(Map)->PermissionQueue.Num(), 1);

	// Its rise done, the second gets permission and leaves the queue.
	First->Cover->SetShootFromCoverState(true);
	World->Step(3);
	EXPECT_EQ(OutcomeOf(Second, Wait), ETaskOutcome::Succeeded);
	EXPECT_TRUE(Wait->GetPermissionState(Map)->PermissionQueue.IsEmpty());
	const float Granted = Wait->GetPermissionState(Map)->LastPermissionTime;

	// No animation in the way, the first still waits out the permission interval.
	Second->Cover->SetShootFromCoverState(true);
	ASSERT_TRUE(Run(First, Tree));
	World->Step();
	ASSERT_EQ(OutcomeOf(First, Wait), ETaskOutcome::Running);
	while (OutcomeOf(First, Wait) == ETaskOutcome::Running && Map->GetTimeSeconds() < Granted + 2.0)
	{
		World->Step();
	}
	World->Step(2);
	EXPECT_EQ(OutcomeOf(First, Wait), ETaskOutcome::Succeeded);
	EXPECT_GE(Wait->GetPermissionState(Map)->LastPermissionTime - Granted, 0.5f);
}

TEST_F(FCoverTaskTest, TheQueueForgetsAbortedAndGoneAIs)
{
	UAnimSequence* Anim = NewObject<UAnimSequence>();
	Anim->AddToRoot();
	Anims.Add(Anim);
	ARefPointTestCharacter* Blocker = SpawnInCover(FVector(1000.0, 0.0, 50.0), true);
	TArray<ARefPointTestCharacter*> Waiting;
	for (int32 Index = 1; Index <= 3; ++Index)
	{
		Waiting.Add(SpawnInCover(FVector(1000.0, 800.0 * Index, 50.0), true));
	}
	for (ARefPointTestCharacter* Pawn : Waiting)
	{
		ShareStartShoot(Pawn->Cover, Anim);
	}
	ShareStartShoot(Blocker->Cover, Anim);
	UBTT_WaitBeforeChangingCoverState* Wait = Make<UBTT_WaitBeforeChangingCoverState>();
	Wait->NextCoverState = ECoverActionState::SHOOT_FROM_COVER;
	UBehaviorTree* Tree = MakeTree(Wait);
	Blocker->Cover->ShootFromCover();
	for (ARefPointTestCharacter* Pawn : Waiting)
	{
		ASSERT_TRUE(Run(Pawn, Tree));
	}
	World->Step(3);
	const FCoverPermissionState* Shared = Wait->GetPermissionState(World->GetWorld());
	ASSERT_NE(Shared, nullptr);
	ASSERT_EQ(Shared->PermissionQueue.Num(), 3);

	// The head's cover component is gone, the next one's tree stops (its wait aborts): the last is
	// let through.
	ARefPointTestCharacter* Head = nullptr;
	for (ARefPointTestCharacter* Pawn : Waiting)
	{
		if (Shared->PermissionQueue[0].Get() == Pawn->Cover)
		{
			Head = Pawn;
		}
	}
	ASSERT_NE(Head, nullptr);
	Waiting.Remove(Head);
	ARefPointTestCharacter* Stopped = Shared->PermissionQueue[1].Get() == Waiting[0]->Cover ? Waiting[0] : Waiting[1];
	ARefPointTestCharacter* Last = Stopped == Waiting[0] ? Waiting[1] : Waiting[0];
	Head->Cover->DestroyComponent();
	TreeOf(Stopped)->StopTree();
	EXPECT_EQ(Shared->PermissionQueue.Num(), 2) << "the aborted wait left the queue, the gone entry waits for the head test";
	Blocker->Cover->SetShootFromCoverState(true);
	World->AdvanceSeconds(1.0);
	EXPECT_EQ(OutcomeOf(Last, Wait), ETaskOutcome::Succeeded);
	EXPECT_TRUE(Shared->PermissionQueue.IsEmpty());
}

TEST_F(FCoverTaskTest, AMoveToALinkedCoverTriesACoverLinkedOnBothSidesOnce)
{
	ARefPointTestCharacter* Pawn = SpawnInCover(CoverAt);
	ACover* Held = Cast<ACover>(Pawn->Cover->GetReferencePoint());
	ASSERT_NE(Held, nullptr);
	UBTT_MoveToAnotherCover* Task = Make<UBTT_MoveToAnotherCover>();
	// No linked cover: nothing to move to.
	ASSERT_TRUE(Run(Pawn, MakeTree(Task)));
	World->Step(3);
	EXPECT_EQ(OutcomeOf(Pawn, Task), ETaskOutcome::Failed);

	// The same neighbour on both sides, facing away from the target: no move either.
	ACover* Neighbour = SpawnPoint<ACover>(CoverAt + FVector(0.0, 400.0, 0.0), 180.0);
	Held->LeftCover = Neighbour;
	Held->RightCover = Neighbour;
	ASSERT_TRUE(Run(Pawn, MakeTree(Task)));
	World->Step(3);
	EXPECT_EQ(OutcomeOf(Pawn, Task), ETaskOutcome::Failed);
	EXPECT_FALSE(FReferencePointsManager::GetCovers().IsOccupied(Neighbour));

	// Turned to the target it is taken, as the left one, and the task waits for the move.
	Neighbour->SetActorRotation(FRotator::ZeroRotator);
	Neighbour->UpdateShootCones();
	ASSERT_TRUE(Run(Pawn, MakeTree(Task)));
	World->Step(3);
	EXPECT_EQ(OutcomeOf(Pawn, Task), ETaskOutcome::Running);
	EXPECT_EQ(Pawn->Cover->GetLinkedCover(), Neighbour);
	EXPECT_TRUE(FReferencePointsManager::GetCovers().IsOccupied(Neighbour));
}

TEST_F(FCoverTaskTest, LeavingWaitsUntilThePawnIsOutOfItsCover)
{
	ARefPointTestCharacter* Pawn = SpawnInCover(CoverAt);
	UBTT_LeaveReferencePoint* Leave = Make<UBTT_LeaveReferencePoint>();
	FireNotify(Pawn);
	ASSERT_EQ(Pawn->Cover->GetCoverState(), ECoverActionState::IDLE);

	// Nothing chosen by the tree's reckoning: done at once, the cover kept.
	BoardOf(Pawn)->SetValueAsBool(ChosenKey, false);
	ASSERT_TRUE(Run(Pawn, MakeTree(Leave)));
	World->Step(3);
	EXPECT_EQ(OutcomeOf(Pawn, Leave), ETaskOutcome::Succeeded);
	EXPECT_TRUE(Pawn->Cover->HasReferencePoint());

	// Any claimant of the pawn that holds nothing ends the wait: this pawn keeps only its cover one.
	Pawn->SpecShootPos->DestroyComponent();
	BoardOf(Pawn)->SetValueAsBool(ChosenKey, true);
	ASSERT_TRUE(Run(Pawn, MakeTree(Leave)));
	World->Step(3);
	EXPECT_EQ(OutcomeOf(Pawn, Leave), ETaskOutcome::Running);
	EXPECT_EQ(Pawn->Cover->GetCoverState(), ECoverActionState::LEAVE_COVER);
	FireNotify(Pawn);
	World->Step(3);
	EXPECT_EQ(OutcomeOf(Pawn, Leave), ETaskOutcome::Succeeded);
	EXPECT_FALSE(Pawn->Cover->HasReferencePoint());
}

TEST_F(FCoverTaskTest, SelectingTheTargetsConeTurnsTheCoverSideOrWaitsForTheTarget)
{
	// A low wall hides the hide location, not the cones' apexes above it.
	ARefPointTestWall* Wall = World->Spawn<ARefPointTestWall>(ARefPointTestWall::StaticClass(), FTransform(FVector(1500.0, 0.0, 50.0)));
	Wall->Box->SetBoxExtent(FVector(20.0, 500.0, 50.0));
	ARefPointTestCharacter* Pawn = SpawnInCover(CoverAt);
	FireNotify(Pawn);
	UCoverComponent* Use = Pawn->Cover;
	ASSERT_TRUE(Use->IsCoverIdleState());
	AReferencePointOnMap* Point = Use->GetReferencePoint();
	ASSERT_NE(Point->GetCurrentShootCone(), nullptr);
	const ECoverDirection Side = static_cast<ECoverDirection>(static_cast<uint8>(Point->GetCurrentShootCone()->Direction));
	UBTT_SelectTargetsInCone* Select = Make<UBTT_SelectTargetsInCone>();

	// Shooting from the current cone's side already: done.
	Use->SetShootFromCoverStyle(Side);
	ASSERT_TRUE(Run(Pawn, MakeTree(Select)));
	World->Step(3);
	EXPECT_EQ(OutcomeOf(Pawn, Select), ETaskOutcome::Succeeded);

	// From another side: turned to the cone's side, then done.
	Use->SetShootFromCoverStyle(Side == ECoverDirection::LEFT ? ECoverDirection::RIGHT : ECoverDirection::LEFT);
	ASSERT_TRUE(Run(Pawn, MakeTree(Select)));
	World->Step(3);
	EXPECT_EQ(Use->ShootFromCoverStyle, Side);
	EXPECT_EQ(OutcomeOf(Pawn, Select), ETaskOutcome::Succeeded);

	// The target behind the cover, no cone sees it: a failure, or a wait until it comes round.
	Enemy->SetActorLocation(FVector(-1000.0, 0.0, 100.0));
	ASSERT_TRUE(Run(Pawn, MakeTree(Select)));
	World->Step(3);
	EXPECT_EQ(OutcomeOf(Pawn, Select), ETaskOutcome::Failed);
	Select->bWaitForTarget = true;
	ASSERT_TRUE(Run(Pawn, MakeTree(Select)));
	World->Step(3);
	EXPECT_EQ(OutcomeOf(Pawn, Select), ETaskOutcome::Running);
	Enemy->SetActorLocation(EnemyAt);
	World->Step(3);
	EXPECT_EQ(OutcomeOf(Pawn, Select), ETaskOutcome::Succeeded);
}

TEST_F(FCoverTaskTest, TheAITargetContextGivesTheQueriersCurrentTarget)
{
	ARefPointTestCharacter* Pawn = SpawnFighter(FVector(0.0, 0.0, 100.0), false);
	UEnvQuery* Query = Make<UEnvQuery>();
	auto TargetsOf = [&](UObject* Querier)
	{
		FEnvQueryInstance Instance;
		Instance.Setup(*Query, Querier, World->GetWorld(), EEnvQueryRunMode::SingleResult);
		TArray<AActor*> Actors;
		Instance.PrepareContext(UEQContext_AITarget::StaticClass(), Actors);
		Actors.Remove(nullptr);
		return Actors;
	};
	EXPECT_TRUE(TargetsOf(Pawn).IsEmpty()) << "no target yet";
	EXPECT_TRUE(TargetsOf(Enemy).IsEmpty()) << "no AI controller";
	EXPECT_TRUE(TargetsOf(Query).IsEmpty()) << "not an actor";
	GiveTarget(Pawn, Enemy);
	EXPECT_EQ(TargetsOf(Pawn), TArray<AActor*>({Enemy}));
}
}
