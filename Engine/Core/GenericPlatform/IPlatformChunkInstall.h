#pragma once

// IPlatformChunkInstall: where the platform keeps each content chunk (pak chunk) of an
// installation that streams in after start-up, and how far each one has come.

#include "CoreTypes.h"

namespace EChunkLocation
{
	enum Type : uint8
	{
		// No such chunk in this build.
		DoesNotExist,
		// Known, not installed yet.
		NotAvailable,
		// Readable, but from slow storage (still streaming to the local disk).
		LocalSlow,
		// Installed on local storage.
		LocalFast,
	};
}

namespace EChunkProgressReportingType
{
	enum Type : uint8
	{
		// Seconds left.
		ETA,
		// 0 to 100.
		PercentageComplete,
	};
}

class CORE_API IPlatformChunkInstall
{
public:
	virtual ~IPlatformChunkInstall() = default;

	virtual EChunkLocation::Type GetPakchunkLocation(int32 PakchunkId) const = 0;
	virtual float GetChunkProgress(int32 ChunkId, EChunkProgressReportingType::Type ReportType) const = 0;
};
