/*
 * Drives a pawn along waypoints, or along targets picked by the controller's strategy, as a state
 * machine ticked from outside. A request or Start picks a goal, GoToWaypoint queues a move in the
 * waypoint slot of the controller's secondary moves, and the end of that move, or coming close
 * enough on a pass-through leg, leads to the arrival code. While the pawn stands there,
 * UpdateWaiting tests the leave condition and either starts the next leg or finishes the path.
 * CurrentWaypoint decides the branch: set means a waypoint leg, null means a strategy target. A
 * waypoint may also send the pawn into a linked reference point, which has to be given up before
 * the pawn leaves.
 */
#include "AI/WaypointSystem.h"

#include "AI/AISndMoveToComponent.h"
#include "AI/AIWaypoint.h"
#include "AI/BaseAIController.h"
#include "AI/FindNextTargetStrategy.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AI/ReferencePoints/ManageAIRefPointComponent.h"
#include "AI/ReferencePoints/ReferencePointOnMap.h"
#include "Animation/AnimInstance.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/AICharacter.h"
#include "Characters/BaseCharacter.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Characters/Components/Locomotion/CommonMovementInterface.h"
#include "Characters/Components/Locomotion/MyFloatingPawnMovement.h"
#include "Characters/FloatingPawn.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SplineComponent.h"
#include "Enemies/FriendlyAICharacter.h"
#include "Enemies/FriendlyAIController.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/FloatingPawnMovement.h"
#include "GameFramework/Pawn.h"
#include "NavigationSystem.h"
#include "TimerManager.h"

namespace WaypointSystemPrivate
{
// Blackboard key that receives the kind of random patrol to run once a route has ended.
const FName WaypointSystemKey(TEXT("WaypointSystem"));
const FName CurrentWaypointKey(TEXT("CurrentWaypoint"));
// Source index of the waypoints' attitude requests.
constexpr int32 WaypointAttitudeSource = 3;
// A pass-through waypoint's leg ends this far from it (at least), so the pawn never stops.
constexpr float EarlyArrivalFactor = 1.45f;
// Lower bound of the early arrival radius. A waypoint radius of 20 gives 1.45 * 20 = 29, so 150 is
// used; a radius of 200 gives 290, which stands.
constexpr float MinEarlyArrivalRadius = 150.f;
// The look-at comes back once an idle pawn has walked this far from its last goal.
constexpr double RestoreLookAtDistance = 50.0;
// Yaw difference up to which a turn to a waypoint's rotation counts as finished.
constexpr float RotationEpsilon = 0.5f;

// Random value from 0 to 1 with both ends possible. Because 1 can come out, code that turns it
// into an array index has to clamp the result.
float RandomUnit()
{
	return float(FMath::Rand() & 0x7fff) / 32767.0f;
}

// Returns the movement component as a plain UObject, as the interface's Execute_ calls need one.
// It is null when the class does not implement the interface, so callers test it before each use.
UObject* CommonMovementOf(const APawn* Pawn)
{
	UPawnMovementComponent* Movement = Pawn ? Pawn->GetMovementComponent() : nullptr;
	return Movement && Movement->GetClass()->ImplementsInterface(UCommonMovementInterface::StaticClass()) ? Movement : nullptr;
}

// Trigger and Event are one-off signals. Time, animation and contact can be tested again on the
// next tick, but a signal that comes while the pawn must first get out of a reference point has to
// be remembered in bLeaveAfterRelease.
bool IsLeavingOnSignal(EWaypointLeaveCondition Condition)
{
	return Condition == EWaypointLeaveCondition::Trigger || Condition == EWaypointLeaveCondition::Event;
}
} // namespace WaypointSystemPrivate

using namespace WaypointSystemPrivate;

// ---- Small helpers ----

APawn* UWaypointSystem::GetPawn() const
{
	const ABaseAIController* Owner = Controller.Get();
	return Owner ? Owner->GetPawn() : nullptr;
}

UAIComponent* UWaypointSystem::GetAIComponent() const
{
	return UPawnFunctionLibrary::FindAIComponent(GetPawn());
}

// Listeners hear about real changes only, and State is already the new value when they are called.
// A listener may itself start or stop legs, so callers read State again after steps that can
// broadcast.
void UWaypointSystem::SetState(EWaypointSystemState NewState)
{
	if (State != NewState)
	{
		State = NewState;
		OnStateChanged.Broadcast(NewState);
	}
}

bool UWaypointSystem::IsBackgroundTimerActive() const
{
	const UWorld* World = GetWorld();
	return World && World->GetTimerManager().IsTimerActive(BackgroundTimerHandle);
}

// Also invalidates the handle, so that a later soft background leg finds no active timer and sets
// a new one.
void UWaypointSystem::ClearBackgroundTimer()
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(BackgroundTimerHandle);
	}
	BackgroundTimerHandle.Invalidate();
}

// Gives the look-at component back the control scheme saved on arrival at a waypoint with a
// rotation. The saved value 0 means that nothing is saved, so repeated calls do nothing.
void UWaypointSystem::RestoreSavedLookAtControlScheme()
{
	if (SavedLookAtControlScheme == 0)
	{
		return;
	}
	if (ULookAtComponent* LookAt = UPawnFunctionLibrary::GetMainLookAtComponent(GetPawn()))
	{
		LookAt->LookAtControlScheme = EGameplaySystemControlScheme(SavedLookAtControlScheme);
	}
	// Cleared even when the pawn has no look-at component now, so an old scheme cannot be applied
	// to a later pawn.
	SavedLookAtControlScheme = 0;
}

// ---- Start and stop ----

void UWaypointSystem::Start(ABaseAIController* InController)
{
	// Works from STOPPED only; a call in another state changes nothing. A controller without a
	// pawn is refused as well.
	if (State != EWaypointSystemState::STOPPED || !InController || !InController->GetPawn())
	{
		return;
	}
	Controller = InController;
	APawn* Pawn = InController->GetPawn();
	// The claimants are collected once and kept over Stop. AddUObject does not filter duplicates,
	// so binding again at each start would call the handler several times for one departure.
	if (RefPointComponents.Num() == 0)
	{
		TArray<UManageAIRefPointComponent*> Claimants;
		Pawn->GetComponents<UManageAIRefPointComponent>(Claimants);
		for (UManageAIRefPointComponent* Claimant : Claimants)
		{
			Claimant->OnReferencePointLeft.AddUObject(this, &UWaypointSystem::OnClaimantLeftReferencePoint);
			RefPointComponents.Add(Claimant);
		}
	}
	// These two are bound at each start and removed in Stop; AddUnique keeps a start after a
	// failed move, which sets STOPPED without Stop, from binding twice.
	InController->OnEndPlay.AddUniqueDynamic(this, &UWaypointSystem::ControllerEndPlay);
	InController->OnSecondaryMovementFinished.AddUniqueDynamic(this, &UWaypointSystem::OnSecondaryMovementFinished);
	WaitTimer = 0.f;
	bReadyToLeave = false;
	bMontagePlaying = false;
	bRotatingToWaypoint = false;
	bArrived = false;
	SetState(EWaypointSystemState::IDLE);
	// A background patrol begins by itself: with the waypoint stored by SetBackgroundWaypoint,
	// else with the strategy's first target. A foreground start just ends in IDLE and waits for
	// the request that follows.
	if (BackgroundWaypointSystem == EWaypointSystem::PREDEFINED_BACKGROUD || BackgroundWaypointSystem == EWaypointSystem::SOFT_BACKGROUND)
	{
		if (AAIWaypoint* Pending = PendingBackgroundWaypoint.Get())
		{
			GoToWaypoint(Pending, true);
			PendingBackgroundWaypoint = nullptr;
		}
		else if (InController->FindNextTargetStrategy)
		{
			ExecuteStrategy();
		}
		return;
	}
	PendingBackgroundWaypoint = nullptr;
	BackgroundWaypointSystem = EWaypointSystem::EMPTY;
}

// Ends the system for this controller. The controller pointer is dropped late, because the patrol
// state, the abort and the look-at all reach the pawn through it.
void UWaypointSystem::Stop()
{
	// Done before the state test, since a failed move can have set STOPPED while the background
	// timer was still running.
	ClearBackgroundTimer();
	if (State == EWaypointSystemState::STOPPED)
	{
		return;
	}
	if (ABaseAIController* Owner = Controller.Get())
	{
		Owner->OnEndPlay.RemoveDynamic(this, &UWaypointSystem::ControllerEndPlay);
		Owner->OnSecondaryMovementFinished.RemoveDynamic(this, &UWaypointSystem::OnSecondaryMovementFinished);
	}
	if (UAIComponent* AI = GetAIComponent())
	{
		AI->SetPatrolState(EPatrolState::NONE);
	}
	if (State == EWaypointSystemState::ACTIVE)
	{
		AbortCurrentWaypoint();
	}
	else if (bRestoreLookAtPending)
	{
		// The pawn stands at the end of a finished path and Tick will not bring its look-at back
		// any more, so it is done here.
		RestoreLookAt();
	}
	Controller = nullptr;
	SetState(EWaypointSystemState::STOPPED);
}

void UWaypointSystem::ControllerEndPlay(AActor* /*Actor*/, EEndPlayReason::Type /*EndPlayReason*/)
{
	Stop();
}

