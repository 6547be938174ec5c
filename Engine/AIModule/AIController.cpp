/*
 * Drives a pawn by path moves, by what it looks at and by a behaviour tree. A move request is
 * checked, tested for being already reached, turned into a query and a path, then handed to the
 * path-following component, whose finish event returns through OnMoveCompleted to listeners and
 * the brain. On each tick the highest filled focus slot sets the control rotation and the pawn
 * turns to it. The blackboard and the brain component are shared by the logic methods, and the
 * blackboard is prepared before the tree starts.
 */
#include "AIController.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BrainComponent.h"
#include "CollisionQueryParams.h"
#include "Components/CapsuleComponent.h"
#include "Engine/World.h"
#include "GameFramework/NavMovementComponent.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PawnMovementComponent.h"
#include "NavFilters/NavigationQueryFilter.h"
#include "NavigationData.h"
#include "NavigationSystem.h"
#include "Perception/AIPerceptionComponent.h"

namespace AIControllerPrivate
{
// Beyond these nothing is seen by the extra sight traces (pawns, other actors).
constexpr double FarSightThreshold = 8000.0;
// Distances are in centimetres and are compared squared. A pawn is held to the far limit only,
// another actor to this one as well: at 5000 a pawn still gets the extra traces and a
// capsule-rooted actor does not.
constexpr double NearSightThreshold = 2000.0;

// Agent size for path queries: the movement component's, else the pawn's collision.
FNavAgentProperties GetAgentProperties(const APawn& Pawn)
{
	if (const UPawnMovementComponent* MoveComp = Pawn.GetMovementComponent())
	{
		return MoveComp->GetNavAgentPropertiesRef();
	}
	return UNavigationSystemV1::GetNavAgentPropertiesForActor(&Pawn);
}
}

AAIController::AAIController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Tick is what refreshes the control rotation, so without it the pawn would no longer turn
	// towards its focus.
	PrimaryActorTick.bCanEverTick = true;
	bSetControlRotationFromPawnOrientation = true;
	bAllowStrafe = false;
	// While this is set, LineOfSightTo stops after the target point and the head; the side traces
	// run only once it is cleared.
	bSkipExtraLOSChecks = true;
	bLOSflag = false;
	bStopAILogicOnUnposses = true;

	PathFollowingComponent = CreateDefaultSubobject<UPathFollowingComponent>(TEXT("PathFollowingComponent"));
	if (PathFollowingComponent != nullptr)
	{
		PathFollowingComponent->OnRequestFinished.AddUObject(this, &AAIController::OnMoveCompleted);
	}
}

void AAIController::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	UpdateControlRotation(DeltaSeconds);
}

void AAIController::Reset()
{
	Super::Reset();
	if (PathFollowingComponent != nullptr)
	{
		PathFollowingComponent->AbortMove(*this, FPathFollowingResultFlags::OwnerFinished | FPathFollowingResultFlags::ForcedScript);
	}
}

void AAIController::OnPossess(APawn* InPawn)
{
	Super::OnPossess(InPawn);
	// The pawn is asked for again after the base class ran, because only a possession that took
	// effect should set up path following.
	if (GetPawn() == nullptr || InPawn == nullptr)
	{
		return;
	}
	if (PathFollowingComponent != nullptr)
	{
		PathFollowingComponent->Initialize();
	}
}

void AAIController::OnUnPossess()
{
	// The brain is cleaned up first, while the pawn and the path following that its logic may use
	// are both still in place. With the flag off it is left as it is, and only the move ends.
	if (bStopAILogicOnUnposses && BrainComponent != nullptr)
	{
		BrainComponent->Cleanup();
	}
	// The move ends while the pawn is still ours, so it stops where it is.
	if (PathFollowingComponent != nullptr)
	{
		PathFollowingComponent->Cleanup();
	}
	Super::OnUnPossess();
}

