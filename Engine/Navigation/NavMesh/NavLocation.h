#pragma once

// A point on the navmesh and the polygon it lies on.

#include "HAL/Platform.h"
#include "Math/Vector.h"

using NavNodeRef = uint64;
constexpr NavNodeRef INVALID_NAVNODEREF = 0;

struct FNavLocation
{
	FVector Location = FVector(0.0);
	NavNodeRef NodeRef = INVALID_NAVNODEREF;

	FNavLocation() = default;
	FNavLocation(const FVector& InLocation, NavNodeRef InNodeRef = INVALID_NAVNODEREF) : Location(InLocation), NodeRef(InNodeRef) {}
	bool HasNodeRef() const { return NodeRef != INVALID_NAVNODEREF; }
};
