#pragma once

// A navmesh polygon and its centre.

#include "Math/Vector.h"
#include "NavMesh/NavLocation.h"

struct FNavPoly
{
	NavNodeRef Ref = INVALID_NAVNODEREF;
	FVector Center = FVector::ZeroVector;
};