void AAIController::SetPerceptionComponent(UAIPerceptionComponent& InPerceptionComponent)
{
	// The first component keeps the place. Setting the same one again passes quietly, and only a
	// different one is refused.
	if (PerceptionComponent != nullptr && PerceptionComponent != &InPerceptionComponent)
	{
		UE_LOG(LogAIPerception, Warning, TEXT("%s already has a perception component; %s is not taken"), *GetName(), *InPerceptionComponent.GetName());
		return;
	}
	PerceptionComponent = &InPerceptionComponent;
}

bool AAIController::LineOfSightTo(const AActor* Other, FVector ViewPoint, bool bAlternateChecks) const
{
	// The target point first, then (for actors with a proper cylinder) the head and the sides.
	if (Other == nullptr)
	{
		return false;
	}
	const UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return false;
	}
	// A zero view point means "from my own eyes", so the world origin cannot be asked for as a
	// start. If the eyes are at zero too, there is no usable start and the answer is no.
	if (ViewPoint.IsZero())
	{
		FRotator ViewRotation;
		GetActorEyesViewPoint(ViewPoint, ViewRotation);
		if (ViewPoint.IsZero())
		{
			return false;
		}
	}

	// Both ends are left out of the trace, the own pawn here and the target below. A hit therefore
	// means that something else stands between them, and no hit means a clear view.
	FCollisionQueryParams CollisionParams(SCENE_QUERY_STAT(LineOfSight), true, GetPawn());
	CollisionParams.AddIgnoredActor(Other);
	if (!World->LineTraceTestByChannel(ViewPoint, Other->GetTargetLocation(GetPawn()), ECC_Visibility, CollisionParams))
	{
		return true;
	}

	// Without a cylinder the extra points would be guesses.
	const APawn* OtherPawn = Cast<APawn>(Other);
	if (OtherPawn == nullptr && Cast<UCapsuleComponent>(Other->GetRootComponent()) == nullptr)
	{
		return false;
	}
	const FVector OtherLocation = Other->GetActorLocation();
	const double DistSq = (OtherLocation - ViewPoint).SizeSquared();
	// Squares spare a root: the far limit is 64,000,000 and the near one 4,000,000. Past them only
	// the trace to the target point counts, and that one has already failed.
	if (DistSq > FMath::Square(AIControllerPrivate::FarSightThreshold) || (OtherPawn == nullptr && DistSq > FMath::Square(AIControllerPrivate::NearSightThreshold)))
	{
		return false;
	}

	float OtherRadius = 0.f;
	float OtherHalfHeight = 0.f;
	Other->GetSimpleCollisionCylinder(OtherRadius, OtherHalfHeight);
	// A root capsule gives its scaled size directly and replaces the general cylinder, so the head
	// and side points lie on the capsule itself.
	if (const UCapsuleComponent* Capsule = Cast<UCapsuleComponent>(Other->GetRootComponent()))
	{
		OtherRadius = Capsule->GetScaledCapsuleRadius();
		OtherHalfHeight = Capsule->GetScaledCapsuleHalfHeight();
	}

	// With alternate checks, successive calls share the work through bLOSflag, which outlives the
	// call. Starting from false, the first call traces the head, sets the flag and stops; the
	// second skips the head, clears the flag and goes on to the sides. Without alternate checks
	// one call may do both.
	if (!bAlternateChecks || !bLOSflag)
	{
		bLOSflag = !bLOSflag;
		if (!World->LineTraceTestByChannel(ViewPoint, OtherLocation + FVector(0.0, 0.0, OtherHalfHeight), ECC_Visibility, CollisionParams))
		{
			return true;
		}
		if (bAlternateChecks)
		{
			return false;
		}
	}
	else
	{
		bLOSflag = !bLOSflag;
	}

	// A target that looks too thin from here gets no side traces: the test drops it when the
	// radius is under a hundredth of the distance. A radius of 50 at 6000 gives 2500 / 36,000,000,
	// about 0.00007, and is skipped; at 4000 it gives about 0.00016 and is traced. The zero
	// distance test comes before the division.
	if (bSkipExtraLOSChecks || DistSq <= 0.0 || double(OtherRadius) * OtherRadius / DistSq < 0.0001)
	{
		return false;
	}
	// Of the four corners around the target, the nearest and the farthest tell nothing new.
	const FVector Points[4] = {
		OtherLocation + FVector(-OtherRadius, OtherRadius, 0.0),
		OtherLocation + FVector(OtherRadius, OtherRadius, 0.0),
		OtherLocation + FVector(-OtherRadius, -OtherRadius, 0.0),
		OtherLocation + FVector(OtherRadius, -OtherRadius, 0.0),
	};
	// Seen from the (-X, -Y) side, corner 2 is nearest and corner 1 farthest, which leaves 0 and
	// 3, the two outer edges of the target. If all four are equally far, as from straight above,
	// both indices stay 0 and the other three are traced.
	int32 IndexMin = 0;
	int32 IndexMax = 0;
	double CurrentMin = (Points[0] - ViewPoint).SizeSquared();
	double CurrentMax = CurrentMin;
	for (int32 PointIndex = 1; PointIndex < 4; ++PointIndex)
	{
		const double NextSize = (Points[PointIndex] - ViewPoint).SizeSquared();
		if (NextSize > CurrentMax)
		{
			CurrentMax = NextSize;
			IndexMax = PointIndex;
		}
		else if (NextSize < CurrentMin)
		{
			CurrentMin = NextSize;
			IndexMin = PointIndex;
		}
	}
	for (int32 PointIndex = 0; PointIndex < 4; ++PointIndex)
	{
		if (PointIndex != IndexMin && PointIndex != IndexMax
			&& !World->LineTraceTestByChannel(ViewPoint, Points[PointIndex], ECC_Visibility, CollisionParams))
		{
			return true;
		}
	}
	return false;
}

