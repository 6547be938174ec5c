#pragma once

// Path query parameters and results.

#include "Containers/Array.h"
#include "HAL/Platform.h"
#include "Math/NumericLimits.h"
#include "Math/Vector.h"
#include "NavMesh/NavLocation.h"

class INavMeshSegmentCost;

enum class ENavMeshQueryResult : uint8
{
	Invalid,
	Error,
	Fail,
	Success,
};

struct FNavMeshPathQueryParams
{
	// Paths costing more are cut at the limit (partial) or refused; the default means none.
	double CostLimit = TNumericLimits<double>::Max();

	bool HasCostLimit() const { return CostLimit < TNumericLimits<double>::Max(); }
	bool bAllowPartialPaths = true;
	// Box half size used to put start and end on the mesh.
	FVector QueryExtent = FVector(50.0, 50.0, 250.0);
	// Asked for the cost of every step of the search when set; the start and end must then lie
	// on one island, or the query fails without searching.
	const INavMeshSegmentCost* SegmentCost = nullptr;
};

struct FNavMeshPath
{
	ENavMeshQueryResult Result = ENavMeshQueryResult::Invalid;
	// Straight-path corners from start to end, with a point wherever the area changes.
	TArray<FVector> Points;
	// Polygon each point leads into.
	TArray<NavNodeRef> PointRefs;
	double Length = 0.0;
	double Cost = 0.0;
	// The end was not reached (unreachable or over the cost limit); the path ends nearest it.
	bool bPartial = false;
	// Whether every point but the end one leads into a polygon of SingleArea, so the areas along
	// the path are known without looking each point's polygon up.
	bool bSingleArea = false;
	uint8 SingleArea = 0;

	bool IsValid() const { return Result == ENavMeshQueryResult::Success && Points.Num() >= 2; }
};
