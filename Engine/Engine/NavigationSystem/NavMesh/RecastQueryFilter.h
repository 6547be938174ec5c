#pragma once

// FRecastQueryFilter: the recast navmesh's filter implementation, area costs and flags over the
// navmesh's 64 areas, and the cost of each path step for filters that work it out themselves.

#include "CoreMinimal.h"
#include "AI/Navigation/NavQueryFilter.h"
#include "NavMesh/NavMeshQueryFilter.h"
#include "NavMesh/NavMeshSegmentCost.h"

class FRecastQueryFilter : public INavigationQueryFilterInterface, public INavMeshSegmentCost
{
public:
	// Excluded areas cost this much per centimetre; a path through one is cut before it.
	static constexpr float ExcludedAreaCost = 1.0e20f;

	explicit FRecastQueryFilter(bool bIsVirtual = true);
	// A copy is another filter: queries tell it apart from its source by its own version.
	FRecastQueryFilter(const FRecastQueryFilter& Other);
	FRecastQueryFilter& operator=(const FRecastQueryFilter& Other);

	void Reset() override;
	void SetAreaCost(uint8 AreaType, float Cost) override;
	void SetFixedAreaEnteringCost(uint8 AreaType, float Cost) override;
	void SetExcludedArea(uint8 AreaType) override;
	void SetAllAreaCosts(const float* CostArray, const int32 Count) override;
	void GetAllAreaCosts(float* CostArray, float* FixedCostArray, const int32 Count) const override;
	void SetBacktrackingEnabled(const bool bBacktracking) override { bIsBacktracking = bBacktracking; }
	bool IsBacktrackingEnabled() const override { return bIsBacktracking; }
	float GetHeuristicScale() const override { return HeuristicScale; }
	void SetHeuristicScale(float InScale) { HeuristicScale = InScale; }
	bool IsEqual(const INavigationQueryFilterInterface* Other) const override;
	void SetIncludeFlags(uint16 Flags) override;
	uint16 GetIncludeFlags() const override { return Filter.IncludeFlags; }
	void SetExcludeFlags(uint16 Flags) override;
	uint16 GetExcludeFlags() const override { return Filter.ExcludeFlags; }
	INavigationQueryFilterInterface* CreateCopy() const override { return new FRecastQueryFilter(*this); }

	bool IsVirtual() const { return bIsVirtual; }
	void SetIsVirtual(bool bInVirtual) { bIsVirtual = bInVirtual; }
	bool IsAreaExcluded(uint8 AreaType) const { return Filter.AreaCosts[AreaType] >= ExcludedAreaCost; }
	float GetAreaCost(uint8 AreaType) const { return Filter.AreaCosts[AreaType]; }
	float GetAreaFixedCost(uint8 AreaType) const { return Filter.AreaEnteringCosts[AreaType]; }

	// The cost of one path step (points in Detour's coordinates): its length times the current
	// area's cost, plus the fixed cost of entering a next area that differs. A virtual filter that
	// overrides it must also answer true from HasVirtualCost; paths then ask it for every step.
	float GetSegmentCost(const FNavMeshSegment& Segment) const override;
	virtual bool HasVirtualCost() const { return false; }
	// The hook path searches ask: this filter when it is virtual and has its own cost.
	const INavMeshSegmentCost* GetSegmentCostHook() const { return bIsVirtual && HasVirtualCost() ? this : nullptr; }

	// The plain navmesh filter the queries run with. It has a version of its own, so queries know
	// it without comparing its costs.
	const FNavMeshQueryFilter& GetNavMeshFilter() const { return Filter; }

protected:
	// Changed only through the setters above, each of which gives it a new version.
	FNavMeshQueryFilter Filter;
	float HeuristicScale = 0.999f;
	bool bIsBacktracking = false;
	bool bIsVirtual = true;
};
