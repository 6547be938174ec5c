#pragma once

// A cost hook a path search asks for every step between polygons, for filters whose costs depend
// on more than the area (the previous, current and next polygon and where the step runs).

#include "HAL/Platform.h"
#include "Math/Vector.h"
#include "NavMesh/NavLocation.h"

// One step of a search: from Start to End (Detour's coordinates, Y up) through Current, having
// come from Previous (none at the start) and leading into Next (none on the last step).
struct FNavMeshSegment
{
	FVector Start = FVector::ZeroVector;
	FVector End = FVector::ZeroVector;
	NavNodeRef PreviousRef = INVALID_NAVNODEREF;
	NavNodeRef CurrentRef = INVALID_NAVNODEREF;
	NavNodeRef NextRef = INVALID_NAVNODEREF;
	uint8 CurrentArea = 0;
	uint8 NextArea = 0;
};

class INavMeshSegmentCost
{
public:
	virtual ~INavMeshSegmentCost() = default;
	// The cost of the step. A value that is not a finite positive number is replaced by the
	// area cost of the step, with a warning.
	virtual float GetSegmentCost(const FNavMeshSegment& Segment) const = 0;
};
