/*
 * Moves a flying pawn along its path by requesting direct velocities. StartHeightChange only arms
 * a climb; the next FollowPathSegment turns it into one height per path point, and later steps aim
 * at those heights. UpdatePathSegment decides when a segment or the whole path is done, and its
 * reach tests ignore height on non-flying data.
 */
#include "AI/Navigation/MyFloatingPathFollowingComponent.h"

#include "AI/Navigation/FloatingNavMesh.h"
#include "GameFramework/NavMovementComponent.h"
#include "NavigationData.h"

void UMyFloatingPathFollowingComponent::BeginPlay()
{
	Super::BeginPlay();
	bNoFloatingNavData = !Cast<AFloatingNavMesh>(GetNavData());
}

void UMyFloatingPathFollowingComponent::StartHeightChange(FVector Target)
{
	// Without a movement component there is no start to rise from.
	const USceneComponent* Updated = MovementComp ? MovementComp->UpdatedComponent.Get() : nullptr;
	if (!Updated)
	{
		return;
	}
	// The start is fixed when the move is armed, so later movement does not shift the curve.
	VerticalMoveStart = Updated->GetComponentLocation();
	VerticalMoveTarget = Target;
	HeightDifference = Target.Z - VerticalMoveStart.Z;
	bVerticalMove = true;
}

void UMyFloatingPathFollowingComponent::ClearPathPoints()
{
	bVerticalMove = false;
	PathPointHeights.Empty();
}

bool UMyFloatingPathFollowingComponent::BuildPathPointHeights()
{
	const TArray<FNavPathPoint>& Points = Path->GetPathPoints();
	if (Points.Num() == 0)
	{
		return false;
	}
	const double GoalDistSquared = FVector::DistSquared2D(VerticalMoveStart, Points.Last().Location);
	// A goal straight above or below the start has no horizontal progress to shape the height by.
	if (GoalDistSquared <= 0.0)
	{
		return false;
	}
	const double K = 1.0 / GoalDistSquared;
	PathPointHeights.Reset(Points.Num());
	for (const FNavPathPoint& Point : Points)
	{
		// With a start at 100, a climb of 400 and the goal 1000 away, a point 500 away gets 100 +
		// 0.25 * 400 = 200, and the goal gets 500.
		PathPointHeights.Add(float(VerticalMoveStart.Z + FVector::DistSquared2D(VerticalMoveStart, Point.Location) * K * HeightDifference));
	}
	return true;
}

void UMyFloatingPathFollowingComponent::SetMoveSegment(int32 SegmentStartIndex)
{
	Super::SetMoveSegment(SegmentStartIndex);
	// Set after the base call, which writes its own radius for the segment.
	CurrentAcceptanceRadius = AcceptanceRadius;
}

FVector UMyFloatingPathFollowingComponent::GetReachTestLocation() const
{
	FVector Location = GetCurrentAgentLocation();
	if (bNoFloatingNavData)
	{
		// An agent at height 400 over a target at 100 is tested at 100, so only horizontal
		// distance counts.
		Location.Z = GetCurrentTargetLocation().Z;
	}
	return Location;
}

void UMyFloatingPathFollowingComponent::FollowPathSegment(float DeltaTime)
{
	if (!MovementComp || !Path.IsValid())
	{
		return;
	}
	if (bVerticalMove && bNoFloatingNavData)
	{
		BuildPathPointHeights();
		// Disarmed whatever the build returned, so one arming is tried once.
		bVerticalMove = false;
	}
	FVector Target = GetCurrentTargetLocation();
	if (bNoFloatingNavData && PathPointHeights.IsValidIndex(MoveSegmentEndIndex))
	{
		Target.Z = PathPointHeights[MoveSegmentEndIndex];
	}
	// The velocity would cover the whole remaining way in one frame: 30 units in 0.1 s asks for
	// 300 units/s. A zero time step asks for none.
	FVector MoveVelocity = DeltaTime > 0.f ? (Target - GetCurrentAgentLocation()) / double(DeltaTime) : FVector::ZeroVector;
	PostProcessMove.ExecuteIfBound(this, MoveVelocity);
	// True while another segment follows: with 5 points, for start indices 0 to 2 but not 3.
	MovementComp->RequestDirectMove(MoveVelocity, MoveSegmentStartIndex < Path->GetPathPoints().Num() - 2);
}

void UMyFloatingPathFollowingComponent::UpdatePathSegment()
{
	if (!Path.IsValid() || MovementComp == nullptr)
	{
		OnPathFinished(EPathFollowingResult::Aborted, FPathFollowingResultFlags::InvalidPath);
		return;
	}
	if (!Path->IsValid() || Path->GetPathPoints().Num() < 2)
	{
		if (Path->IsWaitingForRepath() || (!Path->IsUpToDate() && Path->WillRecalculateOnInvalidation()))
		{
			// The path may still be recalculated, so the move waits instead of failing.
			Status = EPathFollowingStatus::Waiting;
		}
		else
		{
			OnPathFinished(EPathFollowingResult::Aborted, FPathFollowingResultFlags::InvalidPath);
		}
		return;
	}
	if (DestinationActor.IsValid() && !bTrackingGoalDirectly && Path->TickGoalActorObservation())
	{
		RepathToGoal();
		// The repath can end or suspend the move, and then the rest must not run.
		if (Status != EPathFollowingStatus::Moving)
		{
			return;
		}
	}
	const FVector TestLocation = GetReachTestLocation();
	const bool bFollowingLastSegment = MoveSegmentEndIndex >= Path->GetPathPoints().Num() - 1;
	if (bFollowingLastSegment)
	{
		UpdateGoalTracking();
		if (HasReachedDestination(TestLocation))
		{
			OnSegmentFinished();
			OnPathFinished(EPathFollowingResult::Success, FPathFollowingResultFlags::None);
			return;
		}
		UpdateMoveFocus();
	}
	else if (HasReachedCurrentTarget(TestLocation) || HasReachedCurrentTarget(GetCurrentAgentLocation()))
	{
		OnSegmentFinished();
		SetNextMoveSegment();
	}
	// Blocking is judged only when a new position sample was taken.
	if (UpdateBlockDetection() && IsBlocked())
	{
		OnPathFinished(EPathFollowingResult::Blocked, FPathFollowingResultFlags::None);
	}
}
