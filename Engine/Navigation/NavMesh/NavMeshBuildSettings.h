#pragma once

// Agent and voxel parameters of a navmesh build, in engine units (centimetres).

#include "HAL/Platform.h"

struct FNavMeshBuildSettings
{
	double AgentRadius = 34.0;
	double AgentHeight = 144.0;
	double AgentMaxStepHeight = 35.0;
	// Degrees from the horizontal.
	double AgentMaxSlope = 44.0;
	double CellSize = 19.0;
	double CellHeight = 10.0;
	// Width of a tile in cells.
	int32 TileSizeCells = 64;
	// Regions smaller than this many cells squared are dropped; smaller ones merge.
	int32 MinRegionArea = 4;
	int32 MergeRegionArea = 20;
	double MaxSimplificationError = 1.3;
	double MaxEdgeLength = 1200.0;
	double DetailSampleDistance = 6.0;
	double DetailSampleMaxError = 1.0;
	// Area of walkable ground not inside any volume.
	uint8 DefaultAreaId = 63;
	// Polygon flags given to each area (filters include or exclude by them); default 1.
	uint16 AreaFlags[64];

	FNavMeshBuildSettings();
	// Positive sizes and sensible ranges; logs what is wrong.
	bool Validate() const;
};
