// The waypoint system on a floor with navigation: routes walked leg by leg with real moves, the
// leave conditions, early arrival, aborts and their cache, failed legs, background and soft
// background patrols, strategy targets and linked reference points. The tests play the behaviour
// tree's secondary move-to service: they issue each pending waypoint leg as a move of the
// controller, whose completion comes back through its move-completed path.

#include "ControllerTestFixture.h"

#include "AI/AIWaypoint.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Animation/AnimInstance.h"
#include "Components/SkeletalMeshComponent.h"
#include "TestAnimationAssets.h"

namespace
{
// Issues the pending waypoint leg as the service does: a real move, or, when the pawn already
// stands at its goal, a leg finished at once with success.
void IssueLeg(AControllerTestController& Controller)
{
	UAISndMoveToComponent* Moves = Controller.AISecondaryMoveToComponent;
	FSndMoveToRequestPtr Head = Moves->PeekSlot(UAISndMoveToComponent::SlotWaypoint);
	// RunUntil calls this every frame, so a leg already moving must be left alone. Issuing it
	// again would restart the move and replace the ID by which its end is recognised.
	if (!Head.IsValid() || Head->Status != FSndMoveToRequest::StatusPending)
	{
		return;
	}
	FAIMoveRequest Move(Head->GoalLocation);
	Move.SetAcceptanceRadius(Head->AcceptanceRadius);
	const FPathFollowingRequestResult Result = Controller.MoveTo(Move);
	Head->MoveRequestID = Result.MoveId;
	Head->RequestResultCode = int32(Result.Code);
	// Only a successful request has an end still to come, which the controller's move-completed
	// event reports later. The other codes bring no moving leg, so the leg is finished right here.
	if (Result.Code == EPathFollowingRequestResult::RequestSuccessful)
	{
		Head->Status = FSndMoveToRequest::StatusMoving;
		return;
	}
	// The leg leaves the slot before its end is announced. The waypoint system may queue the next
	// leg while handling the broadcast, and popping afterwards could remove that new leg.
	Moves->GetSlot(UAISndMoveToComponent::SlotWaypoint)->Pop();
	// Already standing at the goal counts as an arrival. A request that failed is reported as
	// Invalid, which makes the waypoint system stop the patrol.
	Moves->OnSecondaryMovementFinished.Broadcast(UAISndMoveToComponent::SlotWaypoint,
		Result.Code == EPathFollowingRequestResult::AlreadyAtGoal ? uint8(EPathFollowingResult::Success) : uint8(EPathFollowingResult::Invalid));
}
}

// Gives each test one patrolling pawn with its controller and waypoint system, and records
// arrivals, finished paths and state changes in Listener. Nothing moves until RunUntil or Run
// plays the service's part.
class FWaypointSystemTest : public FControllerTest
{
protected:
	void SetUp() override
	{
		// The base comes first, because the world and the listener used below are its own.
		FControllerTest::SetUp();
		Pawn = SpawnAI<AControllerTestPatrolCharacter>();
		// A fatal failure in SetUp keeps the test body from running, so the tests use these
		// pointers without checking them again.
		ASSERT_NE(Pawn, nullptr);
		Controller = ControllerOf(Pawn);
		ASSERT_NE(Controller, nullptr);
		Waypoints = Controller->WaypointSystem;
		Waypoints->OnWaypointReached.AddDynamic(Listener, &UControllerTestListener::OnWaypointReached);
		Waypoints->OnPathFinished.AddDynamic(Listener, &UControllerTestListener::OnPathFinished);
		Waypoints->OnStateChanged.AddDynamic(Listener, &UControllerTestListener::OnWaypointSystemStateChanged);
	}

	// The settings are written after the spawn, too late for anything a waypoint reads while
	// spawning. The linked-point test therefore spawns its waypoint deferred instead of calling
	// this.
	AAIWaypoint* Waypoint(const FVector& Location, float WaitTime = 1.f, EWaypointLeaveCondition Condition = EWaypointLeaveCondition::TimeOut)
	{
		AAIWaypoint* Spawned = World->Spawn<AAIWaypoint>(AAIWaypoint::StaticClass(), FTransform(Location));
		Spawned->WaypointParameters.WaypointWaitTime = WaitTime;
		Spawned->WaypointParameters.LeaveCondition = Condition;
		Spawned->WaypointParameters.bShouldApproachSmoothly = false;
		return Spawned;
	}

