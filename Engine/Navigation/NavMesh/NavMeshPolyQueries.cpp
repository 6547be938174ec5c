// Polygon access of FNavMesh: corners, tiles, nearest polygons, heights, points inside a polygon
// and the islands of linked polygons that the reachability test reads.

#include "NavMesh/NavMesh.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

namespace NavMeshPolyQueriesPrivate
{
// Copies the axes in order with no conversion from engine space, so the methods here take and
// return vectors already in Detour's axes.
void ToFloats(const FVector& V, float* Out)
{
	Out[0] = float(V.X);
	Out[1] = float(V.Y);
	Out[2] = float(V.Z);
}

// Twice the signed area of the triangle on Detour's horizontal plane (X and Z).
float TriangleArea2D(const FVector& A, const FVector& B, const FVector& C)
{
	const float AbX = float(B.X - A.X);
	const float AbZ = float(B.Z - A.Z);
	const float AcX = float(C.X - A.X);
	const float AcZ = float(C.Z - A.Z);
	return AcX * AbZ - AbX * AcZ;
}
}

// Numbers the polygons of all tiles in one run, then labels each with its island. The flood reads
// TileBase through GetFlatPolyIndex, so every base must be set before it starts. Without a mesh
// both arrays stay empty.
void FNavMesh::RebuildPolyIndex() const
{
	bPolyIndexDirty = false;
	TileBase.Reset();
	PolyIslands.Reset();
	if (!NavMesh)
	{
		return;
	}
	const dtNavMesh* ConstMesh = NavMesh;
	int32 NumPolys = 0;
	TileBase.SetNumUninitialized(ConstMesh->getMaxTiles());
	for (int32 TileIndex = 0; TileIndex < ConstMesh->getMaxTiles(); ++TileIndex)
	{
		const dtMeshTile* Tile = ConstMesh->getTile(TileIndex);
		// Tiles of 3, 0 and 5 polygons get bases 0, 3 and 3, so polygon 2 of the third is entry 5
		// of 8.
		TileBase[TileIndex] = NumPolys;
		NumPolys += (Tile && Tile->header) ? Tile->header->polyCount : 0;
	}
	PolyIslands.Init(-1, NumPolys);
	// Flood over the links from each polygon not yet reached; links run both ways across edges.
	TArray<dtPolyRef> Stack;
	int32 NextIsland = 0;
	for (int32 TileIndex = 0; TileIndex < ConstMesh->getMaxTiles(); ++TileIndex)
	{
		const dtMeshTile* Tile = ConstMesh->getTile(TileIndex);
		if (!Tile || !Tile->header)
		{
			continue;
		}
		const dtPolyRef TileRef = ConstMesh->getPolyRefBase(Tile);
		for (int32 PolyIndex = 0; PolyIndex < Tile->header->polyCount; ++PolyIndex)
		{
			if (PolyIslands[TileBase[TileIndex] + PolyIndex] >= 0)
			{
				continue;
			}
			const int32 Island = NextIsland++;
			PolyIslands[TileBase[TileIndex] + PolyIndex] = Island;
			Stack.Reset();
			Stack.Add(TileRef | dtPolyRef(PolyIndex));
			while (Stack.Num() > 0)
			{
				const dtPolyRef Ref = Stack.Pop();
				const dtMeshTile* RefTile = nullptr;
				const dtPoly* RefPoly = nullptr;
				ConstMesh->getTileAndPolyByRefUnsafe(Ref, &RefTile, &RefPoly);
				for (unsigned int Link = RefPoly->firstLink; Link != DT_NULL_LINK; Link = RefTile->links[Link].next)
				{
					const int32 Flat = GetFlatPolyIndex(RefTile->links[Link].ref);
					if (Flat >= 0 && PolyIslands[Flat] < 0)
					{
						// Marked when pushed, not when popped, so a polygon reached over several
						// links enters the stack once.
						PolyIslands[Flat] = Island;
						Stack.Add(RefTile->links[Link].ref);
					}
				}
			}
		}
	}
}

// Does not refresh the index, since RebuildPolyIndex calls it halfway through; GetPolyIsland
// updates it first. A null or stale ref gives -1.
int32 FNavMesh::GetFlatPolyIndex(NavNodeRef Ref) const
{
	if (!NavMesh || Ref == INVALID_NAVNODEREF || !NavMesh->isValidPolyRef(dtPolyRef(Ref)))
	{
		return -1;
	}
	unsigned int Salt = 0;
	unsigned int TileIndex = 0;
	unsigned int PolyIndex = 0;
	NavMesh->decodePolyId(dtPolyRef(Ref), Salt, TileIndex, PolyIndex);
	return int32(TileIndex) < TileBase.Num() ? TileBase[TileIndex] + int32(PolyIndex) : -1;
}

bool FNavMesh::GetPolyVerts(NavNodeRef Ref, TArray<FVector>& OutVerts) const
{
	OutVerts.Reset();
	const dtMeshTile* Tile = nullptr;
	const dtPoly* Poly = nullptr;
	if (!NavMesh || dtStatusFailed(static_cast<const dtNavMesh*>(NavMesh)->getTileAndPolyByRef(dtPolyRef(Ref), &Tile, &Poly)))
	{
		return false;
	}
	for (int32 Vert = 0; Vert < Poly->vertCount; ++Vert)
	{
		const float* V = &Tile->verts[Poly->verts[Vert] * 3];
		OutVerts.Add(FVector(V[0], V[1], V[2]));
	}
	return true;
}

