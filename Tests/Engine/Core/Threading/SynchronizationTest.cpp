/*
 * Tests events, locks and atomic counters by running real threads against them and checking who
 * got through and when. The event tests run in both reset modes or take events from the shared
 * pool, which expects each one back. The lock tests use plain integers as evidence, since lost
 * updates would show in the totals.
 */
#include "HAL/CriticalSection.h"
#include "HAL/Event.h"
#include "HAL/PlatformProcess.h"
#include "HAL/PlatformTime.h"
#include "HAL/ThreadSafeBool.h"
#include "HAL/ThreadSafeCounter.h"
#include "Misc/ScopeLock.h"
#include "Misc/ScopeRWLock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

TEST(Event, TriggerOnAnotherThreadReleasesTheWaiter)
{
	for (const EEventMode Mode : {EEventMode::AutoReset, EEventMode::ManualReset})
	{
		FEventRef Event(Mode);
		std::atomic<bool> bReleased{false};
		std::thread Waiter([&]
			{
				bReleased.store(Event->Wait(10000));
			});
		FPlatformProcess::Sleep(0.02f);
		// Still false: the event has not been triggered and the 10000 ms limit is far off.
		EXPECT_FALSE(bReleased.load());
		Event->Trigger();
		Waiter.join();
		EXPECT_TRUE(bReleased.load());
		// Auto-reset events consume the trigger; manual ones stay signalled.
		EXPECT_EQ(Event->Wait(0), Mode == EEventMode::ManualReset);
	}
}

TEST(Event, WaitTimesOutWhenNotTriggered)
{
	FEvent* Event = FPlatformProcess::GetSynchEventFromPool();
	const double Start = FPlatformTime::Seconds();
	EXPECT_FALSE(Event->Wait(60));
	// The bound of 0.055 s sits slightly below the 60 ms wait and leaves room for timer rounding.
	EXPECT_GE(FPlatformTime::Seconds() - Start, 0.055);

	// A trigger with no one waiting is kept for the next wait.
	Event->Trigger();
	// The first zero-length wait consumes the stored trigger, so the second one finds nothing.
	EXPECT_TRUE(Event->Wait(0));
	EXPECT_FALSE(Event->Wait(0));
	FPlatformProcess::ReturnSynchEventToPool(Event);

	// Pooled events come back reset.
	FEvent* Again = FPlatformProcess::GetSynchEventFromPool(true);
	Again->Trigger();
	FPlatformProcess::ReturnSynchEventToPool(Again);
	FEvent* Recycled = FPlatformProcess::GetSynchEventFromPool(true);
	EXPECT_TRUE(Recycled->IsManualReset());
	// Again went back to the pool while signalled. A manual-reset event keeps its signal through
	// waits, so without the pool's reset this could return true.
	EXPECT_FALSE(Recycled->Wait(0));
	FPlatformProcess::ReturnSynchEventToPool(Recycled);
}

TEST(Event, AutoResetReleasesOneWaiterPerTriggerManualReleasesAll)
{
	for (const EEventMode Mode : {EEventMode::AutoReset, EEventMode::ManualReset})
	{
		FEventRef Event(Mode);
		std::atomic<int32> Released{0};
		std::vector<std::thread> Waiters;
		for (int32 Index = 0; Index < 3; ++Index)
		{
			Waiters.emplace_back([&]
				{
					if (Event->Wait(3000))
					{
						Released.fetch_add(1);
					}
				});
		}
		// Gives the three waiters time to block before the trigger, so that the counts below
		// describe waiting threads.
		FPlatformProcess::Sleep(0.05f);
		Event->Trigger();
		FPlatformProcess::Sleep(0.1f);
		EXPECT_EQ(Released.load(), Mode == EEventMode::AutoReset ? 1 : 3);
		// Triggers do not add up: each one releases a single waiter once that waiter has woken.
		for (int32 Expected = 2; Mode == EEventMode::AutoReset && Expected <= 3; ++Expected)
		{
			Event->Trigger();
			// Waits for one waiter to wake before the next trigger. Two triggers in quick
			// succession could merge into one and leave a thread waiting until its 3000 ms limit.
			for (int32 Spin = 0; Spin < 2000 && Released.load() < Expected; ++Spin)
			{
				FPlatformProcess::Sleep(0.001f);
			}
			EXPECT_EQ(Released.load(), Expected);
		}
		for (std::thread& Waiter : Waiters)
		{
			Waiter.join();
		}
		EXPECT_EQ(Released.load(), 3);
	}
}

