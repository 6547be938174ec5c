/*
 * Tests the thread pool, the task wrappers built on it and the runnable thread, using small work
 * objects that count how they ended. Tests that need a predictable queue use a pool of one thread
 * and hold that thread with a blocker, so later work cannot start until the gate opens. The pool
 * takes raw pointers, so work owned by a test has to outlive its time in the pool, while
 * self-deleting work is counted through variables outside the object. Results are read after the
 * pool is idle, destroyed or has finished the task concerned.
 */
#include "Async/AsyncWork.h"
#include "HAL/Event.h"
#include "HAL/PlatformProcess.h"
#include "HAL/Runnable.h"
#include "HAL/RunnableThread.h"
#include "Misc/QueuedThreadPool.h"
#include "Templates/Function.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <set>
#include <thread>
#include <vector>

namespace ThreadPoolTestPrivate
{
// Work whose behaviour each test supplies; counts how it ended.
class FProbeWork final : public IQueuedWork
{
public:
	// With no body the work only counts its calls; the default argument also allows arrays such as
	// Queued[5].
	explicit FProbeWork(TUniqueFunction<void()> InBody = nullptr) : Body(MoveTemp(InBody)) {}
	~FProbeWork() override = default;

	void DoThreadedWork() override
	{
		if (Body)
		{
			Body();
		}
		// Counted after the body returns, so Ran stays 0 while a blocked body is still in
		// progress. The destroy test relies on this.
		Ran.fetch_add(1);
	}

	void Abandon() override { Abandoned.fetch_add(1); }

	TUniqueFunction<void()> Body;
	std::atomic<int32> Ran{0};
	std::atomic<int32> Abandoned{0};
};

// Frees itself from inside DoThreadedWork, as fire-and-forget work does.
class FSelfDeletingWork final : public IQueuedWork
{
public:
	explicit FSelfDeletingWork(std::atomic<int32>& InDeleted) : Deleted(InDeleted) {}
	~FSelfDeletingWork() override { Deleted.fetch_add(1); }