// ---- Requests ----

void UWaypointSystem::RequestForegroundWaypoint(ABaseAIController* InController, AAIWaypoint* Waypoint, bool bBackground)
{
	// A running leg is aborted first, which leaves the system in IDLE. Start is then needed only
	// if the system was stopped altogether.
	if (State == EWaypointSystemState::ACTIVE || State == EWaypointSystemState::WAITING)
	{
		AbortCurrentWaypoint();
	}
	if (State == EWaypointSystemState::STOPPED)
	{
		Start(InController);
	}
	// Start may have refused the controller, in which case there is nothing to move.
	if (!Controller.IsValid() || !Waypoint)
	{
		return;
	}
	// Frees the point of the previous route before the new waypoint selects its own; otherwise
	// UpdateWaypointTargetLocation would go on using the held one.
	ReleaseReferencePoints(bBackground, false);
	GoToWaypoint(Waypoint, bBackground);
}

// Sends the pawn to its current waypoint again, for example after something else moved it. A pawn
// that has already arrived is left alone, unless the waypoint has linked points and the approach
// montage is to be skipped, in which case it has to go back into its point.
void UWaypointSystem::RestartCurrentWaypoint(ABaseAIController* InController)
{
	AAIWaypoint* Current = GetCurrentAIWaypoint();
	if (!Current)
	{
		return;
	}
	if (bArrived && !(Current->LinkedReferencePointsData.Num() > 0 && bSkipApproachAnimation))
	{
		return;
	}
	RequestForegroundWaypoint(InController, Current, bBackgroundWaypoint);
}

// Only stores the choice; the next Start acts on it. Without a waypoint the current one is kept,
// so a patrol can change its kind on the way. Returns false when there is neither.
bool UWaypointSystem::SetBackgroundWaypoint(EWaypointSystem Type, AAIWaypoint* Waypoint)
{
	BackgroundWaypointSystem = Type;
	PendingBackgroundWaypoint = Waypoint ? Waypoint : GetCurrentAIWaypoint();
	return PendingBackgroundWaypoint.IsValid();
}

// ---- Legs ----

void UWaypointSystem::GoToWaypoint(AAIWaypoint* Waypoint, bool bBackground)
{
	ABaseAIController* Owner = Controller.Get();
	APawn* Pawn = GetPawn();
	if (!Waypoint || !Owner || !Pawn)
	{
		return;
	}
	if (bRestoreLookAtPending)
	{
		RestoreLookAt();
	}
	// The leg is WAITING until Tick sees the queued move running and turns it ACTIVE.
	SetState(EWaypointSystemState::WAITING);
	CurrentWaypoint = Waypoint;
	// Needs the approach state left by the previous leg, which tells whether this one leads to the
	// waypoint or on into its point.
	UpdateWaypointTargetLocation(Waypoint, bBackground);
	CurrentMontage = nullptr;
	bArrived = false;
	bLeaveAfterRelease = false;
	bHostileContact = false;
	bAllowPatrolWhileWaiting = false;
	bReadyToLeave = false;
	bRestoreLookAtPending = false;

	UObject* CommonMovement = CommonMovementOf(Pawn);
	const FWaypointParameters& Params = Waypoint->WaypointParameters;
	// The previous leg between two points was slowed from a sprint. The first leg that is not such
	// a change gets the sprint back, unless the waypoint asks for another style.
	if (bSprintDowngraded && !bChangingReferencePoint)
	{
		bSprintDowngraded = false;
		if (CommonMovement && (Params.MovementStyleIn == EMovementStyle::DEFAULT || Params.MovementStyleIn == EMovementStyle::SPRINT))
		{
			ICommonMovementInterface::Execute_SetMovementStyle(CommonMovement, EMovementStyle::SPRINT, EMovementStyleChangeReason::NotDefined);
		}
	}

	Waypoint->OnWaypointPicked(Pawn, false);
	OnWaypointPicked.Broadcast(Waypoint);
	bBackgroundWaypoint = bBackground;

	UAIComponent* AI = GetAIComponent();
	if (AI)
	{
		AI->SetPatrolState(EPatrolState::WAYPOINTS);
		// The repeating timer checks whether a soft patrol should be given up because of a close
		// target. It is not set again while it runs, since that would restart its interval with
		// each leg.
		if (bBackground && BackgroundWaypointSystem == EWaypointSystem::SOFT_BACKGROUND && !IsBackgroundTimerActive())
		{
			if (UWorld* World = GetWorld())
			{
				const float Interval = AI->AIParams.SoftBackgroundWaypointParameters.SoftBackgroundWaypointUpdateInterval;
				World->GetTimerManager().SetTimer(BackgroundTimerHandle,
					FTimerDelegate::CreateUObject(this, &UWaypointSystem::BackgroundWaypointHandler, AI, Owner->AITargetsComponent.Get()), Interval, true);
			}
		}
	}

	// -1 means the leg ends by the move itself. A radius is set just for a pass-through point:
	// TimeOut with no wait, a next waypoint, and at least one of the two link lists empty, as a
	// pawn bound for a reference point has to get all the way there.
	EarlyArrivalRadius = -1.f;
	if (Params.LeaveCondition == EWaypointLeaveCondition::TimeOut && Params.WaypointWaitTime == 0.f && Waypoint->NextWaypoint.IsValid()
		&& (Waypoint->LinkedReferencePointsData.Num() == 0 || Waypoint->LinkedReferencePoint.Num() == 0))
	{
		EarlyArrivalRadius = FMath::Max(EarlyArrivalFactor * Params.WaypointRadius, MinEarlyArrivalRadius);
	}

	FSndMoveToRequest Request;
	Request.GoalLocation = TargetLocation;
	Request.AcceptanceRadius = Waypoint->GetWaypointRadius(Pawn);
	Request.MovementStyle = Params.MovementStyleIn;
	Request.bOrientRotationToMovement = Params.bOrientRotationToMovement;
	Request.bAllowDuringMainMove = true;
	Request.bUsePathfinding = ShouldUsePathfinding(TargetLocation);
	float ExitSpeed = -1.f;
	Request.bUseSmoothMovement = Waypoint->ShouldApproachSmoothly(Pawn, ExitSpeed);
	Request.Speed = ExitSpeed;
	Request.bUseSpline = Waypoint->bUseSplineAsPathToThisWaypoint;
	Request.Spline = Waypoint->PathToWaypoint;
	if (EarlyArrivalRadius != -1.f)
	{
		Request.SmoothAcceptanceRadius = EarlyArrivalRadius;
	}

	// Moving between two linked points is never a sprint.
	if (Cast<UBaseMovementComponent>(Pawn->GetMovementComponent()) && bChangingReferencePoint)
	{
		// Both the pawn's present style and the requested one are tested, because a request with
		// DEFAULT could otherwise carry on a sprint. bSprintDowngraded makes a later ordinary leg
		// restore it.
		const EMovementStyle CurrentStyle = CommonMovement ? ICommonMovementInterface::Execute_GetMovementStyle(CommonMovement) : EMovementStyle::DEFAULT;
		if (CurrentStyle == EMovementStyle::SPRINT || Request.MovementStyle == EMovementStyle::SPRINT)
		{
			Request.MovementStyle = EMovementStyle::RUN;
			bSprintDowngraded = true;
		}
	}

	UAISndMoveToComponent* Moves = Owner->AISecondaryMoveToComponent;
	// True when this waypoint was interrupted by AbortCurrentWaypoint before the pawn arrived.
	// Stance, attitude and movement style then come from the cache instead of from the waypoint.
	if (Waypoint == CachedForegroundWaypoint.Get() && !CachedForegroundData.IsEmpty())
	{
		// Stance and attitude are kept by the AI component, so without one the leg goes out as
		// built.
		if (!AI)
		{
			if (Moves)
			{
				Moves->RequestMove(UAISndMoveToComponent::SlotWaypoint, Request);
			}
			return;
		}
		// The interrupted waypoint resumes with the settings it had.
		AI->SetStance(EStance(CachedForegroundData.Stance));
		AI->SetAttitudeFromSource(EAIAttitude(CachedForegroundData.Attitude), WaypointAttitudeSource, false);
		Request.MovementStyle = EMovementStyle(CachedForegroundData.MovementStyle);
	}
	// The cache serves one resume. Going to any other waypoint drops it too, so old settings
	// cannot come back later in the route.
	CachedForegroundWaypoint = nullptr;
	CachedForegroundData = FForegroundWaypointCachableData();
	if (Moves)
	{
		Moves->RequestMove(UAISndMoveToComponent::SlotWaypoint, Request);
	}
}

// Tells whether the leg should follow the navigation mesh. It can also change the pawn: a walking
// character that is able to fly takes off when the goal cannot be projected onto the mesh.
// ArriveAtWaypoint makes the opposite change.
bool UWaypointSystem::ShouldUsePathfinding(const FVector& Location) const
{
	APawn* Pawn = GetPawn();
	UPawnMovementComponent* Movement = Pawn ? Pawn->GetMovementComponent() : nullptr;
	if (!Movement)
	{
		return true;
	}
	if (UCharacterMovementComponent* Character = Cast<UCharacterMovementComponent>(Movement))
	{
		if (!Character->CanEverFly())
		{
			return true;
		}
		if (Character->IsFlying())
		{
			return false;
		}
		UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(GetWorld());
		FNavLocation Projected;
		if (!NavSys || !NavSys->ProjectPointToNavigation(Location, Projected))
		{
			Character->SetMovementMode(MOVE_Flying);
			return false;
		}
		return true;
	}
	// Pawns with floating movement go straight to the goal; other non-character movement uses
	// paths.
	return !Cast<UFloatingPawnMovement>(Movement);
}

