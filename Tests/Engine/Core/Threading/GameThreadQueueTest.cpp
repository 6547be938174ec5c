/*
 * Checks that work sent to the game thread stays queued until that thread drains the queue, and
 * that pool and thread work hands its results back through futures. The tests share one
 * process-wide queue, so those that count its tasks drain it first. The test's main thread plays
 * the game thread: it queues work or waits for other threads, calls Drain itself, then checks what
 * ran and where.
 */
#include "Async/Async.h"
#include "HAL/Event.h"
#include "HAL/PlatformTLS.h"
#include "HAL/ThreadManager.h"
#include "Misc/QueuedThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace GameThreadQueueTestPrivate
{
// Leaves the shared queue empty for the next test.
void DrainAll()
{
	// One pass may not be enough: a task that queues another leaves it for the next pass, so the
	// loop ends when a pass runs nothing.
	while (FGameThreadTaskQueue::Get().Drain() > 0)
	{
	}
}

TEST(GameThread, TestMainThreadIsTheGameThread)
{
	EXPECT_TRUE(IsInGameThread());
	EXPECT_EQ(GGameThreadId.load(), FPlatformTLS::GetCurrentThreadId());
	bool bOtherIsGameThread = true;
	// Joining the temporary finishes the thread before the flag is read, so a plain bool is
	// enough. It starts as true so that a lambda that never ran would fail the check.
	std::thread([&] { bOtherIsGameThread = IsInGameThread(); }).join();
	EXPECT_FALSE(bOtherIsGameThread);
}

TEST(GameThreadTaskQueue, ManyProducersThenDrainRunsEachOnceOnTheGameThread)
{
	DrainAll();
	constexpr int32 NumProducers = 8;
	constexpr int32 PerProducer = 500;
	std::unique_ptr<std::atomic<int32>[]> Runs(new std::atomic<int32>[NumProducers * PerProducer]);
	for (int32 Index = 0; Index < NumProducers * PerProducer; ++Index)
	{
		Runs[Index].store(0);
	}
	std::atomic<int32> RunOffGameThread{0};

	std::vector<std::thread> Producers;
	for (int32 Producer = 0; Producer < NumProducers; ++Producer)
	{
		Producers.emplace_back([&, Producer]
			{
				for (int32 Item = 0; Item < PerProducer; ++Item)
				{
					// Gives each task its own slot: producer 2, item 3 uses 2 * 500 + 3 = 1003. A
					// lost or repeated task then shows as a count other than 1.
					const int32 Slot = Producer * PerProducer + Item;
					AsyncTask(ENamedThreads::GameThread, [&Runs, &RunOffGameThread, Slot]
						{
							Runs[Slot].fetch_add(1);
							if (!IsInGameThread())
							{
								RunOffGameThread.fetch_add(1);
							}
						});
				}
			});
	}
	for (std::thread& Producer : Producers)
	{
		Producer.join();
	}

	// Nothing runs before the game thread drains.
	EXPECT_EQ(FGameThreadTaskQueue::Get().Num(), NumProducers * PerProducer);
	EXPECT_EQ(Runs[0].load(), 0);

	EXPECT_EQ(FGameThreadTaskQueue::Get().Drain(), NumProducers * PerProducer);
	for (int32 Index = 0; Index < NumProducers * PerProducer; ++Index)
	{
		ASSERT_EQ(Runs[Index].load(), 1) << "task " << Index;
	}
	EXPECT_EQ(RunOffGameThread.load(), 0);
	EXPECT_EQ(FGameThreadTaskQueue::Get().Num(), 0);
}

TEST(GameThreadTaskQueue, TasksQueuedWhileDrainingWaitForTheNextDrain)
{
	DrainAll();
	std::vector<int32> Order;
	AsyncTask(ENamedThreads::GameThread, [&Order]
		{
			Order.push_back(1);
			AsyncTask(ENamedThreads::GameThread, [&Order] { Order.push_back(3); });
		});
	// Queued under GameThread_Local, yet it lands in the same queue, behind the first task.
	AsyncTask(ENamedThreads::GameThread_Local, [&Order] { Order.push_back(2); });

	// This pass runs the tasks that push 1 and 2. The one that pushes 3 was queued during the
	// pass, so it is left over and counted by Num.
	EXPECT_EQ(FGameThreadTaskQueue::Get().Drain(), 2);
	EXPECT_EQ(Order, (std::vector<int32>{1, 2}));
	EXPECT_EQ(FGameThreadTaskQueue::Get().Num(), 1);

	EXPECT_EQ(FGameThreadTaskQueue::Get().Drain(), 1);
	EXPECT_EQ(Order, (std::vector<int32>{1, 2, 3}));
	EXPECT_EQ(FGameThreadTaskQueue::Get().Drain(), 0);
}

TEST(AsyncTask, AnyThreadWorkRunsInTheBackgroundAndReportsBack)
{
	DrainAll();
	std::atomic<bool> bRanOffGameThread{false};
	FEventRef Done;
	bool bReportedOnGameThread = false;
	AsyncTask(ENamedThreads::AnyBackgroundThreadNormalTask, [&]
		{
			bRanOffGameThread.store(!IsInGameThread());
			AsyncTask(ENamedThreads::GameThread, [&] { bReportedOnGameThread = IsInGameThread(); });
			// Triggering last means the report is already queued when the waiter wakes, so the
			// drain below finds exactly one task.
			Done->Trigger();
		});
	ASSERT_TRUE(Done->Wait(10000));
	EXPECT_TRUE(bRanOffGameThread.load());
	EXPECT_NE(GThreadPool, nullptr);

	EXPECT_EQ(FGameThreadTaskQueue::Get().Drain(), 1);
	EXPECT_TRUE(bReportedOnGameThread);
}

TEST(Async, FuturesDeliverResultsFromEachExecution)
{
	DrainAll();
	TFuture<int32> Pooled = Async(EAsyncExecution::ThreadPool, [] { return 6 * 7; });
	EXPECT_EQ(Pooled.Get(), 42);

	std::atomic<bool> bCompleted{false};
	TFuture<FString> Threaded = Async(EAsyncExecution::Thread, [] { return FString(TEXT("done")); },
		[&bCompleted] { bCompleted.store(true); });
	// Consume takes the value out of the future, which is why IsValid is false afterwards.
	EXPECT_EQ(Threaded.Consume(), FString(TEXT("done")));
	EXPECT_FALSE(Threaded.IsValid());
	// The completion callback runs on the worker right after the value is stored.
	for (int32 Spin = 0; Spin < 5000 && !bCompleted.load(); ++Spin)
	{
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
	EXPECT_TRUE(bCompleted.load());

	// Game-thread work is ready only after the drain.
	bool bRan = false;
	TFuture<void> OnGameThread = Async(EAsyncExecution::TaskGraphMainThread, [&bRan] { bRan = IsInGameThread(); });
	EXPECT_FALSE(OnGameThread.IsReady());
	// The waiting thread is the one that has to drain the queue, so this wait can only time out.
	EXPECT_FALSE(OnGameThread.WaitFor(FTimespan::FromMilliseconds(10)));
	FGameThreadTaskQueue::Get().Drain();
	EXPECT_TRUE(OnGameThread.IsReady());
	EXPECT_TRUE(bRan);
}

TEST(Async, PromiseSetOnAnotherThreadWakesTheFuture)
{
	TPromise<std::vector<int32>> Promise;
	TFuture<std::vector<int32>> Future = Promise.GetFuture();
	std::thread Producer([&Promise]
		{
			// The delay makes it likely that Get is already blocked when the value arrives, which
			// exercises the wake-up.
			std::this_thread::sleep_for(std::chrono::milliseconds(20));
			Promise.SetValue(std::vector<int32>{1, 2, 3});
		});
	EXPECT_EQ(Future.Get().size(), 3u);
	EXPECT_TRUE(Future.IsReady());
	Producer.join();
}
}
