// The cover control of the humanoid robots' controller on a world of the game's game mode: the
// cover tuning on the blackboard, background waypoints held back while the pawn is in its cover
// (the first issued once it is out, the others dropped, a request from outside discarding them),
// the saved background waypoint, the leave veto during an approach, the shoot-cone filter, the
// cover given up by the reason it is interrupted for, and an empty rifle's automatic reload held
// back while the cover may not be interrupted.

#include "AIPawnFixture.h"

#include "AI/AIControllerSaveData.h"
#include "AI/AIWaypoint.h"
#include "AI/Covers/AICoverControlComponent.h"
#include "AI/Covers/Cover.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/WaypointSystem.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "Enemies/Z417BaseController.h"

class FCoverControlTest : public FAIPawnTest
{
protected:
	void SetUp() override
	{
		FAIPawnTest::SetUp();
		Pawn = SpawnAI<AAIPawnTestCoverCharacter>(EAITeamIdByType::ENEMY_AI, FVector(500.0, 0.0, 100.0), AZ417BaseController::StaticClass());
		ASSERT_NE(Pawn, nullptr);
		Controller = Cast<AZ417BaseController>(Pawn->GetController());
		ASSERT_NE(Controller, nullptr);
		CoverControl = Controller->AICoverControlComponent;
		ASSERT_EQ(CoverControl->GetCoverComponent(), Pawn->Cover.Get());
	}

	AAIWaypoint* SpawnWaypoint(double X) { return World->Spawn<AAIWaypoint>(AAIWaypoint::StaticClass(), FTransform(FVector(X, 0.0, 100.0))); }
	AActor* CurrentWaypoint() const { return Controller->WaypointSystem->CurrentWaypoint.Get(); }

	AAIPawnTestCoverCharacter* Pawn = nullptr;
	AZ417BaseController* Controller = nullptr;
	UAICoverControlComponent* CoverControl = nullptr;
};

TEST_F(FCoverControlTest, TheCoverTuningIsPublishedOnTheBlackboard)
{
	UBlackboardComponent* Board = nullptr;
	ASSERT_TRUE(Controller->UseBlackboard(LoadObject<UBlackboardData>(nullptr, TEXT("/Game/AI/BB_AITargets")), Board));
	CoverControl->bTryToFindHidingSpot = false;
	CoverControl->ShootingDurationInCover = 2.5f;
	CoverControl->ConfigureForPawn(Pawn);
	EXPECT_TRUE(Board->GetValueAsBool(TEXT("ShouldUseCover")));
	EXPECT_TRUE(Board->GetValueAsBool(TEXT("CanStayInCover")));
	EXPECT_FALSE(Board->GetValueAsBool(TEXT("ShouldFindHidingSpot")));
	EXPECT_FLOAT_EQ(Board->GetValueAsFloat(TEXT("ShootingInCoverDuration")), 2.5f);
	CoverControl->SetShouldUseCover(false);
	EXPECT_FALSE(CoverControl->CoverControlConfig.bShouldUseCover);
	EXPECT_FALSE(Board->GetValueAsBool(TEXT("ShouldUseCover")));
}