// The secondary moves report here for all their slots; the result is stored for each, but only the
// waypoint slot drives the route. Success arrives, Blocked keeps the leg and waits, and any other
// result aborts the leg and stops the system.
void UWaypointSystem::OnSecondaryMovementFinished(int32 RequestType, uint8 Result)
{
	LastSecondaryMoveSlot = RequestType;
	LastSecondaryMoveResult = Result;
	if (RequestType != UAISndMoveToComponent::SlotWaypoint || !Controller.IsValid())
	{
		return;
	}
	if (Result == uint8(EPathFollowingResult::Success))
	{
		// The move can end before a Tick has turned WAITING into ACTIVE, and the waiting code runs
		// in ACTIVE only.
		SetState(EWaypointSystemState::ACTIVE);
		OnWaypointMoveFinished();
	}
	else if (Result == uint8(EPathFollowingResult::Blocked))
	{
		SetState(EWaypointSystemState::WAITING);
	}
	else
	{
		// AbortCurrentWaypoint stops the movement itself, which can report back here. The ABORTING
		// state keeps that report from starting a second abort.
		if (State != EWaypointSystemState::ABORTING)
		{
			AbortCurrentWaypoint();
		}
		if (State != EWaypointSystemState::STOPPED)
		{
			SetState(EWaypointSystemState::STOPPED);
		}
	}
}

void UWaypointSystem::Tick(float DeltaSeconds)
{
	// Runs in every state and first, as it may start a leg to another point, which the tests below
	// then see.
	TickReferencePoints(DeltaSeconds);
	APawn* Pawn = GetPawn();
	// After a waypoint with a rotation the pawn keeps facing that way until something has moved it
	// more than 50 units, measured without height, from its goal.
	if (State == EWaypointSystemState::IDLE && bRestoreLookAtPending && Pawn
		&& FVector::DistXY(Pawn->GetActorLocation(), TargetLocation) > RestoreLookAtDistance)
	{
		RestoreLookAt();
	}
	const ABaseAIController* Owner = Controller.Get();
	if (State == EWaypointSystemState::WAITING && Owner && Owner->AISecondaryMoveToComponent)
	{
		const UAISndMoveToComponent* Moves = Owner->AISecondaryMoveToComponent;
		bool bAnyQueued = false;
		// Slots are counted from 1 to NumSlots inclusive.
		for (int32 Slot = 1; Slot <= UAISndMoveToComponent::NumSlots; ++Slot)
		{
			bAnyQueued |= Moves->PeekSlot(Slot).IsValid();
		}
		const FSndMoveToRequestPtr Leg = Moves->PeekSlot(UAISndMoveToComponent::SlotWaypoint);
		if (bAnyQueued && Leg.IsValid() && Leg->Status == FSndMoveToRequest::StatusMoving)
		{
			SetState(EWaypointSystemState::ACTIVE);
		}
	}
	if (State != EWaypointSystemState::ACTIVE)
	{
		return;
	}
	// Early end of a pass-through leg. With a radius of 150 the next leg starts as soon as the
	// pawn is less than 150 units away, so it does not brake at the point. bArrived keeps this
	// from happening twice.
	if (EarlyArrivalRadius >= 0.f && !bArrived && Pawn && FVector::Dist(Pawn->GetActorLocation(), TargetLocation) < EarlyArrivalRadius)
	{
		if (Owner && Owner->AISecondaryMoveToComponent)
		{
			// The old move has to go before OnWaypointMoveFinished, which can queue the next leg
			// in the same slot; aborting afterwards would remove the new one.
			Owner->AISecondaryMoveToComponent->AbortRequests(false, false);
		}
		OnWaypointMoveFinished();
	}
	// Runs even if the lines above have just started another leg; UpdateWaiting checks bArrived
	// and State again for that reason.
	UpdateWaiting(DeltaSeconds);
}

// Decides what follows the end of a move: the next waypoint, the second half of an approach
// through the waypoint, the next strategy target, or the end of the path. If none of these
// applies, the pawn stays and UpdateWaiting takes over.
void UWaypointSystem::OnWaypointMoveFinished()
{
	if (AAIWaypoint* Waypoint = GetCurrentAIWaypoint())
	{
		ArriveAtWaypoint();
		// Listeners called during the arrival can abort or stop the route; nothing below may then
		// go on with it.
		if (State == EWaypointSystemState::STOPPED || State == EWaypointSystemState::IDLE)
		{
			return;
		}
		ClearBackgroundTimer();
		if (!bWaitingForReferencePointLeave)
		{
			const bool bShouldGoToNext = GetCurrentAIWaypoint() && GetCurrentAIWaypoint()->GetNextWaypoint() && bReadyToLeave && !HeldReferencePoint.IsValid();
			if (bShouldGoToNext)
			{
				GoToNextWaypoint();
			}
			else if (HeldReferencePoint.IsValid() && ApproachingState == EReferencePointApproachingState::ApproachingConnectedWaypoint)
			{
				if (!CustomApproachAnimation)
				{
					if (!bRotatingToWaypoint)
					{
						// The pawn has reached the waypoint and now goes on into the point. The
						// approach state is no longer StartingState, so this second call for the
						// same waypoint aims at the point itself. If the pawn still has to turn,
						// UpdateRotationToWaypoint makes this call when the turn is done.
						GoToWaypoint(Waypoint, bBackgroundWaypoint);
					}
				}
				else if (!bSkipApproachAnimation)
				{
					// With an approach montage no second move is queued: the state change is
					// broadcast and the point is told that the pawn is coming in.
					SetReferencePointApproachingState(EReferencePointApproachingState::ApproachingReferencePointWithAnimation);
					HeldReferencePoint->SetInPointState(GetPawn(), true);
				}
				else
				{
					ResetReferencePointApproach();
				}
			}
		}
	}
	else if (UFindNextTargetStrategy* Strategy = Controller.IsValid() ? Controller->FindNextTargetStrategy.Get() : nullptr)
	{
		// The strategy has ended the route. The random patrol that may follow is chosen through
		// the blackboard, flying or not according to the pawn's movement component.
		if (Strategy->bStopUsingWaypoints)
		{
			if (Strategy->bStartPatrolOnFinish)
			{
				if (UBlackboardComponent* Board = Controller->GetBrainBlackboard())
				{
					const bool bFlying = GetPawn() && GetPawn()->FindComponentByClass<UMyFloatingPawnMovement>();
					Board->SetValueAsEnum(WaypointSystemKey, uint8(bFlying ? EWaypointSystem::RANDOM_FLYING : EWaypointSystem::RANDOM));
				}
			}
			return;
		}
		StartStrategyTargetLeaveCondition();
		if (bReadyToLeave)
		{
			// A found target starts a new leg and clears bReadyToLeave. If none is found the flag
			// stays set, and the path is finished just below.
			ExecuteStrategy();
		}
	}
	if (bReadyToLeave && !bWaitingForReferencePointLeave)
	{
		FinishPath(GetCurrentAIWaypoint());
	}
	bChangingReferencePoint = false;
	if (const AAIWaypoint* Current = GetCurrentAIWaypoint())
	{
		if (Current->bShouldRandomlyChangeReferencePoints)
		{
			// Picks the time to stay in this point before a change, evenly between the two limits:
			// 5 and 15 with a random value of 0.5 give 5 + 0.5 * 10 = 10 seconds.
			ReferencePointChangeInterval
				= Current->TimeToChangeReferencePointMin + RandomUnit() * (Current->TimeToChangeReferencePointMax - Current->TimeToChangeReferencePointMin);
		}
		if (bReadyToLeave)
		{
			// Cleared after FinishPath, because the end of the path still reads the waypoint's
			// patrol and follow settings.
			CurrentWaypoint = nullptr;
		}
	}
}

// ---- Arrival and waiting ----

