/*
 * Keeps a table of chunk states in memory behind one shared instance. The setters check the chunk
 * id, then keep location and percentage in step: reaching 100 percent makes a chunk LocalFast, and
 * setting LocalFast makes it 100 percent. Rejected changes log a warning and return false.
 */
#include "GenericPlatform/GenericPlatformChunkInstall.h"

#include "Logging/LogMacros.h"

#include <algorithm>

DEFINE_LOG_CATEGORY_STATIC(LogChunkInstall, Log, All);

FGenericPlatformChunkInstall& FGenericPlatformChunkInstall::Get()
{
	static FGenericPlatformChunkInstall Instance;
	return Instance;
}

FGenericPlatformChunkInstall::FGenericPlatformChunkInstall()
{
	ResetToDefaults();
}

bool FGenericPlatformChunkInstall::IsKnownChunk(int32 ChunkId, const TCHAR* Operation) const
{
	if (ChunkId >= 0 && ChunkId < NumChunks)
	{
		return true;
	}
	UE_LOG(LogChunkInstall, Warning, TEXT("%s: unknown chunk id %d (chunks are 0 to %d); nothing changed"), Operation, ChunkId, NumChunks - 1);
	return false;
}

EChunkLocation::Type FGenericPlatformChunkInstall::GetPakchunkLocation(int32 PakchunkId) const
{
	// Unlike the other calls, an unknown id is answered here without a warning.
	return PakchunkId >= 0 && PakchunkId < NumChunks ? Chunks[PakchunkId].Location : EChunkLocation::DoesNotExist;
}

float FGenericPlatformChunkInstall::GetChunkProgress(int32 ChunkId, EChunkProgressReportingType::Type ReportType) const
{
	if (!IsKnownChunk(ChunkId, TEXT("GetChunkProgress")) || ReportType != EChunkProgressReportingType::PercentageComplete)
	{
		return 0.0f;
	}
	return Chunks[ChunkId].Percent;
}

bool FGenericPlatformChunkInstall::SetChunkLocation(int32 ChunkId, EChunkLocation::Type Location)
{
	if (!IsKnownChunk(ChunkId, TEXT("SetChunkLocation")))
	{
		return false;
	}
	FChunkState& Chunk = Chunks[ChunkId];
	switch (Location)
	{
	case EChunkLocation::LocalFast:
		Chunk.Percent = 100.0f;
		break;
	case EChunkLocation::DoesNotExist:
		Chunk.Percent = 0.0f;
		break;
	default:
		// Leaving LocalFast or DoesNotExist restarts at 0; moving between other locations keeps
		// the progress, so 40 stays 40.
		if (Chunk.Location == EChunkLocation::LocalFast || Chunk.Location == EChunkLocation::DoesNotExist)
		{
			Chunk.Percent = 0.0f;
		}
		break;
	}
	Chunk.Location = Location;
	return true;
}

bool FGenericPlatformChunkInstall::SetChunkProgress(int32 ChunkId, float Percent)
{
	return IsKnownChunk(ChunkId, TEXT("SetChunkProgress")) && SetKnownChunkProgress(ChunkId, Percent);
}

// Indexes the table directly, so callers must have passed the id through IsKnownChunk.
bool FGenericPlatformChunkInstall::SetKnownChunkProgress(int32 ChunkId, float Percent)
{
	FChunkState& Chunk = Chunks[ChunkId];
	if (Chunk.Location == EChunkLocation::DoesNotExist)
	{
		UE_LOG(LogChunkInstall, Warning, TEXT("SetChunkProgress: chunk %d does not exist in this build; nothing changed"), ChunkId);
		return false;
	}
	Chunk.Percent = std::clamp(Percent, 0.0f, 100.0f);
	if (Chunk.Percent >= 100.0f)
	{
		Chunk.Location = EChunkLocation::LocalFast;
	}
	else if (Chunk.Location == EChunkLocation::LocalFast)
	{
		// Less than all of it is not installed.
		Chunk.Location = EChunkLocation::NotAvailable;
	}
	return true;
}

bool FGenericPlatformChunkInstall::AdvanceChunkProgress(int32 ChunkId, float DeltaPercent)
{
	if (!IsKnownChunk(ChunkId, TEXT("AdvanceChunkProgress")))
	{
		return false;
	}
	// From 95, a delta of 10 gives 105, which is clamped to 100 and makes the chunk LocalFast.
	// From 100, a delta of -10 gives 90 and turns LocalFast into NotAvailable.
	return SetKnownChunkProgress(ChunkId, Chunks[ChunkId].Percent + DeltaPercent);
}

void FGenericPlatformChunkInstall::ResetToDefaults()
{
	std::fill(std::begin(Chunks), std::end(Chunks), FChunkState());
}
