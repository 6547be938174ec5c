#pragma once

// Sending work to the game thread or to background threads.

#include "CoreTypes.h"
#include "Async/Future.h"
#include "Async/GameThreadTaskQueue.h"
#include "Async/TaskGraphInterfaces.h"
#include "HAL/ThreadManager.h"
#include "Templates/Function.h"
#include "Templates/UnrealTemplate.h"

#include <type_traits>

enum class EAsyncExecution
{
	/** A background thread of the global pool. */
	TaskGraph,
	/** The game thread, at its next drain of queued tasks. */
	TaskGraphMainThread,
	/** A thread of its own, started for this work. */
	Thread,
	ThreadIfForkSafe,
	/** The global pool. */
	ThreadPool,
	LargeThreadPool,
};

/**
 * Runs Function on the given thread: game-thread work (and work for the other named threads,
 * which do not exist headless) is queued for the game thread's next drain; any-thread work runs
 * on the global pool, which is started on first use.
 */
CORE_API void AsyncTask(ENamedThreads::Type Thread, TUniqueFunction<void()> Function);

namespace AsyncPrivate
{
// Sends Work where Execution says; work that can no longer be queued (the program is exiting) runs here.
CORE_API void Dispatch(EAsyncExecution Execution, TUniqueFunction<void()> Work);
}

/**
 * Runs Callable where Execution says and returns a future for its result. CompletionCallback, if
 * set, runs on the same thread right after the result is stored.
 */
template<typename CallableType>
auto Async(EAsyncExecution Execution, CallableType&& Callable, TUniqueFunction<void()> CompletionCallback = nullptr)
	-> TFuture<std::invoke_result_t<std::decay_t<CallableType>&>>
{
	using ResultType = std::invoke_result_t<std::decay_t<CallableType>&>;

	TPromise<ResultType> Promise(MoveTemp(CompletionCallback));
	TFuture<ResultType> Future = Promise.GetFuture();
	AsyncPrivate::Dispatch(Execution,
		[Promise = MoveTemp(Promise), Function = std::decay_t<CallableType>(Forward<CallableType>(Callable))]() mutable
		{
			if constexpr (std::is_void_v<ResultType>)
			{
				Function();
				Promise.SetValue();
			}
			else
			{
				Promise.SetValue(Function());
			}
		});
	return Future;
}
