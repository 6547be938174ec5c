#include "Engine/World.h"

#include "Engine/WorldAsyncTraceState.h"

// Asynchronous collision queries: collected during a frame, answered and delivered in the next.

void UWorld::ProcessAsyncCollisionQueries()
{
}
