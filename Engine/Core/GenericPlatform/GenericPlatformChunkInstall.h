#pragma once

// FGenericPlatformChunkInstall: the chunk table of a machine that installs nothing in the
// background. Chunks 0 to NumChunks - 1 exist and are local and fast; tests mark chunks pending
// and move their progress, and a chunk reaching 100 percent is installed (local and fast).

#include "GenericPlatform/IPlatformChunkInstall.h"

class CORE_API FGenericPlatformChunkInstall : public IPlatformChunkInstall
{
public:
	static constexpr int32 NumChunks = 100;

	// The process-wide table FPlatformMisc::GetPlatformChunkInstall hands out.
	static FGenericPlatformChunkInstall& Get();

	FGenericPlatformChunkInstall();

	// DoesNotExist for ids outside the table.
	EChunkLocation::Type GetPakchunkLocation(int32 PakchunkId) const override;
	// Percentage: 100 for an installed chunk. ETA: 0, as nothing is downloading at a known rate.
	// An id outside the table warns and reports 0.
	float GetChunkProgress(int32 ChunkId, EChunkProgressReportingType::Type ReportType) const override;

	// Test controls; an id outside the table warns, changes nothing and returns false.
	// LocalFast sets the progress to 100, DoesNotExist to 0, a pending location (NotAvailable or
	// LocalSlow) restarts an installed chunk at 0 and keeps a pending chunk's progress.
	bool SetChunkLocation(int32 ChunkId, EChunkLocation::Type Location);
	// Clamped to 0..100; 100 installs the chunk. A chunk that does not exist cannot progress (false).
	bool SetChunkProgress(int32 ChunkId, float Percent);
	bool AdvanceChunkProgress(int32 ChunkId, float DeltaPercent);
	// Every chunk back to local and fast.
	void ResetToDefaults();

private:
	struct FChunkState
	{
		EChunkLocation::Type Location = EChunkLocation::LocalFast;
		float Percent = 100.0f;
	};

	bool IsKnownChunk(int32 ChunkId, const TCHAR* Operation) const;
	// SetChunkProgress once the id is known to be in the table, so a caller checks it only once.
	bool SetKnownChunkProgress(int32 ChunkId, float Percent);

	FChunkState Chunks[NumChunks];
};
