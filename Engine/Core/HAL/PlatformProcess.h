#pragma once

// Process-wide platform services: sleeping, yielding, the pool of synchronisation events and the
// machine's name.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "HAL/PlatformTLS.h"

class FEvent;

struct CORE_API FPlatformProcess
{
	/** Puts the calling thread to sleep; zero or less just yields. */
	static void Sleep(float Seconds);

	/** As Sleep; kept apart because engine code calls it where stats must not see the wait. */
	static void SleepNoStats(float Seconds);

	/** Gives the rest of the time slice to other threads. */
	static void YieldThread();

	/** Threads can be started on this platform. */
	static bool SupportsMultithreading() { return true; }

	/** An event from the pool, reset; give it back with ReturnSynchEventToPool. */
	static FEvent* GetSynchEventFromPool(bool bIsManualReset = false);

	/** Resets the event and keeps it for reuse; the caller must not touch it afterwards. */
	static void ReturnSynchEventToPool(FEvent* Event);

	/** The machine's host name (EPlatformFact::ComputerName overrides it). */
	static FString ComputerName();
};
