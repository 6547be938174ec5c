/*
 * Builds a navmesh from the gathered level geometry and answers path, projection, raycast and
 * random-point queries on it. Building runs from GatherGeometry through MakeBuildSettings into
 * FNavMesh, with area ids taken from SupportedAreas. Queries first resolve the shared filter to
 * plain navmesh costs, falling back to the default filter. FindPath works in the buffers QueryPath
 * and QueryPoints, which outlive the call and are reused by the next query. After a rebuild, paths
 * that relied on replaced polygons are invalidated.
 */
#include "NavMesh/RecastNavMesh.h"

#include "Engine/World.h"
#include "NavAreas/NavArea.h"
#include "NavAreas/NavArea_Default.h"
#include "NavAreas/NavArea_Null.h"
#include "NavMesh/RecastQueryFilter.h"
#include "NavigationLogCategories.h"
#include "NavigationSystem.h"
#include "Templates/UnrealTemplate.h"

#include <algorithm>

namespace RecastNavMeshPrivate
{
ENavigationQueryResult::Type ToQueryResult(ENavMeshQueryResult Result)
{
	switch (Result)
	{
	case ENavMeshQueryResult::Success: return ENavigationQueryResult::Success;
	case ENavMeshQueryResult::Fail: return ENavigationQueryResult::Fail;
	case ENavMeshQueryResult::Error: return ENavigationQueryResult::Error;
	default: return ENavigationQueryResult::Invalid;
	}
}

// Cuts the path (Path's costs, Points its corners) before its first segment through an excluded
// area (segment I runs through the polygon of point I). False when nothing is left to walk.
bool CutAtExcludedArea(const FNavMesh& Mesh, const FRecastQueryFilter* Filter, FNavMeshPath& Path, TArray<FNavPathPoint>& Points)
{
	if (!Filter)
	{
		return true;
	}
	if (Path.bSingleArea)
	{
		// Each segment runs through that one area: all of the path or none of it is cut.
		return Points.Num() < 2 || !Filter->IsAreaExcluded(Path.SingleArea);
	}
	// The last point starts no segment and is not tested. With points A, B, C, D and B's polygon
	// excluded, Index is 1, so A and B remain and the path ends where the excluded area begins.
	for (int32 Index = 0; Index + 1 < Points.Num(); ++Index)
	{
		if (!Filter->IsAreaExcluded(Mesh.GetPolyArea(Points[Index].NodeRef)))
		{
			continue;
		}
		// Excluded from the start, only one point would remain, which is no path.
		if (Index == 0)
		{
			return false;
		}
		Points.SetNum(Index + 1);
		Path.bPartial = true;
		// The old totals cover the removed part, so both are summed again over the kept segments.
		Path.Length = 0.0;
		Path.Cost = 0.0;
		const FNavMeshQueryFilter& Costs = Filter->GetNavMeshFilter();
		for (int32 Segment = 1; Segment < Points.Num(); ++Segment)
		{
			const double SegmentLength = FVector::Dist(Points[Segment - 1].Location, Points[Segment].Location);
			Path.Length += SegmentLength;
			// A segment is priced by the polygon of its first point: 200 units through an area of
			// cost 3 add 200 to Length and 600 to Cost.
			Path.Cost += SegmentLength * Costs.AreaCosts[Mesh.GetPolyArea(Points[Segment - 1].NodeRef)];
		}
		return true;
	}
	return true;
}

// For data without any filter implementation: every cost 1.
const FNavMeshQueryFilter PlainFilter;

// Where a navmesh query writes the corners: straight into path points.
class FPathPointSink final : public INavMeshPathPoints
{
public:
	// Keeps a reference, so the array must outlive the sink.
	explicit FPathPointSink(TArray<FNavPathPoint>& InPoints) : Points(InPoints) {}
	void Reserve(int32 Num) override { Points.Reserve(Num); }
	void Add(const FVector& Location, NavNodeRef Ref) override { Points.Emplace(Location, Ref); }

private:
	TArray<FNavPathPoint>& Points;
};
}