TEST(CriticalSection, IsRecursiveAndExcludesOtherThreads)
{
	FCriticalSection Section(4000);
	Section.Lock();
	ASSERT_TRUE(Section.TryLock());

	std::atomic<bool> bOtherGotIt{true};
	// TryLock has to run on another thread, because the owning thread would simply succeed again.
	std::thread([&] { bOtherGotIt.store(Section.TryLock()); }).join();
	EXPECT_FALSE(bOtherGotIt.load());

	// Two locks were taken, so after one unlock the section is still held and the other thread
	// must fail again.
	Section.Unlock();
	std::thread([&] { bOtherGotIt.store(Section.TryLock()); }).join();
	EXPECT_FALSE(bOtherGotIt.load());

	Section.Unlock();
	std::thread([&]
		{
			bOtherGotIt.store(Section.TryLock());
			if (bOtherGotIt.load())
			{
				// The thread that took the lock releases it, so this happens before the thread
				// ends.
				Section.Unlock();
			}
		})
		.join();
	EXPECT_TRUE(bOtherGotIt.load());
}

TEST(CriticalSection, ScopeLocksSerialiseUpdates)
{
	FCriticalSection Section;
	FRWLock RWLock;
	int64 Plain = 0;
	int64 Written = 0;
	FThreadSafeCounter Counter;
	std::vector<std::thread> Threads;
	for (int32 ThreadIndex = 0; ThreadIndex < 8; ++ThreadIndex)
	{
		Threads.emplace_back([&]
			{
				for (int32 Step = 0; Step < 5000; ++Step)
				{
					{
						FScopeLock Lock(&Section);
						// Takes the same section a second time on the same thread, which would
						// deadlock if it were not recursive. Both locks are released at the end of
						// the block.
						FScopeLock Again(&Section);
						++Plain;
					}
					{
						FWriteScopeLock Lock(RWLock);
						++Written;
					}
					{
						FReadScopeLock Lock(RWLock);
						EXPECT_GE(Written, 0);
					}
					Counter.Increment();
				}
			});
	}
	for (std::thread& Thread : Threads)
	{
		Thread.join();
	}
	// 8 threads times 5000 steps gives 40000. Plain and Written are not atomic, so a gap in the
	// locking could lose increments.
	EXPECT_EQ(Plain, 40000);
	EXPECT_EQ(Written, 40000);
	EXPECT_EQ(Counter.GetValue(), 40000);
}

TEST(ThreadSafeCounter, ReturnsNewValueForStepsAndOldValueOtherwise)
{
	FThreadSafeCounter Counter(5);
	EXPECT_EQ(Counter.Increment(), 6);
	EXPECT_EQ(Counter.Decrement(), 5);
	// From here each call returns the value before the change: 5 becomes 15, then 12, then 100,
	// then 0.
	EXPECT_EQ(Counter.Add(10), 5);
	EXPECT_EQ(Counter.Subtract(3), 15);
	EXPECT_EQ(Counter.Set(100), 12);
	EXPECT_EQ(Counter.Reset(), 100);
	EXPECT_EQ(Counter.GetValue(), 0);

	FThreadSafeBool bFlag;
	EXPECT_FALSE(bFlag);
	// AtomicSet returns the previous value, so the first set to true reports false.
	EXPECT_FALSE(bFlag.AtomicSet(true));
	EXPECT_TRUE(bFlag);
}