void UWaypointSystem::ArriveAtWaypoint()
{
	AAIWaypoint* Waypoint = GetCurrentAIWaypoint();
	APawn* Pawn = GetPawn();
	if (!Waypoint)
	{
		return;
	}
	const FWaypointParameters& Params = Waypoint->WaypointParameters;
	bReadyToLeave = false;
	bMontagePlaying = false;
	bAnimationRequested = false;
	bRotatingToWaypoint = false;
	bArrived = true;
	// After a change of reference points the pawn is still on the same stay, so the time already
	// waited counts on.
	if (!bChangingReferencePoint)
	{
		WaitTimer = 0.f;
	}
	bChangingReferencePoint = false;
	CheckReferencePointFinalized();

	const bool bHasLinks = Waypoint->HasLinkedReferencePoints();
	bool bStartAnimation = false;
	switch (Params.LeaveCondition)
	{
	case EWaypointLeaveCondition::TimeOut:
		if (Params.WaypointWaitTime == 0.f)
		{
			// Even with no wait, the last waypoint of a route holds the pawn until it has turned,
			// and a linked point holds it until the approach is over.
			const bool bHoldForRotation = !Waypoint->NextWaypoint.IsValid() && Waypoint->bRotateToWaypointRotation;
			const bool bHoldForPoint = bHasLinks && !bReferencePointFinalized;
			bReadyToLeave = !bHoldForRotation && !bHoldForPoint;
			// A montage that outlives the stay can be started even though the pawn leaves
			// immediately.
			bStartAnimation = bReadyToLeave && Params.bDontEndAnimationOnLeaveWaypoint && Params.WaypointAnimation;
		}
		break;
	case EWaypointLeaveCondition::AnimationEnd:
		// With a rotation to do, the montage starts after the turn, so the pawn cannot be ready
		// yet.
		bReadyToLeave = !Waypoint->bRotateToWaypointRotation && !Params.WaypointAnimation;
		break;
	case EWaypointLeaveCondition::Trigger:
		if (AActor* Trigger = Params.Trigger.Get())
		{
			Trigger->OnActorBeginOverlap.AddUniqueDynamic(this, &UWaypointSystem::OnTriggerOverlap);
		}
		else
		{
			// Without a trigger actor no overlap could ever free the pawn, so it leaves at once.
			bReadyToLeave = true;
		}
		break;
	case EWaypointLeaveCondition::Event:
		break;
	case EWaypointLeaveCondition::HostileContact:
		UpdateHostileContact();
		bReadyToLeave = bHostileContact && (!bHasLinks || bReferencePointFinalized);
		break;
	}
	// The signal to leave came earlier, while the pawn was still bound to its reference point. It
	// overrides the condition tested above.
	if (bLeaveAfterRelease)
	{
		bReadyToLeave = true;
		bLeaveAfterRelease = false;
	}
	if (!bReadyToLeave || bStartAnimation)
	{
		ULookAtComponent* LookAt = UPawnFunctionLibrary::GetMainLookAtComponent(Pawn);
		// Turning comes before the animation: UpdateWaiting plays it when the turn is finished.
		// The scheme is saved before it is set to Manual, and the returned location is kept for
		// RestoreLookAt.
		if (Waypoint->bRotateToWaypointRotation && LookAt)
		{
			SavedLookAtControlScheme = uint8(LookAt->LookAtControlScheme);
			LookAt->LookAtControlScheme = EGameplaySystemControlScheme::Manual;
			LookAtRotationLocation = LookAt->LookStraightTowardRotation(Waypoint->GetRootComponent()->GetComponentRotation(), Waypoint->bWholeBodyToRotation);
			bRotatingToWaypoint = true;
		}
		else
		{
			PlayWaypointAnimation(Waypoint);
		}
	}
	// The point has to be given up before the next leg. Leaving can take time; bReadyToLeave then
	// goes back to false, and a one-off signal is kept for when the pawn is out.
	if (bReadyToLeave && HeldReferencePoint.IsValid() && HasClaimedReferencePoint())
	{
		bLeaveAfterRelease = IsLeavingOnSignal(Params.LeaveCondition);
		ReleaseReferencePoints(bBackgroundWaypoint, false);
		bReadyToLeave = !HeldReferencePoint.IsValid() && !bWaitingForReferencePointLeave;
	}
	// A flying character whose waypoint lies on the navigation mesh walks again from here.
	if (UCharacterMovementComponent* Character = Pawn ? Cast<UCharacterMovementComponent>(Pawn->GetMovementComponent()) : nullptr; Character && Character->IsFlying())
	{
		UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(GetWorld());
		FNavLocation Projected;
		if (NavSys && NavSys->ProjectPointToNavigation(Waypoint->GetActorLocation(), Projected))
		{
			Character->SetMovementMode(MOVE_Walking);
		}
	}
	bAllowPatrolWhileWaiting = !bReadyToLeave && Params.LeaveCondition != EWaypointLeaveCondition::AnimationEnd;
	// Zero on the first arrival, but normally above zero after a change of points, so one stay is
	// not announced again for each point.
	if (WaitTimer == 0.f)
	{
		Waypoint->BroadcastOnPawnGetWaypoint(Pawn, true);
		OnWaypointReached.Broadcast(Waypoint);
	}
}

// Plays the waypoint's montage, or for a TimeOut waypoint without one a random default montage in
// a loop until the time is up.
void UWaypointSystem::PlayWaypointAnimation(AAIWaypoint* Waypoint)
{
	if (!Waypoint)
	{
		return;
	}
	const FWaypointParameters& Params = Waypoint->WaypointParameters;
	UAnimMontage* Montage = Params.WaypointAnimation;
	bool bLoop = false;
	if (!Montage)
	{
		const ABaseAIController* Owner = Controller.Get();
		if (Params.LeaveCondition != EWaypointLeaveCondition::TimeOut || !Owner || Owner->AIParams.DefaultWaypointAnimations.Num() == 0)
		{
			return;
		}
		const TArray<TObjectPtr<UAnimMontage>>& Defaults = Owner->AIParams.DefaultWaypointAnimations;
		// The clamp is needed when RandomUnit returns 1: with 3 montages 1 * 3 gives index 3,
		// which becomes 2.
		Montage = Defaults[FMath::Min(int32(RandomUnit() * Defaults.Num()), Defaults.Num() - 1)];
		bLoop = true;
	}
	// Lets UpdateWaiting tell a montage that has ended from one that was not started yet because
	// the pawn is still turning.
	bAnimationRequested = true;
	const bool bPlayed = PlayAnimation(Montage, bLoop, !Params.bDontEndAnimationOnLeaveWaypoint);
	// A montage that did not start reports no end, so the pawn need not stay for it.
	if (!bPlayed && Params.LeaveCondition == EWaypointLeaveCondition::AnimationEnd)
	{
		bReadyToLeave = true;
	}
}

// Returns whether the montage started. With bControlledByWaypointSystem false it is neither bound
// nor marked as playing, so StopPlayingMontage leaves it running when the pawn goes.
bool UWaypointSystem::PlayAnimation(UAnimMontage* WaypointAnimation, bool bLoop, bool bControlledByWaypointSystem)
{
	APawn* Pawn = GetPawn();
	if (!WaypointAnimation || !Pawn)
	{
		return false;
	}
	if (UPawnFunctionLibrary::PlayAnimMontage(Pawn, WaypointAnimation, 1.f) <= 0.f)
	{
		return false;
	}
	CurrentMontage = WaypointAnimation;
	if (!bControlledByWaypointSystem)
	{
		return true;
	}
	BindMontageEnd(true);
	bLoopMontage = bLoop;
	bMontagePlaying = true;
	return true;
}

void UWaypointSystem::BindMontageEnd(bool bBind)
{
	APawn* Pawn = GetPawn();
	USkeletalMeshComponent* Mesh = nullptr;
	if (const ABaseCharacter* Character = Cast<ABaseCharacter>(Pawn))
	{
		Mesh = Character->GetCharacterMesh();
	}
	else if (Pawn)
	{
		Mesh = Pawn->FindComponentByClass<USkeletalMeshComponent>();
	}
	UAnimInstance* Anim = Mesh ? Mesh->GetAnimInstance() : nullptr;
	if (!Anim)
	{
		return;
	}
	if (bBind)
	{
		// A loop calls this for each round; AddUnique keeps a single binding.
		Anim->OnMontageEnded.AddUniqueDynamic(this, &UWaypointSystem::OnAnimationEnd);
	}
	else
	{
		Anim->OnMontageEnded.RemoveDynamic(this, &UWaypointSystem::OnAnimationEnd);
	}
}

// Called for every montage that ends on the pawn's anim instance, so others are filtered out
// first. A looped montage is started again from here.
void UWaypointSystem::OnAnimationEnd(UAnimMontage* Montage, bool bInterrupted)
{
	if (!Montage || Montage != CurrentMontage)
	{
		return;
	}
	const UAnimInstance* Anim = UPawnFunctionLibrary::GetAnimInstance(GetPawn());
	// Restarting a montage interrupts its earlier run while the new one already plays; that end
	// must not count as the end of the animation.
	if (bInterrupted && Anim && Anim->Montage_IsPlaying(Montage))
	{
		return;
	}
	BindMontageEnd(false);
	bMontagePlaying = false;
	if (bLoopMontage)
	{
		PlayAnimation(Montage, true, true);
	}
}

// Immediate stop. The binding is removed before the montage stops, so its end event cannot start a
// loop again.
void UWaypointSystem::StopWaypointAnimation()
{
	BindMontageEnd(false);
	bLoopMontage = false;
	if (CurrentMontage)
	{
		UPawnFunctionLibrary::StopAnimMontage(GetPawn(), CurrentMontage);
	}
	bMontagePlaying = false;
}

void UWaypointSystem::StopPlayingMontage()
{
	if (!bMontagePlaying)
	{
		return;
	}
	// The binding stays here, so the loop flag has to be cleared before the stop; OnAnimationEnd
	// would otherwise replay the montage.
	bLoopMontage = false;
	UPawnFunctionLibrary::StopAnimMontage(GetPawn(), CurrentMontage);
	bMontagePlaying = false;
}

