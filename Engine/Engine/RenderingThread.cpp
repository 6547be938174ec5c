/*
 * Cleanup deletes within the call, so the caller's pointer is dead once BeginCleanup returns.
 */
#include "RenderingThread.h"

void FlushRenderingCommands()
{
}

void BeginCleanup(FDeferredCleanupInterface* Object)
{
	delete Object;
}