	// The link runs one way and leaves To untouched, so a route ends at the waypoint that was
	// never passed as From. Passing the same waypoint twice makes a loop of one.
	static void Link(AAIWaypoint* From, AAIWaypoint* To)
	{
		From->NextWaypoint = To;
		From->NextWaypointStrategy = ENextWaypointStrategy::NWSE_Path;
	}

	// Frames of the game with the service's leg issuing, until Done or Seconds have passed.
	bool RunUntil(TFunctionRef<bool()> Done, double Seconds)
	{
		const double End = Now() + Seconds;
		while (Now() < End)
		{
			// The leg is issued before the frame and the condition is tested after it. At least
			// one frame thus passes even if Done holds from the start, and a leg queued during a
			// frame is issued at the start of the next.
			IssueLeg(*Controller);
			World->Step();
			if (Done())
			{
				return true;
			}
		}
		return false;
	}
	void Run(double Seconds)
	{
		// The condition never holds, so the whole time passes; the false result is expected and
		// ignored.
		RunUntil([] { return false; }, Seconds);
	}

	AControllerTestPatrolCharacter* Pawn = nullptr;
	AControllerTestController* Controller = nullptr;
	UWaypointSystem* Waypoints = nullptr;
};

TEST_F(FWaypointSystemTest, ARouteIsWalkedLegByLegWithEachLeaveCondition)
{
	AAIWaypoint* First = Waypoint(FVector(400.0, 0.0, 0.0), 0.5f);
	AAIWaypoint* Second = Waypoint(FVector(400.0, 400.0, 0.0), 1.f, EWaypointLeaveCondition::Trigger);
	AAIWaypoint* Third = Waypoint(FVector(0.0, 400.0, 0.0), 1.f, EWaypointLeaveCondition::Event);
	// The trigger stands far from the route, so the walking pawn does not touch it and the
	// overlaps come from the broadcasts below alone.
	AControllerTestBlock* Trigger = World->Spawn<AControllerTestBlock>(AControllerTestBlock::StaticClass(), FTransform(FVector(-2000.0, 0.0, 0.0)));
	Second->WaypointParameters.Trigger = Trigger;
	Link(First, Second);
	Link(Second, Third);

	Waypoints->RequestForegroundWaypoint(Controller, First, false);
	// The leg is queued but not yet issued, which is what WAITING means here. The state turns
	// ACTIVE once frames run and the leg moves.
	EXPECT_EQ(Waypoints->State, EWaypointSystemState::WAITING);
	EXPECT_EQ(Pawn->AIComponent->GetPatrolState(), EPatrolState::WAYPOINTS);
	ASSERT_TRUE(RunUntil([&] { return Listener->Reached.Num() == 1; }, 10.0));
	EXPECT_EQ(Listener->Reached[0], First);
	EXPECT_EQ(Waypoints->State, EWaypointSystemState::ACTIVE);
	EXPECT_TRUE(Waypoints->bArrived);
	EXPECT_LT(FVector::DistXY(Pawn->GetActorLocation(), First->GetActorLocation()), 60.0);

	// The time-out waits its half second, then the next leg starts.
	const double Arrived = Now();
	// Current waypoint and arrival are separate things: the system switches to Second as soon as
	// it leaves First, long before the pawn gets there.
	ASSERT_TRUE(RunUntil([&] { return Waypoints->GetCurrentAIWaypoint() == Second; }, 3.0));
	// The wait may look one frame short, since the frame of the arrival already counts towards it:
	// 0.5 minus 1/30 allows about 0.467 seconds.
	EXPECT_GE(Now() - Arrived, 0.5 - 1.0 / 30.0) << "the arrival's own frame counts";
	EXPECT_EQ(Controller->GetRequestedWaypoint(), Second) << "a foreground walk keeps its next waypoint requested";

	// The trigger waypoint holds the pawn until the player's pawn enters the trigger.
	ASSERT_TRUE(RunUntil([&] { return Listener->Reached.Num() == 2; }, 10.0));
	// Two seconds is twice this waypoint's wait time, so a patrol that left by time-out in spite
	// of the Trigger condition would be caught.
	Run(2.0);
	EXPECT_EQ(Waypoints->GetCurrentAIWaypoint(), Second);
	// The patrolling pawn's overlap comes first, while the waypoint is still held. After the
	// player's overlap the flag could no longer tell the two apart.
	Trigger->OnActorBeginOverlap.Broadcast(Trigger, Pawn);
	EXPECT_FALSE(Waypoints->bReadyToLeave) << "only the player counts";
	Trigger->OnActorBeginOverlap.Broadcast(Trigger, GetPlayer());
	ASSERT_TRUE(RunUntil([&] { return Listener->Reached.Num() == 3; }, 10.0));

	// The event waypoint waits for the AI component's leave.
	Run(2.0);
	EXPECT_TRUE(Listener->PathsFinished.IsEmpty());
	// A foreground walk keeps its waypoint requested, so the request is withdrawn before the leave
	// and the route can end with nothing left to walk to.
	Controller->SetRequestedWaypoint(nullptr);
	Pawn->AIComponent->LeaveWaypoint();
	ASSERT_TRUE(RunUntil([&] { return Listener->PathsFinished.Num() == 1; }, 1.0));
	EXPECT_EQ(Listener->PathsFinished[0], Third);
	EXPECT_EQ(Waypoints->State, EWaypointSystemState::IDLE);
	EXPECT_EQ(Pawn->AIComponent->GetPatrolState(), EPatrolState::NONE);
	EXPECT_EQ(Listener->Reached, (TArray<AAIWaypoint*>{First, Second, Third})) << "one arrival event per arrival";
}

