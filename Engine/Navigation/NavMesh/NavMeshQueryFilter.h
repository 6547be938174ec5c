#pragma once

// Per-query costs and exclusions over the 64 navmesh areas.

#include "HAL/Platform.h"

class dtQueryFilter;

struct FNavMeshQueryFilter
{
	static constexpr int32 MaxAreas = 64;

	// Cost multiplier per centimetre travelled in the area; default 1.
	float AreaCosts[MaxAreas];
	// Fixed cost added when a path enters the area from another one; default 0.
	float AreaEnteringCosts[MaxAreas];
	// Polygons must have one of these flags and none of the excluded ones.
	uint16 IncludeFlags = 0xffff;
	uint16 ExcludeFlags = 0;

	FNavMeshQueryFilter();
	// A copy is a filter of its own, free to be changed field by field: it has no version.
	FNavMeshQueryFilter(const FNavMeshQueryFilter& Other);
	FNavMeshQueryFilter& operator=(const FNavMeshQueryFilter& Other);

	void SetAreaCost(int32 AreaId, float Cost);
	void SetAreaEnteringCost(int32 AreaId, float Cost);
	// True when some entering cost is set; such filters use the engine's own search.
	bool HasEnteringCosts() const;
	void CopyTo(dtQueryFilter& Out) const;

	// Queries keep the Detour form of the filters they are given. A filter without a version is
	// compared by value, so changing its fields directly is seen by the next query. A filter with
	// one is known by it alone, which spares the comparison: its owner changes it only through the
	// setters (which take a new version) or calls TakeNewVersion after any other change. Versions
	// are unique in the process, so two filters never share one.
	uint32 GetVersion() const { return Version; }
	void TakeNewVersion();

private:
	uint32 Version = 0;
};
