// An AI character using a cover: the action states of the current system driven by the
// cover-state notify, with the requests it ignores and those that release the cover at once, the
// crouch forced for a crouch cover; the legacy system driven by its progress reports; the side
// and type combinations; and an aggressive pawn at the end of its background patrol staying in
// its cover.

#include "RefPointTestFixture.h"

#include "AI/AIWaypoint.h"
#include "AI/Covers/Cover.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/ReferencePoints/ForceReleaseRefPointReason.h"
#include "AI/WaypointSystem.h"
#include "Animation/AnimTypes.h"
#include "Characters/AnimNotifies/CoverUpdateStateAnimNotify.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Components/SkeletalMeshComponent.h"

namespace
{
using S = ECoverActionState;

// Most tests start from SpawnInCover and then alternate requests to the cover component with
// whatever completes them: FireNotify for the current system, the Set...State progress reports for
// the legacy one. The listener records each action state broadcast, which lets a test check the
// whole sequence, or that the legacy system broadcasts nothing.
class FCoverUsage : public FRefPointTest
{
protected:
	void SetUp() override
	{
		FRefPointTest::SetUp();
		Listener = NewObject<URefPointTestCoverListener>();
		// The fixture is not a UObject, so its pointer does not keep the listener alive; without
		// the root a garbage collection during the test could take it.
		Listener->AddToRoot();
	}

	void TearDown() override
	{
		Listener->RemoveFromRoot();
		FRefPointTest::TearDown();
	}

	// A pawn standing in a crouch cover it claimed (legacy system with bLegacy).
	ARefPointTestCharacter* SpawnInCover(ACover*& OutCover, bool bLegacy = false)
	{
		OutCover = SpawnPoint<ACover>(FVector(1000.0, 0.0, 0.0));
		ARefPointTestCharacter* Pawn = SpawnAI(FVector(1000.0, 0.0, 100.0));
		// The system is chosen before the claim, because the claim and the step after it already
		// enter the cover under that system.
		Pawn->Cover->bUseLegacyCoverAnimationSystem = bLegacy;
		// Bound before the claim, so that ENTER_COVER is the first state recorded.
		Pawn->Cover->OnActionStateChanged.AddUniqueDynamic(Listener, &URefPointTestCoverListener::OnActionStateChanged);
		OutCover->ClaimForPawn(Pawn);
		World->Step();
		return Pawn;
	}

	// The cover-state notify of the pawn's animation fires (deducing the next state).
	static void FireNotify(ARefPointTestCharacter* Pawn)
	{
		// The notify is called directly with the pawn's mesh and no animation, so nothing has to
		// play. The next state follows from the current one: ENTER_COVER gives IDLE,
		// BLEND_IDLE_TO_SHOOT gives SHOOT_FROM_COVER, LEAVE_COVER gives NONE.
		UCoverUpdateStateAnimNotify* Notify = NewObject<UCoverUpdateStateAnimNotify>();
		Notify->bShouldDeduceNewState = true;
		Notify->Notify(Pawn->GetMesh(), nullptr, FAnimNotifyEventReference());
	}

	// The pawn must have a base movement component, since the result of the search is dereferenced
	// unchecked.
	static EMovementStyle ForcedStyle(const APawn* Pawn) { return Pawn->FindComponentByClass<UBaseMovementComponent>()->MovementStyleOverride; }