TEST_F(FWaypointSystemTest, PassThroughWaypointsEndTheirLegEarlyByTheirRadius)
{
	struct FCase
	{
		float Radius;
		float Expected;
	};
	// A radius of 20 is raised to 150, while 200 gives 290, which is 90 above it. The early
	// arrival radius is thus neither the bare waypoint radius nor a constant.
	for (const FCase& Case : {FCase{20.f, 150.f}, FCase{200.f, 290.f}})
	{
		// A wait time of 0 together with a next waypoint makes this one a pass-through.
		AAIWaypoint* Pass = Waypoint(FVector(600.0, 0.0, 0.0), 0.f);
		AAIWaypoint* End = Waypoint(FVector(600.0, 600.0, 0.0));
		Pass->WaypointParameters.WaypointRadius = Case.Radius;
		Link(Pass, End);
		Waypoints->RequestForegroundWaypoint(Controller, Pass, false);
		EXPECT_FLOAT_EQ(Waypoints->EarlyArrivalRadius, Case.Expected);
		const FSndMoveToRequestPtr Leg = Controller->AISecondaryMoveToComponent->PeekSlot(UAISndMoveToComponent::SlotWaypoint);
		ASSERT_TRUE(Leg.IsValid());
		// The same radius travels with the queued leg, so the move and the patrol agree on where
		// the leg ends.
		EXPECT_FLOAT_EQ(Leg->SmoothAcceptanceRadius, Case.Expected);
		Waypoints->AbortCurrentWaypoint();
		// Aborting the patrol is not relied on to empty the slot. A leg left over here would be
		// read as the next row's leg.
		Controller->AISecondaryMoveToComponent->AbortRequests(false, true);
	}

	AAIWaypoint* Pass = Waypoint(FVector(600.0, 0.0, 0.0), 0.f);
	AAIWaypoint* End = Waypoint(FVector(600.0, 600.0, 0.0));
	Link(Pass, End);
	Waypoints->RequestForegroundWaypoint(Controller, Pass, false);
	// The loop stops in the very frame in which the patrol switches to End, so the distances below
	// are those at the moment of early arrival.
	ASSERT_TRUE(RunUntil([&] { return Waypoints->GetCurrentAIWaypoint() == End; }, 10.0));
	EXPECT_GT(FVector::Dist(Pawn->GetActorLocation(), Pass->GetActorLocation()), 60.0) << "the pawn did not walk up to it";
	// The waypoint keeps its default radius here; 160 is the 150 seen for a small radius plus some
	// slack for the last frame's travel.
	EXPECT_LT(FVector::Dist(Pawn->GetActorLocation(), Pass->GetActorLocation()), 160.0);
	EXPECT_EQ(Listener->Reached, TArray<AAIWaypoint*>{Pass});
	EXPECT_FLOAT_EQ(Waypoints->EarlyArrivalRadius, -1.f) << "the last waypoint is stopped at";
}

