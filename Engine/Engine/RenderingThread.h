#pragma once

// The rendering thread's interface for game code. Headless there is no rendering thread: nothing
// is ever in flight, so a flush returns at once and objects handed to deferred cleanup are
// deleted straight away (no command can still be using them).

#include "CoreMinimal.h"

// An object the renderer may still be using when the game is done with it.
class FDeferredCleanupInterface
{
public:
	virtual ~FDeferredCleanupInterface() = default;
};

// Waits for every queued rendering command.
void FlushRenderingCommands();

// Deletes Object once the renderer is done with it; takes ownership (null is ignored).
void BeginCleanup(FDeferredCleanupInterface* Object);
