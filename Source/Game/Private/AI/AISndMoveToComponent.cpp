/*
 * Keeps at most one secondary move request per slot and carries it from queueing to its final
 * result. RequestMove stores a pending copy, OnMoveCompleted matches an ended controller move to
 * the moving request by its id, and listeners then hear the slot and the result. Blocking or
 * disabling empties the queues, and lifting either one may restart a background patrol. Spline
 * moves run on a looping timer instead of a path and report their end through the controller, as a
 * path move does. ConnectToPawn must have found the pawn's AI component before a side-step can be
 * requested.
 */
#include "AI/AISndMoveToComponent.h"

#include "AI/AIWaypoint.h"
#include "AI/BaseAIController.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AI/WaypointSystem.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Components/SplineComponent.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/Pawn.h"
#include "NavFilters/NavigationQueryFilter.h"
#include "NavigationData.h"
#include "NavigationSystem.h"
#include "TimerManager.h"

namespace SndMoveTo
{
// A pawn within this horizontal distance of a spline's end has finished the spline move.
constexpr double SplineEndToleranceSquared = 100.0;
// A side-step locks further ones for this long.
constexpr float StepAsideLockTime = 0.5f;

// Takes the raw byte because the blackboard hands enum values out untyped.
bool IsBackgroundKind(uint8 Kind)
{
	return Kind == uint8(EWaypointSystem::PREDEFINED_BACKGROUD) || Kind == uint8(EWaypointSystem::SOFT_BACKGROUND);
}
}

UAISndMoveToComponent::UAISndMoveToComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bAutoActivate = false;
	// No tick is needed: spline steps and the side-step lock both run on timers.
	PrimaryComponentTick.bCanEverTick = false;
	AlwaysAcceptedSlots = {SlotWaypoint};
	// One byte per block reason. Max is the array's size, so passing Max itself fails the index
	// checks and is ignored.
	BlockFlags.Init(0, uint8(EBlockSecondaryMoveToReason::Max));
}

void UAISndMoveToComponent::PostInitProperties()
{
	Super::PostInitProperties();
	// Null when the owner is another kind of actor, as on the class default object, so the methods
	// here test it before use.
	OwnerController = Cast<ABaseAIController>(GetOwner());
}

void UAISndMoveToComponent::BeginPlay()
{
	Super::BeginPlay();
	if (OwnerController)
	{
		OwnerController->ReceiveMoveCompleted.AddUniqueDynamic(this, &UAISndMoveToComponent::OnMoveCompleted);
	}
}

void UAISndMoveToComponent::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		// Covers both the spline steps and the side-step lock, so neither fires on a component
		// that has left play.
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
	Super::EndPlay(EndPlayReason);
}

// Only the AI component depends on Pawn. A null Pawn clears it, which turns side-steps off, while
// the other two are still read from the controller.
void UAISndMoveToComponent::ConnectToPawn(APawn* Pawn)
{
	AIComponent = Pawn ? Pawn->FindComponentByClass<UAIComponent>() : nullptr;
	AITargetsComponent = OwnerController ? OwnerController->AITargetsComponent.Get() : nullptr;
	AIStatesComponent = OwnerController ? OwnerController->AIStateComponent.Get() : nullptr;
}

UAIStatesComponent* UAISndMoveToComponent::GetAIStatesComponent() const
{
	if (UAIStatesComponent* Cached = AIStatesComponent.Get())
	{
		return Cached;
	}
	// Reached when nothing was cached on connection or the cached component is gone.
	return OwnerController ? OwnerController->AIStateComponent.Get() : nullptr;
}

bool UAISndMoveToComponent::CanAcceptRequest(int32 Slot) const
{
	return (bRequestsEnabled && !bBlocked) || AlwaysAcceptedSlots.Contains(Slot);
}

FSndMoveToQueue* UAISndMoveToComponent::GetSlot(int32 Slot)
{
	// Slots count from 1 and the array from 0: slot 4 is RequestQueues[3], while 0 and 5 give
	// null.
	return Slot >= 1 && Slot <= NumSlots ? &RequestQueues[Slot - 1] : nullptr;
}

FSndMoveToRequestPtr UAISndMoveToComponent::PeekSlot(int32 Slot) const
{
	FSndMoveToRequestPtr Head;
	if (Slot >= 1 && Slot <= NumSlots)
	{
		RequestQueues[Slot - 1].Peek(Head);
	}
	return Head;
}