// ---- Moves ----

EPathFollowingRequestResult::Type AAIController::MoveToLocation(const FVector& Dest, float AcceptanceRadius, bool bStopOnOverlap,
	bool bUsePathfinding, bool bProjectDestinationToNavigation, bool bCanStrafe, TSubclassOf<UNavigationQueryFilter> FilterClass,
	bool bAllowPartialPath)
{
	FAIMoveRequest MoveReq(Dest);
	MoveReq.SetUsePathfinding(bUsePathfinding);
	MoveReq.SetAllowPartialPath(bAllowPartialPath);
	MoveReq.SetProjectGoalLocation(bProjectDestinationToNavigation);
	// A caller that names no filter gets the controller's default. BuildPathfindingQuery falls
	// back the same way for requests given straight to MoveTo.
	MoveReq.SetNavigationFilter(FilterClass ? FilterClass : DefaultNavigationFilterClass);
	MoveReq.SetAcceptanceRadius(AcceptanceRadius);
	MoveReq.SetReachTestIncludesAgentRadius(bStopOnOverlap);
	MoveReq.SetCanStrafe(bCanStrafe);
	return MoveTo(MoveReq).Code;
}

EPathFollowingRequestResult::Type AAIController::MoveToActor(AActor* Goal, float AcceptanceRadius, bool bStopOnOverlap,
	bool bUsePathfinding, bool bCanStrafe, TSubclassOf<UNavigationQueryFilter> FilterClass, bool bAllowPartialPath)
{
	// There is no projection option here, because MoveTo projects only location goals. The point
	// for an actor comes from GetGoalNavLocation when the query is built.
	FAIMoveRequest MoveReq(Goal);
	MoveReq.SetUsePathfinding(bUsePathfinding);
	MoveReq.SetAllowPartialPath(bAllowPartialPath);
	MoveReq.SetNavigationFilter(FilterClass ? FilterClass : DefaultNavigationFilterClass);
	MoveReq.SetAcceptanceRadius(AcceptanceRadius);
	MoveReq.SetReachTestIncludesAgentRadius(bStopOnOverlap);
	MoveReq.SetCanStrafe(bCanStrafe);
	return MoveTo(MoveReq).Code;
}

