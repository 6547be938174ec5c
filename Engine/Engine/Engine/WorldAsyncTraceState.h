#pragma once

// FWorldAsyncTraceState: the asynchronous collision queries of one world, by frame.

#include "CoreMinimal.h"
#include "WorldCollision.h"

struct FWorldAsyncTraceState
{
};