// Tests the leave condition each tick while the pawn stands at its goal, gives up a reference
// point when it is time to go, and starts the next leg or finishes the path.
void UWaypointSystem::UpdateWaiting(float DeltaSeconds)
{
	if (!(bArrived && State == EWaypointSystemState::ACTIVE))
	{
		if (bChangingReferencePoint)
		{
			// Time spent walking between two points of one waypoint counts as waiting. With a wait
			// of 10 seconds, 4 in the first point and 3 on the way, 3 are left on arrival.
			WaitTimer += DeltaSeconds;
		}
		return;
	}
	CheckReferencePointFinalized();
	WaitTimer += DeltaSeconds;
	AAIWaypoint* Waypoint = GetCurrentAIWaypoint();
	if (Waypoint)
	{
		const FWaypointParameters& Params = Waypoint->WaypointParameters;
		const bool bHasLinks = Waypoint->HasLinkedReferencePoints();
		switch (Params.LeaveCondition)
		{
		case EWaypointLeaveCondition::TimeOut:
			if (WaitTimer >= Params.WaypointWaitTime)
			{
				// With no wait and no point, only an unfinished turn can still hold the pawn.
				if (Params.WaypointWaitTime == 0.f && !HeldReferencePoint.IsValid())
				{
					bReadyToLeave = !bRotatingToWaypoint || UpdateRotationToWaypoint();
				}
				else
				{
					// When the time is up during the approach to a linked point, the pawn stays
					// until that approach is finished.
					bReadyToLeave = !bHasLinks || bReferencePointFinalized;
				}
				StopPlayingMontage();
			}
			break;
		case EWaypointLeaveCondition::AnimationEnd:
			// Both parts are needed: before the montage is requested, nothing is playing either.
			bReadyToLeave = !bMontagePlaying && bAnimationRequested;
			break;
		case EWaypointLeaveCondition::HostileContact:
			UpdateHostileContact();
			if (bHostileContact && (!bHasLinks || bReferencePointFinalized))
			{
				bReadyToLeave = true;
				StopPlayingMontage();
			}
			break;
		default:
			break;
		}
		if (bLeaveAfterRelease)
		{
			bReadyToLeave = true;
			bLeaveAfterRelease = false;
		}
		// Asks the claimant once. While it is still leaving, bWaitingForReferencePointLeave blocks
		// further requests as well as the exits below, until OnClaimantLeftReferencePoint clears
		// it.
		if (bReadyToLeave && HeldReferencePoint.IsValid() && HasClaimedReferencePoint() && !bWaitingForReferencePointLeave)
		{
			bLeaveAfterRelease = IsLeavingOnSignal(Params.LeaveCondition);
			ReleaseReferencePoints(bBackgroundWaypoint, false);
			bReadyToLeave = !HeldReferencePoint.IsValid() && !bWaitingForReferencePointLeave;
		}
		// The turn is done and the pawn stays, so the animation put off on arrival starts now.
		if (bRotatingToWaypoint && UpdateRotationToWaypoint() && !bReadyToLeave && !HeldReferencePoint.IsValid())
		{
			PlayWaypointAnimation(Waypoint);
		}
		if (!bWaitingForReferencePointLeave && Waypoint->NextWaypoint.IsValid())
		{
			if (!bReadyToLeave)
			{
				return;
			}
			if (!HeldReferencePoint.IsValid())
			{
				// The new leg clears bReadyToLeave, so the path is not finished below as well.
				GoToNextWaypoint();
			}
		}
	}
	else
	{
		UpdateStrategyTargetWaiting();
	}
	if (bReadyToLeave && !bWaitingForReferencePointLeave)
	{
		if (const AAIWaypoint* Current = GetCurrentAIWaypoint(); Current && Current->bRotateToWaypointRotation)
		{
			// The look-at is not restored on the spot: the pawn would turn away from the
			// waypoint's rotation at once. Tick does it when the pawn has moved off.
			bRestoreLookAtPending = true;
		}
		FinishPath(GetCurrentAIWaypoint());
	}
}

// Returns true once the pawn faces the waypoint's rotation, then undoes the manual look-at and
// tells the waypoint. Without a look-at component the turn counts as done.
bool UWaypointSystem::UpdateRotationToWaypoint()
{
	if (const ULookAtComponent* LookAt = UPawnFunctionLibrary::GetMainLookAtComponent(GetPawn()))
	{
		if (!LookAt->IsInterpolationFinishedYawOnly(RotationEpsilon) || LookAt->bDuringRotInPlaceAnimWithoutOffset)
		{
			return false;
		}
		RestoreSavedLookAtControlScheme();
		if (HeldReferencePoint.IsValid() && ApproachingState == EReferencePointApproachingState::ApproachingConnectedWaypoint)
		{
			// Goes on into the linked point; OnWaypointMoveFinished left this leg to the end of
			// the turn.
			GoToWaypoint(GetCurrentAIWaypoint(), bBackgroundWaypoint);
		}
	}
	if (AAIWaypoint* Waypoint = GetCurrentAIWaypoint())
	{
		Waypoint->BroadcastOnPawnGetWaypointWithRotation();
	}
	bRotatingToWaypoint = false;
	return true;
}

// Hands the look-at back to the controller, if it wants that after waypoints. A zero location
// means that no rotation was stored, and the general reset is used. The flags are cleared either
// way, so this is not tried again.
void UWaypointSystem::RestoreLookAt()
{
	if (ABaseAIController* Owner = Controller.Get(); Owner && Owner->ShouldResetLookAtAfterWaypoints())
	{
		if (!LookAtRotationLocation.IsZero())
		{
			Owner->ResetLookAtLocation(LookAtRotationLocation, EGameplaySystemControlScheme::NotDefined);
		}
		else
		{
			Owner->ResetLookAt(true, EGameplaySystemControlScheme::NotDefined);
		}
	}
	LookAtRotationLocation = FVector::ZeroVector;
	bRotatingToWaypoint = false;
	bRestoreLookAtPending = false;
}

void UWaypointSystem::GoToNextWaypoint()
{
	AAIWaypoint* Waypoint = GetCurrentAIWaypoint();
	if (!Waypoint)
	{
		return;
	}
	// Read before CurrentWaypoint is cleared, as the next waypoint is known only through the
	// current one.
	AAIWaypoint* Next = Waypoint->GetNextWaypoint();
	if (Next == Waypoint)
	{
		// A waypoint leading to itself ends the patrol instead of looping on the spot.
		AbortCurrentWaypoint();
		return;
	}
	CurrentWaypoint = nullptr;
	ABaseAIController* Owner = Controller.Get();
	if (bChangingReferencePoint && Owner && Owner->AISecondaryMoveToComponent)
	{
		Owner->AISecondaryMoveToComponent->AbortRequests(false, true);
	}
	if (!bBackgroundWaypoint && Owner)
	{
		// Keeps the controller's request in step with a foreground route. Background legs do not
		// touch it.
		Owner->SetRequestedWaypoint(Next);
	}
	if (Waypoint->bRotateToWaypointRotation)
	{
		RestoreLookAt();
	}
	GoToWaypoint(Next, bBackgroundWaypoint);
}

void UWaypointSystem::FinishPath(AAIWaypoint* Waypoint)
{
	// IDLE is set before the broadcast, so a listener can request a new waypoint without the
	// finished one being aborted.
	SetState(EWaypointSystemState::IDLE);
	OnPathFinished.Broadcast(Waypoint);
	HandlePathEnd();
	UObject* Movement = CommonMovementOf(GetPawn());
	if (ICommonMovementInterface* Common = Cast<ICommonMovementInterface>(Movement);
		Common && Common->GetMovementStyleChangeReason() == EMovementStyleChangeReason::Waypoints)
	{
		// Keeps the style but changes its reason, so that AbortCurrentWaypoint does not later take
		// it for one set by a waypoint.
		ICommonMovementInterface::Execute_SetMovementStyle(Movement, ICommonMovementInterface::Execute_GetMovementStyle(Movement), EMovementStyleChangeReason::NotDefined);
	}
}

