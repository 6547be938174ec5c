// The secondary move-to: its slot queues, blocks, the step aside, the waypoint legs' results,
// the drones' orientation and the spline move. The tests play the behaviour-tree service: they
// issue the queued requests and finish them through the controller's move-completed event.

#include "ControllerTestFixture.h"

#include "AI/AIWaypoint.h"
#include "AI/DroneSndMoveToComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Components/SplineComponent.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "GameFramework/CharacterMovementComponent.h"

namespace
{
// Issues the head request of Slot as a real move of the controller, as the service does.
FSndMoveToRequestPtr Issue(AAIController& Controller, UAISndMoveToComponent& Moves, int32 Slot)
{
	// The slot and the caller share this one request through the pointer, so what is written here
	// is what the component reads later. A test can also still read the leg's status and result
	// after the slot has let it go.
	FSndMoveToRequestPtr Head = Moves.PeekSlot(Slot);
	if (Head.IsValid())
	{
		FAIMoveRequest Move(Head->GoalLocation);
		Move.SetAcceptanceRadius(Head->AcceptanceRadius);
		const FPathFollowingRequestResult Result = Controller.MoveTo(Move);
		// The component matches a finished move to its leg by this ID. Without it the completion
		// event would pass the leg by and the slot would stay occupied.
		Head->MoveRequestID = Result.MoveId;
		Head->RequestResultCode = int32(Result.Code);
		// The leg counts as moving whatever code MoveTo returned, so a test that depends on a real
		// move also checks the ID or the controller's move status.
		Head->Status = FSndMoveToRequest::StatusMoving;
	}
	return Head;
}

// Just the goal is filled in and the rest keeps the request's defaults. A test that needs a flag
// or a spline sets it on the returned value before queuing it.
FSndMoveToRequest To(const FVector& Goal)
{
	FSndMoveToRequest Request;
	Request.GoalLocation = Goal;
	return Request;
}
}

TEST_F(FControllerTest, ASlotKeepsOneRequestReplacingAPendingOneAndDroppingBehindAMovingOne)
{
	AControllerTestCharacter* Pawn = SpawnAI();
	AControllerTestController* Controller = ControllerOf(Pawn);
	ASSERT_NE(Controller, nullptr);
	UAISndMoveToComponent* Moves = Controller->AISecondaryMoveToComponent;
	// The two waypoint requests below are made while requests are still disabled, so their success
	// shows that this switch does not govern the waypoint slot.
	EXPECT_FALSE(Moves->AreRequestsEnabled());
	EXPECT_EQ(Moves->OwnerController.Get(), Controller);

	Moves->RequestMove(UAISndMoveToComponent::SlotWaypoint, To(FVector(300.0, 0.0, 0.0)));
	Moves->RequestMove(UAISndMoveToComponent::SlotWaypoint, To(FVector(600.0, 0.0, 0.0)));
	// An assertion rather than an expectation, because the next line dereferences the head and an
	// empty slot would crash the run instead of failing the test.
	ASSERT_TRUE(Moves->PeekSlot(UAISndMoveToComponent::SlotWaypoint).IsValid());
	EXPECT_DOUBLE_EQ(Moves->PeekSlot(UAISndMoveToComponent::SlotWaypoint)->GoalLocation.X, 600.0) << "the pending leg was replaced";

	// From here on the head is moving. The same kind of request that replaced the pending leg a
	// moment ago must now be refused.
	FSndMoveToRequestPtr Moving = Issue(*Controller, *Moves, UAISndMoveToComponent::SlotWaypoint);
	ASSERT_TRUE(Moving->MoveRequestID.IsValid());
	Moves->RequestMove(UAISndMoveToComponent::SlotWaypoint, To(FVector(900.0, 0.0, 0.0)));
	// The pointers are compared, not the goals: the head must be the very same object, so
	// rewriting the moving request in place with the goal at 900 would fail too.
	EXPECT_EQ(Moves->PeekSlot(UAISndMoveToComponent::SlotWaypoint), Moving) << "a moving leg stays; the new one is dropped";

	// Disabled, the other slots refuse; enabled they queue.
	Moves->RequestMove(UAISndMoveToComponent::SlotMoveBack, To(FVector(-300.0, 0.0, 0.0)));
	EXPECT_FALSE(Moves->PeekSlot(UAISndMoveToComponent::SlotMoveBack).IsValid());
	Moves->SetRequestsEnabled(true);
	Moves->RequestMoveToLocation(FVector(-300.0, 0.0, 0.0), UAISndMoveToComponent::SlotMoveBack, Pawn, true);
	ASSERT_TRUE(Moves->PeekSlot(UAISndMoveToComponent::SlotMoveBack).IsValid());
	EXPECT_EQ(Moves->PeekSlot(UAISndMoveToComponent::SlotMoveBack)->GoalActor.Get(), Pawn);
	// 0 and 5 lie just outside the slot numbers and yield null instead of a queue, so a caller
	// with a computed slot number has to check the result.
	EXPECT_EQ(Moves->GetSlot(0), nullptr);
	EXPECT_EQ(Moves->GetSlot(5), nullptr);
}

