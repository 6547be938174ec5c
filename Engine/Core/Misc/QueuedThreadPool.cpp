#include "Misc/QueuedThreadPool.h"

#include "HAL/PlatformTLS.h"
#include "HAL/Runnable.h"
#include "HAL/RunnableThread.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

FQueuedThreadPool* GThreadPool = nullptr;

namespace QueuedThreadPoolPrivate
{
class FQueuedThreadPoolBase;

// Body of each pool thread.
class FPoolWorker final : public FRunnable
{
public:
	explicit FPoolWorker(FQueuedThreadPoolBase& InPool) : Pool(InPool) {}
	uint32 Run() override;

private:
	FQueuedThreadPoolBase& Pool;
};

class FQueuedThreadPoolBase final : public FQueuedThreadPool
{
public:
	~FQueuedThreadPoolBase() override
	{
		Destroy();
	}

	bool Create(uint32 NumQueuedThreads, uint32 StackSize, EThreadPriority ThreadPriority, const TCHAR* Name) override
	{
		{
			std::lock_guard<std::mutex> Guard(Mutex);
			if (bRunning || bDestroyed || NumQueuedThreads == 0)
			{
				return false;
			}
			bRunning = true;
		}

		const FString BaseName = Name ? Name : TEXT("UnknownThreadPool");
		std::vector<std::unique_ptr<FPoolWorker>> NewWorkers;
		std::vector<std::unique_ptr<FRunnableThread>> NewThreads;
		for (uint32 Index = 0; Index < NumQueuedThreads; ++Index)
		{
			NewWorkers.push_back(std::make_unique<FPoolWorker>(*this));
			const FString ThreadName = BaseName + FString::FromInt(int32(Index));
			FRunnableThread* Thread = FRunnableThread::Create(NewWorkers.back().get(), *ThreadName, StackSize, ThreadPriority);
			if (!Thread)
			{
				std::deque<IQueuedWork*> NotStarted;
				{
					std::lock_guard<std::mutex> Guard(Mutex);
					bRunning = false;
					NotStarted.swap(QueuedWork);
				}
				StopThreads(NewThreads);
				for (IQueuedWork* Work : NotStarted)
				{
					Work->Abandon();
				}
				return false;
			}
			NewThreads.emplace_back(Thread);
		}

		std::lock_guard<std::mutex> Guard(Mutex);
		Workers = std::move(NewWorkers);
		Threads = std::move(NewThreads);
		return true;
	}

	void Destroy() override
	{
		std::deque<IQueuedWork*> NotStarted;
		std::vector<std::unique_ptr<FRunnableThread>> StoppingThreads;
		{
			std::lock_guard<std::mutex> Guard(Mutex);
			if (!bRunning)
			{
				return;
			}
			checkf(!IsPoolThread(), "A thread pool cannot be destroyed from one of its own threads");
			bRunning = false;
			bDestroyed = true;
			NotStarted.swap(QueuedWork);
			StoppingThreads.swap(Threads);
		}
		WorkAvailable.notify_all();

		for (IQueuedWork* Work : NotStarted)
		{
			Work->Abandon();
		}
		StopThreads(StoppingThreads);

		std::lock_guard<std::mutex> Guard(Mutex);
		Workers.clear();
		BecameIdle.notify_all();
	}

	void AddQueuedWork(IQueuedWork* InQueuedWork) override
	{
		check(InQueuedWork);
		{
			std::lock_guard<std::mutex> Guard(Mutex);
			if (bRunning)
			{
				QueuedWork.push_back(InQueuedWork);
				WorkAvailable.notify_one();
				return;
			}
		}
		InQueuedWork->Abandon();
	}

	bool RetractQueuedWork(IQueuedWork* InQueuedWork) override
	{
		std::lock_guard<std::mutex> Guard(Mutex);
		const auto Found = std::find(QueuedWork.begin(), QueuedWork.end(), InQueuedWork);
		if (Found == QueuedWork.end())
		{
			return false;
		}
		QueuedWork.erase(Found);
		if (QueuedWork.empty() && NumRunning == 0)
		{
			BecameIdle.notify_all();
		}
		return true;
	}

	int32 GetNumThreads() const override
	{
		std::lock_guard<std::mutex> Guard(Mutex);
		return int32(Threads.size());
	}

	int32 GetNumQueuedJobs() const override
	{
		std::lock_guard<std::mutex> Guard(Mutex);
		return int32(QueuedWork.size());
	}

	bool WaitForIdle(double TimeoutSeconds) override
	{
		std::unique_lock<std::mutex> Guard(Mutex);
		const auto IsIdle = [this] { return QueuedWork.empty() && NumRunning == 0; };
		if (TimeoutSeconds < 0.0)
		{
			BecameIdle.wait(Guard, IsIdle);
			return true;
		}
		return BecameIdle.wait_for(Guard, std::chrono::duration<double>(TimeoutSeconds), IsIdle);
	}

