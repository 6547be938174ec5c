#pragma once

// A tiled Recast/Detour navmesh built from plain geometry, with its queries. Not thread-safe:
// one query object is shared by all calls.

#include "Containers/Array.h"
#include "HAL/Platform.h"
#include "Math/Box.h"
#include "Math/IntPoint.h"
#include "Math/Vector.h"
#include "NavMesh/NavLocation.h"
#include "NavMesh/NavMeshBuildGeometry.h"
#include "NavMesh/NavMeshBuildSettings.h"
#include "NavMesh/NavMeshPath.h"
#include "NavMesh/NavMeshQueryFilter.h"
#include "NavMesh/NavMeshSegmentCost.h"
#include "NavMesh/NavPoly.h"

class dtNavMesh;
class dtNavMeshQuery;
struct FRandomStream;

// Takes the corners of a path as a query finds them, for callers that keep corners in a form of
// their own: Reserve with their number first, then Add for each in order.
class INavMeshPathPoints
{
public:
	virtual void Reserve(int32 Num) = 0;
	virtual void Add(const FVector& Location, NavNodeRef Ref) = 0;

protected:
	~INavMeshPathPoints() = default;
};

class FNavMesh
{
public:
	FNavMesh();
	~FNavMesh();
	FNavMesh(const FNavMesh&) = delete;
	FNavMesh& operator=(const FNavMesh&) = delete;

	// Builds every tile over the bounds of the geometry; the tile grid stays fixed until the
	// next full build. False (and the previous mesh kept) on bad input.
	bool Build(const FNavMeshBuildGeometry& Geometry, const FNavMeshBuildSettings& Settings);
	// Replaces the geometry without rebuilding; follow with RebuildTilesInBox for what changed.
	void SetGeometry(const FNavMeshBuildGeometry& Geometry);
	// Rebuilds the tiles touching the box (engine units); returns how many were rebuilt
	// (a tile left without walkable ground counts: it was rebuilt empty).
	int32 RebuildTilesInBox(const FBox& Box);
	// False outside the tile grid or when the build fails.
	bool RebuildTile(int32 TileX, int32 TileY);
	void Reset();

	bool IsValid() const { return NavMesh != nullptr; }
	const FNavMeshBuildSettings& GetSettings() const { return Settings; }
	const FNavMeshBuildGeometry& GetGeometry() const { return Geometry; }
	FBox GetBounds() const { return Bounds; }
	FIntPoint GetTileGridSize() const { return FIntPoint(TilesX, TilesY); }
	// Tile holding the point; may lie outside the grid.
	FIntPoint GetTileAt(const FVector& Location) const;
	int32 GetNumTilesWithData() const;
	int32 GetNumPolys() const;
	uint8 GetPolyArea(NavNodeRef Ref) const;

	// Nearest mesh point inside the box Extent around Point.
	bool ProjectPoint(const FVector& Point, const FVector& Extent, const FNavMeshQueryFilter& Filter, FNavLocation& OutLocation) const;
	FNavMeshPath FindPath(const FVector& Start, const FVector& End, const FNavMeshQueryFilter& Filter, const FNavMeshPathQueryParams& Params = FNavMeshPathQueryParams()) const;
	// The same into OutPath, whose arrays are emptied and reused, so a caller that keeps one path
	// for its queries does not allocate per query.
	void FindPath(const FVector& Start, const FVector& End, const FNavMeshQueryFilter& Filter, const FNavMeshPathQueryParams& Params, FNavMeshPath& OutPath) const;
	// The same with the corners handed to Points instead of OutPath's arrays, which are left
	// empty: a caller that keeps corners in a form of its own builds them once. What Points was
	// given is to be dropped when OutPath.Result is not a success.
	void FindPath(const FVector& Start, const FVector& End, const FNavMeshQueryFilter& Filter, const FNavMeshPathQueryParams& Params, FNavMeshPath& OutPath, INavMeshPathPoints& Points) const;
	// FindPath without building the point list.
	ENavMeshQueryResult TestPath(const FVector& Start, const FVector& End, const FNavMeshQueryFilter& Filter, const FNavMeshPathQueryParams& Params = FNavMeshPathQueryParams()) const;
	// Walks the mesh surface from Start towards End; true when an edge stops it before End.
	// OutHitLocation is where it stopped (End when nothing was hit).
	bool Raycast(const FVector& Start, const FVector& End, const FNavMeshQueryFilter& Filter, FVector& OutHitLocation, const FVector& QueryExtent = FVector(50.0, 50.0, 250.0)) const;
	// Random point anywhere on the mesh, weighted by area. Null stream uses FMath::FRand.
	bool GetRandomPoint(const FNavMeshQueryFilter& Filter, FNavLocation& OutLocation, const FRandomStream* Stream = nullptr) const;
	// Random point within Radius (XY) of Origin on the part of the mesh connected to Origin.
	bool GetRandomReachablePointInRadius(const FVector& Origin, double Radius, const FNavMeshQueryFilter& Filter, FNavLocation& OutLocation, const FRandomStream* Stream = nullptr) const;
	// Random point within Radius (XY) of Origin on any part of the mesh.
	bool GetRandomPointInNavigableRadius(const FVector& Origin, double Radius, const FNavMeshQueryFilter& Filter, FNavLocation& OutLocation, const FRandomStream* Stream = nullptr) const;
	// Polygons whose bounds touch the box, each with the centre of its corners; false when the
	// mesh is empty or the query fails.
	bool GetPolysInBox(const FBox& Box, const FNavMeshQueryFilter& Filter, TArray<FNavPoly>& OutPolys) const;