ARecastNavMesh::ARecastNavMesh()
{
	// Copies the member defaults into the config, so the two agree until SetConfig is called.
	NavDataConfig.AgentRadius = AgentRadius;
	NavDataConfig.AgentHeight = AgentHeight;
	NavDataConfig.AgentStepHeight = AgentMaxStepHeight;
	NavDataConfig.AgentMaxSlope = AgentMaxSlope;
}

ARecastNavMesh::~ARecastNavMesh() = default;

void ARecastNavMesh::SetConfig(const FNavDataConfig& Src)
{
	Super::SetConfig(Src);
	// A negative size means not set and keeps the current value, while 0 is accepted. The slope
	// has no such marker and is always taken over.
	if (Src.AgentRadius >= 0.f)
	{
		AgentRadius = Src.AgentRadius;
	}
	if (Src.AgentHeight >= 0.f)
	{
		AgentHeight = Src.AgentHeight;
	}
	if (Src.AgentStepHeight >= 0.f)
	{
		AgentMaxStepHeight = Src.AgentStepHeight;
	}
	AgentMaxSlope = Src.AgentMaxSlope;
}

FNavMeshBuildSettings ARecastNavMesh::MakeBuildSettings() const
{
	FNavMeshBuildSettings Settings;
	Settings.AgentRadius = AgentRadius;
	Settings.AgentHeight = AgentHeight;
	Settings.AgentMaxStepHeight = AgentMaxStepHeight;
	Settings.AgentMaxSlope = AgentMaxSlope;
	Settings.CellSize = CellSize;
	Settings.CellHeight = CellHeight;
	// Tile size in whole cells, at least 8: 1000 units with cells of 19 is 52.6, so 53. Cell sizes
	// below 1 count as 1 here.
	Settings.TileSizeCells = FMath::Max(8, FMath::RoundToInt(TileSizeUU / FMath::Max(CellSize, 1.f)));
	const double CellArea = double(CellSize) * double(CellSize);
	// The limits are areas in square units and become cell counts, rounded down: 450 with 10 by 10
	// cells gives 4.
	Settings.MinRegionArea = FMath::Max(0, int32(MinRegionArea / CellArea));
	Settings.MergeRegionArea = FMath::Max(0, int32(MergeRegionSize / CellArea));
	Settings.MaxSimplificationError = MaxSimplificationError;
	Settings.DefaultAreaId = RECAST_DEFAULT_AREA;
	for (const FSupportedAreaData& Area : SupportedAreas)
	{
		if (const UNavArea* AreaDefault = UNavArea::GetAreaDefault(Area.AreaClass))
		{
			// The id indexes AreaFlags directly, so ids outside the table are skipped.
			if (Area.AreaID >= 0 && Area.AreaID < RECAST_MAX_AREAS)
			{
				Settings.AreaFlags[Area.AreaID] = uint16(AreaDefault->GetAreaFlags());
			}
		}
	}
	return Settings;
}

// Picks an id for a class that is being added: the reserved one for the null and default areas,
// otherwise the lowest free id between them. The match is on the exact class, so a subclass of the
// null area gets an ordinary id. -1 means that the reserved id is taken or the range is full.
int32 ARecastNavMesh::GetNewAreaID(const UClass* AreaClass) const
{
	// Detour's reserved ids: 0 is no navigation, the last one is plain ground.
	if (AreaClass == UNavArea_Null::StaticClass())
	{
		return IsAreaAssigned(RECAST_NULL_AREA) ? -1 : RECAST_NULL_AREA;
	}
	if (AreaClass == UNavArea_Default::StaticClass())
	{
		return IsAreaAssigned(RECAST_DEFAULT_AREA) ? -1 : RECAST_DEFAULT_AREA;
	}
	for (int32 Candidate = 1; Candidate < RECAST_DEFAULT_AREA; ++Candidate)
	{
		if (!IsAreaAssigned(Candidate))
		{
			return Candidate;
		}
	}
	return -1;
}