TEST_F(FCoverControlTest, BackgroundWaypointsWaitForThePawnToLeaveItsCover)
{
	AAIWaypoint* Waypoints[] = {SpawnWaypoint(1000.0), SpawnWaypoint(2000.0), SpawnWaypoint(3000.0)};
	UCoverComponent* Cover = Pawn->Cover;
	Cover->bIsInReferencePoint = true;
	for (AAIWaypoint* Waypoint : Waypoints)
	{
		Controller->RequestNewBackgroundWaypoint(Waypoint, true, EStance::WATCHFUL, EAIAttitude::READY, false);
	}
	EXPECT_EQ(CoverControl->GetNumQueuedRequests(), 3);
	EXPECT_NE(CurrentWaypoint(), Waypoints[0]) << "held back while in cover";
	FAIControllerSaveData Saved;
	Controller->PrepareSaveData(Saved);
	EXPECT_EQ(Saved.WaypointToSave, Waypoints[0]);
	EXPECT_EQ(Saved.WaypointSystem, EWaypointSystem::PREDEFINED_BACKGROUD);
	World->Step(3);
	EXPECT_EQ(CoverControl->GetNumQueuedRequests(), 3) << "still in cover";

	// Out of the cover: the first one is walked, the others are dropped.
	Cover->bIsInReferencePoint = false;
	World->Step();
	EXPECT_EQ(CoverControl->GetNumQueuedRequests(), 0);
	EXPECT_EQ(CurrentWaypoint(), Waypoints[0]);
	World->Step(3);
	EXPECT_EQ(CurrentWaypoint(), Waypoints[0]);

	// A request from outside a cover goes on at once and discards what was held back.
	Cover->bIsInReferencePoint = true;
	Controller->RequestNewBackgroundWaypoint(Waypoints[1], true, EStance::DEFAULT, EAIAttitude::DEFAULT, false);
	EXPECT_EQ(CoverControl->GetNumQueuedRequests(), 1);
	Cover->bIsInReferencePoint = false;
	Controller->RequestNewBackgroundWaypoint(Waypoints[2], true, EStance::DEFAULT, EAIAttitude::DEFAULT, false);
	EXPECT_EQ(CoverControl->GetNumQueuedRequests(), 0);
	EXPECT_EQ(CurrentWaypoint(), Waypoints[2]);
	World->Step(2);
	EXPECT_EQ(CurrentWaypoint(), Waypoints[2]);
	FAIControllerSaveData Unchanged;
	Unchanged.WaypointSystem = EWaypointSystem::RANDOM;
	CoverControl->PrepareSaveData(Unchanged);
	EXPECT_EQ(Unchanged.WaypointSystem, EWaypointSystem::RANDOM) << "nothing held back, nothing saved";
}

TEST_F(FCoverControlTest, LeavingIsVetoedDuringTheApproachAndTheConeFilterNeedsAHeldCover)
{
	UCoverComponent* Cover = Pawn->Cover;
	EXPECT_TRUE(CoverControl->CanLeaveCover(true));
	// A cover's approach (here in the legacy animation system).
	Cover->bUseLegacyCoverAnimationSystem = true;
	Cover->SetApproachToCoverState(true);
	EXPECT_FALSE(CoverControl->CanLeaveCover(true));
	EXPECT_TRUE(CoverControl->CanLeaveCover(false)) << "only a request to leave is vetoed";

	TArray<AActor*> In = {GetPlayer(), Pawn};
	TArray<AActor*> Out;
	CoverControl->FilterActorsInCoverShootCone(In, Out);
	EXPECT_TRUE(Out.IsEmpty()) << "no cover held";
	EXPECT_FALSE(CoverControl->IsInCover());

	ACover* Held = World->Spawn<ACover>(ACover::StaticClass(), FTransform(FVector(500.0, 0.0, 100.0)));
	Cover->SetReferencePoint(Held);
	CoverControl->FilterActorsInCoverShootCone(In, Out);
	TArray<AActor*> InCones;
	for (AActor* Actor : In)
	{
		if (Held->IsTargetInShootCone(Actor, false))
		{
			InCones.Add(Actor);
		}
	}
	EXPECT_EQ(Out, InCones) << "the actors in the held cover's cones, in order";
	EXPECT_FALSE(CoverControl->IsInCover()) << "held but not inside";
	Cover->bIsInReferencePoint = true;
	EXPECT_TRUE(CoverControl->IsInCover());
}

