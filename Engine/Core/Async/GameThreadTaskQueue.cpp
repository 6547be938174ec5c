/*
 * Threads append callables to a mutex-guarded vector, and the game thread swaps that vector for an
 * empty one and runs the tasks outside the lock.
 */
#include "Async/GameThreadTaskQueue.h"

#include "HAL/ThreadManager.h"

FGameThreadTaskQueue& FGameThreadTaskQueue::Get()
{
	// Never destroyed: pool threads may still queue work while the program's statics shut down.
	static FGameThreadTaskQueue* Instance = new FGameThreadTaskQueue();
	return *Instance;
}

void FGameThreadTaskQueue::Enqueue(TUniqueFunction<void()> Task)
{
	if (!Task)
	{
		return;
	}
	std::lock_guard<std::mutex> Guard(Mutex);
	Pending.push_back(MoveTemp(Task));
}

int32 FGameThreadTaskQueue::Drain()
{
	if (!ensureMsgf(IsInGameThread(), "FGameThreadTaskQueue::Drain called outside the game thread"))
	{
		return 0;
	}

	std::vector<TUniqueFunction<void()>> Batch;
	{
		// The lock covers only the swap, so a running task can call Enqueue or Num without
		// blocking on this non-recursive mutex.
		std::lock_guard<std::mutex> Guard(Mutex);
		Batch.swap(Pending);
	}
	for (TUniqueFunction<void()>& Task : Batch)
	{
		Task();
	}
	return int32(Batch.size());
}

int32 FGameThreadTaskQueue::Num() const
{
	std::lock_guard<std::mutex> Guard(Mutex);
	return int32(Pending.size());
}
