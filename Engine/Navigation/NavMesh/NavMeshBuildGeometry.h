#pragma once

// Plain input of a navmesh build: the static collision triangles and the area volumes.

#include "Containers/Array.h"
#include "HAL/Platform.h"
#include "Math/Box.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"

// A convex prism that marks the navmesh polygons inside it with an area (like a modifier volume).
struct FNavAreaVolume
{
	// Convex footprint in the XY plane, either winding.
	TArray<FVector2D> Footprint;
	double MinZ = 0.0;
	double MaxZ = 0.0;
	// 0 removes the navmesh inside; 1..63 are costed by the query filter.
	uint8 AreaId = 0;

	// A box-shaped volume.
	static FNavAreaVolume FromBox(const FBox& Box, uint8 InAreaId);
	FBox GetBounds() const;
};

struct FNavMeshBuildGeometry
{
	// Engine units (centimetres), Z up.
	TArray<FVector> Vertices;
	// Three per triangle.
	TArray<int32> Indices;
	// One per triangle; empty means every triangle may be walked on (slope permitting).
	// Unwalkable triangles still block.
	TArray<bool> WalkableTriangles;
	TArray<FNavAreaVolume> AreaVolumes;

	int32 GetNumTriangles() const { return Indices.Num() / 3; }
	bool IsTriangleWalkable(int32 TriangleIndex) const;
	// Adds the triangles of an axis-aligned box (all six faces).
	void AddBox(const FBox& Box, bool bWalkable = true);
	// Adds a flat quad at height Z spanning the XY rectangle.
	void AddQuad(const FVector2D& Min, const FVector2D& Max, double Z, bool bWalkable = true);
	// Bounds of the triangles; invalid when there are none.
	FBox GetBounds() const;
	// Indices in range and a multiple of three, walkable flags matching; logs what is wrong.
	bool Validate() const;
};