TEST_F(FCoverControlTest, TheCoverIsInterruptedByReasonInsideAndOutside)
{
	UCoverComponent* Cover = Pawn->Cover;
	ACover* Held = World->Spawn<ACover>(ACover::StaticClass(), FTransform(FVector(500.0, 0.0, 0.0)));
	Held->ClaimForPawn(Pawn);
	World->Step();
	ASSERT_TRUE(Cover->IsInReferencePoint());
	EXPECT_TRUE(CoverControl->IsActionInProgress());

	// Inside: entering a point and a threat never interrupt; a hit only while exposed.
	Cover->SetCoverState(ECoverActionState::IDLE);
	ASSERT_EQ(Cover->GetCoverState(), ECoverActionState::IDLE);
	for (const uint8 Reason : {EAICommonActionReaction::Threat, EAICommonActionReaction::HitReaction, EAICommonActionReaction::EnteringReferencePoint,
			 EAICommonActionReaction::HeavyHit})
	{
		EXPECT_FALSE(CoverControl->CanInterruptAction(Reason)) << int32(Reason);
	}
	EXPECT_FALSE(CoverControl->InterruptAction(EAICommonActionReaction::Threat));
	Cover->SetCoverState(ECoverActionState::SHOOT_FROM_COVER);
	ASSERT_EQ(Cover->GetCoverState(), ECoverActionState::SHOOT_FROM_COVER);
	EXPECT_TRUE(CoverControl->CanInterruptAction(EAICommonActionReaction::HeavyHit));
	// Not while walking a background patrol.
	UWaypointSystem* Waypoints = Controller->WaypointSystem;
	Waypoints->bBackgroundWaypoint = true;
	Waypoints->State = EWaypointSystemState::WAITING;
	EXPECT_FALSE(CoverControl->CanInterruptAction(EAICommonActionReaction::HitReaction));
	Waypoints->State = EWaypointSystemState::STOPPED;
	EXPECT_TRUE(CoverControl->InterruptAction(EAICommonActionReaction::HitReaction));
	EXPECT_FALSE(Cover->HasReferencePoint()) << "a hit while shooting leaves the cover at once";
	EXPECT_FALSE(CoverControl->IsActionInProgress());

	// Outside with a point held: a threat releases it, entering a point still does not.
	Cover->SetReferencePoint(Held);
	EXPECT_FALSE(CoverControl->CanInterruptAction(EAICommonActionReaction::EnteringReferencePoint));
	EXPECT_TRUE(CoverControl->CanInterruptAction(EAICommonActionReaction::HitReaction));
	EXPECT_TRUE(CoverControl->InterruptAction(EAICommonActionReaction::Threat));
	EXPECT_FALSE(Cover->HasReferencePoint());
}

TEST_F(FCoverControlTest, AnEmptyRifleStartsNoReloadWhileItsCoverMayNotBeInterrupted)
{
	// The AI weapon holder asks the pawn's actions, the cover control among them, before reloading.
	UAIWeaponComponent* Weapons = NewObject<UAIWeaponComponent>(Pawn);
	Weapons->RegisterComponent();
	FActorSpawnParameters Params;
	Params.Owner = Pawn;
	AAIPawnTestRifle* Rifle = World->Spawn<AAIPawnTestRifle>(AAIPawnTestRifle::StaticClass(), Pawn->GetActorTransform(), Params);
	ASSERT_NE(Rifle, nullptr);
	Rifle->AssignWeaponComponent(Weapons);
	Weapons->SwitchWeaponTo(Rifle);
	World->AdvanceSeconds(0.5);
	ASSERT_EQ(Weapons->GetWeaponEquipState(), EWeaponEquipState::Equipped);
	Rifle->bCanAutoReload = true;
	Rifle->AIWeaponConfig.bAutomaticReload = true;

	UCoverComponent* Cover = Pawn->Cover;
	// A standing cover: a crouching AI never reloads on its own anyway.
	ACover* Held = World->Spawn<ACover>(ACover::StaticClass(), FTransform(FVector(500.0, 0.0, 0.0)));
	Held->CoverType = ECoverType::STAND;
	Held->ClaimForPawn(Pawn);
	World->Step();
	ASSERT_TRUE(Cover->IsInReferencePoint());

	// Hidden in the cover, the cover may not be interrupted: the empty rifle waits.
	Cover->SetCoverState(ECoverActionState::IDLE);
	Rifle->CurrentAmmoInClip = 0;
	ASSERT_TRUE(Weapons->ShouldReload());
	EXPECT_FALSE(Weapons->CanStartAutomaticReload());
	World->Step(3);
	EXPECT_FALSE(Weapons->IsReloading());
	EXPECT_EQ(Rifle->CurrentAmmoInClip, 0);

	// Risen to shoot, the cover may be interrupted, and the reload may start; out of the cover too.
	Cover->SetCoverState(ECoverActionState::SHOOT_FROM_COVER);
	EXPECT_TRUE(Weapons->CanStartAutomaticReload());
	Cover->SetCoverState(ECoverActionState::IDLE);
	Cover->bIsInReferencePoint = false;
	EXPECT_TRUE(Weapons->CanStartAutomaticReload()) << "no action in progress";
}
