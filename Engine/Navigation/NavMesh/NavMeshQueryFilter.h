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
	void SetAreaCost(int32 AreaId, float Cost);
	void SetAreaEnteringCost(int32 AreaId, float Cost);
	// True when some entering cost is set; such filters use the engine's own search.
	bool HasEnteringCosts() const;
	void CopyTo(dtQueryFilter& Out) const;
};