	// Runs queued work until the pool is destroyed.
	void WorkerLoop()
	{
		std::unique_lock<std::mutex> Guard(Mutex);
		for (;;)
		{
			WorkAvailable.wait(Guard, [this] { return !bRunning || !QueuedWork.empty(); });
			if (!bRunning)
			{
				return;
			}
			IQueuedWork* Work = QueuedWork.front();
			QueuedWork.pop_front();
			++NumRunning;
			Guard.unlock();

			// The work may delete itself, so it is not touched again.
			Work->DoThreadedWork();

			Guard.lock();
			--NumRunning;
			if (NumRunning == 0 && QueuedWork.empty())
			{
				BecameIdle.notify_all();
			}
		}
	}

private:
	// Caller holds Mutex.
	bool IsPoolThread() const
	{
		const uint32 ThisThread = FPlatformTLS::GetCurrentThreadId();
		for (const std::unique_ptr<FRunnableThread>& Thread : Threads)
		{
			if (Thread->GetThreadID() == ThisThread)
			{
				return true;
			}
		}
		return false;
	}

	void StopThreads(std::vector<std::unique_ptr<FRunnableThread>>& ToStop)
	{
		WorkAvailable.notify_all();
		for (std::unique_ptr<FRunnableThread>& Thread : ToStop)
		{
			Thread->WaitForCompletion();
		}
		ToStop.clear();
	}

	mutable std::mutex Mutex;
	std::condition_variable WorkAvailable;
	std::condition_variable BecameIdle;
	std::deque<IQueuedWork*> QueuedWork;
	std::vector<std::unique_ptr<FPoolWorker>> Workers;
	std::vector<std::unique_ptr<FRunnableThread>> Threads;
	int32 NumRunning = 0;
	bool bRunning = false;
	bool bDestroyed = false;
};

uint32 FPoolWorker::Run()
{
	Pool.WorkerLoop();
	return 0;
}

// Never destroyed, so the pool can be shut down from an exit handler after other statics are gone.
std::mutex& GetGlobalPoolMutex()
{
	static std::mutex* Mutex = new std::mutex();
	return *Mutex;
}

// Held through a whole shutdown, so concurrent callers cannot both destroy and free the pool; the
// later one returns once the pool is gone. Never destroyed, like the mutex above.
std::mutex& GetGlobalPoolShutdownMutex()
{
	static std::mutex* Mutex = new std::mutex();
	return *Mutex;
}

bool bGlobalPoolExiting = false;
bool bGlobalPoolExitHandlerRegistered = false;

void ShutdownGlobalPoolAtExit()
{
	{
		std::lock_guard<std::mutex> Guard(GetGlobalPoolMutex());
		bGlobalPoolExiting = true;
	}
	FQueuedThreadPool::ShutdownGlobalPool();
}
}

FQueuedThreadPool* FQueuedThreadPool::Allocate()
{
	return new QueuedThreadPoolPrivate::FQueuedThreadPoolBase();
}

FQueuedThreadPool* FQueuedThreadPool::InitializeGlobalPool()
{
	std::lock_guard<std::mutex> Guard(QueuedThreadPoolPrivate::GetGlobalPoolMutex());
	if (GThreadPool || QueuedThreadPoolPrivate::bGlobalPoolExiting)
	{
		return GThreadPool;
	}

	const uint32 HardwareThreads = std::thread::hardware_concurrency();
	const uint32 NumThreads = HardwareThreads > 1 ? HardwareThreads - 1 : 1;
	FQueuedThreadPool* Pool = Allocate();
	if (!Pool->Create(NumThreads, 128 * 1024, TPri_SlightlyBelowNormal, TEXT("ThreadPool")))
	{
		delete Pool;
		return nullptr;
	}
	GThreadPool = Pool;

	if (!QueuedThreadPoolPrivate::bGlobalPoolExitHandlerRegistered)
	{
		QueuedThreadPoolPrivate::bGlobalPoolExitHandlerRegistered = true;
		std::atexit(&QueuedThreadPoolPrivate::ShutdownGlobalPoolAtExit);
	}
	return GThreadPool;
}

void FQueuedThreadPool::ShutdownGlobalPool()
{
	std::lock_guard<std::mutex> ShutdownGuard(QueuedThreadPoolPrivate::GetGlobalPoolShutdownMutex());
	FQueuedThreadPool* Pool = nullptr;
	{
		std::lock_guard<std::mutex> Guard(QueuedThreadPoolPrivate::GetGlobalPoolMutex());
		Pool = GThreadPool;
	}
	if (!Pool)
	{
		return;
	}
	// Destroy while the pool is still global: work that queues more work meanwhile sees it abandoned.
	Pool->Destroy();
	{
		std::lock_guard<std::mutex> Guard(QueuedThreadPoolPrivate::GetGlobalPoolMutex());
		GThreadPool = nullptr;
	}
	delete Pool;
}