// Writes the class defaults of the registered areas into a new default filter. Costs are read at
// this moment, so later changes to SupportedAreas or to an area's defaults show up only after
// another call.
void ARecastNavMesh::RecreateDefaultFilter()
{
	FRecastQueryFilter Implementation(bUseVirtualFilters);
	Implementation.SetHeuristicScale(HeuristicScale);
	for (const FSupportedAreaData& Area : SupportedAreas)
	{
		const UNavArea* AreaDefault = UNavArea::GetAreaDefault(Area.AreaClass);
		if (!AreaDefault || Area.AreaID < 0 || Area.AreaID >= RECAST_MAX_AREAS)
		{
			continue;
		}
		// The null area is excluded instead of priced, so its huge default cost never enters the
		// filter.
		if (Area.AreaID == RECAST_NULL_AREA)
		{
			Implementation.SetExcludedArea(RECAST_NULL_AREA);
			continue;
		}
		Implementation.SetAreaCost(uint8(Area.AreaID), AreaDefault->DefaultCost);
		Implementation.SetFixedAreaEnteringCost(uint8(Area.AreaID), AreaDefault->GetFixedAreaEnteringCost());
	}
	DefaultQueryFilter = MakeShareable(new FNavigationQueryFilter());
	DefaultQueryFilter->SetFilterImplementation(&Implementation);
	DefaultQueryFilter->SetMaxSearchNodes(uint32(DefaultMaxSearchNodes));
}

const FRecastQueryFilter* ARecastNavMesh::GetNamedFilter(const FSharedConstNavQueryFilter& Filter)
{
	return Filter.IsValid() ? Filter->GetImplementation<FRecastQueryFilter>() : nullptr;
}

const FNavMeshQueryFilter& ARecastNavMesh::ResolveFilter(const FSharedConstNavQueryFilter& Filter) const
{
	return ResolveFilter(GetNamedFilter(Filter));
}

// Tries the named filter, then the default one, then PlainFilter, so a query always has costs to
// work with. The result refers into the filter object, which must stay alive while it is used.
const FNavMeshQueryFilter& ARecastNavMesh::ResolveFilter(const FRecastQueryFilter* Named) const
{
	using namespace RecastNavMeshPrivate;
	if (Named)
	{
		return Named->GetNavMeshFilter();
	}
	if (const FRecastQueryFilter* Default = GetNamedFilter(DefaultQueryFilter))
	{
		return Default->GetNavMeshFilter();
	}
	return PlainFilter;
}

// Collects triangles and area volumes for a build. The result tells only whether there are
// triangles; modifiers alone do not count as geometry.
bool ARecastNavMesh::GatherGeometry(FNavMeshBuildGeometry& OutGeometry)
{
	UNavigationSystemV1* NavSys = GetNavigationSystem();
	if (!NavSys)
	{
		return false;
	}
	TArray<FAreaNavModifier> Modifiers;
	NavSys->GatherNavigationGeometry(OutGeometry, Modifiers);
	// Areas are painted in order; null areas go last so nothing paints navigation back in.
	std::stable_sort(Modifiers.begin(), Modifiers.end(), [](const FAreaNavModifier& A, const FAreaNavModifier& B) {
		// Only null against non-null is compared, and the stable sort keeps the gathered order
		// within both groups: Null, Obstacle, Default becomes Obstacle, Default, Null.
		const bool bANull = A.AreaClass.Get() && A.AreaClass->IsChildOf(UNavArea_Null::StaticClass());
		const bool bBNull = B.AreaClass.Get() && B.AreaClass->IsChildOf(UNavArea_Null::StaticClass());
		return !bANull && bBNull;
	});
	for (const FAreaNavModifier& Modifier : Modifiers)
	{
		if (!Modifier.IsValid())
		{
			continue;
		}
		// A modifier without a class paints plain ground.
		UClass* AreaClass = Modifier.AreaClass.Get() ? Modifier.AreaClass.Get() : UNavArea_Default::StaticClass();
		const UNavArea* AreaDefault = UNavArea::GetAreaDefault(AreaClass);
		// Unwalkable areas share the reserved null id, so they use up none of the limited ordinary
		// ids.
		const int32 AreaId = (AreaDefault && !AreaDefault->IsWalkable()) ? RECAST_NULL_AREA : GetOrAddAreaID(AreaClass);
		if (AreaId < 0)
		{
			continue;
		}
		FNavAreaVolume Volume;
		Volume.Footprint = Modifier.Footprint;
		// Only the bottom moves: with MinZ 300 and an agent height of 144 the volume starts at
		// 156.
		Volume.MinZ = Modifier.MinZ - (Modifier.bIncludeAgentHeight ? double(AgentHeight) : 0.0);
		Volume.MaxZ = Modifier.MaxZ;
		Volume.AreaId = uint8(AreaId);
		OutGeometry.AreaVolumes.Add(Volume);
	}
	return OutGeometry.GetNumTriangles() > 0;
}

