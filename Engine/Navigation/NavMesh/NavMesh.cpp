/*
 * Turns triangle geometry into a Detour navmesh, one square tile at a time, and owns the mesh and
 * its query object. A full build fixes the grid origin, tile size and tile count from the
 * geometry's bounds; later geometry changes replace single tiles inside that grid. Each tile runs
 * through Recast's stages in order (voxels, filtered and eroded ground, areas, regions, contours,
 * polygons, height detail) and is then handed to Detour. Replacing a tile also marks the polygon
 * numbering out of date, so that it is worked out again when next needed. The counting and area
 * getters at the end only read the finished mesh.
 */
#include "NavMesh/NavMesh.h"

#include "Math/UnrealMathUtility.h"
#include "NavMesh/RecastCoordinates.h"
#include "NavigationLogCategories.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <cmath>
#include <memory>
#include <vector>

namespace NavMeshPrivate
{
// The node pool is sized once, when the query is initialised. A Detour search that uses it up ends
// with a partial result instead of growing the pool.
constexpr int32 MaxQueryNodes = 4096;
// Must not exceed Detour's DT_VERTS_PER_POLYGON, which is 6: dtCreateNavMeshData refuses polygons
// with more corners.
constexpr int32 MaxVertsPerPoly = 6;

// Recast objects have to go back through their own rcFree functions. With these deleters, each
// early return in BuildTileData frees whatever stages were already done.
struct FHeightfieldDeleter { void operator()(rcHeightfield* P) const { rcFreeHeightField(P); } };
struct FCompactDeleter { void operator()(rcCompactHeightfield* P) const { rcFreeCompactHeightfield(P); } };
struct FContourDeleter { void operator()(rcContourSet* P) const { rcFreeContourSet(P); } };
struct FPolyMeshDeleter { void operator()(rcPolyMesh* P) const { rcFreePolyMesh(P); } };
struct FDetailDeleter { void operator()(rcPolyMeshDetail* P) const { rcFreePolyMeshDetail(P); } };

// Recast reports failures through its context; route them to our log.
class FRecastLogContext : public rcContext
{
public:
	FRecastLogContext() : rcContext(true) {}

protected:
	void doLog(const rcLogCategory Category, const char* Msg, const int32 /*Len*/) override
	{
		// Progress messages match neither branch and are dropped.
		if (Category == RC_LOG_ERROR)
		{
			UE_LOG(LogNavigation, Error, TEXT("Recast: %s"), Msg);
		}
		else if (Category == RC_LOG_WARNING)
		{
			UE_LOG(LogNavigation, Warning, TEXT("Recast: %s"), Msg);
		}
	}
};

// Smallest power of two not below V: 5 gives 8, 8 stays 8, and 1 or less gives 1.
int32 NextPow2(int32 V)
{
	int32 P = 1;
	while (P < V)
	{
		P <<= 1;
	}
	return P;
}

// Rounds down: 8 gives 3, 9 also gives 3, and 0 or 1 gives 0.
int32 Log2(int32 V)
{
	int32 L = 0;
	while ((1 << (L + 1)) <= V)
	{
		++L;
	}
	return L;
}

// Compares the triangle's bounding rectangle, not its exact shape, so a diagonal triangle may pass
// without entering the box. That costs a little extra work but never loses a triangle. Touching
// edges count as overlap.
bool TriangleOverlapsXY(const FVector& A, const FVector& B, const FVector& C, const FBox& Box)
{
	return FMath::Max3(A.X, B.X, C.X) >= Box.Min.X && FMath::Min3(A.X, B.X, C.X) <= Box.Max.X
		&& FMath::Max3(A.Y, B.Y, C.Y) >= Box.Min.Y && FMath::Min3(A.Y, B.Y, C.Y) <= Box.Max.Y;
}
}

FNavMesh::FNavMesh() = default;

// Defined here because the header only forward-declares the Detour types, and deleting a filter
// needs the complete class. The filter forms belong to this object rather than to the mesh, so
// Reset leaves them alone and they survive a rebuild.
FNavMesh::~FNavMesh()
{
	Reset();
	for (const FDetourFilterForm& Form : VersionedFilterForms)
	{
		delete Form.Filter;
	}
	delete ValueFilterForm.Filter;
}

