/*
 * Keeps area costs and flags in the plain navmesh filter that queries run with. Changes to that
 * filter end in a new version, which lets queries notice them without comparing costs. Heuristic
 * scale, backtracking and the virtual mark sit outside it, so setting one of them alone takes no
 * new version. GetSegmentCost prices a step from the same cost tables the setters fill.
 */
#include "NavMesh/RecastQueryFilter.h"

#include "NavMesh/RecastNavMesh.h"

FRecastQueryFilter::FRecastQueryFilter(bool bInIsVirtual)
	: bIsVirtual(bInIsVirtual)
{
	Reset();
}

FRecastQueryFilter::FRecastQueryFilter(const FRecastQueryFilter& Other)
	: INavigationQueryFilterInterface(Other)
	, INavMeshSegmentCost(Other)
	, Filter(Other.Filter)
	, HeuristicScale(Other.HeuristicScale)
	, bIsBacktracking(Other.bIsBacktracking)
	, bIsVirtual(Other.bIsVirtual)
{
	Filter.TakeNewVersion();
}

FRecastQueryFilter& FRecastQueryFilter::operator=(const FRecastQueryFilter& Other)
{
	if (this != &Other)
	{
		Filter = Other.Filter;
		Filter.TakeNewVersion();
		HeuristicScale = Other.HeuristicScale;
		bIsBacktracking = Other.bIsBacktracking;
		bIsVirtual = Other.bIsVirtual;
	}
	return *this;
}

// Restores costs and flags only; heuristic scale, backtracking and the virtual mark keep their
// values.
void FRecastQueryFilter::Reset()
{
	Filter = FNavMeshQueryFilter();
	// The null area never has polygons; excluding it keeps it out of any search all the same.
	SetExcludedArea(RECAST_NULL_AREA);
	Filter.TakeNewVersion();
}

// A cost above ExcludedAreaCost is lowered to it: 1e30 is stored as 1e20, and IsAreaExcluded then
// answers true.
void FRecastQueryFilter::SetAreaCost(uint8 AreaType, float Cost)
{
	// The navmesh filter takes a new version with every change it is given.
	Filter.SetAreaCost(AreaType, FMath::Min(Cost, ExcludedAreaCost));
}

void FRecastQueryFilter::SetFixedAreaEnteringCost(uint8 AreaType, float Cost)
{
	Filter.SetAreaEnteringCost(AreaType, Cost);
}

void FRecastQueryFilter::SetExcludedArea(uint8 AreaType)
{
	Filter.SetAreaCost(AreaType, ExcludedAreaCost);
}

void FRecastQueryFilter::SetAllAreaCosts(const float* CostArray, const int32 Count)
{
	for (int32 Area = 0; Area < FMath::Min(Count, int32(FNavMeshQueryFilter::MaxAreas)); ++Area)
	{
		SetAreaCost(uint8(Area), CostArray[Area]);
	}
}

void FRecastQueryFilter::SetIncludeFlags(uint16 Flags)
{
	Filter.IncludeFlags = Flags;
	Filter.TakeNewVersion();
}

void FRecastQueryFilter::SetExcludeFlags(uint16 Flags)
{
	Filter.ExcludeFlags = Flags;
	Filter.TakeNewVersion();
}

// Either array may be null to skip it; entries from MaxAreas on are left unwritten.
void FRecastQueryFilter::GetAllAreaCosts(float* CostArray, float* FixedCostArray, const int32 Count) const
{
	for (int32 Area = 0; Area < FMath::Min(Count, int32(FNavMeshQueryFilter::MaxAreas)); ++Area)
	{
		if (CostArray)
		{
			CostArray[Area] = Filter.AreaCosts[Area];
		}
		if (FixedCostArray)
		{
			FixedCostArray[Area] = Filter.AreaEnteringCosts[Area];
		}
	}
}

// Compares values but neither versions nor the virtual mark, so a fresh copy equals its source.
// Other must be null, which gives false, or point to an FRecastQueryFilter, because the cast
// checks nothing.
bool FRecastQueryFilter::IsEqual(const INavigationQueryFilterInterface* Other) const
{
	const FRecastQueryFilter* OtherFilter = static_cast<const FRecastQueryFilter*>(Other);
	if (!OtherFilter || Filter.IncludeFlags != OtherFilter->Filter.IncludeFlags || Filter.ExcludeFlags != OtherFilter->Filter.ExcludeFlags
		|| HeuristicScale != OtherFilter->HeuristicScale || bIsBacktracking != OtherFilter->bIsBacktracking)
	{
		return false;
	}
	for (int32 Area = 0; Area < FNavMeshQueryFilter::MaxAreas; ++Area)
	{
		if (Filter.AreaCosts[Area] != OtherFilter->Filter.AreaCosts[Area] || Filter.AreaEnteringCosts[Area] != OtherFilter->Filter.AreaEnteringCosts[Area])
		{
			return false;
		}
	}
	return true;
}

// 300 cm in an area costing 2, ahead of a different area with entering cost 50, gives 300 * 2 + 50
// = 650; with no next polygon it gives 600.
float FRecastQueryFilter::GetSegmentCost(const FNavMeshSegment& Segment) const
{
	float Cost = float(FVector::Dist(Segment.Start, Segment.End)) * Filter.AreaCosts[Segment.CurrentArea & 63];
	if (Segment.NextRef != INVALID_NAVNODEREF && Segment.NextArea != Segment.CurrentArea)
	{
		Cost += Filter.AreaEnteringCosts[Segment.NextArea & 63];
	}
	return Cost;
}