// Starts what the last waypoint asks for after the route: a random patrol, following the player,
// or neither. A strategy target has no waypoint and ends here without effect.
void UWaypointSystem::HandlePathEnd()
{
	AAIWaypoint* Waypoint = GetCurrentAIWaypoint();
	ABaseAIController* Owner = Controller.Get();
	if (!Waypoint || !Owner)
	{
		return;
	}
	const UAIStatesComponent* States = Owner->AIStateComponent;
	// Does nothing when a background route ends while the AI is no longer idle, or when another
	// waypoint has already been requested; a patrol started now would get in its way.
	if ((bBackgroundWaypoint && States && !States->IsState(EAIState::IDLE)) || Owner->HasRequestedWaypoint())
	{
		return;
	}
	if (UAIComponent* AI = GetAIComponent())
	{
		AI->SetPatrolState(EPatrolState::NONE);
	}
	if (Waypoint->bShouldPatrolAfter)
	{
		if (UBlackboardComponent* Board = Owner->GetBrainBlackboard())
		{
			Board->SetValueAsEnum(WaypointSystemKey, uint8(Cast<AFloatingPawn>(GetPawn()) ? EWaypointSystem::RANDOM_FLYING : EWaypointSystem::RANDOM));
		}
		FRandomPoints Params = Owner->GetRandomMovementParams();
		const FRandomPointsWaypointParameters& Patrol = Waypoint->RandomPatrolParameters;
		// -1 in the waypoint's patrol settings keeps the controller's value: a Radius of -1 leaves
		// the controller's radius, while 500 replaces it.
		const auto Override = [](float& Field, float Value)
		{
			if (Value != -1.f)
			{
				Field = Value;
			}
		};
		Override(Params.LocationTimeMin, Patrol.LocationTimeMin);
		Override(Params.LocationTimeMax, Patrol.LocationTimeMax);
		Override(Params.Radius, Patrol.Radius);
		Override(Params.AcceptanceRadius, Patrol.AcceptanceRadius);
		Override(Params.MinimalRadiusInRandomCircle, Patrol.MinimalRadiusInRandomCircle);
		// The patrol is centred on the goal of the last leg, which can be a reference point
		// instead of the waypoint.
		Owner->SetPatrolOrigin(Params, TargetLocation);
		if (Waypoint->bRotateToWaypointRotation)
		{
			RestoreLookAt();
		}
	}
	if (Waypoint->bShouldFollowPlayerAfter)
	{
		if (AFriendlyAIController* Friendly = Cast<AFriendlyAIController>(Owner))
		{
			Friendly->FollowPlayer(true, Waypoint->FollowingAcceptanceRadius, Waypoint->FollowingSensing, Waypoint->FollowingAIAttitude,
				Waypoint->FollowingMovementStyle, Waypoint->StopTrigger.Get());
			if (Waypoint->bRotateToWaypointRotation)
			{
				RestoreLookAt();
			}
		}
	}
}

void UWaypointSystem::UpdateHostileContact()
{
	const ABaseAIController* Owner = Controller.Get();
	if (Owner && Owner->AITargetsComponent && Owner->AITargetsComponent->IsEnemySpotted())
	{
		// Stays set when the enemy is lost again, so contact made during an approach still counts
		// later. GoToWaypoint clears it.
		bHostileContact = true;
	}
}

// ---- Abort and finish ----

void UWaypointSystem::AbortCurrentWaypoint()
{
	if (State != EWaypointSystemState::ACTIVE && State != EWaypointSystemState::WAITING && State != EWaypointSystemState::ABORTING)
	{
		return;
	}
	APawn* Pawn = GetPawn();
	AAIWaypoint* Waypoint = GetCurrentAIWaypoint();
	if (Cast<AAICharacter>(Pawn) && !bArrived)
	{
		CachedForegroundWaypoint = State == EWaypointSystemState::ABORTING ? nullptr : Waypoint;
		const UAIComponent* AI = GetAIComponent();
		CachedForegroundData.Stance = uint8(AI ? AI->AIParams.Stance : EStance::DEFAULT);
		CachedForegroundData.Attitude = uint8(EAIAttitude::DEFAULT);
		if (AI && Cast<AFriendlyAICharacter>(Pawn))
		{
			CachedForegroundData.Attitude = uint8(AI->GetAttitudeFromSource(WaypointAttitudeSource));
		}
		// A movement style is remembered only if the waypoints set it; a style from elsewhere must
		// not be forced on the resumed leg.
		CachedForegroundData.MovementStyle = uint8(EMovementStyle::DEFAULT);
		UObject* Movement = CommonMovementOf(Pawn);
		if (const ICommonMovementInterface* Common = Cast<ICommonMovementInterface>(Movement);
			Common && Common->GetMovementStyleChangeReason() == EMovementStyleChangeReason::Waypoints)
		{
			CachedForegroundData.MovementStyle = uint8(ICommonMovementInterface::Execute_GetMovementStyle(Movement));
		}
		if (HeldReferencePoint.IsValid() && ApproachingState == EReferencePointApproachingState::ApproachingConnectedWaypoint)
		{
			SetReferencePointApproachingState(EReferencePointApproachingState::StartingState);
		}
	}
	// Has to be set before StopMovement, whose report reaches OnSecondaryMovementFinished.
	SetState(EWaypointSystemState::ABORTING);
	if (bArrived)
	{
		FinishCurrentWaypoint(true);
	}
	else
	{
		ResetReferencePointApproach();
		if (ABaseAIController* Owner = Controller.Get())
		{
			Owner->StopMovement();
		}
	}
	// Uses the waypoint read at the top, since the steps above may already have moved
	// CurrentWaypoint on. A binding left behind would let an old trigger end a later stay.
	if (Waypoint && Waypoint->WaypointParameters.LeaveCondition == EWaypointLeaveCondition::Trigger)
	{
		if (AActor* Trigger = Waypoint->WaypointParameters.Trigger.Get())
		{
			Trigger->OnActorBeginOverlap.RemoveDynamic(this, &UWaypointSystem::OnTriggerOverlap);
		}
	}
	RestoreSavedLookAtControlScheme();
	if (UAIComponent* AI = GetAIComponent())
	{
		AI->SetPatrolState(EPatrolState::NONE);
	}
	SetState(EWaypointSystemState::IDLE);
}

// Ends the stay from outside, by a trigger, an event or an abort. It mostly sets flags: the next
// UpdateWaiting sees them and starts the next leg, once the reference point is free.
void UWaypointSystem::FinishCurrentWaypoint(bool bStopAnimationImmediately)
{
	if (State == EWaypointSystemState::STOPPED)
	{
		return;
	}
	AAIWaypoint* Waypoint = GetCurrentAIWaypoint();
	if (Waypoint)
	{
		const EWaypointLeaveCondition Condition = Waypoint->WaypointParameters.LeaveCondition;
		// An event counts only after the arrival, while a trigger counts in any case.
		// bLeaveAfterRelease carries the signal over the time the pawn needs to get out of its
		// point.
		if (Condition == EWaypointLeaveCondition::Trigger || (Condition == EWaypointLeaveCondition::Event && bArrived))
		{
			bReadyToLeave = true;
			bLeaveAfterRelease = true;
		}
		if (HasClaimedReferencePoint() && HeldReferencePoint.IsValid())
		{
			ReleaseReferencePoints(bBackgroundWaypoint, false);
		}
		// On the way between two points the pawn has not arrived, so UpdateWaiting would not let
		// it go; the next leg is started here.
		if (bChangingReferencePoint && Waypoint->NextWaypoint.IsValid())
		{
			GoToNextWaypoint();
		}
		bChangingReferencePoint = false;
	}
	else if (const UFindNextTargetStrategy* Strategy = Controller.IsValid() ? Controller->FindNextTargetStrategy.Get() : nullptr)
	{
		if (Strategy->WaypointToExecute.LeaveCondition == EWaypointLeaveCondition::Event && bArrived)
		{
			bReadyToLeave = true;
		}
	}
	if (bRotatingToWaypoint || (Waypoint && Waypoint->bRotateToWaypointRotation) || bRestoreLookAtPending)
	{
		RestoreLookAt();
	}
	if (bMontagePlaying)
	{
		if (bStopAnimationImmediately)
		{
			StopWaypointAnimation();
		}
		else
		{
			// The loop flag goes first, so that the end event still bound here does not replay the
			// montage.
			bLoopMontage = false;
			UPawnFunctionLibrary::StopAnimMontage(GetPawn(), CurrentMontage);
			bMontagePlaying = false;
		}
	}
}

// Reacts to player pawns only and removes its binding on the first one, so a trigger fires once
// per stay. The trigger comes from the waypoint or, without one, from the strategy's target.
void UWaypointSystem::OnTriggerOverlap(AActor* /*OverlappedActor*/, AActor* OtherActor)
{
	const APawn* Other = Cast<APawn>(OtherActor);
	if (!Other || !UPawnFunctionLibrary::IsControlledByPlayer(Other))
	{
		return;
	}
	AActor* Trigger = nullptr;
	if (const AAIWaypoint* Waypoint = GetCurrentAIWaypoint())
	{
		Trigger = Waypoint->WaypointParameters.Trigger.Get();
	}
	else if (const UFindNextTargetStrategy* Strategy = Controller.IsValid() ? Controller->FindNextTargetStrategy.Get() : nullptr)
	{
		Trigger = Strategy->WaypointToExecute.Trigger.Get();
	}
	if (Trigger)
	{
		Trigger->OnActorBeginOverlap.RemoveDynamic(this, &UWaypointSystem::OnTriggerOverlap);
	}
	FinishCurrentWaypoint(false);
}

// ---- Linked reference points ----

UManageAIRefPointComponent* UWaypointSystem::FirstHoldingClaimant() const
{
	for (const TWeakObjectPtr<UManageAIRefPointComponent>& Entry : RefPointComponents)
	{
		if (UManageAIRefPointComponent* Claimant = Entry.Get(); Claimant && Claimant->HasReferencePoint())
		{
			return Claimant;
		}
	}
	return nullptr;
}

bool UWaypointSystem::HasClaimedReferencePoint() const
{
	return FirstHoldingClaimant() != nullptr;
}

// True when a claimant is inside its point and its approach is over. The first claimant found
// inside decides.
bool UWaypointSystem::IsSettledInReferencePoint() const
{
	for (const TWeakObjectPtr<UManageAIRefPointComponent>& Entry : RefPointComponents)
	{
		if (const UManageAIRefPointComponent* Claimant = Entry.Get(); Claimant && Claimant->IsInReferencePoint())
		{
			return !Claimant->IsApproachInProgress();
		}
	}
	return false;
}