// Returns to the state without a mesh but keeps Geometry and Settings. The pointers are cleared
// after freeing, so calling it twice, as a Reset followed by destruction does, frees nothing
// twice.
void FNavMesh::Reset()
{
	dtFreeNavMeshQuery(Query);
	dtFreeNavMesh(NavMesh);
	Query = nullptr;
	NavMesh = nullptr;
	TilesX = 0;
	TilesY = 0;
	Bounds = FBox(ForceInit);
	AreasPresent = 0;
	bPolyIndexDirty = true;
}

// Everything checked here is checked before Reset, and the new mesh and query are held in locals
// until then, so a failure up to that point leaves the old mesh in use.
bool FNavMesh::Build(const FNavMeshBuildGeometry& InGeometry, const FNavMeshBuildSettings& InSettings)
{
	if (!InGeometry.Validate() || !InSettings.Validate())
	{
		return false;
	}
	const FBox GeometryBounds = InGeometry.GetBounds();
	if (!GeometryBounds.IsValid)
	{
		UE_LOG(LogNavigation, Error, TEXT("Navmesh build needs at least one triangle"));
		return false;
	}
	const double TileWorldSize = InSettings.TileSizeCells * InSettings.CellSize;
	// Rounds up so the last, partly filled tile is included: 2500 units with tiles of 1000 need 3.
	// Geometry with no width along an axis still gets one tile.
	const int32 NewTilesX = FMath::Max(1, int32(std::ceil((GeometryBounds.Max.X - GeometryBounds.Min.X) / TileWorldSize)));
	const int32 NewTilesY = FMath::Max(1, int32(std::ceil((GeometryBounds.Max.Y - GeometryBounds.Min.Y) / TileWorldSize)));
	// Bits needed to number the tiles: 10 x 12 = 120 tiles round up to 128, so 7 bits. The cap of
	// 14 allows 16384 tiles; 200 x 100 = 20000 would need 15 bits and is rejected below.
	const int32 TileBits = FMath::Min(NavMeshPrivate::Log2(NavMeshPrivate::NextPow2(NewTilesX * NewTilesY)), 14);
	if ((1 << TileBits) < NewTilesX * NewTilesY)
	{
		UE_LOG(LogNavigation, Error, TEXT("Navmesh needs %d x %d tiles, more than a mesh can hold; raise the tile size"), NewTilesX, NewTilesY);
		return false;
	}
	// Tile and polygon numbers share 22 bits because Detour, with 32-bit references, insists on at
	// least 10 for the salt that exposes stale ones. With 7 tile bits, 15 remain, or 32768
	// polygons per tile.
	const int32 PolyBits = 22 - TileBits;

	dtNavMeshParams Params;
	// The origin is the converted minimum corner, so ToRecast has to keep the direction of the
	// axes for tile numbers to count upwards in both systems.
	NavMeshCoordinates::ToRecast(GeometryBounds.Min, Params.orig);
	Params.tileWidth = float(TileWorldSize);
	Params.tileHeight = float(TileWorldSize);
	Params.maxTiles = 1 << TileBits;
	Params.maxPolys = 1 << PolyBits;

	dtNavMesh* NewMesh = dtAllocNavMesh();
	dtNavMeshQuery* NewQuery = dtAllocNavMeshQuery();
	if (!NewMesh || !NewQuery || dtStatusFailed(NewMesh->init(&Params)) || dtStatusFailed(NewQuery->init(NewMesh, NavMeshPrivate::MaxQueryNodes)))
	{
		UE_LOG(LogNavigation, Error, TEXT("Navmesh could not be initialised"));
		dtFreeNavMeshQuery(NewQuery);
		dtFreeNavMesh(NewMesh);
		return false;
	}

	// Has to come before the new members are assigned, since it clears the same ones, and before
	// the tiles are built, since it empties AreasPresent.
	Reset();
	Geometry = InGeometry;
	Settings = InSettings;
	Bounds = GeometryBounds;
	TilesX = NewTilesX;
	TilesY = NewTilesY;
	NavMesh = NewMesh;
	Query = NewQuery;
	for (int32 Y = 0; Y < TilesY; ++Y)
	{
		for (int32 X = 0; X < TilesX; ++X)
		{
			RebuildTile(X, Y);
		}
	}
	return true;
}

