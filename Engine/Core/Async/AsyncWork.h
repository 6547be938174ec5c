#pragma once

// Wrappers that run a task object's DoWork on a queued thread pool.
// A task type provides DoWork(), and CanAbandon()/Abandon() (FNonAbandonableTask gives both).

#include "CoreTypes.h"
#include "HAL/Event.h"
#include "HAL/PlatformProcess.h"
#include "HAL/ThreadSafeCounter.h"
#include "Misc/IQueuedWork.h"
#include "Misc/QueuedThreadPool.h"
#include "Templates/UnrealTemplate.h"

/** Base for tasks that must run even when their pool shuts down before starting them. */
class FNonAbandonableTask
{
public:
	bool CanAbandon() { return false; }
	void Abandon() {}
};

/** Runs a task once, in the background or right here, then deletes itself. */
template<typename TTask>
class FAutoDeleteAsyncTask final : private IQueuedWork
{
public:
	template<typename... ArgTypes>
	explicit FAutoDeleteAsyncTask(ArgTypes&&... Args)
		: Task(Forward<ArgTypes>(Args)...)
	{
	}

	/** Runs the task on this thread and deletes the wrapper. */
	void StartSynchronousTask()
	{
		DoThreadedWork();
	}

	/** Queues the task on the pool; without a pool it runs here at once. */
	void StartBackgroundTask(FQueuedThreadPool* InQueuedPool = GThreadPool)
	{
		if (InQueuedPool)
		{
			InQueuedPool->AddQueuedWork(this);
		}
		else
		{
			DoThreadedWork();
		}
	}

	TTask& GetTask() { return Task; }

private:
	void DoThreadedWork() override
	{
		Task.DoWork();
		delete this;
	}

	void Abandon() override
	{
		if (Task.CanAbandon())
		{
			Task.Abandon();
			delete this;
		}
		else
		{
			DoThreadedWork();
		}
	}

	TTask Task;
};

/**
 * Runs a task in the background while its owner keeps the wrapper; the owner checks IsDone or
 * calls EnsureCompletion before destroying it.
 */
template<typename TTask>
class FAsyncTask final : private IQueuedWork
{
public:
	template<typename... ArgTypes>
	explicit FAsyncTask(ArgTypes&&... Args)
		: Task(Forward<ArgTypes>(Args)...)
	{
	}

	~FAsyncTask() override
	{
		checkf(IsIdle(), "An FAsyncTask was destroyed while its work was still queued or running");
		FPlatformProcess::ReturnSynchEventToPool(DoneEvent);
	}

	FAsyncTask(const FAsyncTask&) = delete;
	FAsyncTask& operator=(const FAsyncTask&) = delete;

	TTask& GetTask() { return Task; }
	const TTask& GetTask() const { return Task; }

	/** Runs the task on this thread. */
	void StartSynchronousTask()
	{
		Start(true, nullptr);
	}

	/** Queues the task on the pool; without a pool it runs here at once. */
	void StartBackgroundTask(FQueuedThreadPool* InQueuedPool = GThreadPool)
	{
		Start(false, InQueuedPool);
	}

	/**
	 * Returns once the task has run. Work still waiting in the pool is taken back and run here when
	 * bDoWorkOnThisThreadIfNotStarted, otherwise waited for.
	 */
	void EnsureCompletion(bool bDoWorkOnThisThreadIfNotStarted = true)
	{
		if (QueuedPool && bDoWorkOnThisThreadIfNotStarted && QueuedPool->RetractQueuedWork(this))
		{
			DoWork();
		}
		SyncCompletion();
	}

	/** Takes back work no thread has started; true when it was cancelled (the task never runs). */
	bool Cancel()
	{
		if (QueuedPool && QueuedPool->RetractQueuedWork(this))
		{
			WorkNotFinishedCounter.Decrement();
			DoneEvent->Trigger();
			QueuedPool = nullptr;
			return true;
		}
		return false;
	}

	/** Waits up to TimeLimitSeconds for the task; true when it finished. */
	bool WaitCompletionWithTimeout(float TimeLimitSeconds)
	{
		if (QueuedPool)
		{
			const uint32 TimeoutMs = TimeLimitSeconds <= 0.0f ? 0u : uint32(TimeLimitSeconds * 1000.0f);
			if (!DoneEvent->Wait(TimeoutMs))
			{
				return false;
			}
			QueuedPool = nullptr;
		}
		return true;
	}

	/** True once the task has finished (and the wrapper may be reused or destroyed). */
	bool IsDone()
	{
		if (!IsWorkDone())
		{
			return false;
		}
		SyncCompletion();
		return true;
	}

	bool IsWorkDone() const { return WorkNotFinishedCounter.GetValue() == 0; }

	/** Nothing queued or running: safe to start again or destroy. */
	bool IsIdle() const { return WorkNotFinishedCounter.GetValue() == 0 && QueuedPool == nullptr; }

private:
	void Start(bool bForceSynchronous, FQueuedThreadPool* InQueuedPool)
	{
		checkf(IsIdle(), "An FAsyncTask was started again before it finished");
		if (!DoneEvent)
		{
			DoneEvent = FPlatformProcess::GetSynchEventFromPool(true);
		}
		DoneEvent->Reset();
		WorkNotFinishedCounter.Increment();
		QueuedPool = bForceSynchronous ? nullptr : InQueuedPool;
		if (QueuedPool)
		{
			QueuedPool->AddQueuedWork(this);
		}
		else
		{
			DoWork();
		}
	}

	void DoWork()
	{
		Task.DoWork();
		FinishThreadedWork();
	}

	void FinishThreadedWork()
	{
		WorkNotFinishedCounter.Decrement();
		DoneEvent->Trigger();
	}

	void SyncCompletion()
	{
		if (QueuedPool)
		{
			DoneEvent->Wait();
			QueuedPool = nullptr;
		}
	}

	void DoThreadedWork() override
	{
		DoWork();
	}

	void Abandon() override
	{
		if (Task.CanAbandon())
		{
			Task.Abandon();
			FinishThreadedWork();
		}
		else
		{
			DoWork();
		}
	}

	TTask Task;
	FThreadSafeCounter WorkNotFinishedCounter;
	FEvent* DoneEvent = nullptr;
	FQueuedThreadPool* QueuedPool = nullptr;
};