TEST_F(FControllerTest, BlocksAbortEverySlotButStillTakeWaypointLegs)
{
	AAIWaypoint* Waypoint = World->Spawn<AAIWaypoint>(AAIWaypoint::StaticClass(), FTransform(FVector(800.0, 0.0, 0.0)));
	AControllerTestCharacter* Pawn = SpawnAI();
	AControllerTestController* Controller = ControllerOf(Pawn);
	ASSERT_NE(Controller, nullptr);
	UAISndMoveToComponent* Moves = Controller->AISecondaryMoveToComponent;
	Moves->SetRequestsEnabled(true);
	Moves->RequestMove(UAISndMoveToComponent::SlotStepAside, To(FVector(500.0, 0.0, 0.0)));
	Moves->RequestMove(UAISndMoveToComponent::SlotMoveBack, To(FVector(-500.0, 0.0, 0.0)));
	// One of the two queued requests is issued, so the block below has both a moving leg and a
	// merely pending one to clear.
	Issue(*Controller, *Moves, UAISndMoveToComponent::SlotStepAside);
	// The pawn must really be moving here, otherwise the idle status expected after the block
	// would prove nothing.
	ASSERT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Moving);

	Moves->SetBlockSecondaryMoveToRequests(true, EBlockSecondaryMoveToReason::DuringDialogue);
	EXPECT_TRUE(Moves->IsBlocked());
	EXPECT_FALSE(Moves->PeekSlot(UAISndMoveToComponent::SlotStepAside).IsValid());
	EXPECT_FALSE(Moves->PeekSlot(UAISndMoveToComponent::SlotMoveBack).IsValid());
	EXPECT_EQ(Controller->GetMoveStatus(), EPathFollowingStatus::Idle) << "something moved: the pawn stops";

	Moves->RequestMove(UAISndMoveToComponent::SlotMoveBack, To(FVector(-500.0, 0.0, 0.0)));
	Moves->RequestMove(UAISndMoveToComponent::SlotWaypoint, To(FVector(800.0, 0.0, 0.0)));
	EXPECT_FALSE(Moves->PeekSlot(UAISndMoveToComponent::SlotMoveBack).IsValid()) << "blocked";
	EXPECT_TRUE(Moves->PeekSlot(UAISndMoveToComponent::SlotWaypoint).IsValid()) << "slot 4 is always open";

	// Clearing one of two reasons aborts again; clearing the last resumes the background patrol.
	Moves->SetBlockSecondaryMoveToRequests(true, EBlockSecondaryMoveToReason::InReferencePoint);
	// The leg is queued again after the second reason was set, so if it is missing below, the
	// clearing of the first reason removed it and not the setting of the second.
	Moves->RequestMove(UAISndMoveToComponent::SlotWaypoint, To(FVector(800.0, 0.0, 0.0)));
	Moves->SetBlockSecondaryMoveToRequests(false, EBlockSecondaryMoveToReason::DuringDialogue);
	// Reasons are held separately: with DuringDialogue gone, InReferencePoint alone still blocks,
	// although the slots were emptied once more.
	EXPECT_TRUE(Moves->IsBlocked());
	EXPECT_FALSE(Moves->PeekSlot(UAISndMoveToComponent::SlotWaypoint).IsValid());

	BoardOf(Pawn)->SetValueAsEnum(TEXT("WaypointSystem"), uint8(EWaypointSystem::PREDEFINED_BACKGROUD));
	Controller->RequestNewWaypoint(Waypoint, false, EStance::DEFAULT, EAIAttitude::DEFAULT);
	// The key is written a second time so that the resume finds the background value whatever the
	// request in between has left on the blackboard.
	BoardOf(Pawn)->SetValueAsEnum(TEXT("WaypointSystem"), uint8(EWaypointSystem::PREDEFINED_BACKGROUD));
	Waypoint->WaypointParameters.bShouldConsumeIfBackGround = true;
	// The patrol has to stand still before the last reason goes, or the checks below could pass
	// without anything having been resumed.
	ASSERT_EQ(Controller->WaypointSystem->State, EWaypointSystemState::STOPPED);
	Moves->SetBlockSecondaryMoveToRequests(false, EBlockSecondaryMoveToReason::InReferencePoint);
	EXPECT_FALSE(Moves->IsBlocked());
	EXPECT_EQ(Controller->WaypointSystem->GetCurrentAIWaypoint(), Waypoint) << "the background walk goes on";
	EXPECT_TRUE(Controller->WaypointSystem->bBackgroundWaypoint);
	EXPECT_NE(Controller->WaypointSystem->State, EWaypointSystemState::STOPPED);
	// The waypoint was requested above and bShouldConsumeIfBackGround is set, so resuming the walk
	// uses the request up. Without the flag this line would say nothing about consumption.
	EXPECT_FALSE(Controller->HasRequestedWaypoint()) << "the waypoint asked to be used up";
}

