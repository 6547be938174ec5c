/*
 * Holds the costs and flags of one path query, together with a version number by which a query can
 * recognise the filter without comparing it. The setters renew a version only where there already
 * is one, so a filter without one goes on being compared by value. CopyTo passes the area costs
 * and flags to Detour but no entering costs; HasEnteringCosts tells whether there are any.
 */
#include "NavMesh/NavMeshQueryFilter.h"

#include <DetourNavMeshQuery.h>

#include <atomic>
#include <cstring>

static_assert(FNavMeshQueryFilter::MaxAreas == DT_MAX_AREAS, "Area tables must match Detour's");

namespace NavMeshQueryFilterPrivate
{
std::atomic<uint32> LastVersion{ 0 };
}

FNavMeshQueryFilter::FNavMeshQueryFilter()
{
	for (int32 Area = 0; Area < MaxAreas; ++Area)
	{
		AreaCosts[Area] = 1.0f;
		AreaEnteringCosts[Area] = 0.0f;
	}
}

FNavMeshQueryFilter::FNavMeshQueryFilter(const FNavMeshQueryFilter& Other)
{
	*this = Other;
}

FNavMeshQueryFilter& FNavMeshQueryFilter::operator=(const FNavMeshQueryFilter& Other)
{
	std::memcpy(AreaCosts, Other.AreaCosts, sizeof(AreaCosts));
	std::memcpy(AreaEnteringCosts, Other.AreaEnteringCosts, sizeof(AreaEnteringCosts));
	IncludeFlags = Other.IncludeFlags;
	ExcludeFlags = Other.ExcludeFlags;
	// A version the target had before goes too, since it stood for the contents just overwritten.
	Version = 0;
	return *this;
}

void FNavMeshQueryFilter::SetAreaCost(int32 AreaId, float Cost)
{
	if (AreaId >= 0 && AreaId < MaxAreas)
	{
		AreaCosts[AreaId] = Cost;
		if (Version != 0)
		{
			TakeNewVersion();
		}
	}
}

void FNavMeshQueryFilter::SetAreaEnteringCost(int32 AreaId, float Cost)
{
	if (AreaId >= 0 && AreaId < MaxAreas)
	{
		AreaEnteringCosts[AreaId] = Cost;
		if (Version != 0)
		{
			TakeNewVersion();
		}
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

void FNavMeshQueryFilter::TakeNewVersion()
{
	// Zero means no version; a wrap past it starts again at one.
	uint32 NewVersion = 0;
	// With the counter at 0xFFFFFFFF, the first pass yields 0 and is thrown away, the second
	// yields 1.
	while (NewVersion == 0)
	{
		NewVersion = NavMeshQueryFilterPrivate::LastVersion.fetch_add(1, std::memory_order_relaxed) + 1;
	}
	Version = NewVersion;
}
