#pragma once

// What the cover and shooting-position nodes share: the location a selector reads (when it is a
// vector key of the tree's blackboard), the description naming that key, and the normal way a
// service gives a held point back.

#include "CoreMinimal.h"

class ABaseAIController;
class UBehaviorTreeComponent;
class UManageAIRefPointComponent;
class UBlackboardComponent;
struct FBlackboardKeySelector;

namespace ReferencePointTaskUtils
{
// False without a blackboard or when a chosen key is not a vector key (a None key passes).
bool ReadLocation(UBehaviorTreeComponent& OwnerComp, const FBlackboardKeySelector& Selector, FVector& OutLocation);
// "<base description>: <key name>".
FString DescribeKey(const FString& BaseDescription, const FBlackboardKeySelector& Selector);
// Leaves the held point the normal way, unless a cover is being left already or a waypoint of the
// patrol owns the point; then forgets a requested pseudo point.
void ReleaseHeldPoint(const ABaseAIController* Controller, UManageAIRefPointComponent& Claimant);
// The patrol follows a waypoint now (it owns the point then).
bool HasCurrentWaypoint(const ABaseAIController* Controller);
}
