#pragma once

// Work sent to the game thread from any thread, run by the engine once per frame.

#include "CoreTypes.h"
#include "Templates/Function.h"

#include <mutex>
#include <vector>

class CORE_API FGameThreadTaskQueue
{
public:
	static FGameThreadTaskQueue& Get();

	/** Queues a task; safe from any thread. */
	void Enqueue(TUniqueFunction<void()> Task);

	/**
	 * Runs, on the game thread, every task queued before the call, in the order queued; tasks they
	 * queue wait for the next drain. Returns how many ran.
	 */
	int32 Drain();

	/** Tasks waiting for the next drain. */
	int32 Num() const;

private:
	mutable std::mutex Mutex;
	std::vector<TUniqueFunction<void()>> Pending;
};