void UWaypointSystem::SetReferencePointApproachingState(EReferencePointApproachingState NewState)
{
	if (ApproachingState == NewState)
	{
		return;
	}
	ApproachingState = NewState;
	OnReferencePointApproachingStateChanged.Broadcast(NewState);
}

void UWaypointSystem::ClearApproachFields()
{
	HeldReferencePoint = nullptr;
	// Computed before CustomApproachAnimation is cleared, because it depends on it: the montage is
	// skipped next time only if there was one and the release asked to keep it.
	bSkipApproachAnimation = bKeepApproachAnimation && CustomApproachAnimation;
	ApproachingState = EReferencePointApproachingState::StartingState;
	CustomApproachAnimation = nullptr;
	bApproachConnectedWaypointFirst = false;
	bWaitingForReferencePointLeave = false;
	bReferencePointFinalized = false;
}

void UWaypointSystem::OnClaimantLeftReferencePoint(UManageAIRefPointComponent* /*Component*/)
{
	// Also ends the wait for leaving, so that the next UpdateWaiting can go on.
	ClearApproachFields();
}

// Sets TargetLocation to the waypoint or to one of its linked points. For a point entered by way
// of the waypoint it is called twice: first in StartingState, which gives the waypoint and sets
// ApproachingConnectedWaypoint, then in that state, which gives the point.
void UWaypointSystem::UpdateWaypointTargetLocation(AAIWaypoint* Waypoint, bool bBackground)
{
	APawn* Pawn = GetPawn();
	if (Waypoint->HasLinkedReferencePoints())
	{
		// A point already held is kept, so the second half of an approach leads to the same one.
		if (!HeldReferencePoint.IsValid())
		{
			HeldReferencePoint = Waypoint->SelectLinkedReferencePoint(Pawn);
		}
		if (AReferencePointOnMap* Point = HeldReferencePoint.Get())
		{
			bApproachForBackground = bBackground;
			bReferencePointFinalized = false;
			// When the montage is to be skipped, the link's settings are not read and the pawn
			// heads for the point directly, unless the waypoint is still required first.
			if (!bSkipApproachAnimation)
			{
				if (const FWaypointReferencePointParameters* Data = Waypoint->FindLinkedReferencePointData(Point))
				{
					CustomApproachAnimation = Data->CustomApproachAnimation;
					bApproachConnectedWaypointFirst = Data->bApproachConnectedWaypointFirst;
				}
			}
			const bool bViaWaypoint = (CustomApproachAnimation && !bSkipApproachAnimation) || bApproachConnectedWaypointFirst;
			if (!bViaWaypoint || ApproachingState != EReferencePointApproachingState::StartingState)
			{
				TargetLocation = Point->GetActorLocation();
				SetReferencePointApproachingState(EReferencePointApproachingState::ApproachingReferencePoint);
			}
			else
			{
				TargetLocation = Waypoint->GetWaypointLocation(Pawn);
				SetReferencePointApproachingState(EReferencePointApproachingState::ApproachingConnectedWaypoint);
			}
			return;
		}
	}
	TargetLocation = Waypoint->GetWaypointLocation(Pawn);
	// The waypoint offers no point, so one held from before no longer belongs to this leg.
	if (HeldReferencePoint.IsValid())
	{
		ClearApproachFields();
	}
}

// Makes a settled pawn change to another linked point from time to time. The change has two steps:
// giving up the present point, then, when none is held, a new leg to the same waypoint, which
// selects another.
void UWaypointSystem::TickReferencePoints(float DeltaSeconds)
{
	if (ReferencePointChangeInterval > 1e-8f && State == EWaypointSystemState::ACTIVE && !bReadyToLeave && IsSettledInReferencePoint())
	{
		ReferencePointChangeTimer += DeltaSeconds;
		AAIWaypoint* Waypoint = GetCurrentAIWaypoint();
		if (ReferencePointChangeTimer > ReferencePointChangeInterval && Waypoint)
		{
			// Zero switches the timer off until the next arrival picks a new interval.
			ReferencePointChangeInterval = 0.f;
			ReferencePointChangeTimer = 0.f;
			if (Waypoint->HasSelectableLinkedReferencePoint())
			{
				PreviousReferencePoint = HeldReferencePoint;
				// Set before the release, which reads it to choose its branch.
				bChangingReferencePoint = true;
				ReleaseReferencePoints(bBackgroundWaypoint, false);
			}
		}
	}
	// The pawn is still getting out of its point, or no change is going on; the second step has to
	// wait.
	if (HeldReferencePoint.IsValid())
	{
		return;
	}
	if (bChangingReferencePoint && State == EWaypointSystemState::ACTIVE && !bReadyToLeave && !IsSettledInReferencePoint())
	{
		// The point just left is taken out of the choice for the way to the next one. Its own flag
		// comes back afterwards: a point another pawn took meanwhile stays occupied.
		AReferencePointOnMap* Previous = PreviousReferencePoint.Get();
		const bool bPreviousWasOccupied = Previous && Previous->IsOccupiedByPawn();
		if (Previous)
		{
			Previous->SetOccupiedFlag(true);
		}
		GoToWaypoint(GetCurrentAIWaypoint(), bBackgroundWaypoint);
		if (Previous)
		{
			Previous->SetOccupiedFlag(bPreviousWasOccupied);
		}
		PreviousReferencePoint = nullptr;
	}
	else if (!IsSettledInReferencePoint())
	{
		// No change can go on now, so the flag must not make a later leg look like one.
		bChangingReferencePoint = false;
		PreviousReferencePoint = nullptr;
	}
}

// Drops the claim and all approach settings at once, without waiting for the pawn to leave the
// point.
void UWaypointSystem::ResetReferencePointApproach()
{
	if (HeldReferencePoint.IsValid())
	{
		if (UManageAIRefPointComponent* Claimant = FirstHoldingClaimant())
		{
			Claimant->ReleaseReferencePointInternal(false, Claimant->GetReferencePoint());
		}
		bSkipApproachAnimation = false;
	}
	bChangingReferencePoint = false;
	ClearApproachFields();
}

// Gives up the held point. In the ordinary case a pawn not yet inside just loses its claim, while
// one inside is told to leave, which may take until OnClaimantLeftReferencePoint. Otherwise a
// background caller releases the claim at once, and a foreground caller changes nothing.
void UWaypointSystem::ReleaseReferencePoints(bool bBackgroundCaller, bool bInKeepApproachAnimation)
{
	// A foreground caller does not match a point that was approached for a background route; a
	// background caller matches both kinds.
	const bool bKindMatches = bBackgroundCaller || !bApproachForBackground;
	const bool bActiveState = State == EWaypointSystemState::ACTIVE || State == EWaypointSystemState::WAITING || State == EWaypointSystemState::ABORTING;
	// A background route that changes points is kept out of the ordinary case by both halves, so
	// its claim is released directly below.
	const bool bNormal = (bActiveState && HeldReferencePoint.IsValid() && bKindMatches && !(bChangingReferencePoint && bBackgroundCaller))
		|| (!bBackgroundCaller && bChangingReferencePoint);
	if (bNormal)
	{
		UManageAIRefPointComponent* Claimant = FirstHoldingClaimant();
		if (!Claimant)
		{
			return;
		}
		if (!Claimant->IsInReferencePoint())
		{
			Claimant->ReleaseReferencePointInternal(false, Claimant->GetReferencePoint());
			if (ApproachingState == EReferencePointApproachingState::ApproachingConnectedWaypoint)
			{
				// Back to the start, so that the next approach passes through the waypoint again.
				SetReferencePointApproachingState(EReferencePointApproachingState::StartingState);
			}
			HeldReferencePoint = nullptr;
		}
		else
		{
			bKeepApproachAnimation = bInKeepApproachAnimation;
			const bool bLeft = Claimant->LeaveReferencePoint();
			// LeaveReferencePoint returns whether the pawn is already out. If not, the point stays
			// held and the waiting code stands still until the claimant reports.
			bWaitingForReferencePointLeave = !bLeft;
			if (bLeft)
			{
				HeldReferencePoint = nullptr;
			}
		}
	}
	else
	{
		if (!bBackgroundCaller && !bChangingReferencePoint)
		{
			return;
		}
		UManageAIRefPointComponent* Claimant = FirstHoldingClaimant();
		if (!Claimant)
		{
			return;
		}
		Claimant->ReleaseReferencePointInternal(false, Claimant->GetReferencePoint());
		if (HeldReferencePoint.IsValid())
		{
			ClearApproachFields();
		}
	}
	if (const AAIWaypoint* Waypoint = GetCurrentAIWaypoint())
	{
		if (UAIComponent* AI = GetAIComponent())
		{
			// Sets the attitude of the waypoint again once the point has been given up or is being
			// left.
			AI->SetAttitude(Waypoint->WaypointParameters.AIAttitude);
		}
		RestoreSavedLookAtControlScheme();
	}
}