TEST_F(FControllerTest, ABumpingPawnIsSteppedAsideFromOnceInHalfASecond)
{
	AControllerTestCharacter* Other = SpawnAI(FVector(300.0, 0.0, 100.0), nullptr, false);
	// Yaw 90 faces along +Y, while the line between the two pawns runs along X. The goal therefore
	// tells stepping along the other's facing from backing straight away from it.
	Other->SetActorRotation(FRotator(0.0, 90.0, 0.0));
	AControllerTestCharacter* Pawn = SpawnAI(FVector(0.0, 0.0, 100.0), [](FAIProperties& Params)
	{
		// With no cone the goal is exact: from (0, 0), 250 along +Y gives (0, 250), which the
		// checks below expect to within one centimetre.
		Params.ConeAngleWhenBlocking = 0;
		Params.MoveDistanceWhenBlocking = 250.f;
	});
	AControllerTestController* Controller = ControllerOf(Pawn);
	ASSERT_NE(Controller, nullptr);
	UAISndMoveToComponent* Moves = Controller->AISecondaryMoveToComponent;
	Moves->SetRequestsEnabled(true);

	// A cone of 0 steps straight the way the other pawn faces.
	Moves->RequestStepAsideFrom(Other);
	FSndMoveToRequestPtr Step = Moves->PeekSlot(UAISndMoveToComponent::SlotStepAside);
	ASSERT_TRUE(Step.IsValid());
	EXPECT_NEAR(Step->GoalLocation.X, 0.0, 1.0);
	EXPECT_NEAR(Step->GoalLocation.Y, 250.0, 1.0);
	// The pawn stands at a height of 100, so a goal that merely kept the pawn's own height would
	// fail here.
	EXPECT_LT(Step->GoalLocation.Z, 50.0) << "projected onto the navigation";
	EXPECT_EQ(Step->GoalActor.Get(), Other);
	EXPECT_FALSE(Step->bOrientRotationToMovement);
	EXPECT_TRUE(Moves->IsBlockingNavMeshLimit());

	// Aborting empties the slot but leaves the half-second limit running. The next request is thus
	// refused by the limit and not by a step already queued.
	Moves->AbortRequests(false, false);
	Moves->RequestStepAsideFrom(Other);
	EXPECT_FALSE(Moves->PeekSlot(UAISndMoveToComponent::SlotStepAside).IsValid()) << "within half a second no second step";
	// The two advances bracket the limit: it still holds after 0.45 seconds and is gone after
	// 0.55.
	World->AdvanceSeconds(0.45);
	EXPECT_TRUE(Moves->IsBlockingNavMeshLimit());
	World->AdvanceSeconds(0.1);
	EXPECT_FALSE(Moves->IsBlockingNavMeshLimit());

	// A cone keeps the side-step inside it; an AI with a target does not step aside.
	Pawn->AIComponent->AIParams.ConeAngleWhenBlocking = 90;
	for (int32 Try = 0; Try < 6; ++Try)
	{
		// Each round lifts the limit and empties the slot first. With the limit still on, the
		// request would be refused and the assertion below would fail from the second round on.
		Moves->RemoveBlockingNavMeshLimit();
		Moves->AbortRequests(false, false);
		Moves->RequestStepAsideFrom(Other);
		FSndMoveToRequestPtr Turned = Moves->PeekSlot(UAISndMoveToComponent::SlotStepAside);
		ASSERT_TRUE(Turned.IsValid());
		const FVector Direction = (Turned->GoalLocation - Pawn->GetActorLocation()).GetSafeNormal2D();
		// For a unit vector, Y is the cosine of its angle to +Y. A cone of 90 allows 45 to either
		// side, so Y must reach 0.707. The tolerance lowers that to 0.697, about 46 degrees.
		EXPECT_GE(Direction.Y, FMath::Cos(FMath::DegreesToRadians(45.0)) - 0.01);
	}
	// Limit and slot are cleared once more, so the target set below is the one thing left that can
	// refuse the step.
	Moves->RemoveBlockingNavMeshLimit();
	Moves->AbortRequests(false, false);
	AControllerTestCharacter* Enemy = SpawnAI(FVector(900.0, 900.0, 100.0), nullptr, false);
	Controller->AITargetsComponent->SetNewTarget(Enemy, true, false, false, false);
	Moves->RequestStepAsideFrom(Other);
	EXPECT_FALSE(Moves->PeekSlot(UAISndMoveToComponent::SlotStepAside).IsValid());
}

