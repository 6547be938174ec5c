#pragma once

// A fixed set of threads that run queued work in the order it was added.

#include "CoreTypes.h"
#include "HAL/PlatformAffinity.h"
#include "Misc/IQueuedWork.h"

class CORE_API FQueuedThreadPool
{
public:
	virtual ~FQueuedThreadPool() = default;

	/** A new, empty pool; Create starts its threads. */
	static FQueuedThreadPool* Allocate();

	/**
	 * Starts NumQueuedThreads threads with the given stack size (raised to the platform minimum)
	 * and priority. False when the pool already runs, no threads were asked for, or a thread could
	 * not be started.
	 */
	virtual bool Create(uint32 NumQueuedThreads, uint32 StackSize = 32 * 1024, EThreadPriority ThreadPriority = TPri_Normal,
		const TCHAR* Name = TEXT("UnknownThreadPool")) = 0;

	/** Abandons work not yet started, waits for running work and stops the threads. */
	virtual void Destroy() = 0;

	/** Queues the work; a pool that is not running abandons it at once. */
	virtual void AddQueuedWork(IQueuedWork* InQueuedWork) = 0;

	/** Takes back work that no thread has started yet; false when it started or was never queued. */
	virtual bool RetractQueuedWork(IQueuedWork* InQueuedWork) = 0;

	virtual int32 GetNumThreads() const = 0;

	/** Work waiting for a thread (not counting work running now). */
	virtual int32 GetNumQueuedJobs() const = 0;

	/** Waits until nothing is queued or running; false on timeout. A negative timeout waits forever. */
	virtual bool WaitForIdle(double TimeoutSeconds) = 0;

	/**
	 * Creates GThreadPool if it does not exist yet (one thread per hardware thread but one, at least
	 * one) and arranges for it to be shut down at exit; returns it. Safe to call from any thread.
	 * Returns null once the program is exiting.
	 */
	static FQueuedThreadPool* InitializeGlobalPool();

	/** Destroys and frees GThreadPool. */
	static void ShutdownGlobalPool();
};

/** The engine's shared pool for background work; see FQueuedThreadPool::InitializeGlobalPool. */
extern CORE_API FQueuedThreadPool* GThreadPool;