void UAISndMoveToComponent::RequestMove(int32 Slot, const FSndMoveToRequest& Request)
{
	FSndMoveToQueue* Queue = GetSlot(Slot);
	if (!Queue || !CanAcceptRequest(Slot))
	{
		return;
	}
	FSndMoveToRequestPtr Queued;
	if (Queue->Peek(Queued) && Queued.IsValid())
	{
		// A finished request that OnMoveCompleted left at the head also refuses new ones here,
		// until the queue is emptied.
		if (Queued->Status != FSndMoveToRequest::StatusPending)
		{
			return;
		}
		Queue->Pop();
	}
	// The queue needs its own copy since callers may pass a local, as RequestMoveToLocation does.
	// The shared pointer lets a holder go on using the request after it is popped.
	FSndMoveToRequestPtr Copy = MakeShared<FSndMoveToRequest, ESPMode::ThreadSafe>(Request);
	Copy->bOrientRotationToMovement = AdjustOrientRotationToMovement(Request.bOrientRotationToMovement);
	Queue->Enqueue(Copy);
}

void UAISndMoveToComponent::RequestMoveToLocation(const FVector& Location, int32 Slot, AActor* GoalActor, bool bOrientRotationToMovement)
{
	if (!CanAcceptRequest(Slot))
	{
		return;
	}
	FSndMoveToRequest Request;
	Request.GoalLocation = Location;
	Request.GoalActor = GoalActor;
	Request.bOrientRotationToMovement = bOrientRotationToMovement;
	RequestMove(Slot, Request);
}

// Does nothing while the half-second lock runs or while the AI has a target character, so an
// engaged pawn holds its place.
void UAISndMoveToComponent::RequestStepAsideFrom(APawn* Other)
{
	const UAIComponent* AI = AIComponent.Get();
	APawn* Pawn = OwnerController ? OwnerController->GetPawn() : nullptr;
	if (!AI || !Pawn || !Other || !AI->AIParams.bMoveWhenBlocking || bBlockingNavMeshLimit)
	{
		return;
	}
	if (const UAITargetsComponent* Targets = AITargetsComponent.Get(); Targets && Targets->GetTargetCharacter())
	{
		return;
	}
	// The side-step goes the way Other faces, turned at random inside the cone. A cone of zero or
	// less turns it by nothing instead of dividing by it.
	const int32 Cone = AI->AIParams.ConeAngleWhenBlocking;
	// With a cone of 90 the remainder is 0 to 89, so the turn is -45 to 44 degrees.
	const int32 Angle = Cone > 0 ? (FMath::Rand() % Cone) - Cone / 2 : 0;
	const FVector Forward = Other->GetRootComponent() ? Other->GetActorForwardVector() : FVector::ForwardVector;
	const FVector Direction = Forward.RotateAngleAxis(double(Angle), FVector::UpVector);
	const float Distance = AI->AIParams.MoveDistanceWhenBlocking;
	FVector Destination = Pawn->GetActorLocation() + Direction * Distance;

	if (UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(GetWorld()))
	{
		if (const ANavigationData* NavData = NavSys->GetDefaultNavDataInstance())
		{
			const FSharedConstNavQueryFilter Filter
				= UNavigationQueryFilter::GetQueryFilter(*NavData, OwnerController, OwnerController->GetDefaultNavigationFilterClass());
			FNavLocation Projected;
			// The search box reaches Distance along each axis around the wanted point. When no
			// navigable point lies inside it, the unprojected destination is kept.
			if (NavSys->ProjectPointToNavigation(Destination, Projected, FVector(Distance), NavData, Filter))
			{
				Destination = Projected.Location;
			}
		}
	}

	if (CanAcceptRequest(SlotStepAside))
	{
		FSndMoveToRequest Request;
		Request.GoalLocation = Destination;
		Request.GoalActor = Other;
		Request.bOrientRotationToMovement = false;
		RequestMove(SlotStepAside, Request);
	}
	// The lock starts even when the slot did not accept the request, so repeated bumps while
	// blocked do not repeat the navigation query each time.
	bBlockingNavMeshLimit = true;
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(NavMeshLimitTimer, this, &UAISndMoveToComponent::RemoveBlockingNavMeshLimit, SndMoveTo::StepAsideLockTime, false);
	}
}