FPathFollowingRequestResult AAIController::MoveTo(const FAIMoveRequest& MoveRequest, FNavPathSharedPtr* OutPath)
{
	// Validates the goal, answers "already there", else finds a path and starts following it.
	UE_LOG(LogAINavigation, Verbose, TEXT("%s: MoveTo %s"), *GetName(), *MoveRequest.ToString());

	FPathFollowingRequestResult ResultData;
	// Failure is the starting answer, so a step below that gives up only has to leave the result
	// alone.
	ResultData.Code = EPathFollowingRequestResult::Failed;

	if (!MoveRequest.IsValid())
	{
		UE_LOG(LogAINavigation, Warning, TEXT("%s: MoveTo without a goal"), *GetName());
		return ResultData;
	}
	if (PathFollowingComponent == nullptr)
	{
		UE_LOG(LogAINavigation, Warning, TEXT("%s: MoveTo without a path-following component"), *GetName());
		return ResultData;
	}

	// A bad goal clears this instead of returning, so the request still reaches the end of the
	// method, where it gets a move id and an Invalid finish.
	bool bCanRequestMove = true;
	if (!MoveRequest.IsMoveToActor())
	{
		const FVector GoalLocation = MoveRequest.GetGoalLocation();
		if (!FAISystem::IsValidLocation(GoalLocation))
		{
			UE_LOG(LogAINavigation, Warning, TEXT("%s: MoveTo an invalid location"), *GetName());
			bCanRequestMove = false;
		}
		else if (MoveRequest.IsUsingPathfinding() && MoveRequest.IsProjectingGoal())
		{
			UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(GetWorld());
			// Navigation data is looked up only with both a navigation system and a pawn, so a
			// non-null NavData also vouches for NavSys in the test below.
			const ANavigationData* NavData = NavSys && GetPawn() ? NavSys->GetNavDataForProps(AIControllerPrivate::GetAgentProperties(*GetPawn())) : nullptr;
			FNavLocation ProjectedLocation;
			if (NavData == nullptr || !NavSys->ProjectPointToNavigation(GoalLocation, ProjectedLocation, INVALID_NAVEXTENT, NavData))
			{
				UE_LOG(LogAINavigation, Log, TEXT("%s: MoveTo %s, which is not on the navigation"), *GetName(), *GoalLocation.ToString());
				bCanRequestMove = false;
			}
			else
			{
				// This changes the request itself, though it is passed as const. The reach test,
				// the query and the caller's own object all see the projected point from here on.
				MoveRequest.UpdateGoalLocation(ProjectedLocation.Location);
			}
		}
	}
	else if (MoveRequest.GetGoalActor() == nullptr)
	{
		UE_LOG(LogAINavigation, Warning, TEXT("%s: MoveTo a goal actor that is gone"), *GetName());
		bCanRequestMove = false;
	}

	// The reach test has to follow the projection, since it should measure against the point that
	// the move would really go to. No path is searched when it succeeds.
	if (bCanRequestMove && PathFollowingComponent->HasReached(MoveRequest))
	{
		ResultData.MoveId = PathFollowingComponent->RequestMoveWithImmediateFinish(EPathFollowingResult::Success);
		ResultData.Code = EPathFollowingRequestResult::AlreadyAtGoal;
		return ResultData;
	}

	if (bCanRequestMove)
	{
		FPathFindingQuery PFQuery;
		if (BuildPathfindingQuery(MoveRequest, PFQuery))
		{
			FNavPathSharedPtr Path;
			// Path stays null when no path was found, and the null is then turned into an invalid
			// request id below.
			FindPathForMoveRequest(MoveRequest, PFQuery, Path);
			// The focus set by the new move depends on it.
			const uint8 bPreviousStrafe = bAllowStrafe;
			// Strafing is switched before the request, because RequestMove may already set the
			// focus. If the request is refused, the old value is put back so that the failed move
			// leaves no trace in it.
			bAllowStrafe = MoveRequest.CanStrafe();
			const FAIRequestID RequestID = Path.IsValid() ? RequestMove(MoveRequest, Path) : FAIRequestID::InvalidRequest;
			if (RequestID.IsValid())
			{
				ResultData.MoveId = RequestID;
				ResultData.Code = EPathFollowingRequestResult::RequestSuccessful;
				if (OutPath != nullptr)
				{
					*OutPath = Path;
				}
			}
			else
			{
				bAllowStrafe = bPreviousStrafe;
			}
		}
	}

	// A move that cannot start still finishes, so listeners hear of it.
	if (ResultData.Code == EPathFollowingRequestResult::Failed)
	{
		ResultData.MoveId = PathFollowingComponent->RequestMoveWithImmediateFinish(EPathFollowingResult::Invalid);
	}
	return ResultData;
}

