#pragma once

// A synchronisation event: threads wait on it until another thread triggers it.

#include "CoreTypes.h"

#include <condition_variable>
#include <mutex>

struct FTimespan;

/**
 * Auto-reset events release one waiter per Trigger and reset themselves; manual-reset events stay
 * triggered, releasing every waiter, until Reset. A Trigger with nobody waiting is kept until the
 * next Wait. Get one from FPlatformProcess::GetSynchEventFromPool or hold one in an FEventRef.
 */
class CORE_API FEvent
{
public:
	explicit FEvent(bool bInIsManualReset = false);

	FEvent(const FEvent&) = delete;
	FEvent& operator=(const FEvent&) = delete;

	bool IsManualReset() const { return bManualReset; }

	/** Signals the event, waking one waiter (auto-reset) or all of them (manual-reset). */
	void Trigger();

	/** Clears the signal. */
	void Reset();

	/** Waits up to WaitTimeMs (MAX_uint32: forever); true when the event was triggered. */
	bool Wait(uint32 WaitTimeMs, const bool bIgnoreThreadIdleStats = false);

	/** Waits until triggered. */
	bool Wait();

	bool Wait(const FTimespan& WaitTime, const bool bIgnoreThreadIdleStats = false);

private:
	std::mutex Mutex;
	std::condition_variable Condition;
	bool bManualReset;
	bool bTriggered = false;
};

enum class EEventMode
{
	AutoReset,
	ManualReset
};

/** Owns an event taken from the pool and gives it back when it goes out of scope. */
class CORE_API FEventRef
{
public:
	explicit FEventRef(EEventMode Mode = EEventMode::AutoReset);
	~FEventRef();

	FEventRef(const FEventRef&) = delete;
	FEventRef& operator=(const FEventRef&) = delete;

	FEvent* operator->() const { return Event; }
	FEvent& operator*() const { return *Event; }
	FEvent* Get() const { return Event; }

private:
	FEvent* Event;
};
