#pragma once

// ARecastNavMesh: navigation data as a tiled Recast/Detour navmesh (the Navigation module's
// FNavMesh), built for one agent from the world's navigation-relevant geometry.

#include "CoreMinimal.h"
#include "NavigationData.h"
#include "NavMesh/NavMesh.h"
#include "Templates/UniquePtr.h"

#include "RecastNavMesh.generated.h"

class FRecastQueryFilter;

#define RECAST_MAX_AREAS 64
#define RECAST_DEFAULT_AREA (RECAST_MAX_AREAS - 1)
#define RECAST_NULL_AREA 0

UCLASS(Config = Engine, DefaultConfig)
class ARecastNavMesh : public ANavigationData
{
	GENERATED_BODY()

public:
	ARecastNavMesh();
	~ARecastNavMesh() override;

	// ---- Generation settings (agent values come from the agent config) ----

	UPROPERTY(EditAnywhere, Config, Category = "Generation")
	float TileSizeUU = 1000.f;

	UPROPERTY(EditAnywhere, Config, Category = "Generation")
	float CellSize = 19.f;

	UPROPERTY(EditAnywhere, Config, Category = "Generation")
	float CellHeight = 10.f;

	UPROPERTY(EditAnywhere, Config, Category = "Generation")
	float AgentRadius = 34.f;

	UPROPERTY(EditAnywhere, Config, Category = "Generation")
	float AgentHeight = 144.f;

	UPROPERTY(EditAnywhere, Config, Category = "Generation")
	float AgentMaxSlope = 44.f;

	UPROPERTY(EditAnywhere, Config, Category = "Generation")
	float AgentMaxStepHeight = 35.f;

	// Islands smaller than this (square centimetres) are dropped.
	UPROPERTY(EditAnywhere, Config, Category = "Generation")
	float MinRegionArea = 0.f;

	UPROPERTY(EditAnywhere, Config, Category = "Generation")
	float MergeRegionSize = 400.f;

	UPROPERTY(EditAnywhere, Config, Category = "Generation")
	float MaxSimplificationError = 1.3f;

	UPROPERTY(EditAnywhere, Config, Category = "Query")
	float DefaultMaxSearchNodes = 2048.f;

	UPROPERTY(EditAnywhere, Config, Category = "Query")
	float HeuristicScale = 0.999f;

	UPROPERTY(EditAnywhere, Config, Category = "Query")
	uint32 bUseVirtualFilters : 1 = 1;

	// ---- Navigation data ----

	void SetConfig(const FNavDataConfig& Src) override;
	void RebuildAll() override;
	void RebuildDirtyAreas(const TArray<FBox>& DirtyAreas) override;
	bool IsBuilt() const override { return NavMesh && NavMesh->IsValid(); }
	FBox GetBounds() const override;
	int32 GetMaxSupportedAreas() const override { return RECAST_MAX_AREAS; }
	void RecreateDefaultFilter() override;

	bool ProjectPoint(const FVector& Point, FNavLocation& OutLocation, const FVector& Extent, FSharedConstNavQueryFilter Filter = nullptr, const UObject* Querier = nullptr) const override;
	FPathFindingResult FindPath(const FNavAgentProperties& AgentProperties, const FPathFindingQuery& Query) const override;
	bool TestPath(const FNavAgentProperties& AgentProperties, const FPathFindingQuery& Query, int32* NumVisitedNodes = nullptr) const override;
	bool Raycast(const FVector& RayStart, const FVector& RayEnd, FVector& HitLocation, FSharedConstNavQueryFilter QueryFilter = nullptr, const UObject* Querier = nullptr) const override;
	FNavLocation GetRandomPoint(FSharedConstNavQueryFilter Filter = nullptr, const UObject* Querier = nullptr) const override;
	bool GetRandomReachablePointInRadius(const FVector& Origin, float Radius, FNavLocation& OutResult, FSharedConstNavQueryFilter Filter = nullptr, const UObject* Querier = nullptr) const override;
	bool GetRandomPointInNavigableRadius(const FVector& Origin, float Radius, FNavLocation& OutResult, FSharedConstNavQueryFilter Filter = nullptr, const UObject* Querier = nullptr) const override;
	ENavigationQueryResult::Type CalcPathLengthAndCost(const FVector& PathStart, const FVector& PathEnd, FVector::FReal& OutPathLength, FVector::FReal& OutPathCost, FSharedConstNavQueryFilter QueryFilter = nullptr, const UObject* Querier = nullptr) const override;

	// ---- Navmesh ----

	FNavMesh* GetRecastNavMeshImpl() { return NavMesh.Get(); }
	const FNavMesh* GetRecastNavMeshImpl() const { return NavMesh.Get(); }
	// Polygons whose bounds touch the box and that the filter lets through.
	bool GetPolysInBox(const FBox& Box, TArray<FNavPoly>& Polys, FSharedConstNavQueryFilter Filter = nullptr, const UObject* Owner = nullptr) const;
	uint8 GetPolyAreaID(NavNodeRef PolyID) const;
	// ---- Polygons; points, extents and corners in Detour's coordinates (Y up) ----
	bool GetPolyVerts(NavNodeRef PolyID, TArray<FVector>& OutVerts) const;
	// Index of the tile holding the polygon, -1 for a stale one.
	int32 GetPolyTileIndex(NavNodeRef PolyID) const;
	// Nearest polygon the filter passes among those whose bounds touch the box; invalid when none.
	NavNodeRef FindNearestPoly(const FVector& Center, const FVector& HalfExtents, FSharedConstNavQueryFilter Filter = nullptr, FVector* OutNearest = nullptr) const;
	bool GetPolyHeight(NavNodeRef PolyID, const FVector& Point, float& OutHeight) const;
	// Island of linked polygons the polygon is on (-1 for a stale one), kept up to date with tile
	// rebuilds, and whether two polygons share one.
	int32 GetPolyIslandID(NavNodeRef PolyID) const;
	bool TestClusterPath(NavNodeRef FromPolyID, NavNodeRef ToPolyID) const;
	const UClass* GetPolyAreaClass(NavNodeRef PolyID) const { return GetAreaClass(GetPolyAreaID(PolyID)); }
	int32 GetNavMeshTilesCount() const { return NavMesh ? NavMesh->GetNumTilesWithData() : 0; }
	// Tiles rebuilt since the last full build (by dirty areas).
	int32 GetNumTilesRebuilt() const { return NumTilesRebuilt; }
	// The build settings the current agent and generation values give.
	FNavMeshBuildSettings MakeBuildSettings() const;

	static const FRecastQueryFilter* GetNamedFilter(const FSharedConstNavQueryFilter& Filter);

protected:
	int32 GetNewAreaID(const UClass* AreaClass) const override;
	// The filter's navmesh form, the default filter's when none is given.
	const FNavMeshQueryFilter& ResolveFilter(const FSharedConstNavQueryFilter& Filter) const;
	const FNavMeshQueryFilter& ResolveFilter(const FRecastQueryFilter* Named) const;
	// Gathers geometry from the navigation system; false when there is none.
	bool GatherGeometry(FNavMeshBuildGeometry& OutGeometry);

	TUniquePtr<FNavMesh> NavMesh;
	int32 NumTilesRebuilt = 0;
	// What each FindPath finds before it becomes the result's path: the navmesh path's length and
	// cost, and its corners, whose storage then changes places with the result path's (the navmesh
	// answers one query at a time).
	mutable FNavMeshPath QueryPath;
	mutable TArray<FNavPathPoint> QueryPoints;
	// The world whose time stamps the paths found.
	mutable const UWorld* WorldForPathStamps = nullptr;
};