// Read from the ref itself, so it does not depend on TileBase being up to date.
int32 FNavMesh::GetPolyTileIndex(NavNodeRef Ref) const
{
	if (!NavMesh || Ref == INVALID_NAVNODEREF || !NavMesh->isValidPolyRef(dtPolyRef(Ref)))
	{
		return -1;
	}
	return int32(NavMesh->decodePolyIdTile(dtPolyRef(Ref)));
}

NavNodeRef FNavMesh::FindNearestPoly(const FVector& Center, const FVector& HalfExtents, const FNavMeshQueryFilter& Filter, FVector* OutNearest) const
{
	using namespace NavMeshPolyQueriesPrivate;
	if (!Query)
	{
		return INVALID_NAVNODEREF;
	}
	float CenterIn[3];
	float ExtentIn[3];
	float Nearest[3] = { 0.0f, 0.0f, 0.0f };
	ToFloats(Center, CenterIn);
	ToFloats(HalfExtents, ExtentIn);
	dtPolyRef Ref = 0;
	// Detour reports success with a ref of 0 when it finds no polygon, so the status alone is not
	// enough. OutNearest is left untouched on failure.
	if (dtStatusFailed(Query->findNearestPoly(CenterIn, ExtentIn, &GetDetourFilter(Filter), &Ref, Nearest)) || Ref == 0)
	{
		return INVALID_NAVNODEREF;
	}
	if (OutNearest)
	{
		*OutNearest = FVector(Nearest[0], Nearest[1], Nearest[2]);
	}
	return NavNodeRef(Ref);
}

bool FNavMesh::GetPolyHeight(NavNodeRef Ref, const FVector& Point, float& OutHeight) const
{
	float PointIn[3];
	NavMeshPolyQueriesPrivate::ToFloats(Point, PointIn);
	return Query && dtStatusSucceed(Query->getPolyHeight(dtPolyRef(Ref), PointIn, &OutHeight));
}

// S picks a triangle of the fan around Verts[0] by area, and what is left of S places the point in
// it together with T; both lie in [0, 1]. Fewer than three corners give the first one, or zero
// when there are none.
FVector FNavMesh::RandomPointInConvexPoly(const TArray<FVector>& Verts, float S, float T)
{
	using namespace NavMeshPolyQueriesPrivate;
	const int32 NumVerts = Verts.Num();
	if (NumVerts < 3)
	{
		return NumVerts > 0 ? Verts[0] : FVector::ZeroVector;
	}
	float AreaSum = 0.0f;
	for (int32 I = 2; I < NumVerts; ++I)
	{
		// The floor keeps a degenerate triangle from causing a division by zero below. The second
		// loop must use the same one, or its running sum would not match AreaSum.
		AreaSum += std::max(0.001f, TriangleArea2D(Verts[0], Verts[I - 1], Verts[I]));
	}
	// Past the last triangle (S of 1) the pick is the far edge of the last one.
	const float Threshold = S * AreaSum;
	float Accumulated = 0.0f;
	float U = 1.0f;
	int32 Triangle = NumVerts - 1;
	for (int32 I = 2; I < NumVerts; ++I)
	{
		const float Area = std::max(0.001f, TriangleArea2D(Verts[0], Verts[I - 1], Verts[I]));
		if (Threshold >= Accumulated && Threshold < Accumulated + Area)
		{
			// Areas of 4 and 6 with S at 0.7 give a threshold of 7, so the second triangle is
			// picked and U is (7 - 4) / 6 = 0.5.
			U = (Threshold - Accumulated) / Area;
			Triangle = I;
			break;
		}
		Accumulated += Area;
	}
	// The root spreads points evenly: the part of the triangle up to V from Verts[0] holds V
	// squared of its area, so T of 0.25 gives V of 0.5. T itself would crowd points at that
	// corner.
	const float V = std::sqrt(T);
	const float A = 1.0f - V;
	const float B = (1.0f - U) * V;
	const float C = U * V;
	const FVector& Pa = Verts[0];
	const FVector& Pb = Verts[Triangle - 1];
	const FVector& Pc = Verts[Triangle];
	return FVector(A * float(Pa.X) + B * float(Pb.X) + C * float(Pc.X), A * float(Pa.Y) + B * float(Pb.Y) + C * float(Pc.Y),
		A * float(Pa.Z) + B * float(Pb.Z) + C * float(Pc.Z));
}

int32 FNavMesh::GetPolyIsland(NavNodeRef Ref) const
{
	UpdatePolyIndex();
	const int32 Flat = GetFlatPolyIndex(Ref);
	return Flat >= 0 && Flat < PolyIslands.Num() ? PolyIslands[Flat] : -1;
}

// Compares island labels without a search. The labels ignore filters, so true does not mean that a
// given filter lets an agent through.
bool FNavMesh::TestClusterPath(NavNodeRef From, NavNodeRef To) const
{
	const int32 FromIsland = GetPolyIsland(From);
	// Invalid refs give -1, so without the first test two of them would count as connected.
	return FromIsland >= 0 && FromIsland == GetPolyIsland(To);
}