// Marks the approach as over when the pawn has settled, or when no claimant of the held point is
// still approaching. The result holds until the point changes, and the leave conditions of linked
// waypoints depend on it.
void UWaypointSystem::CheckReferencePointFinalized()
{
	if (!HeldReferencePoint.IsValid() || bReferencePointFinalized)
	{
		return;
	}
	bool bStillMoving = false;
	for (const TWeakObjectPtr<UManageAIRefPointComponent>& Entry : RefPointComponents)
	{
		if (const UManageAIRefPointComponent* Claimant = Entry.Get();
			Claimant && Claimant->GetReferencePoint() == HeldReferencePoint.Get() && Claimant->IsApproachInProgress())
		{
			bStillMoving = true;
		}
	}
	if (IsSettledInReferencePoint() || !bStillMoving)
	{
		bReferencePointFinalized = true;
		SetReferencePointApproachingState(EReferencePointApproachingState::FinalizedState);
	}
}

// ---- Soft background patrol ----

void UWaypointSystem::BackgroundWaypointHandler(UAIComponent* AIComponent, UAITargetsComponent* AITargetsComponent)
{
	ABaseAIController* Owner = Controller.Get();
	if (Owner)
	{
		bool bDiscard = !AITargetsComponent;
		if (!bDiscard)
		{
			const AActor* Target = AITargetsComponent->GetTargetCharacter();
			const APawn* Pawn = GetPawn();
			if (!Target || !Pawn)
			{
				return;
			}
			const FSoftBackgroundWaypointParameters Params
				= AIComponent ? AIComponent->AIParams.SoftBackgroundWaypointParameters : FSoftBackgroundWaypointParameters();
			// With a limit of 1000 a target 800 away is close. If only the same floor counts and
			// the accepted difference is 200, a target 300 higher is still ignored.
			const bool bClose = Params.bCheckDistanceToDiscardWaypoint && FVector::Dist(Pawn->GetActorLocation(), Target->GetActorLocation()) < Params.DistanceToDiscardWaypoint;
			const bool bSameFloor = !Params.bOnlyDiscardWhenOnTheSameFloor
				|| FMath::Abs(Pawn->GetActorLocation().Z - Target->GetActorLocation().Z) < Params.AcceptableDifferenceBetweenFloorLevels;
			if (!bClose || !bSameFloor)
			{
				return;
			}
		}
		// The AI has other things to do: the route's end learns the pawn never got there.
		AAIWaypoint* Waypoint = GetCurrentAIWaypoint();
		APawn* Pawn = GetPawn();
		Owner->ConsumeRequestedWaypoint();
		Owner->StopBackgroundWaypoint();
		if (Waypoint)
		{
			bool bLoops = false;
			AAIWaypoint* Last = Waypoint->FindLastWaypointInChain(bLoops);
			// A looping route has no last waypoint, so the current one is told instead.
			if (AAIWaypoint* Told = bLoops ? Waypoint : Last)
			{
				Told->BroadcastOnPawnGetWaypoint(Pawn, false);
			}
		}
		CurrentWaypoint = nullptr;
	}
	bBackgroundWaypoint = false;
	ClearBackgroundTimer();
}

// ---- Strategy targets ----

bool UWaypointSystem::ExecuteStrategy()
{
	UFindNextTargetStrategy* Strategy = Controller.IsValid() ? Controller->FindNextTargetStrategy.Get() : nullptr;
	if (!Strategy)
	{
		return false;
	}
	Strategy->Execute();
	AActor* Target = Strategy->WaypointToExecute.Actor.Get();
	if (!Target)
	{
		return false;
	}
	GoToStrategyTarget(Target);
	return true;
}

void UWaypointSystem::GoToStrategyTarget(AActor* Target)
{
	ABaseAIController* Owner = Controller.Get();
	const UFindNextTargetStrategy* Strategy = Owner ? Owner->FindNextTargetStrategy.Get() : nullptr;
	if (State == EWaypointSystemState::STOPPED || !Target || !Strategy)
	{
		return;
	}
	if (bRestoreLookAtPending)
	{
		RestoreLookAt();
	}
	SetState(EWaypointSystemState::WAITING);
	bArrived = false;
	bReadyToLeave = false;
	// Null sends the arrival and waiting code into the strategy branches.
	CurrentWaypoint = nullptr;
	TargetLocation = Target->GetActorLocation();
	if (UAIComponent* AI = GetAIComponent())
	{
		AI->SetPatrolState(EPatrolState::WAYPOINTS);
	}
	const FWaypointProperties& Goal = Strategy->WaypointToExecute;
	// With no wait the leg ends 150 units before the target; a strategy target has no radius of
	// its own to scale.
	EarlyArrivalRadius = Goal.LeaveCondition == EWaypointLeaveCondition::TimeOut && Goal.WaypointWaitTime == 0.f ? MinEarlyArrivalRadius : -1.f;
	FSndMoveToRequest Request;
	Request.GoalLocation = TargetLocation;
	Request.bOrientRotationToMovement = true;
	Request.bAllowDuringMainMove = true;
	Request.bUsePathfinding = ShouldUsePathfinding(TargetLocation);
	if (Owner->AISecondaryMoveToComponent)
	{
		Owner->AISecondaryMoveToComponent->RequestMove(UAISndMoveToComponent::SlotWaypoint, Request);
	}
}

// Counterpart of ArriveAtWaypoint for a strategy target, without rotation or linked points.
void UWaypointSystem::StartStrategyTargetLeaveCondition()
{
	const UFindNextTargetStrategy* Strategy = Controller.IsValid() ? Controller->FindNextTargetStrategy.Get() : nullptr;
	if (!Strategy)
	{
		return;
	}
	const FWaypointProperties& Goal = Strategy->WaypointToExecute;
	WaitTimer = 0.f;
	bReadyToLeave = false;
	bMontagePlaying = false;
	bRotatingToWaypoint = false;
	bArrived = true;
	switch (Goal.LeaveCondition)
	{
	case EWaypointLeaveCondition::TimeOut:
		if (Goal.WaypointWaitTime != 0.f)
		{
			const TArray<TObjectPtr<UAnimMontage>>& Defaults = Controller->AIParams.DefaultWaypointAnimations;
			if (Defaults.Num() > 0)
			{
				UAnimMontage* Montage = Goal.WaypointAnimation;
				if (!Montage)
				{
					Montage = Defaults[FMath::Min(int32(RandomUnit() * Defaults.Num()), Defaults.Num() - 1)];
				}
				PlayAnimation(Montage, true, true);
			}
		}
		else
		{
			bReadyToLeave = true;
		}
		break;
	case EWaypointLeaveCondition::AnimationEnd:
		// A montage that does not start has no end to wait for, so the pawn leaves at once.
		bReadyToLeave = !PlayAnimation(Goal.WaypointAnimation, false, true);
		break;
	case EWaypointLeaveCondition::Trigger:
		if (AActor* Trigger = Goal.Trigger.Get())
		{
			Trigger->OnActorBeginOverlap.AddUniqueDynamic(this, &UWaypointSystem::OnTriggerOverlap);
			PlayAnimation(Goal.WaypointAnimation, false, true);
		}
		else
		{
			bReadyToLeave = true;
		}
		break;
	case EWaypointLeaveCondition::Event:
		PlayAnimation(Goal.WaypointAnimation, false, true);
		break;
	case EWaypointLeaveCondition::HostileContact:
		UpdateHostileContact();
		bReadyToLeave = bHostileContact;
		break;
	}
	if (bLeaveAfterRelease)
	{
		bReadyToLeave = true;
		bLeaveAfterRelease = false;
	}
}

// Tests the strategy target's condition each tick and asks for the next target when it is met. If
// there is none, bReadyToLeave stays set and UpdateWaiting finishes the path.
void UWaypointSystem::UpdateStrategyTargetWaiting()
{
	const UFindNextTargetStrategy* Strategy = Controller.IsValid() ? Controller->FindNextTargetStrategy.Get() : nullptr;
	if (!Strategy)
	{
		return;
	}
	const FWaypointProperties& Goal = Strategy->WaypointToExecute;
	switch (Goal.LeaveCondition)
	{
	case EWaypointLeaveCondition::TimeOut:
		if (WaitTimer >= Goal.WaypointWaitTime)
		{
			bReadyToLeave = true;
			StopPlayingMontage();
		}
		break;
	case EWaypointLeaveCondition::AnimationEnd:
	{
		// Seeing an enemy cuts the animation short. The stop clears bMontagePlaying, so the branch
		// below lets the pawn leave in the same tick.
		UpdateHostileContact();
		ULookAtComponent* LookAt = UPawnFunctionLibrary::GetMainLookAtComponent(GetPawn());
		if (bHostileContact && bMontagePlaying)
		{
			StopPlayingMontage();
		}
		if (bMontagePlaying)
		{
			if (LookAt)
			{
				// The look-at must not turn the pawn while the montage plays; it is allowed again
				// when the montage is over.
				LookAt->bAllowActorRotation = false;
			}
		}
		else
		{
			bReadyToLeave = true;
			if (LookAt)
			{
				LookAt->bAllowActorRotation = true;
			}
		}
		break;
	}
	case EWaypointLeaveCondition::HostileContact:
		UpdateHostileContact();
		bReadyToLeave = bHostileContact;
		break;
	default:
		break;
	}
	if (bLeaveAfterRelease)
	{
		bReadyToLeave = true;
		bLeaveAfterRelease = false;
	}
	if (bReadyToLeave)
	{
		ExecuteStrategy();
	}
}