FAIRequestID AAIController::RequestMove(const FAIMoveRequest& MoveRequest, FNavPathSharedPtr Path)
{
	return PathFollowingComponent != nullptr ? PathFollowingComponent->RequestMove(MoveRequest, Path) : FAIRequestID::InvalidRequest;
}

// Fills the query for both kinds of move. Pathfinding needs navigation data and fails without it;
// a straight move uses only the two end points, so it goes on with a bare query.
bool AAIController::BuildPathfindingQuery(const FAIMoveRequest& MoveRequest, FPathFindingQuery& OutQuery) const
{
	// From the pawn's feet to the goal, on the data and filter of the pawn's agent.
	const APawn* MyPawn = GetPawn();
	if (MyPawn == nullptr)
	{
		UE_LOG(LogAINavigation, Warning, TEXT("%s: no pawn to find a path for"), *GetName());
		return false;
	}
	const AActor* Goal = MoveRequest.GetGoalActor();
	if (MoveRequest.IsMoveToActor() && Goal == nullptr)
	{
		return false;
	}
	// An actor goal is read at this moment, so the query holds the place where the actor is now.
	const FVector GoalLocation = Goal ? UPathFollowingComponent::GetGoalNavLocation(*Goal) : MoveRequest.GetGoalLocation();
	const FNavAgentProperties AgentProperties = AIControllerPrivate::GetAgentProperties(*MyPawn);

	UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(GetWorld());
	const ANavigationData* NavData = NavSys ? NavSys->GetNavDataForProps(AgentProperties) : nullptr;
	if (NavData != nullptr)
	{
		const TSubclassOf<UNavigationQueryFilter> FilterClass = MoveRequest.GetNavigationFilter() ? MoveRequest.GetNavigationFilter() : DefaultNavigationFilterClass;
		OutQuery = FPathFindingQuery(this, *NavData, GetNavAgentLocation(), GoalLocation, NavData->GetQueryFilter(FilterClass));
	}
	else if (MoveRequest.IsUsingPathfinding())
	{
		UE_LOG(LogAINavigation, Warning, TEXT("%s: no navigation data to find a path on"), *GetName());
		return false;
	}
	else
	{
		// A straight move needs no navigation data.
		OutQuery = FPathFindingQuery();
		OutQuery.Owner = this;
		OutQuery.StartLocation = GetNavAgentLocation();
		OutQuery.EndLocation = GoalLocation;
	}
	// These two are set after either branch, because both assign a whole new query and would
	// overwrite anything set earlier.
	OutQuery.SetAllowPartialPaths(MoveRequest.IsUsingPartialPaths());
	OutQuery.SetNavAgentProperties(AgentProperties);
	return true;
}

// OutPath is written only on success. Every failure returns with it untouched, so the caller must
// pass in a null pointer to be able to tell.
void AAIController::FindPathForMoveRequest(const FAIMoveRequest& MoveRequest, FPathFindingQuery& Query, FNavPathSharedPtr& OutPath) const
{
	// A straight two-point path without pathfinding, else the navigation system's answer.
	if (!MoveRequest.IsUsingPathfinding())
	{
		TArray<FVector> Points;
		Points.Add(Query.StartLocation);
		Points.Add(Query.EndLocation);
		FNavPathSharedPtr DirectPath = MakeShared<FNavigationPath, ESPMode::ThreadSafe>(Points, MoveRequest.GetGoalActor());
		// No path search will complete this path, so it is marked ready by hand before it is
		// handed over.
		DirectPath->MarkReady();
		DirectPath->SetQuerier(this);
		OutPath = DirectPath;
		return;
	}

	UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(GetWorld());
	if (NavSys == nullptr)
	{
		return;
	}
	const FPathFindingResult PathResult = NavSys->FindPathSync(Query);
	if (!PathResult.IsSuccessful() || !PathResult.Path.IsValid())
	{
		UE_LOG(LogAINavigation, Log, TEXT("%s: no path from %s to %s"), *GetName(), *Query.StartLocation.ToString(), *Query.EndLocation.ToString());
		return;
	}
	// The query already carries the partial path setting; this second test holds the result to it
	// as well, so a path that ends short of the goal is not followed unasked.
	if (PathResult.Path->IsPartial() && !MoveRequest.IsUsingPartialPaths())
	{
		UE_LOG(LogAINavigation, Log, TEXT("%s: only a partial path to %s, and partial paths are not allowed"), *GetName(), *Query.EndLocation.ToString());
		return;
	}
	// Found again when the navigation under it changes.
	PathResult.Path->EnableRecalculationOnInvalidation(true);
	OutPath = PathResult.Path;
}

