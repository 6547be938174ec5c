#pragma once

// FGrenadeThrowTestEntry: the grenades manager's ally-safety test of one thrower: the overlap in
// flight (if any) and what the last completed one found, and when.

#include "CoreMinimal.h"
#include "WorldCollision.h"

struct FGrenadeThrowTestEntry
{
	// Invalid while no test is in flight.
	FTraceHandle PendingTestHandle;
	// A copy of the last completed test; its overlaps are what the throw decision inspects.
	FOverlapDatum TestData;
	float TestRadius = 0.f;
	// World time the last test completed.
	double CompletionTime = 0.0;
};