	URefPointTestCoverListener* Listener = nullptr;
};

// Requests start a transition and the notify completes it, so each state is checked on both sides
// of a FireNotify call.
TEST_F(FCoverUsage, TheNotifyCarriesThePawnThroughHidingShootingAndLeaving)
{
	ACover* Cover = nullptr;
	ARefPointTestCharacter* Pawn = SpawnInCover(Cover);
	UCoverComponent* Use = Pawn->Cover;
	ASSERT_TRUE(Use->IsInReferencePoint());
	EXPECT_TRUE(FReferencePointsManager::GetCovers().ActiveCoverUsers.Contains(Use));
	EXPECT_TRUE(BoardOf(Pawn)->GetValueAsBool(FName(TEXT("InCoverArea"))));
	EXPECT_EQ(Use->CoverType, ECoverType::CROUCH);
	// Entering hides the pawn at once; a crouch cover crouches it.
	EXPECT_EQ(Use->GetCoverState(), S::ENTER_COVER);
	EXPECT_TRUE(Use->bHideInCover);
	EXPECT_EQ(ForcedStyle(Pawn), EMovementStyle::CROUCH);
	EXPECT_FALSE(Use->IsFreeOfReferencePoint());

	FireNotify(Pawn);
	EXPECT_EQ(Use->GetCoverState(), S::IDLE);
	Use->ShootFromCover();
	EXPECT_EQ(Use->GetCoverState(), S::BLEND_IDLE_TO_SHOOT);
	EXPECT_TRUE(Use->IsApproachToShootFromCoverState());
	FireNotify(Pawn);
	EXPECT_EQ(Use->GetCoverState(), S::SHOOT_FROM_COVER);
	Use->HideInCover();
	EXPECT_EQ(Use->GetCoverState(), S::ENTER_COVER);
	// Going back into hiding reuses ENTER_COVER; this flag is what tells it from the first entry.
	EXPECT_TRUE(Use->IsEnteredFromShooting());
	FireNotify(Pawn);

	// False means that the leave has only begun and the caller has to wait; the claim lasts until
	// the notify brings NONE.
	EXPECT_FALSE(Use->LeaveReferencePoint());
	EXPECT_EQ(Use->GetCoverState(), S::LEAVE_COVER);
	// The forced crouch ends as the leave starts, not when it finishes.
	EXPECT_EQ(ForcedStyle(Pawn), EMovementStyle::DEFAULT);
	// Only NONE ends a leave.
	Use->SetCoverState(S::IDLE);
	Use->HideInCover();
	EXPECT_EQ(Use->GetCoverState(), S::LEAVE_COVER);
	// The cover stays occupied during the leave, so another AI cannot claim it while this pawn is
	// still in it.
	EXPECT_TRUE(FReferencePointsManager::GetCovers().IsOccupied(Cover));
	FireNotify(Pawn);
	EXPECT_EQ(Use->GetCoverState(), S::NONE);
	EXPECT_FALSE(Use->HasReferencePoint());
	EXPECT_FALSE(Use->IsInReferencePoint());
	EXPECT_TRUE(Use->IsFreeOfReferencePoint());
	EXPECT_FALSE(FReferencePointsManager::GetCovers().IsOccupied(Cover));
	EXPECT_FALSE(FReferencePointsManager::GetCovers().ActiveCoverUsers.Contains(Use));
	EXPECT_FALSE(BoardOf(Pawn)->GetValueAsBool(FName(TEXT("InCoverArea"))));
	EXPECT_FALSE(BoardOf(Pawn)->GetValueAsBool(FName(TEXT("CoverChosen"))));
	EXPECT_EQ(Use->CoverType, ECoverType::NONE);

	// The two requests ignored during the leave add no entry, which is why LEAVE_COVER is followed
	// directly by NONE.
	const TArray<S> Expected = {S::ENTER_COVER, S::IDLE, S::BLEND_IDLE_TO_SHOOT, S::SHOOT_FROM_COVER, S::ENTER_COVER, S::IDLE, S::LEAVE_COVER, S::NONE};
	EXPECT_EQ(Listener->States, Expected);
	// Outside a cover every request ends in NONE.
	Use->HideInCover();
	Use->ShootFromCover();
	EXPECT_EQ(Use->GetCoverState(), S::NONE);
}

TEST_F(FCoverUsage, LeavingWhileShootingAndAHeavyHitReleaseTheCoverAtOnce)
{
	ACover* Cover = nullptr;
	ARefPointTestCharacter* Pawn = SpawnInCover(Cover);
	UCoverComponent* Use = Pawn->Cover;
	FireNotify(Pawn);
	Use->ShootFromCover();
	FireNotify(Pawn);
	ASSERT_EQ(Use->GetCoverState(), S::SHOOT_FROM_COVER);
	// From SHOOT_FROM_COVER the leave completes inside the call and returns true, with no
	// LEAVE_COVER phase and no notify to wait for. From IDLE the same call returns false.
	EXPECT_TRUE(Use->LeaveReferencePoint());
	EXPECT_EQ(Use->GetCoverState(), S::NONE);
	EXPECT_FALSE(Use->HasReferencePoint());
	EXPECT_FALSE(FReferencePointsManager::GetCovers().IsOccupied(Cover));

	// A heavy hit inside a cover starts the leave.
	Cover->ClaimForPawn(Pawn);
	// The pawn has not moved from the cover, so a new claim and one step put it back inside.
	World->Step();
	ASSERT_EQ(Use->GetCoverState(), S::ENTER_COVER);
	Use->OnHeavyHitAnimationStarted(true);
	EXPECT_EQ(Use->GetCoverState(), S::LEAVE_COVER);
	EXPECT_EQ(BoardOf(Pawn)->GetValueAsEnum(FName(TEXT("ForceReleaseRefPointReason"))), uint8(EForceReleaseRefPointReason::HEAVY_HIT_ANIMATION));
	// A faint drops everything.
	Use->OnFainted();
	// The faint cuts short the leave that the heavy hit started, again without a notify.
	EXPECT_EQ(Use->GetCoverState(), S::NONE);
	EXPECT_FALSE(Use->HasReferencePoint());
	EXPECT_FALSE(FReferencePointsManager::GetCovers().IsOccupied(Cover));
}

// In the legacy system the action state stays NONE throughout. Requests go into CoverIdleAction,
// while approach, shooting and leaving are tracked by separate progress reports, where true and
// false mark different stages.
TEST_F(FCoverUsage, TheLegacySystemFollowsItsRequestSlotAndProgressReports)
{
	ACover* Cover = nullptr;
	ARefPointTestCharacter* Pawn = SpawnInCover(Cover, true);
	UCoverComponent* Use = Pawn->Cover;
	ASSERT_TRUE(Use->IsInReferencePoint());
	EXPECT_EQ(Use->GetCoverState(), S::NONE);
	EXPECT_TRUE(Use->IsApproachToCoverState());
	int32 Finished = 0;
	// Counts the broadcasts, to show that the approach is announced once, over both progress
	// reports.
	Use->OnReferencePointApproachFinished.AddLambda([&Finished](UManageAIRefPointComponent*) { ++Finished; });
	Use->SetApproachToCoverState(true);
	EXPECT_EQ(Use->GetApproachToCoverStateValue(), EApproachToCoverState::APPROACH_IN_PROGRESS);
	Use->SetApproachToCoverState(false);
	EXPECT_FALSE(Use->IsApproachToCoverState());
	EXPECT_EQ(Finished, 1);

	Use->ShootFromCover();
	// The request only fills the slot; the pawn counts as rising once the transition is reported,
	// and as shooting once SetShootFromCoverState(true) is.
	EXPECT_EQ(Use->CoverIdleAction, S::SHOOT_FROM_COVER);
	Use->SetShootFromCoverTransitionStarted();
	EXPECT_TRUE(Use->IsApproachToShootFromCoverState());
	Use->SetShootFromCoverState(true);
	EXPECT_TRUE(Use->IsShootFromCoverState());
	EXPECT_FALSE(Use->IsApproachToShootFromCoverState());
	// The slot keeps the highest request.
	Use->SetCoverState(S::CHANGE_SIDE);
	Use->SetCoverState(S::ENTER_COVER);
	// ENTER_COVER was requested last but ranks below CHANGE_SIDE, so it does not replace it. The
	// idle report below is what puts the slot back to IDLE.
	EXPECT_EQ(Use->CoverIdleAction, S::CHANGE_SIDE);
	EXPECT_TRUE(Use->IsChangeSideRequest());
	Use->SetCoverIdleState(false);
	EXPECT_EQ(Use->CoverIdleAction, S::IDLE);

	EXPECT_FALSE(Use->LeaveReferencePoint());
	EXPECT_TRUE(Use->IsLeaveCoverRequest());
	EXPECT_TRUE(Use->IsLeaveCoverState());
	EXPECT_FALSE(Use->IsFreeOfReferencePoint());
	// The legacy leave ends in two reports. This one gives up the claim, so the cover is free for
	// others while the pawn still counts as being in it; the false report below ends that too.
	Use->SetLeaveCoverState(true);
	EXPECT_FALSE(Use->HasReferencePoint());
	EXPECT_FALSE(FReferencePointsManager::GetCovers().IsOccupied(Cover));
	EXPECT_TRUE(Use->IsInReferencePoint());
	Use->SetLeaveCoverState(false);
	EXPECT_FALSE(Use->IsInReferencePoint());
	EXPECT_TRUE(Use->IsFreeOfReferencePoint());
	EXPECT_TRUE(Listener->States.IsEmpty());
}

// The combined value is worked out from the two fields alone, so they are written directly and no
// cover is needed. A standing cover has no front side, so STAND with FRONT gives NONE, as does a
// missing type or side.
TEST_F(FCoverUsage, SideAndTypeCombineIntoOneValue)
{
	using D = ECoverDirection;
	using T = ECoverDirAndType;
	const struct
	{
		ECoverType Type;
		D Side;
		T Expected;
	} Cases[] = {
		{ECoverType::CROUCH, D::LEFT, T::CROUCH_LEFT}, {ECoverType::CROUCH, D::FRONT, T::CROUCH_FRONT}, {ECoverType::CROUCH, D::RIGHT, T::CROUCH_RIGHT},
		{ECoverType::CROUCH, D::NONE, T::NONE}, {ECoverType::STAND, D::LEFT, T::STAND_LEFT}, {ECoverType::STAND, D::RIGHT, T::STAND_RIGHT},
		{ECoverType::STAND, D::FRONT, T::NONE}, {ECoverType::STAND, D::NONE, T::NONE}, {ECoverType::NONE, D::LEFT, T::NONE},
	};
	ARefPointTestCharacter* Pawn = SpawnAI(FVector(0.0, 0.0, 100.0));
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "type " << int32(Case.Type) << ", side " << int32(Case.Side));
		Pawn->Cover->CoverType = Case.Type;
		Pawn->Cover->ShootFromCoverStyle = Case.Side;
		EXPECT_EQ(Pawn->Cover->GetCoverDirAndType(), Case.Expected);
	}
}

