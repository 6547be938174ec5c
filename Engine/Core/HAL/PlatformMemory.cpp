/*
 * Answers memory queries by parsing two proc text files afresh on each call. A stored override
 * takes precedence: when one is set, it is returned and no file is opened. The reader and the
 * setter share one mutex that guards the override.
 */
#include "HAL/PlatformMemory.h"

#include <fstream>
#include <mutex>
#include <sstream>
#include <string>

namespace PlatformMemoryPrivate
{
	std::mutex OverrideMutex;
	TOptional<FPlatformMemoryStats> StatsOverride;

	// "Name:   1234 kB" lines: the named figures in bytes (each stays 0 when missing).
	void ReadKilobyteFields(const char* Path, std::initializer_list<std::pair<std::string_view, uint64*>> Fields)
	{
		std::ifstream File(Path);
		std::string Line;
		while (std::getline(File, Line))
		{
			const SIZE_T Colon = Line.find(':');
			if (Colon == std::string::npos)
			{
				continue;
			}
			// This view points into Line's buffer, so it is valid only until the next getline.
			const std::string_view Name(Line.data(), Colon);
			for (const auto& [Wanted, Out] : Fields)
			{
				if (Name == Wanted)
				{
					// Extraction skips the leading blanks and stops before the unit: "   2048 kB"
					// reads 2048 and stores 2097152.
					std::istringstream Value(Line.substr(Colon + 1));
					uint64 Kilobytes = 0;
					if (Value >> Kilobytes)
					{
						*Out = Kilobytes * 1024;
					}
				}
			}
		}
	}
}

FPlatformMemoryStats FPlatformMemory::GetStats()
{
	{
		// The inner scope releases the lock before the files are read, so a setter never waits for
		// file access.
		std::lock_guard Lock(PlatformMemoryPrivate::OverrideMutex);
		if (PlatformMemoryPrivate::StatsOverride.IsSet())
		{
			return PlatformMemoryPrivate::StatsOverride.GetValue();
		}
	}
	FPlatformMemoryStats Stats;
	PlatformMemoryPrivate::ReadKilobyteFields("/proc/meminfo",
		{ { "MemTotal", &Stats.TotalPhysical }, { "MemAvailable", &Stats.AvailablePhysical } });
	PlatformMemoryPrivate::ReadKilobyteFields("/proc/self/status", { { "VmRSS", &Stats.UsedPhysical } });
	return Stats;
}

void FPlatformMemory::SetStatsOverride(TOptional<FPlatformMemoryStats> Stats)
{
	std::lock_guard Lock(PlatformMemoryPrivate::OverrideMutex);
	PlatformMemoryPrivate::StatsOverride = MoveTemp(Stats);
}
