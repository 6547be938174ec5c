#pragma once

// The work a thread runs: Init, then Run until it returns, then Exit, all on that thread.

#include "CoreTypes.h"

class CORE_API FRunnable
{
public:
	virtual ~FRunnable() = default;

	/** Prepares the work on the new thread; false skips Run. */
	virtual bool Init() { return true; }

	/** The thread's body; the return value is its exit code. */
	virtual uint32 Run() = 0;

	/** Asks Run to return early; called from another thread. */
	virtual void Stop() {}

	/** Cleans up on the thread after Run. */
	virtual void Exit() {}
};
