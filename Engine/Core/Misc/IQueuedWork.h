#pragma once

// A unit of work a queued thread pool runs.

#include "CoreTypes.h"

class IQueuedWork
{
public:
	/**
	 * Runs the work on a pool thread. The pool never touches the object after this returns, so
	 * work may delete itself here.
	 */
	virtual void DoThreadedWork() = 0;

	/** Called instead of DoThreadedWork when the pool drops work it never started. */
	virtual void Abandon() = 0;

protected:
	virtual ~IQueuedWork() = default;
};