void ARecastNavMesh::RebuildAll()
{
	FNavMeshBuildGeometry Geometry;
	const bool bHasGeometry = GatherGeometry(Geometry);
	NumTilesRebuilt = 0;
	if (!NavMesh)
	{
		NavMesh = MakeUnique<FNavMesh>();
	}
	if (!bHasGeometry)
	{
		UE_LOG(LogNavigation, Log, TEXT("%s: no navigation geometry, navmesh left empty"), *GetName());
		// Drops the polygons of an earlier build, which would otherwise go on answering queries
		// for geometry that is gone.
		NavMesh->Reset();
	}
	else if (!NavMesh->Build(Geometry, MakeBuildSettings()))
	{
		UE_LOG(LogNavigation, Error, TEXT("%s: navmesh build failed"), *GetName());
		NavMesh->Reset();
	}
	// Every path on the old mesh refers to polygons that no longer exist.
	for (const FNavPathWeakPtr& Weak : TArray<FNavPathWeakPtr>(ActivePaths))
	{
		// The loop runs over a copy of ActivePaths, so the list may change while paths are
		// invalidated. Paths already released fail to pin and are passed over.
		if (const FNavPathSharedPtr Path = Weak.Pin())
		{
			Path->Invalidate();
		}
	}
}

// Rebuilds only the tiles that the boxes touch, and falls back to a full build when there is no
// mesh to update.
void ARecastNavMesh::RebuildDirtyAreas(const TArray<FBox>& DirtyAreas)
{
	if (!IsBuilt())
	{
		RebuildAll();
		return;
	}
	FNavMeshBuildGeometry Geometry;
	GatherGeometry(Geometry);
	// The new geometry must be in place before the loop, so that the tiles are built from the
	// current state of the level.
	NavMesh->SetGeometry(Geometry);
	for (const FBox& Box : DirtyAreas)
	{
		// The count carries on from earlier calls until RebuildAll sets it back to 0.
		NumTilesRebuilt += NavMesh->RebuildTilesInBox(Box);
	}
	InvalidateAffectedPaths(DirtyAreas);
}

FBox ARecastNavMesh::GetBounds() const
{
	return NavMesh && NavMesh->IsValid() ? NavMesh->GetBounds() : FBox(ForceInit);
}

bool ARecastNavMesh::ProjectPoint(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent, FSharedConstNavQueryFilter Filter, const UObject* /*Querier*/) const
{
	return NavMesh && NavMesh->ProjectPoint(Point, GetQueryExtent(Extent), ResolveFilter(Filter), OutLocation);
}

