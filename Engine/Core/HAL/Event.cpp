/*
 * Implements a flag guarded by a mutex and a condition variable, with the other two Wait forms
 * funnelling into the millisecond one. The flag is tested under the lock before sleeping and after
 * each wake, so an earlier Trigger is not lost and a spurious wake releases nobody. FEventRef
 * borrows a pooled event for its own lifetime.
 */
#include "HAL/Event.h"

#include "HAL/PlatformProcess.h"
#include "Misc/Timespan.h"

#include <chrono>
#include <limits>

FEvent::FEvent(bool bInIsManualReset)
	: bManualReset(bInIsManualReset)
{
}

void FEvent::Trigger()
{
	std::lock_guard<std::mutex> Guard(Mutex);
	bTriggered = true;
	// Notifying under the lock lets a waiter destroy or recycle the event as soon as it wakes.
	if (bManualReset)
	{
		Condition.notify_all();
	}
	else
	{
		Condition.notify_one();
	}
}

void FEvent::Reset()
{
	std::lock_guard<std::mutex> Guard(Mutex);
	bTriggered = false;
}

bool FEvent::Wait(uint32 WaitTimeMs, const bool /*bIgnoreThreadIdleStats*/)
{
	std::unique_lock<std::mutex> Guard(Mutex);
	if (WaitTimeMs == std::numeric_limits<uint32>::max())
	{
		Condition.wait(Guard, [this] { return bTriggered; });
	}
	else if (!Condition.wait_for(Guard, std::chrono::milliseconds(WaitTimeMs), [this] { return bTriggered; }))
	{
		return false;
	}
	// Consumed while the lock is still held, so two Triggers before any Wait release just one
	// auto-reset waiter.
	if (!bManualReset)
	{
		bTriggered = false;
	}
	return true;
}

bool FEvent::Wait()
{
	return Wait(std::numeric_limits<uint32>::max());
}

bool FEvent::Wait(const FTimespan& WaitTime, const bool bIgnoreThreadIdleStats)
{
	const double Milliseconds = WaitTime.GetTotalMilliseconds();
	// Clamped before the cast, because converting an out-of-range double to an integer is
	// undefined; 1.9 ms truncates to 1.
	const uint32 WaitTimeMs = Milliseconds <= 0.0 ? 0u
		: Milliseconds >= double(std::numeric_limits<uint32>::max()) ? std::numeric_limits<uint32>::max()
		: uint32(Milliseconds);
	return Wait(WaitTimeMs, bIgnoreThreadIdleStats);
}

FEventRef::FEventRef(EEventMode Mode)
	: Event(FPlatformProcess::GetSynchEventFromPool(Mode == EEventMode::ManualReset))
{
}

FEventRef::~FEventRef()
{
	FPlatformProcess::ReturnSynchEventToPool(Event);
}
