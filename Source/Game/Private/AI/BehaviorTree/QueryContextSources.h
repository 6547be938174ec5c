#pragma once

// What the game's query contexts read their values from: the querier's controller and that
// controller's blackboard.

#include "CoreMinimal.h"

class AController;
struct FEnvQueryInstance;

namespace QueryContextSources
{
// The controller of the querier's instigator (its own controller for a pawn spawned normally);
// null when the query has no actor owner or the instigator has no controller.
AController* GetQuerierController(const FEnvQueryInstance& QueryInstance);

// The vector under Key on the controller's blackboard component; the zero vector without a
// controller or blackboard, the key type's invalid location for a missing or unset key.
FVector ReadBlackboardVector(const AController* Controller, const FName& Key);
}
