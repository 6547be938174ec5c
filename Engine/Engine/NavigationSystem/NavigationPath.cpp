/*
 * Wraps a shared path in an object and copies its corners into a plain list. SetPath moves an
 * observer from the old path to the new one, and that observer refreshes the list when the path is
 * found again.
 */
#include "NavigationPath.h"

UNavigationPath::UNavigationPath(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UNavigationPath::~UNavigationPath()
{
	if (SharedPath.IsValid())
	{
		// The observer is bound to this object, so it must not outlive it on a path that others
		// still share.
		SharedPath->RemoveObserver(PathObserverDelegateHandle);
	}
}

bool UNavigationPath::IsValid() const
{
	return SharedPath.IsValid() && SharedPath->IsValid();
}

bool UNavigationPath::IsPartial() const
{
	return SharedPath.IsValid() && SharedPath->IsValid() && SharedPath->IsPartial();
}

double UNavigationPath::GetPathLength() const
{
	// -1 tells a missing path from one of length 0.
	return SharedPath.IsValid() ? SharedPath->GetLength() : -1.0;
}

double UNavigationPath::GetPathCost() const
{
	return SharedPath.IsValid() ? SharedPath->GetCost() : -1.0;
}

void UNavigationPath::EnableRecalculationOnInvalidation(bool bShouldAutoUpdate)
{
	if (SharedPath.IsValid())
	{
		SharedPath->EnableRecalculationOnInvalidation(bShouldAutoUpdate);
	}
}

void UNavigationPath::SetPath(FNavPathSharedPtr NewSharedPath)
{
	if (SharedPath.IsValid())
	{
		SharedPath->RemoveObserver(PathObserverDelegateHandle);
		PathObserverDelegateHandle.Reset();
	}
	SharedPath = NewSharedPath;
	PathPoints.Reset();
	if (SharedPath.IsValid())
	{
		PathObserverDelegateHandle = SharedPath->AddObserver(FNavigationPath::FPathObserverDelegate::FDelegate::CreateUObject(this, &UNavigationPath::OnPathEvent));
		SetPathPointsFromPath(*SharedPath);
	}
}

void UNavigationPath::OnPathEvent(FNavigationPath* UpdatedPath, ENavPathEvent::Type PathEvent)
{
	// On invalidation the last corners stay readable until a new search replaces them.
	if (UpdatedPath && UpdatedPath == SharedPath.Get() && PathEvent != ENavPathEvent::Invalidated)
	{
		SetPathPointsFromPath(*UpdatedPath);
	}
}

void UNavigationPath::SetPathPointsFromPath(const FNavigationPath& NativePath)
{
	PathPoints.Reset();
	for (const FNavPathPoint& Point : NativePath.GetPathPoints())
	{
		PathPoints.Add(Point.Location);
	}
}