	// The object no longer exists when this returns, so the pool must not touch the work after
	// calling it.
	void DoThreadedWork() override { delete this; }
	void Abandon() override { delete this; }

private:
	// Belongs to the test, so the count can still be read once the object is freed.
	std::atomic<int32>& Deleted;
};

struct FPoolDeleter
{
	void operator()(FQueuedThreadPool* Pool) const { delete Pool; }
};
using FPoolPtr = std::unique_ptr<FQueuedThreadPool, FPoolDeleter>;

FPoolPtr MakePool(uint32 NumThreads)
{
	FPoolPtr Pool(FQueuedThreadPool::Allocate());
	// EXPECT is used because the ASSERT macros need a function that returns void. After a failure
	// the pool is still returned.
	EXPECT_TRUE(Pool->Create(NumThreads, 64 * 1024, TPri_Normal, TEXT("TestPool")));
	return Pool;
}

// Work that holds its thread until the gate opens, so later work stays queued.
struct FBlocker
{
	// Both events are declared before Work, whose body uses them, so they are built first and
	// destroyed last. Manual reset keeps each signal set even if the wait starts after the
	// trigger.
	FEventRef Started{EEventMode::ManualReset};
	FEventRef Gate{EEventMode::ManualReset};
	// The body captures this, so a blocker has to stay at one address while its work is in the
	// pool.
	FProbeWork Work{[this]
		{
			Started->Trigger();
			Gate->Wait();
		}};
};

TEST(QueuedThreadPool, RunsEveryTaskOnSeveralThreads)
{
	FPoolPtr Pool = MakePool(4);
	EXPECT_EQ(Pool->GetNumThreads(), 4);

	std::mutex Mutex;
	std::set<uint32> ThreadIds;
	std::vector<std::unique_ptr<FProbeWork>> Work;
	for (int32 Index = 0; Index < 64; ++Index)
	{
		Work.push_back(std::make_unique<FProbeWork>([&]
			{
				// Keeps each thread busy long enough for the others to pick up work; otherwise one
				// thread might run all 64 items. The sleep comes before the lock so that the
				// sleeps can overlap.
				FPlatformProcess::Sleep(0.002f);
				std::lock_guard<std::mutex> Guard(Mutex);
				ThreadIds.insert(FPlatformTLS::GetCurrentThreadId());
			}));
		// The pool gets a raw pointer and the vector keeps ownership. Growing the vector moves the
		// owning pointers, not the work objects, so the queued addresses stay valid.
		Pool->AddQueuedWork(Work.back().get());
	}

	ASSERT_TRUE(Pool->WaitForIdle(10.0));
	EXPECT_EQ(Pool->GetNumQueuedJobs(), 0);
	for (const std::unique_ptr<FProbeWork>& Item : Work)
	{
		EXPECT_EQ(Item->Ran.load(), 1);
		EXPECT_EQ(Item->Abandoned.load(), 0);
	}
	EXPECT_GT(ThreadIds.size(), 1u);
	// The waiting thread must not have run any of the work itself.
	EXPECT_EQ(ThreadIds.count(FPlatformTLS::GetCurrentThreadId()), 0u);
}

TEST(QueuedThreadPool, WorkMayDeleteItself)
{
	std::atomic<int32> Deleted{0};
	FPoolPtr Pool = MakePool(3);
	for (int32 Index = 0; Index < 200; ++Index)
	{
		Pool->AddQueuedWork(new FSelfDeletingWork(Deleted));
	}
	ASSERT_TRUE(Pool->WaitForIdle(10.0));
	EXPECT_EQ(Deleted.load(), 200);
}

TEST(QueuedThreadPool, DestroyAbandonsQueuedWorkAndWaitsForRunningWork)
{
	FPoolPtr Pool = MakePool(1);
	FBlocker Blocker;
	Pool->AddQueuedWork(&Blocker.Work);
	// Once Started fires, the pool's only thread is held, so what is added next stays queued.
	ASSERT_TRUE(Blocker.Started->Wait(5000));

	FProbeWork Queued[5];
	for (FProbeWork& Work : Queued)
	{
		Pool->AddQueuedWork(&Work);
	}
	EXPECT_EQ(Pool->GetNumQueuedJobs(), 5);
	// One item is running and five are queued, so the pool cannot become idle within this short
	// wait.
	EXPECT_FALSE(Pool->WaitForIdle(0.02));

	// Destroy blocks until the running work ends, and this thread has to open the gate for that,
	// so Destroy needs a thread of its own.
	std::thread Destroyer([&] { Pool->Destroy(); });
	// Destroy drops the queue first, then waits for the blocked work.
	for (int32 Spin = 0; Spin < 5000 && Queued[4].Abandoned.load() == 0; ++Spin)
	{
		FPlatformProcess::Sleep(0.001f);
	}
	// The queued items have been abandoned while the running one is still behind its gate, so its
	// count has not moved yet.
	EXPECT_EQ(Blocker.Work.Ran.load(), 0);
	Blocker.Gate->Trigger();
	Destroyer.join();

	EXPECT_EQ(Blocker.Work.Ran.load(), 1);
	for (FProbeWork& Work : Queued)
	{
		EXPECT_EQ(Work.Ran.load(), 0);
		EXPECT_EQ(Work.Abandoned.load(), 1);
	}
	EXPECT_EQ(Pool->GetNumThreads(), 0);

	// A destroyed pool abandons new work at once.
	FProbeWork Late;
	Pool->AddQueuedWork(&Late);
	EXPECT_EQ(Late.Abandoned.load(), 1);
	EXPECT_EQ(Late.Ran.load(), 0);
}

TEST(QueuedThreadPool, RetractTakesBackOnlyWorkNotStarted)
{
	FPoolPtr Pool = MakePool(1);
	FBlocker Blocker;
	Pool->AddQueuedWork(&Blocker.Work);
	ASSERT_TRUE(Blocker.Started->Wait(5000));

	FProbeWork First;
	FProbeWork Second;
	Pool->AddQueuedWork(&First);
	Pool->AddQueuedWork(&Second);

	// Retracting hands the work back without running or abandoning it, which is why both of
	// First's counters are still 0 at the end. A second attempt finds nothing to take.
	EXPECT_TRUE(Pool->RetractQueuedWork(&First));
	EXPECT_FALSE(Pool->RetractQueuedWork(&First));
	// This work has already started, so it can no longer be taken back.
	EXPECT_FALSE(Pool->RetractQueuedWork(&Blocker.Work));
	EXPECT_EQ(Pool->GetNumQueuedJobs(), 1);

	Blocker.Gate->Trigger();
	ASSERT_TRUE(Pool->WaitForIdle(10.0));
	EXPECT_EQ(First.Ran.load(), 0);
	EXPECT_EQ(First.Abandoned.load(), 0);
	EXPECT_EQ(Second.Ran.load(), 1);
	EXPECT_FALSE(Pool->RetractQueuedWork(&Second));
}

TEST(QueuedThreadPool, CreateRefusesZeroThreadsAndSecondCreate)
{
	FPoolPtr Pool(FQueuedThreadPool::Allocate());
	EXPECT_FALSE(Pool->Create(0));
	EXPECT_TRUE(Pool->Create(2));
	EXPECT_FALSE(Pool->Create(2));
	EXPECT_EQ(Pool->GetNumThreads(), 2);
	// With no work added the pool is idle already, so even a zero timeout succeeds.
	EXPECT_TRUE(Pool->WaitForIdle(0.0));
}

TEST(QueuedThreadPool, GlobalPoolRunsWork)
{
	FQueuedThreadPool* Pool = FQueuedThreadPool::InitializeGlobalPool();
	ASSERT_NE(Pool, nullptr);
	EXPECT_EQ(Pool, GThreadPool);
	// A repeated call returns the existing pool instead of making a second one.
	EXPECT_EQ(FQueuedThreadPool::InitializeGlobalPool(), Pool);
	EXPECT_GE(Pool->GetNumThreads(), 1);

	FProbeWork Work;
	Pool->AddQueuedWork(&Work);
	ASSERT_TRUE(Pool->WaitForIdle(10.0));
	EXPECT_EQ(Work.Ran.load(), 1);
}

// Lives outside the tasks because an auto-delete task leaves no object to ask. Other tests raise
// it too, so a test that checks it must reset it first.
std::atomic<int32> GSumTaskDestroyed{0};

// Adds up 1 to Count and stores the sum through Output, so Count = 4 gives 10. Output points to a
// variable of the test, which must outlive the task. The wrappers call DoWork, on a pool thread or
// on the caller's thread.
class FSumTask : public FNonAbandonableTask
{
public:
	FSumTask(int32 InCount, std::atomic<int64>* InOutput) : Count(InCount), Output(InOutput) {}
	~FSumTask() { GSumTaskDestroyed.fetch_add(1); }