// Searches the mesh, trims the result at excluded areas, then fills a path object. The order
// matters: both a moved end and the trimming can make a path partial, so the check for unwanted
// partial paths comes after them. Failures return a result code without a path.
FPathFindingResult ARecastNavMesh::FindPath(const FNavAgentProperties& /*AgentProperties*/, const FPathFindingQuery& Query) const
{
	using namespace RecastNavMeshPrivate;
	if (!NavMesh || !NavMesh->IsValid())
	{
		return FPathFindingResult(ENavigationQueryResult::Error);
	}
	// The filter is looked at once: the query's own, else the default one, used in place.
	const bool bQueryHasFilter = Query.QueryFilter.IsValid();
	const FNavigationQueryFilter* Filter = bQueryHasFilter ? Query.QueryFilter.Get() : DefaultQueryFilter.Get();
	const FRecastQueryFilter* Named = Filter ? Filter->GetImplementation<FRecastQueryFilter>() : nullptr;
	// A filter without a Recast implementation does not fail the query; ResolveFilter then
	// supplies the default costs.
	const FNavMeshQueryFilter& NavFilter = Named ? Named->GetNavMeshFilter() : ResolveFilter(Named);
	FNavMeshPathQueryParams Params;
	Params.CostLimit = Query.CostLimit;
	Params.bAllowPartialPaths = Query.bAllowPartialPaths;
	Params.QueryExtent = GetDefaultQueryExtent();
	Params.SegmentCost = Named ? Named->GetSegmentCostHook() : nullptr;
	FVector End = Filter ? Filter->GetAdjustedEndLocation(Query.EndLocation) : Query.EndLocation;
	// An end off the mesh may be replaced by the mesh point nearest it; the path then stops short.
	bool bEndMoved = false;
	if (FNavLocation ProjectedEnd; !Query.bRequireNavigableEndLocation && !NavMesh->ProjectPoint(End, Params.QueryExtent, NavFilter, ProjectedEnd))
	{
		// The second search reaches as far as the start: with the end 800 units away and a default
		// extent of 50, Reach is 800, so the box around the end includes the start and the mesh
		// near it.
		const double Reach = FMath::Max(FVector::Dist(Query.StartLocation, End), Params.QueryExtent.X);
		if (NavMesh->ProjectPoint(End, FVector(Reach, Reach, FMath::Max(Reach, Params.QueryExtent.Z)), NavFilter, ProjectedEnd))
		{
			End = ProjectedEnd.Location;
			bEndMoved = true;
		}
	}
	FNavMeshPath& RawPath = QueryPath;
	TArray<FNavPathPoint>& RawPoints = QueryPoints;
	RawPoints.Reset();
	FPathPointSink Sink(RawPoints);
	NavMesh->FindPath(Query.StartLocation, End, NavFilter, Params, RawPath, Sink);
	// Reaching the replacement point is not reaching the requested end, so the path counts as
	// partial even if the search itself completed.
	RawPath.bPartial |= bEndMoved;

	FPathFindingResult Result(ToQueryResult(RawPath.Result));
	// A path of one area that the filter lets through needs no look at its points.
	const bool bSurelyWalkable = !Named || (RawPath.bSingleArea && !Named->IsAreaExcluded(RawPath.SingleArea));
	if (RawPath.Result == ENavMeshQueryResult::Success && !bSurelyWalkable && !CutAtExcludedArea(*NavMesh, Named, RawPath, RawPoints))
	{
		Result.Result = ENavigationQueryResult::Fail;
	}
	// Catches partial paths that the search did not report as such, namely those with a moved end
	// or a cut.
	if (Result.Result == ENavigationQueryResult::Success && RawPath.bPartial && !Query.bAllowPartialPaths)
	{
		Result.Result = ENavigationQueryResult::Fail;
	}
	if (Result.Result != ENavigationQueryResult::Success)
	{
		return Result;
	}

	// The result holds the path from here on, so filling it takes no further count.
	Result.Path = Query.PathInstanceToFill.IsValid() ? Query.PathInstanceToFill : FNavigationPath::MakeReusingFreed();
	FNavigationPath& Path = *Result.Path;
	// A path handed in by the query is filled in place, so its holders see the new points. It must
	// be emptied before the swap, or its old corners would land in the query buffer.
	Path.ResetForRepath();
	// The corners change places with the path's emptied storage, which the next query fills.
	Swap(Path.GetPathPoints(), RawPoints);
	Path.SetCost(RawPath.Cost);
	Path.SetIsPartial(RawPath.bPartial);
	Path.SetSearchReachedLimit(RawPath.bPartial && Params.HasCostLimit());
	Path.SetNavigationDataUsed(AsWeak());
	Path.SetQueryData(Query);
	// A query without a filter leaves the path with none of its own, so the default filter used
	// for the search is recorded.
	if (!bQueryHasFilter)
	{
		Path.SetFilter(DefaultQueryFilter);
	}
	// The data never moves to another world (and goes with its own), so the world is looked up once.
	if (WorldForPathStamps == nullptr)
	{
		WorldForPathStamps = GetWorld();
	}
	if (WorldForPathStamps)
	{
		Path.SetTimeStamp(WorldForPathStamps->GetTimeSeconds());
	}
	// Comes last, when points, cost and flags are all in place.
	Path.MarkReady();
	return Result;
}