void AAIController::StopMovement()
{
	if (PathFollowingComponent != nullptr)
	{
		PathFollowingComponent->AbortMove(*this, FPathFollowingResultFlags::MovementStop | FPathFollowingResultFlags::ForcedScript);
	}
}

EPathFollowingStatus::Type AAIController::GetMoveStatus() const
{
	return PathFollowingComponent != nullptr ? PathFollowingComponent->GetStatus() : EPathFollowingStatus::Idle;
}

bool AAIController::HasPartialPath() const
{
	return PathFollowingComponent != nullptr && PathFollowingComponent->HasPartialPath();
}

FVector AAIController::GetImmediateMoveDestination() const
{
	return PathFollowingComponent != nullptr ? PathFollowingComponent->GetCurrentTargetLocation() : FVector::ZeroVector;
}

// Any status but Idle counts, so a move that is paused or waiting is still being followed.
bool AAIController::IsFollowingAPath() const
{
	return GetMoveStatus() != EPathFollowingStatus::Idle;
}

void AAIController::SetMoveBlockDetection(bool bEnable)
{
	if (PathFollowingComponent != nullptr)
	{
		PathFollowingComponent->SetBlockDetectionState(bEnable);
	}
}

// Bound to the path-following component in the constructor. Direct listeners are told first, then
// the brain gets a message with the request id, by which a waiting task can tell its own move from
// another.
void AAIController::OnMoveCompleted(FAIRequestID RequestID, const FPathFollowingResult& Result)
{
	ReceiveMoveCompleted.Broadcast(RequestID, Result.Code.GetValue());
	// A move task of the running tree waits for this.
	FAIMessage::Send(this, FAIMessage(UBrainComponent::AIMessage_MoveFinished, this, RequestID.GetID(), Result.IsSuccess()));
}

// Path queries start here. Feet are used rather than the actor's centre because navigation data
// lies along the ground; a pawn without a movement component gives its goal location instead.
FVector AAIController::GetNavAgentLocation() const
{
	const APawn* MyPawn = GetPawn();
	if (MyPawn == nullptr)
	{
		return GetActorLocation();
	}
	if (const UPawnMovementComponent* MoveComp = MyPawn->GetMovementComponent())
	{
		return MoveComp->GetActorFeetLocation();
	}
	return UPathFollowingComponent::GetGoalNavLocation(*MyPawn);
}

// ---- Focus ----

void AAIController::SetFocalPoint(FVector NewFocus, EAIFocusPriority::Type InPriority)
{
	// Slots are indexed by priority and the array grows when needed: priority 2 on an empty array
	// makes three slots, 0 to 2. It never shrinks here.
	if (InPriority >= FocusInformation.Priorities.Num())
	{
		FocusInformation.Priorities.SetNum(InPriority + 1);
	}
	FFocusKnowledge::FFocusItem& FocusItem = FocusInformation.Priorities[InPriority];
	// A slot holds either an actor or a point. The actor must be cleared, since the getters ask
	// for it first and would ignore the new point.
	FocusItem.Actor = nullptr;
	FocusItem.Position = NewFocus;
}