TEST_F(FWaypointSystemTest, AbortCachesTheForegroundSettingsForOneRequest)
{
	// Far enough away that the pawn is still walking when the patrol is aborted.
	AAIWaypoint* Target = Waypoint(FVector(1500.0, 0.0, 0.0));
	Pawn->AIComponent->SetStance(EStance::SAFE);
	Waypoints->RequestForegroundWaypoint(Controller, Target, false);
	// The abort is meant to hit a moving leg, so the test first waits until the leg has been
	// issued and the state has left WAITING.
	ASSERT_TRUE(RunUntil([&] { return Waypoints->State == EWaypointSystemState::ACTIVE; }, 2.0));
	Waypoints->AbortCurrentWaypoint();
	EXPECT_EQ(Waypoints->State, EWaypointSystemState::IDLE);
	EXPECT_EQ(Waypoints->CachedForegroundWaypoint.Get(), Target);
	EXPECT_EQ(Waypoints->CachedForegroundData.Stance, uint8(EStance::SAFE));
	EXPECT_EQ(Waypoints->CachedForegroundData.Attitude, uint8(EAIAttitude::DEFAULT)) << "only an ally keeps its waypoint attitude";

	// The stance is changed between abort and request, so the SAFE found afterwards can only have
	// come from the cache.
	Pawn->AIComponent->SetStance(EStance::WATCHFUL);
	Waypoints->RequestForegroundWaypoint(Controller, Target, false);
	EXPECT_EQ(Pawn->AIComponent->GetStance(), EStance::SAFE) << "the waypoint resumes as it was";
	EXPECT_TRUE(Waypoints->CachedForegroundData.IsEmpty());
	EXPECT_FALSE(Waypoints->CachedForegroundWaypoint.IsValid());
	Pawn->AIComponent->SetStance(EStance::WATCHFUL);
	// The same request once more with the cache used up. The waypoint's own stance is left at its
	// default and changes nothing, so WATCHFUL stays.
	Waypoints->RequestForegroundWaypoint(Controller, Target, false);
	EXPECT_EQ(Pawn->AIComponent->GetStance(), EStance::WATCHFUL) << "the cache serves once";
}

TEST_F(FWaypointSystemTest, StoppingWhileWaitingKeepsTheWaypointWhileStoppingWhileMovingAbortsIt)
{
	AAIWaypoint* Target = Waypoint(FVector(1500.0, 0.0, 0.0));
	Waypoints->RequestForegroundWaypoint(Controller, Target, false);
	// No frame has run since the request, so the leg is pending and there is no move to abort.
	ASSERT_EQ(Waypoints->State, EWaypointSystemState::WAITING);
	Waypoints->Stop();
	EXPECT_EQ(Waypoints->State, EWaypointSystemState::STOPPED);
	EXPECT_FALSE(Waypoints->CachedForegroundWaypoint.IsValid()) << "no abort, no cache";
	// Stopping also lets go of the controller, so the patrol has to be handed one again by the
	// next request or start.
	EXPECT_FALSE(Waypoints->Controller.IsValid());
	EXPECT_EQ(Pawn->AIComponent->GetPatrolState(), EPatrolState::NONE);

	// Clears whatever leg the first half left in the slot, so the second half waits on its own
	// leg.
	Controller->AISecondaryMoveToComponent->AbortRequests(false, true);
	Waypoints->RequestForegroundWaypoint(Controller, Target, false);
	ASSERT_TRUE(RunUntil([&] { return Waypoints->State == EWaypointSystemState::ACTIVE; }, 2.0));
	Waypoints->Stop();
	EXPECT_EQ(Waypoints->State, EWaypointSystemState::STOPPED);
	EXPECT_EQ(Waypoints->CachedForegroundWaypoint.Get(), Target);
	// ABORTING is only passed through on the way to STOPPED. By now it can be seen in the recorded
	// states, no longer in State itself.
	EXPECT_TRUE(Listener->States.Contains(EWaypointSystemState::ABORTING));
}

