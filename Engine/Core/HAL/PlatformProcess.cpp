/*
 * Provides sleeping, yielding, the host name and a process-wide pool of reusable events. An event
 * is taken from the free list matching its reset mode, or created when that list is empty, and
 * goes back to the same list on return. The lists share one mutex, and pooled events are never
 * deleted here.
 */
#include "HAL/PlatformProcess.h"

#include "HAL/Event.h"
#include "HAL/PlatformMisc.h"

#include <chrono>
#include <mutex>
#include <sched.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace PlatformProcessPrivate
{
// Events are recycled rather than freed, so code that waits on short-lived events stays cheap.
struct FEventPool
{
	std::mutex Mutex;
	std::vector<FEvent*> AutoResetEvents;
	std::vector<FEvent*> ManualResetEvents;
};

// Never destroyed: events may still be taken and returned while other statics shut down.
FEventPool& GetEventPool()
{
	static FEventPool* Pool = new FEventPool();
	return *Pool;
}

void SleepFor(float Seconds)
{
	if (Seconds > 0.0f)
	{
		std::this_thread::sleep_for(std::chrono::duration<double>(Seconds));
	}
	else
	{
		sched_yield();
	}
}
}

void FPlatformProcess::Sleep(float Seconds)
{
	PlatformProcessPrivate::SleepFor(Seconds);
}

void FPlatformProcess::SleepNoStats(float Seconds)
{
	PlatformProcessPrivate::SleepFor(Seconds);
}

void FPlatformProcess::YieldThread()
{
	sched_yield();
}

FEvent* FPlatformProcess::GetSynchEventFromPool(bool bIsManualReset)
{
	PlatformProcessPrivate::FEventPool& Pool = PlatformProcessPrivate::GetEventPool();
	{
		std::lock_guard<std::mutex> Guard(Pool.Mutex);
		// The modes are kept apart so that a recycled event behaves like the one the caller would
		// otherwise get from new FEvent(bIsManualReset).
		std::vector<FEvent*>& Free = bIsManualReset ? Pool.ManualResetEvents : Pool.AutoResetEvents;
		if (!Free.empty())
		{
			FEvent* Event = Free.back();
			Free.pop_back();
			return Event;
		}
	}
	return new FEvent(bIsManualReset);
}

void FPlatformProcess::ReturnSynchEventToPool(FEvent* Event)
{
	if (!Event)
	{
		return;
	}
	// Clearing the event before it is listed keeps an old trigger from releasing the next user's
	// wait at once.
	Event->Reset();
	PlatformProcessPrivate::FEventPool& Pool = PlatformProcessPrivate::GetEventPool();
	std::lock_guard<std::mutex> Guard(Pool.Mutex);
	(Event->IsManualReset() ? Pool.ManualResetEvents : Pool.AutoResetEvents).push_back(Event);
}

FString FPlatformProcess::ComputerName()
{
	if (const TOptional<FString> Override = FPlatformMisc::GetPlatformFactOverride(EPlatformFact::ComputerName); Override.IsSet())
	{
		return Override.GetValue();
	}
	// The last byte is withheld from gethostname and stays zero, so the name is terminated even if
	// it was cut short.
	char Name[256] = {};
	if (gethostname(Name, sizeof(Name) - 1) != 0)
	{
		return FString();
	}
	return FString(Name);
}