TEST_F(FCoverUsage, LinkedCoversAreOfferedWhileNobodyHoldsThem)
{
	ACover* Left = SpawnPoint<ACover>(FVector(1000.0, -400.0, 0.0));
	ACover* Cover = nullptr;
	ARefPointTestCharacter* Pawn = SpawnInCover(Cover);
	ACover* Right = SpawnPoint<ACover>(FVector(1000.0, 400.0, 0.0));
	// The links are set after the pawn entered, which works because availability is looked up at
	// the time of each call.
	Cover->LeftCover = Left;
	Cover->RightCover = Right;
	UCoverComponent* Use = Pawn->Cover;
	EXPECT_TRUE(Use->IsLeftCoverAvailable());
	EXPECT_TRUE(Use->IsRightCoverAvailable());
	Use->ShootFromCoverStyle = ECoverDirection::LEFT;
	EXPECT_EQ(Use->GetAnotherCoverDir(), ECoverDirection::LEFT);
	// A bare claim is enough to make the left cover unavailable; its new holder stays far away at
	// the origin.
	ASSERT_TRUE(FReferencePointsManager::GetCovers().TryOccupyPoint(Left, SpawnAI(FVector(0.0, 0.0, 100.0))));
	EXPECT_FALSE(Use->IsLeftCoverAvailable());
	// The right cover is still free, but a pawn shooting from the left is not offered it. With
	// FRONT as its side, below, it is.
	EXPECT_EQ(Use->GetAnotherCoverDir(), ECoverDirection::NONE);
	Use->ShootFromCoverStyle = ECoverDirection::FRONT;
	EXPECT_EQ(Use->GetAnotherCoverDir(), ECoverDirection::RIGHT);
	// A neighbour gone from the level is no longer offered.
	Right->Destroy();
	World->Step();
	EXPECT_FALSE(Use->IsRightCoverAvailable());
}