void AAIController::SetFocus(AActor* NewFocus, EAIFocusPriority::Type InPriority)
{
	if (NewFocus == nullptr)
	{
		ClearFocus(InPriority);
		return;
	}
	if (InPriority >= FocusInformation.Priorities.Num())
	{
		FocusInformation.Priorities.SetNum(InPriority + 1);
	}
	FFocusKnowledge::FFocusItem& FocusItem = FocusInformation.Priorities[InPriority];
	FocusItem.Actor = NewFocus;
	// With the point invalid, the slot reads as empty once its actor can no longer be had, and a
	// lower slot takes over instead of an outdated position.
	FocusItem.Position = FAISystem::InvalidLocation;
}

void AAIController::ClearFocus(EAIFocusPriority::Type InPriority)
{
	if (InPriority < FocusInformation.Priorities.Num())
	{
		FocusInformation.Priorities[InPriority] = FFocusKnowledge::FFocusItem();
	}
}

FVector AAIController::GetFocalPointForPriority(EAIFocusPriority::Type InPriority) const
{
	if (InPriority >= FocusInformation.Priorities.Num())
	{
		return FAISystem::InvalidLocation;
	}
	const FFocusKnowledge::FFocusItem& FocusItem = FocusInformation.Priorities[InPriority];
	if (const AActor* FocusActor = FocusItem.Actor.Get())
	{
		// The actor's place is read anew on each call, so the focus follows a moving actor.
		return GetFocalPointOnActor(FocusActor);
	}
	return FocusItem.Position;
}

FVector AAIController::GetFocalPoint() const
{
	// The highest priority slot that holds something wins.
	for (int32 Index = FocusInformation.Priorities.Num() - 1; Index >= 0; --Index)
	{
		const FVector Point = GetFocalPointForPriority(EAIFocusPriority::Type(Index));
		if (FAISystem::IsValidLocation(Point))
		{
			return Point;
		}
	}
	return FAISystem::InvalidLocation;
}

AActor* AAIController::GetFocusActorForPriority(EAIFocusPriority::Type InPriority) const
{
	return InPriority < FocusInformation.Priorities.Num() ? FocusInformation.Priorities[InPriority].Actor.Get() : nullptr;
}

AActor* AAIController::GetFocusActor() const
{
	// The winning slot decides: a point there means no actor is focused.
	for (int32 Index = FocusInformation.Priorities.Num() - 1; Index >= 0; --Index)
	{
		const FFocusKnowledge::FFocusItem& FocusItem = FocusInformation.Priorities[Index];
		if (AActor* FocusActor = FocusItem.Actor.Get())
		{
			return FocusActor;
		}
		// A valid point in a higher slot hides the actors below it. With a point in slot 2 and an
		// actor in slot 1 the answer is null, in line with GetFocalPoint, which returns that
		// point.
		if (FAISystem::IsValidLocation(FocusItem.Position))
		{
			break;
		}
	}
	return nullptr;
}

FVector AAIController::GetFocalPointOnActor(const AActor* Actor) const
{
	return Actor != nullptr ? Actor->GetActorLocation() : FAISystem::InvalidLocation;
}

void AAIController::UpdateControlRotation(float DeltaTime, bool bUpdatePawn)
{
	// Looks at the focal point, or along the pawn without one, and turns the pawn to match.
	APawn* const MyPawn = GetPawn();
	if (MyPawn == nullptr)
	{
		return;
	}
	FRotator NewControlRotation = GetControlRotation();
	const FVector FocalPoint = GetFocalPoint();
	if (FAISystem::IsValidLocation(FocalPoint))
	{
		// Measured from the pawn's view location, so the pitch fits its eyes. A focus right at the
		// eyes gives no direction, and the old rotation is kept.
		const FVector ToFocus = FocalPoint - MyPawn->GetPawnViewLocation();
		if (!ToFocus.IsNearlyZero())
		{
			NewControlRotation = ToFocus.Rotation();
		}
	}
	else if (bSetControlRotationFromPawnOrientation)
	{
		NewControlRotation = MyPawn->GetActorRotation();
	}
	// Only another pawn is worth looking up or down at.
	if (NewControlRotation.Pitch != 0.0 && Cast<APawn>(GetFocusActor()) == nullptr)
	{
		NewControlRotation.Pitch = 0.0;
	}
	SetControlRotation(NewControlRotation);

	// A pawn that already faces this way, to within a thousandth of a degree, is left alone, so a
	// steady focus causes no needless turning.
	if (bUpdatePawn && !MyPawn->GetActorRotation().Equals(NewControlRotation, 1e-3))
	{
		MyPawn->FaceRotation(NewControlRotation, DeltaTime);
	}
}

