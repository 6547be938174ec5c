#pragma once

// Monotonic clock and wall-clock reads of the platform.

#include "CoreTypes.h"

struct CORE_API FPlatformTime
{
	/** Seconds since an arbitrary start point; never goes backwards. */
	static double Seconds();

	/** 32-bit cycle counter (microseconds); wraps after about 71 minutes, so use it for short intervals. */
	static uint32 Cycles();

	/** 64-bit cycle counter (nanoseconds). */
	static uint64 Cycles64();

	static double GetSecondsPerCycle();
	static double GetSecondsPerCycle64();

	static float ToMilliseconds(uint32 Cycles);
	static float ToSeconds(uint32 Cycles);
	static double ToMilliseconds64(uint64 Cycles);
	static double ToSeconds64(uint64 Cycles);

	/** Local wall-clock time broken into calendar parts (DayOfWeek: 0 = Sunday). */
	static void SystemTime(int32& Year, int32& Month, int32& DayOfWeek, int32& Day, int32& Hour, int32& Min, int32& Sec, int32& MSec);

	/** UTC wall-clock time broken into calendar parts (DayOfWeek: 0 = Sunday). */
	static void UtcTime(int32& Year, int32& Month, int32& DayOfWeek, int32& Day, int32& Hour, int32& Min, int32& Sec, int32& MSec);
};