// LeaveReferencePoint normally starts a leave from IDLE. Here the patrol state, the aggressive AI
// state and the ShouldUseCover key together make it keep the cover and refresh the blackboard
// instead.
TEST_F(FCoverUsage, AnAggressivePawnAtTheEndOfItsBackgroundPatrolStaysInItsCover)
{
	ACover* Cover = nullptr;
	ARefPointTestCharacter* Pawn = SpawnInCover(Cover);
	UCoverComponent* Use = Pawn->Cover;
	FireNotify(Pawn);
	ASSERT_EQ(Use->GetCoverState(), S::IDLE);
	// A newly spawned waypoint has no next one, which makes it the end of the patrol.
	AAIWaypoint* Last = World->Spawn<AAIWaypoint>(AAIWaypoint::StaticClass(), FTransform(Cover->GetActorLocation()));
	ASSERT_NE(Last, nullptr);
	ASSERT_EQ(Last->GetNextWaypoint(), nullptr);
	ABaseAIController* Controller = ControllerOf(Pawn);
	UWaypointSystem* Waypoints = Controller->WaypointSystem;
	// The waypoint system is put by hand into the state of having arrived and waiting, so no
	// patrol has to be walked.
	Waypoints->State = EWaypointSystemState::WAITING;
	Waypoints->bBackgroundWaypoint = true;
	Waypoints->bArrived = true;
	Waypoints->CurrentWaypoint = Last;
	ASSERT_TRUE(Controller->AIStateComponent->BP_SetAIState(EAIState::AGGRESIVE));
	ASSERT_TRUE(Controller->AIStateComponent->IsState(EAIState::AGGRESIVE));
	UBlackboardComponent* Board = BoardOf(Pawn);
	Board->SetValueAsBool(FName(TEXT("ShouldUseCover")), true);
	Board->SetValueAsBool(FName(TEXT("DamageReceived")), true);
	// This key and DamageReceived are set to true only so that the call can be seen clearing them.
	Board->SetValueAsBool(FName(TEXT("PseudoCoverChosen")), true);

	// True although the pawn stays: the caller has nothing left to wait for, which is not the same
	// as the cover having been released.
	EXPECT_TRUE(Use->LeaveReferencePoint());
	EXPECT_EQ(Use->GetCoverState(), S::IDLE);
	EXPECT_TRUE(Use->HasReferencePoint());
	for (const TCHAR* Key : {TEXT("InCoverArea"), TEXT("CoverChosen"), TEXT("CoverAccepted")})
	{
		EXPECT_TRUE(Board->GetValueAsBool(FName(Key))) << Key;
	}
	for (const TCHAR* Key : {TEXT("PseudoCoverChosen"), TEXT("DamageReceived")})
	{
		EXPECT_FALSE(Board->GetValueAsBool(FName(Key))) << Key;
	}

	// Not told to use covers any more: it leaves.
	Board->SetValueAsBool(FName(TEXT("ShouldUseCover")), false);
	// Only the ShouldUseCover key differs from the call above, so that key alone decides between
	// staying and leaving.
	EXPECT_FALSE(Use->LeaveReferencePoint());
	EXPECT_EQ(Use->GetCoverState(), S::LEAVE_COVER);
	// Ends the waiting state set by hand before the fixture is torn down.
	Waypoints->State = EWaypointSystemState::STOPPED;
}
}