void UAISndMoveToComponent::RemoveBlockingNavMeshLimit()
{
	bBlockingNavMeshLimit = false;
}

// Drops requests whatever their status. OnSecondaryMovementFinished is not broadcast for them;
// only the waypoint system is told, by a direct call and for its own slot.
void UAISndMoveToComponent::AbortRequests(bool bNotifyWaypointSystem, bool bStopMovement)
{
	UWaypointSystem* Waypoints = OwnerController ? OwnerController->WaypointSystem.Get() : nullptr;
	bool bAbortedMoving = false;
	for (int32 Slot = NumSlots; Slot >= 1; --Slot)
	{
		FSndMoveToRequestPtr Request;
		while (RequestQueues[Slot - 1].Dequeue(Request))
		{
			if (!Request.IsValid())
			{
				continue;
			}
			const bool bNotify = bNotifyWaypointSystem && Slot == SlotWaypoint && Waypoints;
			if (Request->Status == FSndMoveToRequest::StatusMoving)
			{
				bAbortedMoving = true;
				if (Request->bUseSmoothMovement)
				{
					bSmoothMovementRequested = false;
					if (OwnerController && OwnerController->GetPawn())
					{
						OwnerController->DisableSmoothMovementIfAllowed();
					}
				}
				if (bNotify)
				{
					Waypoints->OnSecondaryMovementFinished(SlotWaypoint, uint8(EPathFollowingResult::Aborted));
				}
			}
			else if (bNotify && Waypoints->State == EWaypointSystemState::WAITING)
			{
				Waypoints->OnSecondaryMovementFinished(SlotWaypoint, uint8(EPathFollowingResult::Aborted));
			}
		}
	}
	// Stopping comes after the queues are emptied. The completion that the stop raises then finds
	// no matching request in OnMoveCompleted, so the abort is not handled a second time.
	if (bStopMovement && bAbortedMoving && OwnerController)
	{
		OwnerController->StopMovement();
	}
}

bool UAISndMoveToComponent::IsBlockedByReason(EBlockSecondaryMoveToReason Reason) const
{
	return BlockFlags.IsValidIndex(int32(Reason)) && BlockFlags[int32(Reason)] != 0;
}

// Setting a reason drops all queued requests, waypoint legs included, though that slot goes on
// accepting new ones. With two reasons set, clearing the first leaves the component blocked and
// aborts again; clearing the second resumes the background patrol.
void UAISndMoveToComponent::SetBlockSecondaryMoveToRequests(bool bState, EBlockSecondaryMoveToReason BlockSecondaryMoveToReason)
{
	if (!BlockFlags.IsValidIndex(int32(BlockSecondaryMoveToReason)))
	{
		return;
	}
	BlockFlags[int32(BlockSecondaryMoveToReason)] = bState ? 1 : 0;
	if (bState)
	{
		bBlocked = true;
		AbortRequests(true, true);
		return;
	}
	// Recomputed from the flags instead of counted, so a reason set twice is lifted by clearing it
	// once.
	bBlocked = BlockFlags.ContainsByPredicate([](uint8 Flag) { return Flag != 0; });
	if (bBlocked)
	{
		AbortRequests(true, true);
	}
	else
	{
		ResumeBackgroundWaypoint();
	}
}

void UAISndMoveToComponent::SetRequestsEnabled(bool bEnabled)
{
	bRequestsEnabled = bEnabled;
	if (bEnabled)
	{
		ResumeBackgroundWaypoint();
	}
	else
	{
		AbortRequests(true, true);
	}
}

