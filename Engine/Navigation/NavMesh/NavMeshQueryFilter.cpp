#include "NavMesh/NavMeshQueryFilter.h"

#include <DetourNavMeshQuery.h>

static_assert(FNavMeshQueryFilter::MaxAreas == DT_MAX_AREAS, "Area tables must match Detour's");

FNavMeshQueryFilter::FNavMeshQueryFilter()
{
	for (int32 Area = 0; Area < MaxAreas; ++Area)
	{
		AreaCosts[Area] = 1.0f;
		AreaEnteringCosts[Area] = 0.0f;
	}
}

void FNavMeshQueryFilter::SetAreaCost(int32 AreaId, float Cost)
{
	if (AreaId >= 0 && AreaId < MaxAreas)
	{
		AreaCosts[AreaId] = Cost;
	}
}

void FNavMeshQueryFilter::SetAreaEnteringCost(int32 AreaId, float Cost)
{
	if (AreaId >= 0 && AreaId < MaxAreas)
	{
		AreaEnteringCosts[AreaId] = Cost;
	}
}

bool FNavMeshQueryFilter::HasEnteringCosts() const
{
	for (float Cost : AreaEnteringCosts)
	{
		if (Cost != 0.0f)
		{
			return true;
		}
	}
	return false;
}

void FNavMeshQueryFilter::CopyTo(dtQueryFilter& Out) const
{
	for (int32 Area = 0; Area < MaxAreas; ++Area)
	{
		Out.setAreaCost(Area, AreaCosts[Area]);
	}
	Out.setIncludeFlags(IncludeFlags);
	Out.setExcludeFlags(ExcludeFlags);
}