TEST_F(FControllerTest, FinishedLegsAreReportedAndAbortedOnesKeptWhileIdleOrInTheBackground)
{
	AControllerTestCharacter* Pawn = SpawnAI();
	AControllerTestController* Controller = ControllerOf(Pawn);
	ASSERT_NE(Controller, nullptr);
	UAISndMoveToComponent* Moves = Controller->AISecondaryMoveToComponent;
	Controller->OnSecondaryMovementFinished.AddDynamic(Listener, &UControllerTestListener::OnSecondaryMovementFinished);
	struct FCase
	{
		const TCHAR* Name;
		EPathFollowingResult::Type Result;
		EAIState State;
		bool bBackground;
		// Tells whether the leg still sits at the head of its slot after its move has ended, ready
		// to be issued again.
		bool bKept;
	};
	// The state and the background flag matter for an aborted leg: alert drops it, while idle or a
	// background walk keeps it. The last row shows that being idle does not save a leg that went
	// off its path.
	const FCase Cases[] = {
		{TEXT("success"), EPathFollowingResult::Success, EAIState::ALERT, false, false},
		{TEXT("blocked"), EPathFollowingResult::Blocked, EAIState::ALERT, false, true},
		{TEXT("aborted while alert"), EPathFollowingResult::Aborted, EAIState::ALERT, false, false},
		{TEXT("aborted while idle"), EPathFollowingResult::Aborted, EAIState::IDLE, false, true},
		{TEXT("aborted in the background"), EPathFollowingResult::Aborted, EAIState::ALERT, true, true},
		{TEXT("off path"), EPathFollowingResult::OffPath, EAIState::IDLE, false, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A leg kept by the previous row would still fill the slot. The listener is reset after
		// this call, so an end reported by the abort itself is not counted for the new row.
		Moves->AbortRequests(false, true);
		Listener->Finished.Reset();
		Controller->AIStateComponent->AIState = Case.State;
		Controller->WaypointSystem->bBackgroundWaypoint = Case.bBackground;
		Moves->RequestMove(UAISndMoveToComponent::SlotWaypoint, To(FVector(900.0, 0.0, 0.0)));
		FSndMoveToRequestPtr Leg = Issue(*Controller, *Moves, UAISndMoveToComponent::SlotWaypoint);
		ASSERT_TRUE(Leg.IsValid());

		// An ID 1000 above the leg's own belongs to no move of this slot. The component must
		// ignore the completion, or any other move of the controller would finish the patrol's
		// leg.
		Moves->OnMoveCompleted(FAIRequestID(Leg->MoveRequestID.GetID() + 1000), Case.Result);
		EXPECT_TRUE(Listener->Finished.IsEmpty()) << "another move's end is not this leg's";

		// This time the end arrives through the controller's event instead of a direct call, which
		// also proves that the component is bound to it.
		Controller->ReceiveMoveCompleted.Broadcast(Leg->MoveRequestID, Case.Result);
		// The leg may have left its slot by now; the local pointer keeps the request alive for
		// these two checks.
		EXPECT_EQ(Leg->Status, FSndMoveToRequest::StatusFinished);
		EXPECT_EQ(Leg->Result, int32(Case.Result));
		EXPECT_EQ(Moves->PeekSlot(UAISndMoveToComponent::SlotWaypoint).IsValid(), Case.bKept);
		ASSERT_EQ(Listener->Finished.Num(), 1);
		EXPECT_EQ(Listener->Finished[0].Key, UAISndMoveToComponent::SlotWaypoint);
		EXPECT_EQ(Listener->Finished[0].Value, uint8(Case.Result));
	}
	EXPECT_EQ(Controller->WaypointSystem->LastSecondaryMoveSlot, 0) << "the stopped walk listens to nothing";
}

TEST_F(FControllerTest, ADroneOrientsToItsMovementOnlyWhileCalm)
{
	AControllerTestCharacter* Pawn = SpawnAI(FVector(0.0, 0.0, 100.0), nullptr, false);
	AControllerTestDroneController* Controller = World->Spawn<AControllerTestDroneController>(AControllerTestDroneController::StaticClass());
	ASSERT_NE(Controller, nullptr);
	// The pawn is spawned apart from the drone controller and then possessed by it, so the move-to
	// component under test is the drone's own kind.
	Controller->Possess(Pawn);
	UAISndMoveToComponent* Moves = Controller->AISecondaryMoveToComponent;
	ASSERT_TRUE(Moves->IsA<UDroneSndMoveToComponent>());
	struct FCase
	{
		EAIState State;
		bool bAsked;
		bool bOriented;
	};
	// The first four rows ask for orientation in different states and get it while idle or alert.
	// The fifth does not ask, and a calm state must not switch the flag on by itself.
	const FCase Cases[] = {{EAIState::IDLE, true, true}, {EAIState::ALERT, true, true}, {EAIState::AGGRESIVE, true, false}, {EAIState::FLEEING, true, false},
		{EAIState::IDLE, false, false}};
	for (const FCase& Case : Cases)
	{
		Controller->AIStateComponent->AIState = Case.State;
		FSndMoveToRequest Request = To(FVector(500.0, 0.0, 0.0));
		Request.bOrientRotationToMovement = Case.bAsked;
		Moves->AbortRequests(false, false);
		Moves->RequestMove(UAISndMoveToComponent::SlotWaypoint, Request);
		// The flag is read from the queued request before anything issues it, so the adjustment
		// has to happen on the way into the slot.
		EXPECT_EQ(Moves->PeekSlot(UAISndMoveToComponent::SlotWaypoint)->bOrientRotationToMovement, Case.bOriented) << int32(Case.State);
	}
	UAISndMoveToComponent* Common = ControllerOf(SpawnAI(FVector(0.0, 600.0, 100.0)))->AISecondaryMoveToComponent;
	EXPECT_TRUE(Common->AdjustOrientRotationToMovement(true)) << "any other AI keeps the flag";
}

TEST_F(FControllerTest, ASplineMoveEndsNearTheSplinesEndWhateverItsHeight)
{
	AControllerTestCharacter* Pawn = SpawnAI();
	AControllerTestController* Controller = ControllerOf(Pawn);
	ASSERT_NE(Controller, nullptr);
	UAISndMoveToComponent* Moves = Controller->AISecondaryMoveToComponent;
	Controller->OnSecondaryMovementFinished.AddDynamic(Listener, &UControllerTestListener::OnSecondaryMovementFinished);
	AControllerTestSpline* Path = World->Spawn<AControllerTestSpline>(AControllerTestSpline::StaticClass());
	// A short spline high above the floor: the pawn follows it across and stops below its end.
	Path->Spline->SetSplinePoints({FVector(0.0, 0.0, 400.0), FVector(40.0, 30.0, 400.0)}, ESplineCoordinateSpace::World);

	// The goal lies on the floor below the spline's end, 50 cm across from the start (40 and 30
	// along the axes). The pawn thus has to travel to come within the 10 cm checked below.
	FSndMoveToRequest Request = To(FVector(40.0, 30.0, 0.0));
	Request.bUseSpline = true;
	Request.Spline = Path->Spline;
	Request.MovementStyle = EMovementStyle::RUN;
	Moves->RequestMove(UAISndMoveToComponent::SlotWaypoint, Request);
	FSndMoveToRequestPtr Leg = Moves->PeekSlot(UAISndMoveToComponent::SlotWaypoint);
	Leg->Status = FSndMoveToRequest::StatusMoving;
	// No MoveTo takes place for a spline move, so the test supplies the ID and the moving status
	// that Issue would otherwise have filled in.
	Leg->MoveRequestID = FAIRequestID(4242);
	Moves->StartSplineMove(*Leg);
	EXPECT_TRUE(Moves->IsSplineMoving());

	// The frame cap turns a move that never ends into a failed assertion with the pawn's position,
	// instead of a hanging test.
	for (int32 Frame = 0; Frame < 600 && Listener->Finished.IsEmpty(); ++Frame)
	{
		World->Step();
	}
	ASSERT_EQ(Listener->Finished.Num(), 1) << *Pawn->GetActorLocation().ToString();
	EXPECT_EQ(Listener->Finished[0].Value, uint8(EPathFollowingResult::Success));
	EXPECT_LT(FVector::DistXY(Pawn->GetActorLocation(), FVector(40.0, 30.0, 0.0)), 10.0) << "within 10 cm across, the height aside";
	EXPECT_LT(Pawn->GetActorLocation().Z, 200.0) << "the pawn stays on the floor";
	EXPECT_FALSE(Moves->IsSplineMoving());
	EXPECT_FALSE(Moves->PeekSlot(UAISndMoveToComponent::SlotWaypoint).IsValid());

	// A spline gone during the move aborts it.
	Listener->Finished.Reset();
	Moves->RequestMove(UAISndMoveToComponent::SlotWaypoint, Request);
	Leg = Moves->PeekSlot(UAISndMoveToComponent::SlotWaypoint);
	Leg->Status = FSndMoveToRequest::StatusMoving;
	Leg->MoveRequestID = FAIRequestID(4343);
	// Alert is the state in which the results test above drops an aborted leg; idle would keep it
	// in the slot.
	Controller->AIStateComponent->AIState = EAIState::ALERT;
	Moves->StartSplineMove(*Leg);
	// The pawn still stands near the spline's end from the first move, so a living spline could
	// report success here. The aborted result shows that the loss is noticed instead.
	Path->Destroy();
	World->Step(3);
	ASSERT_EQ(Listener->Finished.Num(), 1);
	EXPECT_EQ(Listener->Finished[0].Value, uint8(EPathFollowingResult::Aborted));
	EXPECT_FALSE(Moves->IsSplineMoving());
}