TEST_F(FWaypointSystemTest, LegResultsDriveTheStateAndASelfLoopIsAborted)
{
	AAIWaypoint* Target = Waypoint(FVector(800.0, 0.0, 0.0));
	Waypoints->RequestForegroundWaypoint(Controller, Target, false);
	// The handler is called directly, without any move behind it. A blocked leg leaves the patrol
	// waiting for another try, whereas the Invalid result further down ends it.
	Waypoints->OnSecondaryMovementFinished(UAISndMoveToComponent::SlotWaypoint, uint8(EPathFollowingResult::Blocked));
	EXPECT_EQ(Waypoints->State, EWaypointSystemState::WAITING);
	Waypoints->OnSecondaryMovementFinished(UAISndMoveToComponent::SlotMoveBack, uint8(EPathFollowingResult::Aborted));
	EXPECT_EQ(Waypoints->State, EWaypointSystemState::WAITING) << "other slots are not the patrol's";
	Waypoints->OnSecondaryMovementFinished(UAISndMoveToComponent::SlotWaypoint, uint8(EPathFollowingResult::Invalid));
	EXPECT_EQ(Waypoints->State, EWaypointSystemState::STOPPED) << "a failed leg stops the patrol";

	// A pass-through waypoint leading to itself ends the patrol instead of looping on the spot.
	AAIWaypoint* Loop = Waypoint(Pawn->GetActorLocation() * FVector(1.0, 1.0, 0.0), 0.f);
	Link(Loop, Loop);
	Controller->AISecondaryMoveToComponent->AbortRequests(false, true);
	Waypoints->RequestForegroundWaypoint(Controller, Loop, false);
	ASSERT_TRUE(RunUntil([&] { return Listener->Reached.Num() == 1; }, 3.0));
	EXPECT_EQ(Waypoints->State, EWaypointSystemState::IDLE);
	// A patrol that started over on the spot would report another arrival within these frames; the
	// count must stay at one.
	Run(0.5);
	EXPECT_EQ(Listener->Reached.Num(), 1);
}

TEST_F(FWaypointSystemTest, ATurnToTheWaypointsRotationComesBeforeTheRoutesEnd)
{
	AAIWaypoint* Turn = Waypoint(FVector(400.0, 0.0, 0.0), 0.f);
	// The pawn arrives walking along +X, so a rotation of 120 leaves it a real turn to make at the
	// waypoint.
	Turn->SetActorRotation(FRotator(0.0, 120.0, 0.0));
	Turn->bRotateToWaypointRotation = true;
	Waypoints->RequestForegroundWaypoint(Controller, Turn, false);
	// The listener reads the patrol's flags from inside the arrival event. Once RunUntil returns
	// the turn is over and the flags have changed again.
	Listener->Watched = Waypoints;
	Turn->OnPawnGetWaypointWithRotation.AddDynamic(Listener, &UControllerTestListener::OnPawnGetWaypointWithRotation);
	// The route's end is awaited, not the arrival: there is no next waypoint and no wait time, so
	// the turn is all that can hold the end back.
	ASSERT_TRUE(RunUntil([&] { return Listener->PathsFinished.Num() == 1; }, 10.0));
	ASSERT_EQ(Listener->Reached.Num(), 1);
	EXPECT_FALSE(Listener->bReadyAtReach) << "not ready to leave before the turn";
	EXPECT_TRUE(Listener->bRotatingAtReach);
	EXPECT_EQ(Listener->SchemeAtReach, EGameplaySystemControlScheme::Manual);
	EXPECT_EQ(Listener->TurnsEnded, 1) << "the turn ended before the route did";
	EXPECT_FALSE(Waypoints->bRotatingToWaypoint);
	EXPECT_NE(Pawn->LookAt->LookAtControlScheme, EGameplaySystemControlScheme::Manual) << "the look-at scheme is given back";
}

TEST_F(FWaypointSystemTest, WaypointAnimationsPlayAndEndTheirWaypoint)
{
	UAnimMontage* Montage = MakeTestMontage(0.6f);
	AAIWaypoint* Animated = Waypoint(FVector(300.0, 0.0, 0.0), 1.f, EWaypointLeaveCondition::AnimationEnd);
	Animated->WaypointParameters.WaypointAnimation = Montage;
	Waypoints->RequestForegroundWaypoint(Controller, Animated, false);
	ASSERT_TRUE(RunUntil([&] { return Listener->Reached.Num() == 1; }, 10.0));
	EXPECT_TRUE(Waypoints->bMontagePlaying);
	EXPECT_TRUE(Pawn->GetMesh()->GetAnimInstance()->Montage_IsPlaying(Montage));
	const double Arrived = Now();
	ASSERT_TRUE(RunUntil([&] { return Listener->PathsFinished.Num() == 1; }, 3.0));
	// The montage lasts 0.6 seconds. Ending no sooner than 0.5 shows that the waypoint waited for
	// it, with a tenth left for frame steps.
	EXPECT_GE(Now() - Arrived, 0.5);

	// A time-out waypoint without one loops a default animation of the AI, stopped when it leaves.
	UAnimMontage* Idle = MakeTestMontage(0.3f);
	Controller->AIParams.DefaultWaypointAnimations = {Idle};
	AAIWaypoint* Waiting = Waypoint(FVector(300.0, 300.0, 0.0), 1.f);
	// The lists are not reset between the two halves, so the second arrival and the second
	// finished path are counted as 2.
	Waypoints->RequestForegroundWaypoint(Controller, Waiting, false);
	ASSERT_TRUE(RunUntil([&] { return Listener->Reached.Num() == 2; }, 10.0));
	// Half a second is longer than the 0.3 second montage and shorter than the waypoint's one
	// second wait, so a montage still playing now must have been started over.
	Run(0.5);
	EXPECT_TRUE(Pawn->GetMesh()->GetAnimInstance()->Montage_IsPlaying(Idle)) << "looped past its length";
	ASSERT_TRUE(RunUntil([&] { return Listener->PathsFinished.Num() == 2; }, 3.0));
	EXPECT_FALSE(Waypoints->bMontagePlaying);
}