// Invalid geometry is ignored and the old one stays. Bounds and the tile grid do not change here,
// so ground added outside the grid gets no tile until the next Build.
void FNavMesh::SetGeometry(const FNavMeshBuildGeometry& InGeometry)
{
	if (InGeometry.Validate())
	{
		Geometry = InGeometry;
	}
}

FIntPoint FNavMesh::GetTileAt(const FVector& Location) const
{
	const double TileWorldSize = Settings.TileSizeCells * Settings.CellSize;
	// Floor rather than a plain cast, so a point just below the minimum, at -0.2 tiles, lands in
	// tile -1 and not in tile 0.
	return FIntPoint(int32(std::floor((Location.X - Bounds.Min.X) / TileWorldSize)), int32(std::floor((Location.Y - Bounds.Min.Y) / TileWorldSize)));
}

int32 FNavMesh::RebuildTilesInBox(const FBox& Box)
{
	if (!NavMesh || !Box.IsValid)
	{
		return 0;
	}
	// The tile borders reach past the tile by the agent radius plus a few cells.
	const double Margin = Settings.AgentRadius + 4.0 * Settings.CellSize;
	// The margin covers the border BuildTileData adds. With radius 35 and cells of 10 the border
	// is 4 + 3 = 7 cells, or 70 units, and the margin is 35 + 40 = 75.
	const FIntPoint MinTile = GetTileAt(Box.Min - FVector(Margin, Margin, 0.0));
	const FIntPoint MaxTile = GetTileAt(Box.Max + FVector(Margin, Margin, 0.0));
	int32 NumRebuilt = 0;
	// Clamping to the grid leaves the loops empty when the box lies wholly outside it.
	for (int32 Y = FMath::Max(MinTile.Y, 0); Y <= FMath::Min(MaxTile.Y, TilesY - 1); ++Y)
	{
		for (int32 X = FMath::Max(MinTile.X, 0); X <= FMath::Min(MaxTile.X, TilesX - 1); ++X)
		{
			NumRebuilt += RebuildTile(X, Y) ? 1 : 0;
		}
	}
	return NumRebuilt;
}

bool FNavMesh::RebuildTile(int32 TileX, int32 TileY)
{
	if (!NavMesh || TileX < 0 || TileY < 0 || TileX >= TilesX || TileY >= TilesY)
	{
		return false;
	}
	// The old tile goes first because Detour does not add a tile where one already stands. Its
	// polygon references become stale. An empty slot gives reference 0, which removeTile merely
	// rejects.
	NavMesh->removeTile(NavMesh->getTileRefAt(TileX, TileY, 0), nullptr, nullptr);
	// Set before building, because the removal alone has already changed the polygons, even if the
	// new tile fails or comes out empty.
	bPolyIndexDirty = true;
	return BuildTileData(TileX, TileY);
}