// ---- Logic (behaviour tree and blackboard) ----

bool AAIController::RunBehaviorTree(UBehaviorTree* BTAsset)
{
	if (BTAsset == nullptr)
	{
		UE_LOG(LogAINavigation, Warning, TEXT("%s: RunBehaviorTree without a tree"), *GetName());
		return false;
	}
	UBlackboardComponent* BlackboardComp = Blackboard;
	// A compatible blackboard is kept along with its values. A tree without a blackboard asset
	// runs with whatever the controller has, which may be none.
	if (BTAsset->BlackboardAsset != nullptr && (Blackboard == nullptr || !Blackboard->IsCompatibleWith(BTAsset->BlackboardAsset)))
	{
		if (!UseBlackboard(BTAsset->BlackboardAsset, BlackboardComp))
		{
			return false;
		}
	}
	// Only a behaviour tree component is used again. With no brain, or a brain of another kind, a
	// new component is made and takes its place in BrainComponent.
	UBehaviorTreeComponent* BTComp = Cast<UBehaviorTreeComponent>(BrainComponent);
	if (BTComp == nullptr)
	{
		BTComp = NewObject<UBehaviorTreeComponent>(this, TEXT("BTComponent"));
		BTComp->RegisterComponent();
	}
	BrainComponent = BTComp;
	// UseBlackboard could not reach a component made just above, so the blackboard is handed over
	// here, and before StartTree, so that the tree has it from its first step.
	BTComp->CacheBlackboardComponent(Blackboard);
	BTComp->StartTree(*BTAsset, EBTExecutionMode::Looped);
	return true;
}

bool AAIController::UseBlackboard(UBlackboardData* BlackboardAsset, UBlackboardComponent*& BlackboardComponent)
{
	// Without an asset nothing changes: the caller gets the current blackboard, possibly null,
	// together with false.
	if (BlackboardAsset == nullptr)
	{
		BlackboardComponent = Blackboard;
		return false;
	}
	bool bSuccess = true;
	if (Blackboard == nullptr)
	{
		// A component already on the actor is taken before a new one is made, so the two do not
		// stand side by side.
		Blackboard = FindComponentByClass<UBlackboardComponent>();
	}
	if (Blackboard == nullptr)
	{
		Blackboard = NewObject<UBlackboardComponent>(this, TEXT("BlackboardComponent"));
		bSuccess = InitializeBlackboard(*Blackboard, *BlackboardAsset);
		Blackboard->RegisterComponent();
	}
	else if (Blackboard->GetBlackboardAsset() != BlackboardAsset)
	{
		// Reached only when the asset differs. Asking again for the same asset skips this, so the
		// stored values stay.
		bSuccess = InitializeBlackboard(*Blackboard, *BlackboardAsset);
	}
	if (BrainComponent != nullptr)
	{
		BrainComponent->CacheBlackboardComponent(Blackboard);
	}
	// The component is handed out even when initialising failed, so the caller must go by the
	// return value and not by the pointer.
	BlackboardComponent = Blackboard;
	return bSuccess;
}

bool AAIController::InitializeBlackboard(UBlackboardComponent& BlackboardComp, UBlackboardData& BlackboardAsset)
{
	if (!BlackboardComp.InitializeBlackboard(BlackboardAsset))
	{
		return false;
	}
	const FBlackboard::FKey SelfKey = BlackboardAsset.GetKeyID(FBlackboard::KeySelf);
	// The self entry is optional: an asset without that key still initialises with success. The
	// value is the pawn held at this moment, so it is null when the controller has none yet.
	if (SelfKey != FBlackboard::InvalidKey)
	{
		BlackboardComp.SetValue<UBlackboardKeyType_Object>(SelfKey, GetPawn());
	}
	return true;
}