TEST_F(FWaypointSystemTest, ASoftBackgroundPatrolIsDroppedWhenItsTargetComesNearOnItsFloor)
{
	struct FCase
	{
		const TCHAR* What;
		FVector Target;
		bool bCheckDistance;
		bool bSameFloorOnly;
		bool bDropped;
	};
	// The first row is the plain drop. Distance, another floor and the check switched off each
	// prevent it; the fourth row repeats the third's height of 400 with the floor rule off and is
	// dropped again.
	const FCase Cases[] = {
		{TEXT("near"), FVector(300.0, 0.0, 100.0), true, true, true},
		{TEXT("far"), FVector(2500.0, 0.0, 100.0), true, true, false},
		{TEXT("near, on another floor"), FVector(300.0, 0.0, 400.0), true, true, false},
		{TEXT("near, any floor"), FVector(300.0, 0.0, 400.0), true, false, true},
		{TEXT("near, no distance check"), FVector(300.0, 0.0, 100.0), false, true, false},
	};
	APawn* Player = GetPlayer();
	ASSERT_NE(Player, nullptr);
	for (const FCase& Case : Cases)
	{
		AAIWaypoint* Last = Waypoint(FVector(0.0, 2800.0, 0.0));
		// The route lies 2500 away, too far to reach in the half second run below. An arrival at
		// Last could thus only come from the drop itself.
		AAIWaypoint* First = Waypoint(FVector(0.0, 2500.0, 0.0));
		Link(First, Last);
		Last->OnPawnGetWaypoint.AddDynamic(Listener, &UControllerTestListener::OnPawnGetWaypoint);
		// Told of the drop, the route's last waypoint still hands the pawn its stance.
		Last->WaypointParameters.Stance = EStance::SAFE;
		// Starts from a stance other than Last's, so SAFE shows that the last waypoint was
		// applied. The rows that are not dropped must not show it.
		Pawn->AIComponent->SetStance(EStance::CARELESS);
		// A reference, so the component's own parameters are changed, and before the request that
		// starts the timer using them.
		FSoftBackgroundWaypointParameters& Soft = Pawn->AIComponent->AIParams.SoftBackgroundWaypointParameters;
		Soft.bCheckDistanceToDiscardWaypoint = Case.bCheckDistance;
		Soft.bOnlyDiscardWhenOnTheSameFloor = Case.bSameFloorOnly;
		// At 0.2 seconds the check comes due twice within the half second run, so a row that keeps
		// its patrol has really been tested.
		Soft.SoftBackgroundWaypointUpdateInterval = 0.2f;
		Controller->RequestNewBackgroundWaypoint(First, true, EStance::DEFAULT, EAIAttitude::DEFAULT, true);
		ASSERT_TRUE(Waypoints->IsBackgroundTimerActive()) << Case.What;
		Player->SetActorLocation(Case.Target, false, nullptr, ETeleportType::TeleportPhysics);
		Controller->AITargetsComponent->SetNewTarget(Player, true, true, true, false);
		// Without a registered target there is nothing to measure a distance to, and the rows that
		// expect no drop would pass for the wrong reason.
		ASSERT_EQ(Controller->AITargetsComponent->GetTargetCharacter(), Player) << Case.What;
		// Reset after all the preparation, so only what happens during the run is counted.
		Listener->PawnGetWaypoint = 0;
		Run(0.5);
		EXPECT_EQ(Waypoints->bBackgroundWaypoint, !Case.bDropped) << Case.What;
		EXPECT_EQ(Waypoints->State == EWaypointSystemState::STOPPED, Case.bDropped) << Case.What;
		EXPECT_EQ(Listener->PawnGetWaypoint, 0) << Case.What << ": the route's end never counts as reached";
		EXPECT_EQ(Waypoints->IsBackgroundTimerActive(), !Case.bDropped) << Case.What;
		EXPECT_EQ(Pawn->AIComponent->GetStance() == EStance::SAFE, Case.bDropped) << Case.What;
		// Walk and targets are both cleared, as otherwise the next row would begin with the player
		// already known and a patrol under way.
		Controller->StopBackgroundWaypoint();
		Controller->AITargetsComponent->ClearTargets();
	}
}

