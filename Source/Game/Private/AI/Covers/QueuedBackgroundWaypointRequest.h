#pragma once

// FQueuedBackgroundWaypointRequest: a background waypoint asked for while the pawn stood in a
// cover, issued once it is out.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"

class AAIWaypoint;

struct FQueuedBackgroundWaypointRequest
{
	AAIWaypoint* Waypoint = nullptr;
	bool bResetForegroundWaypoints = true;
	EStance Stance = EStance::DEFAULT;
	EAIAttitude AIAttitude = EAIAttitude::DEFAULT;
};
