#pragma once

// FGrenadeTestResult: the grenades manager's ally-safety test around one target: the overlap in
// flight (if any), its radius, and what the last completed one found, and when.

#include "CoreMinimal.h"
#include "WorldCollision.h"

struct FGrenadeTestResult
{
	// Invalid while no test is in flight.
	FTraceHandle PendingTestHandle;
	float Radius = 0.f;
	TArray<FOverlapResult> OverlapResults;
	// World time the last test completed; 0 before the first.
	double TestTime = 0.0;
};