	// ---- Polygons. Points, extents and corners here are in Detour's coordinates (Y up). ----

	// The polygon's corners in order; false (and none) for a stale or unknown reference.
	bool GetPolyVerts(NavNodeRef Ref, TArray<FVector>& OutVerts) const;
	// Index of the tile holding the polygon; -1 for a stale or unknown reference.
	int32 GetPolyTileIndex(NavNodeRef Ref) const;
	// The polygon nearest Center among those the filter passes whose bounds touch the box of
	// HalfExtents around it; INVALID_NAVNODEREF when there is none. OutNearest: its nearest point.
	NavNodeRef FindNearestPoly(const FVector& Center, const FVector& HalfExtents, const FNavMeshQueryFilter& Filter, FVector* OutNearest = nullptr) const;
	// Height of the polygon's surface under Point; false when Point is outside it.
	bool GetPolyHeight(NavNodeRef Ref, const FVector& Point, float& OutHeight) const;
	// A point of the convex polygon Verts from two fractions in [0, 1]: S picks a fan triangle
	// (corner 0, i - 1, i) by its share of the summed areas (each counting at least 0.001), T
	// and the place of S within that triangle give the point, uniformly over the polygon.
	static FVector RandomPointInConvexPoly(const TArray<FVector>& Verts, float S, float T);
	// Island of the polygon: polygons linked to each other, directly or through others, share
	// one. Kept up to date as tiles are rebuilt; -1 for a stale or unknown reference.
	int32 GetPolyIsland(NavNodeRef Ref) const;
	// Whether a path of links can join the two polygons (both on one island).
	bool TestClusterPath(NavNodeRef From, NavNodeRef To) const;

private:
	// Benchmarks reach the raw Detour objects through it (NavMesh/NavMeshDetourAccess.h).
	friend struct FNavMeshDetourAccess;

	bool BuildTileData(int32 TileX, int32 TileY);
	// Numbers every polygon (TileBase[tile index] + polygon index) and floods the islands, once
	// after any tile changed.
	void UpdatePolyIndex() const
	{
		if (bPolyIndexDirty)
		{
			RebuildPolyIndex();
		}
	}
	void RebuildPolyIndex() const;
	// The flat number of a live polygon, -1 for a stale reference.
	int32 GetFlatPolyIndex(NavNodeRef Ref) const;
	// The Detour form of a filter, with whether it has entering costs (such filters use the
	// engine's own search).
	struct FDetourFilterForm
	{
		dtQueryFilter* Filter = nullptr;
		uint32 Version = 0;
		bool bHasEnteringCosts = false;
	};
	// The Detour form of Filter, made again only when a query brings another filter. A filter with
	// a version is known by it, and the forms of the last few of those are kept; one without is
	// compared by value with the last of its kind, so a filter changed in place is seen too.
	const FDetourFilterForm& GetDetourFilterForm(const FNavMeshQueryFilter& Filter) const
	{
		// The filter of the last query comes again most often.
		const uint32 Version = Filter.GetVersion();
		const FDetourFilterForm& Last = VersionedFilterForms[LastVersionedFilterForm];
		return Version != 0 && Version == Last.Version ? Last : FindDetourFilterForm(Filter);
	}
	const FDetourFilterForm& FindDetourFilterForm(const FNavMeshQueryFilter& Filter) const;
	const dtQueryFilter& GetDetourFilter(const FNavMeshQueryFilter& Filter) const { return *GetDetourFilterForm(Filter).Filter; }

	FNavMeshBuildGeometry Geometry;
	FNavMeshBuildSettings Settings;
	FBox Bounds;
	int32 TilesX = 0;
	int32 TilesY = 0;
	dtNavMesh* NavMesh = nullptr;
	dtNavMeshQuery* Query = nullptr;
	// Enough for the filters of a few kinds of agents asking in turn.
	static constexpr int32 NumVersionedFilterForms = 4;
	mutable FDetourFilterForm VersionedFilterForms[NumVersionedFilterForms];
	mutable int32 NextVersionedFilterForm = 0;
	mutable int32 LastVersionedFilterForm = 0;
	mutable FDetourFilterForm ValueFilterForm;
	mutable FNavMeshQueryFilter ValueFilterSource;
	// One bit per area any tile built since the last full build has polygons of; with one bit set
	// a path needs no look at its polygons' areas.
	uint64 AreasPresent = 0;
	mutable TArray<int32> TileBase;
	mutable TArray<int32> PolyIslands;
	mutable bool bPolyIndexDirty = true;
};