TEST_F(FWaypointSystemTest, StrategyTargetsAreFollowedWithTheirLeaveConditions)
{
	UControllerTestStrategy* Strategy = NewObject<UControllerTestStrategy>(Controller);
	Controller->FindNextTargetStrategy = Strategy;
	// Both waypoints keep the helper's wait of one second but serve as mere places here: the wait
	// times that count are those of the properties below.
	AAIWaypoint* Pass = Waypoint(FVector(500.0, 0.0, 0.0));
	AAIWaypoint* Stay = Waypoint(FVector(500.0, 500.0, 0.0));
	FWaypointProperties PassBy;
	PassBy.Actor = Pass;
	PassBy.WaypointWaitTime = 0.f;
	FWaypointProperties Wait;
	Wait.Actor = Stay;
	Wait.WaypointWaitTime = 0.5f;
	// The order matters: the first target has no wait and another one after it, so it is passed
	// by. The second waits half a second and ends the plan.
	Strategy->Plan = {PassBy, Wait};
	UAnimMontage* Idle = MakeTestMontage(0.2f);
	Controller->AIParams.DefaultWaypointAnimations = {Idle};

	// No waypoint is given with the background mode, so Start has to take its targets from the
	// strategy.
	Waypoints->SetBackgroundWaypoint(EWaypointSystem::PREDEFINED_BACKGROUD, nullptr);
	Waypoints->Start(Controller);
	EXPECT_EQ(Waypoints->State, EWaypointSystemState::WAITING);
	EXPECT_EQ(Waypoints->GetCurrentAIWaypoint(), nullptr) << "targets are no waypoints";
	EXPECT_FLOAT_EQ(Waypoints->EarlyArrivalRadius, 150.f);
	// With targets there is no current waypoint to compare, so the switch to the second one is
	// recognised by its location.
	ASSERT_TRUE(RunUntil([&] { return Waypoints->TargetLocation == Stay->GetActorLocation(); }, 10.0));
	EXPECT_LT(FVector::Dist(Pawn->GetActorLocation(), Pass->GetActorLocation()), 160.0);
	// The second target has a wait time, so the pawn must walk all the way up; -1 turns early
	// arrival off.
	EXPECT_FLOAT_EQ(Waypoints->EarlyArrivalRadius, -1.f);

	ASSERT_TRUE(RunUntil([&] { return Waypoints->bArrived; }, 10.0));
	EXPECT_TRUE(Pawn->GetMesh()->GetAnimInstance()->Montage_IsPlaying(Idle)) << "a default animation while it waits";
	// The strategy's flag marks the end of the plan. Two seconds leave ample room for the half
	// second wait that comes before it.
	ASSERT_TRUE(RunUntil([&] { return Strategy->bStopUsingWaypoints; }, 2.0));
	EXPECT_FALSE(Waypoints->bMontagePlaying);
	EXPECT_EQ(Waypoints->State, EWaypointSystemState::IDLE);
}