// Does nothing unless the blackboard names one of the two background kinds. A requested waypoint
// takes precedence; without one, the waypoint system chooses through a null waypoint.
void UAISndMoveToComponent::ResumeBackgroundWaypoint()
{
	const UBlackboardComponent* Board = OwnerController ? OwnerController->GetBrainBlackboard() : nullptr;
	UWaypointSystem* Waypoints = OwnerController ? OwnerController->WaypointSystem.Get() : nullptr;
	if (!Board || !Waypoints)
	{
		return;
	}
	const uint8 Kind = Board->GetValueAsEnum(TEXT("WaypointSystem"));
	if (!SndMoveTo::IsBackgroundKind(Kind))
	{
		return;
	}
	if (AAIWaypoint* Requested = OwnerController->GetRequestedWaypoint())
	{
		Waypoints->SetBackgroundWaypoint(EWaypointSystem(Kind), Requested);
		if (Requested->WaypointParameters.bShouldConsumeIfBackGround)
		{
			OwnerController->ConsumeRequestedWaypoint();
		}
	}
	else if (Waypoints->State != EWaypointSystemState::STOPPED || !Waypoints->SetBackgroundWaypoint(EWaypointSystem(Kind), nullptr))
	{
		return;
	}
	Waypoints->Start(OwnerController);
}

// The controller reports other moves here too. Only a head request that is moving under the same
// id counts, and a slot that is not accepted at the moment is passed over.
void UAISndMoveToComponent::OnMoveCompleted(FAIRequestID RequestID, EPathFollowingResult::Type Result)
{
	int32 FoundSlot = 0;
	FSndMoveToRequestPtr Request;
	for (int32 Slot = NumSlots; Slot >= 1 && FoundSlot == 0; --Slot)
	{
		FSndMoveToRequestPtr Head;
		if (!CanAcceptRequest(Slot) || !RequestQueues[Slot - 1].Peek(Head) || !Head.IsValid())
		{
			continue;
		}
		if (Head->Status == FSndMoveToRequest::StatusMoving && Head->MoveRequestID == RequestID)
		{
			FoundSlot = Slot;
			Request = Head;
		}
	}
	if (FoundSlot == 0)
	{
		return;
	}
	Request->Result = int32(Result);
	Request->Status = FSndMoveToRequest::StatusFinished;
	HandlePathResult(*Request);

	// Decides whether the finished request stays at the head. Success pops it and Blocked keeps
	// it. Aborted keeps it too, except for a waypoint leg with no background waypoint while the AI
	// is not idle. An aborted side-step in slot 1 therefore stays, and RequestMove refuses that
	// slot meanwhile.
	bool bKeep = Result == EPathFollowingResult::Blocked;
	if (Result == EPathFollowingResult::Aborted)
	{
		const UWaypointSystem* Waypoints = OwnerController ? OwnerController->WaypointSystem.Get() : nullptr;
		const UAIStatesComponent* States = GetAIStatesComponent();
		const bool bIdle = States && States->GetAIStateInForce() == EAIState::IDLE;
		const bool bBackground = Waypoints && Waypoints->bBackgroundWaypoint;
		bKeep = FoundSlot != SlotWaypoint || bBackground || bIdle;
	}
	if (!bKeep)
	{
		RequestQueues[FoundSlot - 1].Pop();
	}
	// Sent after the pop, so a listener can queue its next move in the freed slot straight away.
	OnSecondaryMovementFinished.Broadcast(FoundSlot, uint8(Result));
}

void UAISndMoveToComponent::HandlePathResult(const FSndMoveToRequest& Request)
{
	if (Request.bUseSmoothMovement && OwnerController && OwnerController->GetPawn())
	{
		bSmoothMovementRequested = false;
		OwnerController->DisableSmoothMovementIfAllowed();
	}
}

bool UAISndMoveToComponent::IsSplineMoving() const
{
	const UWorld* World = GetWorld();
	// The timer itself is the record of a running spline move; there is no separate flag to keep
	// in step.
	return World && World->GetTimerManager().IsTimerActive(SplineMoveTimer);
}

