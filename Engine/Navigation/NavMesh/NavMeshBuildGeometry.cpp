/*
 * Gathers the input of a navmesh build: indexed triangles with optional walkable flags, and area
 * volumes with a flat footprint and a height range. The Add methods append to the shared arrays
 * and keep the flags in step with the triangles. Validate checks the arrays against each other and
 * should pass before triangles are read by index, since IsTriangleWalkable does no range check.
 */
#include "NavMesh/NavMeshBuildGeometry.h"

#include "NavigationLogCategories.h"

namespace NavMeshBuildGeometryPrivate
{
// Flags stay empty while every triangle is walkable; the first unwalkable one fills them in.
void AppendWalkableFlags(TArray<bool>& Flags, int32 OldNumTriangles, int32 NewNumTriangles, bool bWalkable)
{
	if (Flags.Num() == 0 && bWalkable)
	{
		return;
	}
	// Triangles added before the first unwalkable one are filled in as walkable. A walkable box
	// (12 triangles) followed by an unwalkable quad gives 12 times true, then 2 times false.
	while (Flags.Num() < OldNumTriangles)
	{
		Flags.Add(true);
	}
	while (Flags.Num() < NewNumTriangles)
	{
		Flags.Add(bWalkable);
	}
}
}

FNavAreaVolume FNavAreaVolume::FromBox(const FBox& Box, uint8 InAreaId)
{
	FNavAreaVolume Volume;
	// The corners run around the rectangle in order, as a polygon outline needs.
	Volume.Footprint = { FVector2D(Box.Min.X, Box.Min.Y), FVector2D(Box.Max.X, Box.Min.Y), FVector2D(Box.Max.X, Box.Max.Y), FVector2D(Box.Min.X, Box.Max.Y) };
	Volume.MinZ = Box.Min.Z;
	Volume.MaxZ = Box.Max.Z;
	Volume.AreaId = InAreaId;
	return Volume;
}

FBox FNavAreaVolume::GetBounds() const
{
	if (Footprint.Num() == 0)
	{
		// Without a footprint the box is invalid rather than a point at the origin.
		return FBox(ForceInit);
	}
	FVector Min(Footprint[0].X, Footprint[0].Y, MinZ);
	FVector Max(Footprint[0].X, Footprint[0].Y, MaxZ);
	for (const FVector2D& P : Footprint)
	{
		Min.X = FMath::Min(Min.X, P.X);
		Min.Y = FMath::Min(Min.Y, P.Y);
		Max.X = FMath::Max(Max.X, P.X);
		Max.Y = FMath::Max(Max.Y, P.Y);
	}
	return FBox(Min, Max);
}

bool FNavMeshBuildGeometry::IsTriangleWalkable(int32 TriangleIndex) const
{
	return WalkableTriangles.Num() == 0 || WalkableTriangles[TriangleIndex];
}

void FNavMeshBuildGeometry::AddBox(const FBox& Box, bool bWalkable)
{
	const int32 Base = Vertices.Num();
	// Read before the indices are added, so the flags know where the new triangles begin.
	const int32 OldNumTriangles = GetNumTriangles();
	for (int32 Corner = 0; Corner < 8; ++Corner)
	{
		// Bits 0, 1 and 2 pick the maximum of X, Y and Z: corner 5 (binary 101) is Max.X, Min.Y,
		// Max.Z.
		Vertices.Add(FVector((Corner & 1) ? Box.Max.X : Box.Min.X, (Corner & 2) ? Box.Max.Y : Box.Min.Y, (Corner & 4) ? Box.Max.Z : Box.Min.Z));
	}
	// Two triangles per face, corners indexed by the bit pattern above.
	static const int32 Faces[6][4] = { { 0, 1, 3, 2 }, { 4, 6, 7, 5 }, { 0, 4, 5, 1 }, { 2, 3, 7, 6 }, { 0, 2, 6, 4 }, { 1, 5, 7, 3 } };
	for (const int32* Face : Faces)
	{
		// Splits the face along its first and third corners: { 0, 1, 3, 2 } becomes 0, 1, 3 and 0,
		// 3, 2.
		const int32 Tris[6] = { Face[0], Face[1], Face[2], Face[0], Face[2], Face[3] };
		for (int32 I : Tris)
		{
			Indices.Add(Base + I);
		}
	}
	NavMeshBuildGeometryPrivate::AppendWalkableFlags(WalkableTriangles, OldNumTriangles, GetNumTriangles(), bWalkable);
}

void FNavMeshBuildGeometry::AddQuad(const FVector2D& Min, const FVector2D& Max, double Z, bool bWalkable)
{
	const int32 Base = Vertices.Num();
	const int32 OldNumTriangles = GetNumTriangles();
	Vertices.Add(FVector(Min.X, Min.Y, Z));
	Vertices.Add(FVector(Max.X, Min.Y, Z));
	Vertices.Add(FVector(Max.X, Max.Y, Z));
	Vertices.Add(FVector(Min.X, Max.Y, Z));
	const int32 Tris[6] = { 0, 1, 2, 0, 2, 3 };
	for (int32 I : Tris)
	{
		Indices.Add(Base + I);
	}
	NavMeshBuildGeometryPrivate::AppendWalkableFlags(WalkableTriangles, OldNumTriangles, GetNumTriangles(), bWalkable);
}

// Only vertices used by a triangle count, so stray ones do not enlarge the tile grid. Without
// triangles the box stays invalid, which Build rejects.
FBox FNavMeshBuildGeometry::GetBounds() const
{
	FBox Box(ForceInit);
	for (int32 Index : Indices)
	{
		if (Vertices.IsValidIndex(Index))
		{
			Box += Vertices[Index];
		}
	}
	return Box;
}

// Geometry without any triangles passes.
bool FNavMeshBuildGeometry::Validate() const
{
	if (Indices.Num() % 3 != 0)
	{
		UE_LOG(LogNavigation, Error, TEXT("Navmesh geometry has %d indices, not a multiple of three"), Indices.Num());
		return false;
	}
	for (int32 Index : Indices)
	{
		if (!Vertices.IsValidIndex(Index))
		{
			UE_LOG(LogNavigation, Error, TEXT("Navmesh geometry index %d is out of range (%d vertices)"), Index, Vertices.Num());
			return false;
		}
	}
	// No flags at all means every triangle is walkable; otherwise there must be one for each.
	if (WalkableTriangles.Num() != 0 && WalkableTriangles.Num() != GetNumTriangles())
	{
		UE_LOG(LogNavigation, Error, TEXT("Navmesh geometry has %d walkable flags for %d triangles"), WalkableTriangles.Num(), GetNumTriangles());
		return false;
	}
	for (const FNavAreaVolume& Volume : AreaVolumes)
	{
		// Areas stay below 64 because Detour stores them in 6 bits and the mesh keeps one bit per
		// area in a 64-bit mask. Equal MinZ and MaxZ are accepted.
		if (Volume.Footprint.Num() < 3 || Volume.AreaId >= 64 || Volume.MaxZ < Volume.MinZ)
		{
			UE_LOG(LogNavigation, Error, TEXT("Navmesh area volume needs a footprint of 3+ points, an area below 64 and MaxZ >= MinZ"));
			return false;
		}
	}
	return true;
}