// Tells whether a path exists, using the cheaper corridor test when no ordinary area is excluded
// and a full FindPath otherwise.
bool ARecastNavMesh::TestPath(const FNavAgentProperties& /*AgentProperties*/, const FPathFindingQuery& Query, int32* NumVisitedNodes) const
{
	if (NumVisitedNodes)
	{
		*NumVisitedNodes = 0;
	}
	if (!NavMesh || !NavMesh->IsValid())
	{
		return false;
	}
	const FSharedConstNavQueryFilter Filter = Query.QueryFilter.IsValid() ? Query.QueryFilter : DefaultQueryFilter;
	const FRecastQueryFilter* Named = GetNamedFilter(Filter);
	FNavMeshPathQueryParams Params;
	Params.CostLimit = Query.CostLimit;
	Params.bAllowPartialPaths = Query.bAllowPartialPaths;
	Params.QueryExtent = GetDefaultQueryExtent();
	Params.SegmentCost = Named ? Named->GetSegmentCostHook() : nullptr;
	// Excluded areas need the walked corridor; without any the corridor test is enough.
	bool bAnyExcluded = false;
	// Starts at 1 because the default filter excludes id 0 once the null area is registered;
	// counting it would send those queries the slower way.
	for (int32 Area = 1; Named && Area < RECAST_MAX_AREAS; ++Area)
	{
		bAnyExcluded |= Named->IsAreaExcluded(uint8(Area));
	}
	if (bAnyExcluded)
	{
		return FindPath(GetConfig(), Query).IsSuccessful();
	}
	return NavMesh->TestPath(Query.StartLocation, Query.EndLocation, ResolveFilter(Filter), Params) == ENavMeshQueryResult::Success;
}

bool ARecastNavMesh::Raycast(const FVector& RayStart, const FVector& RayEnd, FVector& HitLocation, FSharedConstNavQueryFilter QueryFilter, const UObject* /*Querier*/) const
{
	// True means that the ray was blocked. Without a mesh it is blocked at its start, so callers
	// do not take the way as clear.
	if (!NavMesh)
	{
		HitLocation = RayStart;
		return true;
	}
	return NavMesh->Raycast(RayStart, RayEnd, ResolveFilter(QueryFilter), HitLocation, GetDefaultQueryExtent());
}

FNavLocation ARecastNavMesh::GetRandomPoint(FSharedConstNavQueryFilter Filter, const UObject* /*Querier*/) const
{
	FNavLocation Result;
	// Without a mesh the caller gets a default-constructed location, as there is no separate
	// failure result.
	if (NavMesh)
	{
		NavMesh->GetRandomPoint(ResolveFilter(Filter), Result);
	}
	return Result;
}

bool ARecastNavMesh::GetRandomReachablePointInRadius(const FVector& Origin, float Radius, FNavLocation& OutResult, FSharedConstNavQueryFilter Filter, const UObject* /*Querier*/) const
{
	// A negative radius fails before the mesh is asked; 0 is let through.
	return NavMesh && Radius >= 0.f && NavMesh->GetRandomReachablePointInRadius(Origin, Radius, ResolveFilter(Filter), OutResult);
}