void UAISndMoveToComponent::StartSplineMove(const FSndMoveToRequest& Request)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// One timer and one set of spline fields serve the component, so a new spline move takes the
	// place of a running one.
	World->GetTimerManager().ClearTimer(SplineMoveTimer);

	SplineDistance = 0.f;
	const USplineComponent* Spline = Request.Spline.Get();
	// The end point is read once here, whereas each step reads the spline's current shape.
	SplineEndLocation = Spline ? Spline->GetLocationAtDistanceAlongSpline(Spline->GetSplineLength(), ESplineCoordinateSpace::World) : FVector::ZeroVector;
	const ACharacter* Character = OwnerController ? Cast<ACharacter>(OwnerController->GetPawn()) : nullptr;
	UCharacterMovementComponent* Movement = Character ? Character->GetCharacterMovement() : nullptr;
	SplineMovementComponent = Movement;
	if (UAIMovementComponent* AIMovement = Cast<UAIMovementComponent>(Movement))
	{
		// Turning is switched off for the length of the move; FinishSplineMove puts the saved
		// value back.
		bSavedTurningEnabled = AIMovement->GetTurningEnabled();
		AIMovement->SetTurningEnabled(false);
	}
	const UBaseMovementComponent* BaseMovement = Cast<UBaseMovementComponent>(Movement);
	// This speed sets how fast the target point travels along the spline, not the pawn's own
	// velocity.
	switch (Request.MovementStyle)
	{
	case EMovementStyle::CROUCH:
		SplineSpeed = Movement ? Movement->MaxWalkSpeedCrouched : 0.f;
		break;
	case EMovementStyle::RUN:
		SplineSpeed = BaseMovement ? BaseMovement->MaxSpeedRunning : 0.f;
		break;
	case EMovementStyle::SPRINT:
	case EMovementStyle::EXTREME_FAST:
		SplineSpeed = BaseMovement ? BaseMovement->MaxSpeedSprinting : 0.f;
		break;
	default:
		SplineSpeed = Movement ? Movement->MaxWalkSpeed : 0.f;
		break;
	}

	// One step a frame; before the first frame has a length the step is a 60th of a second.
	const float FrameTime = World->GetDeltaSeconds() > 0.f ? World->GetDeltaSeconds() : 1.f / 60.f;
	// The delegate carries a copy of Request, so the steps do not depend on the caller's object.
	World->GetTimerManager().SetTimer(SplineMoveTimer, FTimerDelegate::CreateUObject(this, &UAISndMoveToComponent::SplineMoveStep, Request), FrameTime, true);
}

// Request comes by value, so it stays usable after FinishSplineMove clears the timer that holds
// the payload.
void UAISndMoveToComponent::SplineMoveStep(FSndMoveToRequest Request)
{
	UWorld* World = GetWorld();
	UCharacterMovementComponent* Movement = SplineMovementComponent.Get();
	const USplineComponent* Spline = Request.Spline.Get();
	const APawn* Pawn = OwnerController ? OwnerController->GetPawn() : nullptr;
	if (!World || !Movement || !Spline || !Pawn)
	{
		// Nothing left to move, or nothing left to follow.
		FinishSplineMove(Request, EPathFollowingResult::Aborted);
		return;
	}
	// The lower bound keeps the division below from dividing by zero on a frame without length.
	const float FrameTime = FMath::Max(World->GetDeltaSeconds(), UE_KINDA_SMALL_NUMBER);
	const FVector Target = Spline->GetLocationAtDistanceAlongSpline(SplineDistance, ESplineCoordinateSpace::World);
	// Asks for the velocity that closes the gap in one frame: 10 units in 0.02 s gives 500 units
	// per second. The target then advances, by 8 units at a speed of 400. The first step aims at
	// the spline's start.
	Movement->RequestDirectMove((Target - Pawn->GetActorLocation()) / FrameTime, false);
	SplineDistance += FrameTime * SplineSpeed;
	// The limit is 10 units, squared, with height ignored. The pawn's position decides, not
	// SplineDistance, so a pawn already at the end finishes on its first step.
	if (FVector::DistSquaredXY(Pawn->GetActorLocation(), SplineEndLocation) < SndMoveTo::SplineEndToleranceSquared)
	{
		FinishSplineMove(Request, EPathFollowingResult::Success);
	}
}

// The timer, turning and movement component are reset before the report, so a listener that starts
// another spline move from it does not have that move undone here.
void UAISndMoveToComponent::FinishSplineMove(const FSndMoveToRequest& Request, EPathFollowingResult::Type Result)
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(SplineMoveTimer);
	}
	if (UAIMovementComponent* AIMovement = Cast<UAIMovementComponent>(SplineMovementComponent.Get()))
	{
		AIMovement->SetTurningEnabled(bSavedTurningEnabled);
	}
	SplineMovementComponent = nullptr;
	if (OwnerController)
	{
		// Reporting through the controller gives a spline move the same ending as a path move,
		// matched by its request id.
		OwnerController->OnMoveCompleted(Request.MoveRequestID, FPathFollowingResult(Result, FPathFollowingResultFlags::None));
	}
}
