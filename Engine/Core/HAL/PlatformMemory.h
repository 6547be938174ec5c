#pragma once

// Physical memory of the machine and of this process, as telemetry reports it.

#include "CoreTypes.h"
#include "Misc/Optional.h"

struct FPlatformMemoryStats
{
	/** Physical memory of the machine, in bytes. */
	uint64 TotalPhysical = 0;
	/** Physical memory the machine could still give out without swapping, in bytes. */
	uint64 AvailablePhysical = 0;
	/** This process's resident memory, in bytes. */
	uint64 UsedPhysical = 0;
};

struct CORE_API FPlatformMemory
{
	/** Read from /proc/meminfo and /proc/self/status; a figure the system does not report stays 0. */
	static FPlatformMemoryStats GetStats();

	/** Tests pretend another machine: while set, GetStats returns these figures. */
	static void SetStatsOverride(TOptional<FPlatformMemoryStats> Stats);
};