	void DoWork()
	{
		int64 Sum = 0;
		for (int32 Value = 1; Value <= Count; ++Value)
		{
			Sum += Value;
		}
		Output->store(Sum);
		// Lets a test tell whether the work ran on the pool or on the calling thread.
		WorkerThread = FPlatformTLS::GetCurrentThreadId();
	}

	int32 Count;
	std::atomic<int64>* Output;
	uint32 WorkerThread = 0;
};

TEST(AsyncWork, AsyncTaskRunsInBackgroundUntilComplete)
{
	FPoolPtr Pool = MakePool(2);
	std::atomic<int64> Output{0};
	{
		FAsyncTask<FSumTask> Task(1000, &Output);
		Task.StartBackgroundTask(Pool.get());
		// Returns once the task is done, whether the pool ran it or it was taken back and run
		// here, so the test does not check the thread at this point.
		Task.EnsureCompletion();
		EXPECT_TRUE(Task.IsDone());
		// 1000 * 1001 / 2 = 500500.
		EXPECT_EQ(Output.load(), 500500);

		// A finished wrapper can be started again, here synchronously.
		Task.GetTask().Count = 10;
		Task.StartSynchronousTask();
		EXPECT_TRUE(Task.IsDone());
		EXPECT_EQ(Output.load(), 55);
		EXPECT_EQ(Task.GetTask().WorkerThread, FPlatformTLS::GetCurrentThreadId());
	}
}

TEST(AsyncWork, EnsureCompletionRunsQueuedWorkOnTheCallingThread)
{
	FPoolPtr Pool = MakePool(1);
	FBlocker Blocker;
	Pool->AddQueuedWork(&Blocker.Work);
	ASSERT_TRUE(Blocker.Started->Wait(5000));

	std::atomic<int64> Output{0};
	FAsyncTask<FSumTask> Task(4, &Output);
	Task.StartBackgroundTask(Pool.get());
	EXPECT_FALSE(Task.IsDone());
	// The pool's only thread is held by the blocker, so the task can finish only by being taken
	// from the queue and run on this thread. The thread check below confirms it.
	Task.EnsureCompletion();
	EXPECT_EQ(Output.load(), 10);
	EXPECT_EQ(Task.GetTask().WorkerThread, FPlatformTLS::GetCurrentThreadId());
	Blocker.Gate->Trigger();
	ASSERT_TRUE(Pool->WaitForIdle(10.0));
}

TEST(AsyncWork, AutoDeleteTaskRunsAndFreesItself)
{
	FPoolPtr Pool = MakePool(2);
	GSumTaskDestroyed.store(0);
	std::atomic<int64> Outputs[8] = {};
	for (std::atomic<int64>& Output : Outputs)
	{
		(new FAutoDeleteAsyncTask<FSumTask>(100, &Output))->StartBackgroundTask(Pool.get());
	}
	// No pointer to the tasks is kept, so an idle pool is the sign that they have finished with
	// Outputs.
	ASSERT_TRUE(Pool->WaitForIdle(10.0));
	for (std::atomic<int64>& Output : Outputs)
	{
		// 100 * 101 / 2 = 5050.
		EXPECT_EQ(Output.load(), 5050);
	}
	EXPECT_EQ(GSumTaskDestroyed.load(), 8);
}

// Records the order of its lifecycle calls and the stack size of its thread. Steps and StackSize
// are plain members, so the test reads them only after the thread has ended. bStop is atomic
// because Stop may be called while Run polls it on another thread.
class FRecordingRunnable final : public FRunnable
{
public:
	bool Init() override
	{
		Steps.push_back("Init");
		return true;
	}