// Voxelises the geometry around one tile and adds the resulting polygons to the mesh; a tile
// with no walkable ground stays empty, which is a success. False only when Recast or Detour fail.
bool FNavMesh::BuildTileData(int32 TileX, int32 TileY)
{
	using namespace NavMeshPrivate;
	const double Cs = Settings.CellSize;
	const double Ch = Settings.CellHeight;
	const double TileWorldSize = Settings.TileSizeCells * Cs;
	// Each rounding goes to the strict side: clearance and radius up, climb down. With cells 10
	// high, a step limit of 35 becomes 3 cells, so a ledge of 40 is never climbable.
	const int32 WalkableHeight = int32(std::ceil(Settings.AgentHeight / Ch));
	const int32 WalkableClimb = int32(std::floor(Settings.AgentMaxStepHeight / Ch));
	const int32 WalkableRadius = int32(std::ceil(Settings.AgentRadius / Cs));
	// The border lets erosion and region building see the ground beyond the tile's edge, so that
	// neighbouring tiles meet without a gap. The 3 extra cells are padding beyond the agent
	// radius.
	const int32 BorderSize = WalkableRadius + 3;

	// The grid is fixed at the full build, but new geometry may reach higher or lower.
	FBox HeightBounds = Bounds;
	HeightBounds += Geometry.GetBounds();
	const FBox TileBox(FVector(Bounds.Min.X + TileX * TileWorldSize, Bounds.Min.Y + TileY * TileWorldSize, HeightBounds.Min.Z),
		FVector(Bounds.Min.X + (TileX + 1) * TileWorldSize, Bounds.Min.Y + (TileY + 1) * TileWorldSize, HeightBounds.Max.Z));
	const double Border = BorderSize * Cs;
	const FBox BuildBox(TileBox.Min - FVector(Border, Border, 0.0), TileBox.Max + FVector(Border, Border, 0.0));

	rcConfig Config = {};
	Config.cs = float(Cs);
	Config.ch = float(Ch);
	Config.walkableSlopeAngle = float(Settings.AgentMaxSlope);
	Config.walkableHeight = WalkableHeight;
	Config.walkableClimb = WalkableClimb;
	Config.walkableRadius = WalkableRadius;
	Config.maxEdgeLen = int32(Settings.MaxEdgeLength / Cs);
	Config.maxSimplificationError = float(Settings.MaxSimplificationError);
	Config.minRegionArea = Settings.MinRegionArea;
	Config.mergeRegionArea = Settings.MergeRegionArea;
	Config.maxVertsPerPoly = MaxVertsPerPoly;
	Config.tileSize = Settings.TileSizeCells;
	Config.borderSize = BorderSize;
	Config.width = Settings.TileSizeCells + BorderSize * 2;
	Config.height = Settings.TileSizeCells + BorderSize * 2;
	// Sample distances below 0.9 cells become 0, which turns off Recast's sampling of heights
	// inside polygons.
	Config.detailSampleDist = float(Settings.DetailSampleDistance < 0.9 ? 0.0 : Cs * Settings.DetailSampleDistance);
	Config.detailSampleMaxError = float(Ch * Settings.DetailSampleMaxError);
	// Recast's Y range comes from the engine's Z range, padded so tops of steps are kept.
	NavMeshCoordinates::ToRecast(BuildBox.Min - FVector(0.0, 0.0, Ch), Config.bmin);
	NavMeshCoordinates::ToRecast(BuildBox.Max + FVector(0.0, 0.0, Settings.AgentHeight), Config.bmax);

	// Triangles around the tile, with areas decided here so winding never matters.
	std::vector<float> Verts;
	std::vector<int32> Tris;
	std::vector<uint8> Areas;
	// The normal's Z is the cosine of the slope. For a limit of 44 degrees the threshold is about
	// 0.719: a 30 degree slope (0.866) passes and a 50 degree one (0.643) does not.
	const double CosMaxSlope = std::cos(Settings.AgentMaxSlope * UE_DOUBLE_PI / 180.0);
	for (int32 T = 0; T < Geometry.GetNumTriangles(); ++T)
	{
		const FVector& A = Geometry.Vertices[Geometry.Indices[T * 3]];
		const FVector& B = Geometry.Vertices[Geometry.Indices[T * 3 + 1]];
		const FVector& C = Geometry.Vertices[Geometry.Indices[T * 3 + 2]];
		if (!TriangleOverlapsXY(A, B, C, BuildBox))
		{
			continue;
		}
		const FVector Normal = FVector::CrossProduct(B - A, C - A).GetSafeNormal();
		// A degenerate triangle has a zero normal and is never walkable.
		const bool bWalkable = Geometry.IsTriangleWalkable(T) && std::abs(Normal.Z) >= CosMaxSlope && !Normal.IsZero();
		const int32 Base = int32(Verts.size() / 3);
		for (const FVector* V : { &A, &B, &C })
		{
			float R[3];
			NavMeshCoordinates::ToRecast(*V, R);
			Verts.insert(Verts.end(), R, R + 3);
		}
		Tris.insert(Tris.end(), { Base, Base + 1, Base + 2 });
		// Unwalkable triangles are still rasterised, as they block the space they fill and limit
		// the headroom beneath them.
		Areas.push_back(bWalkable ? uint8(RC_WALKABLE_AREA) : uint8(RC_NULL_AREA));
	}
	if (Tris.empty())
	{
		return true;
	}

	FRecastLogContext Context;
	std::unique_ptr<rcHeightfield, FHeightfieldDeleter> Solid(rcAllocHeightfield());
	if (!Solid || !rcCreateHeightfield(&Context, *Solid, Config.width, Config.height, Config.bmin, Config.bmax, Config.cs, Config.ch))
	{
		return false;
	}
	if (!rcRasterizeTriangles(&Context, Verts.data(), int32(Verts.size() / 3), Tris.data(), Areas.data(), int32(Areas.size()), *Solid, Config.walkableClimb))
	{
		return false;
	}
	// This filter lets agents step onto low obstacles and would undo the ledge filter's work, so
	// it runs first.
	rcFilterLowHangingWalkableObstacles(&Context, Config.walkableClimb, *Solid);
	rcFilterLedgeSpans(&Context, Config.walkableHeight, Config.walkableClimb, *Solid);
	rcFilterWalkableLowHeightSpans(&Context, Config.walkableHeight, *Solid);

	std::unique_ptr<rcCompactHeightfield, FCompactDeleter> Compact(rcAllocCompactHeightfield());
	if (!Compact || !rcBuildCompactHeightfield(&Context, Config.walkableHeight, Config.walkableClimb, *Solid, *Compact))
	{
		return false;
	}
	// The voxel spans are not needed past this point; freeing them now lowers the peak memory of
	// the build.
	Solid.reset();
	// Shrinks the ground by the agent radius, so the agent can be treated as a point on what is
	// left. Done before volumes are marked, so their borders are not eroded.
	if (!rcErodeWalkableArea(&Context, Config.walkableRadius, *Compact))
	{
		return false;
	}
	// Walkable ground outside any volume takes the default area; volumes then overwrite theirs.
	for (int32 I = 0; I < Compact->spanCount; ++I)
	{
		if (Compact->areas[I] == RC_WALKABLE_AREA)
		{
			Compact->areas[I] = Settings.DefaultAreaId;
		}
	}
	// Where volumes overlap, the later one wins. Marking skips cells that are already unwalkable,
	// so a volume cannot bring back blocked or eroded ground; one with area 0, Recast's null area,
	// cuts a hole.
	for (const FNavAreaVolume& Volume : Geometry.AreaVolumes)
	{
		const FBox VolumeBounds = Volume.GetBounds();
		if (VolumeBounds.Max.X < BuildBox.Min.X || VolumeBounds.Min.X > BuildBox.Max.X || VolumeBounds.Max.Y < BuildBox.Min.Y || VolumeBounds.Min.Y > BuildBox.Max.Y)
		{
			continue;
		}
		std::vector<float> PolyVerts;
		for (const FVector2D& P : Volume.Footprint)
		{
			float R[3];
			NavMeshCoordinates::ToRecast(FVector(P.X, P.Y, Volume.MinZ), R);
			PolyVerts.insert(PolyVerts.end(), R, R + 3);
		}
		rcMarkConvexPolyArea(&Context, PolyVerts.data(), Volume.Footprint.Num(), float(Volume.MinZ), float(Volume.MaxZ), Volume.AreaId, *Compact);
	}

	// The regions grow along the distance field, so it has to be built first.
	if (!rcBuildDistanceField(&Context, *Compact) || !rcBuildRegions(&Context, *Compact, Config.borderSize, Config.minRegionArea, Config.mergeRegionArea))
	{
		return false;
	}
	std::unique_ptr<rcContourSet, FContourDeleter> Contours(rcAllocContourSet());
	if (!Contours || !rcBuildContours(&Context, *Compact, Config.maxSimplificationError, Config.maxEdgeLen, *Contours))
	{
		return false;
	}
	if (Contours->nconts == 0)
	{
		return true;
	}
	std::unique_ptr<rcPolyMesh, FPolyMeshDeleter> PolyMesh(rcAllocPolyMesh());
	if (!PolyMesh || !rcBuildPolyMesh(&Context, *Contours, Config.maxVertsPerPoly, *PolyMesh))
	{
		return false;
	}
	std::unique_ptr<rcPolyMeshDetail, FDetailDeleter> Detail(rcAllocPolyMeshDetail());
	if (!Detail || !rcBuildPolyMeshDetail(&Context, *PolyMesh, *Compact, Config.detailSampleDist, Config.detailSampleMaxError, *Detail))
	{
		return false;
	}
	// An empty tile ends here as a success; dtCreateNavMeshData would report it as a failure.
	if (PolyMesh->npolys == 0)
	{
		return true;
	}
	for (int32 I = 0; I < PolyMesh->npolys; ++I)
	{
		// The mask keeps the index within 64 entries. A polygon whose area has no flags set passes
		// no Detour filter.
		PolyMesh->flags[I] = Settings.AreaFlags[PolyMesh->areas[I] & 63];
		// Area 5 sets bit 5. Bits are only added, so after tiles are replaced the mask may list
		// areas that are gone, but it does not miss one in use.
		AreasPresent |= uint64(1) << (PolyMesh->areas[I] & 63);
	}

	dtNavMeshCreateParams Params = {};
	Params.verts = PolyMesh->verts;
	Params.vertCount = PolyMesh->nverts;
	Params.polys = PolyMesh->polys;
	Params.polyAreas = PolyMesh->areas;
	Params.polyFlags = PolyMesh->flags;
	Params.polyCount = PolyMesh->npolys;
	Params.nvp = PolyMesh->nvp;
	Params.detailMeshes = Detail->meshes;
	Params.detailVerts = Detail->verts;
	Params.detailVertsCount = Detail->nverts;
	Params.detailTris = Detail->tris;
	Params.detailTriCount = Detail->ntris;
	// These three are in world units, unlike the cell counts given to Recast.
	Params.walkableHeight = float(Settings.AgentHeight);
	Params.walkableRadius = float(Settings.AgentRadius);
	Params.walkableClimb = float(Settings.AgentMaxStepHeight);
	Params.tileX = TileX;
	Params.tileY = TileY;
	Params.tileLayer = 0;
	// Taken from the polygon mesh because Recast has already removed the border there; Config.bmin
	// would shift the tile outwards by the border's width.
	rcVcopy(Params.bmin, PolyMesh->bmin);
	rcVcopy(Params.bmax, PolyMesh->bmax);
	Params.cs = Config.cs;
	Params.ch = Config.ch;
	Params.buildBvTree = true;

	unsigned char* Data = nullptr;
	int32 DataSize = 0;
	if (!dtCreateNavMeshData(&Params, &Data, &DataSize))
	{
		UE_LOG(LogNavigation, Error, TEXT("Navmesh tile (%d, %d) data could not be created"), TileX, TileY);
		return false;
	}
	// With DT_TILE_FREE_DATA the mesh owns Data once the tile is added and frees it on removal. If
	// adding fails, ownership stays here.
	if (dtStatusFailed(NavMesh->addTile(Data, DataSize, DT_TILE_FREE_DATA, 0, nullptr)))
	{
		dtFree(Data);
		UE_LOG(LogNavigation, Error, TEXT("Navmesh tile (%d, %d) could not be added"), TileX, TileY);
		return false;
	}
	return true;
}