bool ARecastNavMesh::GetRandomPointInNavigableRadius(const FVector& Origin, float Radius, FNavLocation& OutResult, FSharedConstNavQueryFilter Filter, const UObject* /*Querier*/) const
{
	return NavMesh && Radius >= 0.f && NavMesh->GetRandomPointInNavigableRadius(Origin, Radius, ResolveFilter(Filter), OutResult);
}

ENavigationQueryResult::Type ARecastNavMesh::CalcPathLengthAndCost(const FVector& PathStart, const FVector& PathEnd, FVector::FReal& OutPathLength, FVector::FReal& OutPathCost, FSharedConstNavQueryFilter QueryFilter, const UObject* Querier) const
{
	// A path that stops short still says how far it got, but does not count as found.
	FPathFindingQuery Query(Querier, *this, PathStart, PathEnd, QueryFilter);
	const FPathFindingResult Result = FindPath(GetConfig(), Query);
	// The outputs are left untouched on this way out, so callers must check the result or set them
	// beforehand.
	if (!Result.IsSuccessful() || !Result.Path.IsValid())
	{
		return Result.Result;
	}
	OutPathLength = Result.Path->GetLength();
	OutPathCost = Result.Path->GetCost();
	// Fail can therefore come with a length and cost filled in, those of the partial path.
	return Result.Path->IsPartial() ? ENavigationQueryResult::Fail : ENavigationQueryResult::Success;
}

bool ARecastNavMesh::GetPolysInBox(const FBox& Box, TArray<FNavPoly>& Polys, FSharedConstNavQueryFilter Filter, const UObject* /*Owner*/) const
{
	// Emptied first, so that a missing mesh does not leave the caller's old entries. Finding no
	// polygon also returns false.
	Polys.Reset();
	return NavMesh && NavMesh->GetPolysInBox(Box, ResolveFilter(Filter), Polys) && Polys.Num() > 0;
}

uint8 ARecastNavMesh::GetPolyAreaID(NavNodeRef PolyID) const
{
	// Without a mesh each polygon reads as null area, the id for no navigation.
	return NavMesh ? NavMesh->GetPolyArea(PolyID) : uint8(RECAST_NULL_AREA);
}

bool ARecastNavMesh::GetPolyVerts(NavNodeRef PolyID, TArray<FVector>& OutVerts) const
{
	OutVerts.Reset();
	return NavMesh && NavMesh->GetPolyVerts(PolyID, OutVerts);
}

int32 ARecastNavMesh::GetPolyTileIndex(NavNodeRef PolyID) const
{
	return NavMesh ? NavMesh->GetPolyTileIndex(PolyID) : -1;
}

NavNodeRef ARecastNavMesh::FindNearestPoly(const FVector& Center, const FVector& HalfExtents, FSharedConstNavQueryFilter Filter, FVector* OutNearest) const
{
	// OutNearest is not written when there is no mesh, so check the returned reference before
	// reading it.
	return NavMesh ? NavMesh->FindNearestPoly(Center, HalfExtents, ResolveFilter(Filter), OutNearest) : INVALID_NAVNODEREF;
}

bool ARecastNavMesh::GetPolyHeight(NavNodeRef PolyID, const FVector& Point, float& OutHeight) const
{
	return NavMesh && NavMesh->GetPolyHeight(PolyID, Point, OutHeight);
}

int32 ARecastNavMesh::GetPolyIslandID(NavNodeRef PolyID) const
{
	// Without a mesh two polygons both give -1 and would compare as the same island; test for -1
	// before comparing.
	return NavMesh ? NavMesh->GetPolyIsland(PolyID) : -1;
}

bool ARecastNavMesh::TestClusterPath(NavNodeRef FromPolyID, NavNodeRef ToPolyID) const
{
	return NavMesh && NavMesh->TestClusterPath(FromPolyID, ToPolyID);
}
