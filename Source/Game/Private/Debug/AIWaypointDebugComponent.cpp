/*
 * Holds one navigation path with a copy of its point locations, and observes it for invalidation.
 * SetDebugPath swaps the observed path, and OnPathEvent drops it through ResetDebugPath. Whenever
 * a path is let go, its observer is removed first.
 */
#include "Debug/AIWaypointDebugComponent.h"

#include "AI/AIWaypoint.h"
#include "Components/SplineComponent.h"

UAIWaypointDebugComponent::UAIWaypointDebugComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	OwningWaypoint = Cast<AAIWaypoint>(GetOwner());
}

UAIWaypointDebugComponent::~UAIWaypointDebugComponent()
{
	if (DebugPath)
	{
		DebugPath->RemoveObserver(PathObserverHandle);
	}
}

void UAIWaypointDebugComponent::SetDebugPath(FNavPathSharedPtr Path)
{
	if (DebugPath)
	{
		// Must come before the assignments below, which replace both the old path and the handle
		// needed to unregister from it.
		DebugPath->RemoveObserver(PathObserverHandle);
	}
	DebugPath = MoveTemp(Path);
	PathPoints.Reset();
	if (DebugPath)
	{
		for (const FNavPathPoint& Point : DebugPath->GetPathPoints())
		{
			PathPoints.Add(Point.Location);
		}
		PathObserverHandle = DebugPath->AddObserver(FNavigationPath::FPathObserverDelegate::FDelegate::CreateUObject(this, &UAIWaypointDebugComponent::OnPathEvent));
	}
}

void UAIWaypointDebugComponent::OnPathEvent(FNavigationPath* Path, ENavPathEvent::Type Event)
{
	// Other events, and events from a path no longer held, are ignored.
	if (Event == ENavPathEvent::Invalidated && DebugPath && Path == DebugPath.Get())
	{
		ResetDebugPath();
	}
}

void UAIWaypointDebugComponent::ResetDebugPath()
{
	AAIWaypoint* Waypoint = OwningWaypoint.Get();
	AAIWaypoint* Next = Waypoint ? Waypoint->NextWaypoint.Get() : nullptr;
	// The spline is read from the next waypoint, because each waypoint holds the path leading to
	// it.
	if (Waypoint && Waypoint->bUseSplineAsPathToNextWaypoint && Next && Next->PathToWaypoint)
	{
		Next->PathToWaypoint->SetDrawDebug(false);
	}
	PathPoints.Reset();
	if (DebugPath)
	{
		DebugPath->RemoveObserver(PathObserverHandle);
	}
	PathObserverHandle.Reset();
	DebugPath.Reset();
}

void UAIWaypointDebugComponent::OnNavDataGenerated(ANavigationData* /*NavData*/)
{
}
