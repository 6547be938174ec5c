/*
 * Serves path requests for flyers without building any mesh. FindPath fills a two-point path, and
 * hierarchical requests take the same route. The default filter is made in the constructor and
 * handed to paths whose query brings none.
 */
#include "AI/Navigation/FloatingNavMesh.h"

#include "AI/Navigation/NavigationTypes.h"
#include "Engine/World.h"
#include "NavMesh/RecastQueryFilter.h"

namespace FloatingNavMeshPrivate
{
// The flyers' filter has no areas: an implementation that is never asked for costs.
class FFloatingQueryFilter final : public FRecastQueryFilter
{
public:
	// False marks the filter as not virtual.
	FFloatingQueryFilter() : FRecastQueryFilter(false) {}
	INavigationQueryFilterInterface* CreateCopy() const override { return new FFloatingQueryFilter(*this); }
};
}

AFloatingNavMesh::AFloatingNavMesh()
{
	// The class default object is only a template, so it gets no filter.
	if (!HasAnyFlags(RF_ClassDefaultObject))
	{
		RecreateDefaultFilter();
	}
}

void AFloatingNavMesh::RecreateDefaultFilter()
{
	const FloatingNavMeshPrivate::FFloatingQueryFilter Implementation;
	DefaultQueryFilter = MakeShareable(new FNavigationQueryFilter());
	// The filter stores a copy made through CreateCopy, so the local object may go out of scope.
	DefaultQueryFilter->SetFilterImplementation(&Implementation);
}

bool AFloatingNavMesh::ProjectPoint(const FVector& Point, FNavLocation& OutLocation, const FVector& /*Extent*/, FSharedConstNavQueryFilter /*Filter*/,
	const UObject* /*Querier*/) const
{
	OutLocation = FNavLocation(Point);
	return true;
}

FPathFindingResult AFloatingNavMesh::FindPath(const FNavAgentProperties& /*AgentProperties*/, const FPathFindingQuery& Query) const
{
	FPathFindingResult Result(ENavigationQueryResult::Success);
	// A repath refills the caller's path object, so whoever holds it sees the new points.
	Result.Path = Query.PathInstanceToFill.IsValid() ? Query.PathInstanceToFill : FNavigationPath::MakeReusingFreed();
	FNavigationPath& Path = *Result.Path;
	Path.ResetForRepath();
	Path.GetPathPoints().Add(FNavPathPoint(Query.StartLocation));
	Path.GetPathPoints().Add(FNavPathPoint(Query.EndLocation));
	Path.SetCost(FVector::Dist(Query.StartLocation, Query.EndLocation));
	Path.SetNavigationDataUsed(AsWeak());
	Path.SetQueryData(Query);
	// This must follow SetQueryData, which would overwrite the filter with the query's empty one.
	if (!Query.QueryFilter.IsValid())
	{
		Path.SetFilter(DefaultQueryFilter);
	}
	if (const UWorld* World = GetWorld())
	{
		Path.SetTimeStamp(World->GetTimeSeconds());
	}
	// Marked last, since followers treat the path as usable from here on.
	Path.MarkReady();
	return Result;
}

FPathFindingResult AFloatingNavMesh::FindHierarchicalPath(const FNavAgentProperties& AgentProperties, const FPathFindingQuery& Query) const
{
	return FindPath(AgentProperties, Query);
}

bool AFloatingNavMesh::TestPath(const FNavAgentProperties& /*AgentProperties*/, const FPathFindingQuery& /*Query*/, int32* /*NumVisitedNodes*/) const
{
	return false;
}

bool AFloatingNavMesh::TestHierarchicalPath(const FNavAgentProperties& /*AgentProperties*/, const FPathFindingQuery& /*Query*/, int32* /*NumVisitedNodes*/) const
{
	return false;
}