TEST_F(FWaypointSystemTest, ALinkedPointIsClaimedHeldChangedAndReleasedBeforeLeaving)
{
	AControllerTestPoint* Left = World->Spawn<AControllerTestPoint>(AControllerTestPoint::StaticClass(), FTransform(FVector(500.0, -200.0, 0.0)));
	AControllerTestPoint* Right = World->Spawn<AControllerTestPoint>(AControllerTestPoint::StaticClass(), FTransform(FVector(500.0, 200.0, 0.0)));
	AAIWaypoint* Next = Waypoint(FVector(0.0, 600.0, 0.0));
	// The spawn is deferred so that the links and the change times are in place before
	// FinishSpawning completes the waypoint.
	AAIWaypoint* Linked = World->GetWorld()->SpawnActorDeferred<AAIWaypoint>(AAIWaypoint::StaticClass(), FTransform(FVector(400.0, 0.0, 0.0)));
	Linked->LinkedReferencePoint = {Left, Right};
	// The long wait keeps the time-out out of the way: the change of points comes due after one
	// second and must happen within the stay.
	Linked->WaypointParameters.WaypointWaitTime = 30.f;
	Linked->WaypointParameters.bShouldApproachSmoothly = false;
	// Equal bounds leave one possible value, so the change comes after one second in every run.
	Linked->TimeToChangeReferencePointMin = 1.f;
	Linked->TimeToChangeReferencePointMax = 1.f;
	Linked->FinishSpawning(FTransform(FVector(400.0, 0.0, 0.0)));
	Link(Linked, Next);
	UControllerTestClaimant* Claimant = Pawn->Claimant;

	Waypoints->RequestForegroundWaypoint(Controller, Linked, false);
	// Either of the two points may be chosen, so the test reads which one is held instead of
	// assuming Left. The claim exists before the pawn has taken a step.
	AReferencePointOnMap* First = Waypoints->HeldReferencePoint.Get();
	ASSERT_NE(First, nullptr);
	EXPECT_EQ(Claimant->GetReferencePoint(), First) << "claimed for the pawn";
	// The leg leads to the claimed point itself, 200 to the side of the line through the waypoint,
	// not to the waypoint's location.
	EXPECT_EQ(Waypoints->TargetLocation, First->GetActorLocation());
	EXPECT_EQ(Waypoints->ApproachingState, EReferencePointApproachingState::ApproachingReferencePoint);
	EXPECT_FLOAT_EQ(Waypoints->EarlyArrivalRadius, -1.f);

	// The pawn walks in; the point takes it in, and the approach is over.
	ASSERT_TRUE(RunUntil([&] { return Waypoints->bArrived; }, 10.0));
	// The test itself reports on the claimant that the pawn has been taken in. The short run
	// afterwards gives the patrol frames to notice it.
	Claimant->ReleaseReferencePointInternal(true, First);
	Run(0.1);
	EXPECT_EQ(Waypoints->ApproachingState, EReferencePointApproachingState::FinalizedState);
	EXPECT_TRUE(Waypoints->IsSettledInReferencePoint());

	// After its time the pawn changes to the other point, never straight back.
	ASSERT_TRUE(RunUntil([&] { return Waypoints->HeldReferencePoint.IsValid() && Waypoints->HeldReferencePoint.Get() != First; }, 3.0));
	AReferencePointOnMap* Second = Waypoints->HeldReferencePoint.Get();
	EXPECT_FALSE(First->IsOccupiedByPawn()) << "the point left is free again";
	EXPECT_EQ(Claimant->Leaves, 1);
	EXPECT_EQ(Listener->Reached.Num(), 1);
	ASSERT_TRUE(RunUntil([&] { return Waypoints->bArrived; }, 10.0));
	EXPECT_EQ(Listener->Reached.Num(), 1) << "a return after a change is no new arrival";

	// A claimant that refuses to leave holds the patrol.
	Claimant->ReleaseReferencePointInternal(true, Second);
	Claimant->bRefuseLeave = true;
	// An interval of 0 puts a further change of points out of the way, leaving the end of the wait
	// as the reason to leave.
	Waypoints->ReferencePointChangeInterval = 0.f;
	Controller->SetRequestedWaypoint(nullptr);
	// The timer counts up towards the wait of 30 seconds. Set to 29.9, it runs out a tenth of a
	// second into the half second run, when the claimant refuses.
	Waypoints->WaitTimer = 29.9f;
	Run(0.5);
	EXPECT_TRUE(Waypoints->bWaitingForReferencePointLeave);
	EXPECT_EQ(Waypoints->GetCurrentAIWaypoint(), Linked);
	EXPECT_EQ(Waypoints->HeldReferencePoint.Get(), Second);

	// Once it lets go, the point is released before the pawn moves on.
	Claimant->bRefuseLeave = false;
	// The patrol is still marked as waiting for the refused leave. Clearing the mark by hand lets
	// it ask again, now that the claimant agrees.
	Waypoints->bWaitingForReferencePointLeave = false;
	ASSERT_TRUE(RunUntil([&] { return Waypoints->GetCurrentAIWaypoint() == Next; }, 2.0));
	// Checked in the frame in which the patrol switches to Next, so claimant, point and patrol
	// must all have let go by then and not some frames later.
	EXPECT_FALSE(Claimant->HasReferencePoint());
	EXPECT_FALSE(Second->IsOccupiedByPawn());
	EXPECT_FALSE(Waypoints->HeldReferencePoint.IsValid());
}
