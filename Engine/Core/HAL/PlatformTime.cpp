/*
 * Reads two system clocks: a monotonic one for measuring intervals and the wall clock for calendar
 * parts. The "cycles" are fixed time units rather than processor cycles, microseconds in the
 * 32-bit counter and nanoseconds in the 64-bit one. Each conversion must therefore be paired with
 * the counter of its own width.
 */
#include "HAL/PlatformTime.h"

#include <ctime>

namespace PlatformTimePrivate
{
	uint64 MonotonicNanoseconds()
	{
		timespec Now;
		clock_gettime(CLOCK_MONOTONIC, &Now);
		return uint64(Now.tv_sec) * 1000000000ull + uint64(Now.tv_nsec);
	}

	// Splits the current wall-clock time into calendar parts, local or UTC.
	void BreakDownNow(bool bLocal, int32& Year, int32& Month, int32& DayOfWeek, int32& Day, int32& Hour, int32& Min, int32& Sec, int32& MSec)
	{
		timespec Now;
		clock_gettime(CLOCK_REALTIME, &Now);
		// Seconds and milliseconds come from the same clock read, so they cannot straddle a second
		// boundary.
		const time_t Seconds = Now.tv_sec;
		tm Parts{};
		if (bLocal)
		{
			localtime_r(&Seconds, &Parts);
		}
		else
		{
			gmtime_r(&Seconds, &Parts);
		}
		// tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 becomes year
		// 2024, month 1.
		Year = Parts.tm_year + 1900;
		Month = Parts.tm_mon + 1;
		DayOfWeek = Parts.tm_wday;
		Day = Parts.tm_mday;
		Hour = Parts.tm_hour;
		Min = Parts.tm_min;
		// A leap second shows up as 60; calendar types only know 0..59.
		Sec = Parts.tm_sec > 59 ? 59 : Parts.tm_sec;
		MSec = int32(Now.tv_nsec / 1000000);
	}
}

double FPlatformTime::Seconds()
{
	return double(PlatformTimePrivate::MonotonicNanoseconds()) * 1e-9;
}

uint32 FPlatformTime::Cycles()
{
	// Dividing before narrowing makes the counter wrap at exactly 2^32. Unsigned subtraction then
	// survives one wrap: from 4294967290 to 10 is 16 microseconds.
	return uint32(PlatformTimePrivate::MonotonicNanoseconds() / 1000ull);
}

uint64 FPlatformTime::Cycles64()
{
	return PlatformTimePrivate::MonotonicNanoseconds();
}

double FPlatformTime::GetSecondsPerCycle()
{
	// Must stay the inverse of the scaling in Cycles, as the 32-bit conversions rely on it.
	return 1e-6;
}

double FPlatformTime::GetSecondsPerCycle64()
{
	return 1e-9;
}

float FPlatformTime::ToMilliseconds(uint32 InCycles)
{
	// Worked out in double and narrowed last; 2500 cycles give 2.5 ms.
	return float(double(InCycles) * GetSecondsPerCycle() * 1000.0);
}

float FPlatformTime::ToSeconds(uint32 InCycles)
{
	return float(double(InCycles) * GetSecondsPerCycle());
}

double FPlatformTime::ToMilliseconds64(uint64 InCycles)
{
	return double(InCycles) * GetSecondsPerCycle64() * 1000.0;
}

double FPlatformTime::ToSeconds64(uint64 InCycles)
{
	return double(InCycles) * GetSecondsPerCycle64();
}

void FPlatformTime::SystemTime(int32& Year, int32& Month, int32& DayOfWeek, int32& Day, int32& Hour, int32& Min, int32& Sec, int32& MSec)
{
	PlatformTimePrivate::BreakDownNow(true, Year, Month, DayOfWeek, Day, Hour, Min, Sec, MSec);
}

void FPlatformTime::UtcTime(int32& Year, int32& Month, int32& DayOfWeek, int32& Day, int32& Hour, int32& Min, int32& Sec, int32& MSec)
{
	PlatformTimePrivate::BreakDownNow(false, Year, Month, DayOfWeek, Day, Hour, Min, Sec, MSec);
}
