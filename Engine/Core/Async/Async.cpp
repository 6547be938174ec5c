#include "Async/Async.h"

#include "Misc/IQueuedWork.h"
#include "Misc/QueuedThreadPool.h"

#include <thread>

namespace AsyncPrivate
{
// A function run once by the pool. Work the pool drops at shutdown still runs, on the thread
// shutting the pool down: callers wait on futures and expect their callbacks to happen.
class FFunctionQueuedWork final : public IQueuedWork
{
public:
	explicit FFunctionQueuedWork(TUniqueFunction<void()>&& InFunction) : Function(MoveTemp(InFunction)) {}

	void DoThreadedWork() override
	{
		Function();
		delete this;
	}

	void Abandon() override
	{
		DoThreadedWork();
	}

private:
	TUniqueFunction<void()> Function;
};

void RunOnGlobalPool(TUniqueFunction<void()>&& Work)
{
	if (FQueuedThreadPool* Pool = FQueuedThreadPool::InitializeGlobalPool())
	{
		Pool->AddQueuedWork(new FFunctionQueuedWork(MoveTemp(Work)));
	}
	else
	{
		Work();
	}
}

void Dispatch(EAsyncExecution Execution, TUniqueFunction<void()> Work)
{
	switch (Execution)
	{
	case EAsyncExecution::TaskGraphMainThread:
		FGameThreadTaskQueue::Get().Enqueue(MoveTemp(Work));
		break;
	case EAsyncExecution::Thread:
	case EAsyncExecution::ThreadIfForkSafe:
		std::thread(
			[Function = MoveTemp(Work)]() mutable
			{
				Function();
			})
			.detach();
		break;
	case EAsyncExecution::TaskGraph:
	case EAsyncExecution::ThreadPool:
	case EAsyncExecution::LargeThreadPool:
	default:
		RunOnGlobalPool(MoveTemp(Work));
		break;
	}
}
}

void AsyncTask(ENamedThreads::Type Thread, TUniqueFunction<void()> Function)
{
	if (ENamedThreads::GetThreadIndex(Thread) == ENamedThreads::AnyThread)
	{
		AsyncPrivate::RunOnGlobalPool(MoveTemp(Function));
	}
	else
	{
		FGameThreadTaskQueue::Get().Enqueue(MoveTemp(Function));
	}
}