	uint32 Run() override
	{
		Steps.push_back("Run");
		pthread_attr_t Attributes;
		// Reads the attributes of the running thread, so StackSize is what the thread really got.
		// It stays 0 if the call fails, and the size check then fails too.
		if (pthread_getattr_np(pthread_self(), &Attributes) == 0)
		{
			size_t Size = 0;
			pthread_attr_getstacksize(&Attributes, &Size);
			StackSize = Size;
			pthread_attr_destroy(&Attributes);
		}
		while (!bStop.load())
		{
			FPlatformProcess::Sleep(0.001f);
		}
		return 0;
	}

	void Stop() override { bStop.store(true); }
	void Exit() override { Steps.push_back("Exit"); }

	std::vector<const char*> Steps;
	std::atomic<bool> bStop{false};
	size_t StackSize = 0;
};

TEST(RunnableThread, RunsInitRunExitWithTheRequestedStack)
{
	FRecordingRunnable Runnable;
	FRunnableThread* Thread = FRunnableThread::Create(&Runnable, TEXT("RecordingThread"), 512 * 1024, TPri_BelowNormal);
	ASSERT_NE(Thread, nullptr);
	EXPECT_NE(Thread->GetThreadID(), 0u);
	EXPECT_NE(Thread->GetThreadID(), FPlatformTLS::GetCurrentThreadId());
	EXPECT_EQ(Thread->GetThreadPriority(), TPri_BelowNormal);
	EXPECT_EQ(Thread->GetThreadName(), FString(TEXT("RecordingThread")));

	// Run loops until Stop sets bStop, so this has to stop the runnable and wait for it before
	// Steps is read.
	Thread->Kill(true);
	delete Thread;

	ASSERT_EQ(Runnable.Steps.size(), 3u);
	EXPECT_STREQ(Runnable.Steps[0], "Init");
	EXPECT_STREQ(Runnable.Steps[1], "Run");
	EXPECT_STREQ(Runnable.Steps[2], "Exit");
	// The system may round a stack size up, so the check is for at least the requested 524288
	// bytes.
	EXPECT_GE(Runnable.StackSize, size_t(512 * 1024));
}
}

// Several threads shutting the global pool down at once destroy and free it once.
TEST(QueuedThreadPool, ConcurrentGlobalShutdownFreesThePoolOnce)
{
	// Repeats the race, since a single round could easily miss a bad interleaving. Each round
	// needs a new global pool because the one before was shut down.
	for (int32 Round = 0; Round < 20; ++Round)
	{
		ASSERT_NE(FQueuedThreadPool::InitializeGlobalPool(), nullptr);
		std::atomic<bool> bGo{false};
		std::vector<std::thread> Threads;
		for (int32 Index = 0; Index < 4; ++Index)
		{
			Threads.emplace_back([&bGo]
			{
				// Holds the threads here until bGo is set, so that their shutdown calls overlap as
				// much as possible.
				while (!bGo.load())
				{
				}
				FQueuedThreadPool::ShutdownGlobalPool();
				// Every caller returns only once the pool is gone.
				EXPECT_EQ(GThreadPool, nullptr);
			});
		}
		bGo.store(true);
		for (std::thread& Thread : Threads)
		{
			Thread.join();
		}
		EXPECT_EQ(GThreadPool, nullptr);
	}
	// Later tests may use the global pool.
	EXPECT_NE(FQueuedThreadPool::InitializeGlobalPool(), nullptr);
}