int32 FNavMesh::GetNumTilesWithData() const
{
	if (!NavMesh)
	{
		return 0;
	}
	// Detour's public getTile is the const overload, so the call has to go through a pointer to
	// const.
	const dtNavMesh* ConstMesh = NavMesh;
	int32 Count = 0;
	for (int32 I = 0; I < ConstMesh->getMaxTiles(); ++I)
	{
		const dtMeshTile* Tile = ConstMesh->getTile(I);
		// Unused slots have no header, so a tile that was rebuilt empty is not counted.
		Count += (Tile && Tile->header) ? 1 : 0;
	}
	return Count;
}

int32 FNavMesh::GetNumPolys() const
{
	if (!NavMesh)
	{
		return 0;
	}
	const dtNavMesh* ConstMesh = NavMesh;
	int32 Count = 0;
	for (int32 I = 0; I < ConstMesh->getMaxTiles(); ++I)
	{
		const dtMeshTile* Tile = ConstMesh->getTile(I);
		Count += (Tile && Tile->header) ? Tile->header->polyCount : 0;
	}
	return Count;
}

// Gives 0 without a mesh or for a stale reference. Tiles built here have no polygons of area 0, as
// Recast treats that as unwalkable.
uint8 FNavMesh::GetPolyArea(NavNodeRef Ref) const
{
	unsigned char Area = 0;
	if (!NavMesh || dtStatusFailed(NavMesh->getPolyArea(dtPolyRef(Ref), &Area)))
	{
		return 0;
	}
	return Area;
}
