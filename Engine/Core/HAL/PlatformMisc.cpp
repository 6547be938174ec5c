#include "HAL/PlatformMisc.h"

#include "Misc/Paths.h"

#include <atomic>
#include <sys/statvfs.h>

namespace PlatformMiscPrivate
{
	// UINT64_MAX means "no override"; no real disk reports that many free bytes.
	std::atomic<uint64> DiskFreeSpaceOverride{ ~0ull };
}

bool FPlatformMisc::GetDiskTotalAndFreeSpace(const FString& InPath, uint64& TotalNumberOfBytes, uint64& NumberOfFreeBytes)
{
	FString Path = FPaths::ConvertRelativePathToFull(InPath);
	FPaths::NormalizeDirectoryName(Path);
	struct statvfs Info;
	bool bHaveInfo = false;
	while (!Path.IsEmpty())
	{
		if (statvfs(*Path, &Info) == 0)
		{
			bHaveInfo = true;
			break;
		}
		if (Path == TEXT("/"))
		{
			break;
		}
		const FString Parent = FPaths::GetPath(Path);
		Path = Parent.IsEmpty() ? FString(TEXT("/")) : Parent;
	}

	const uint64 Override = PlatformMiscPrivate::DiskFreeSpaceOverride.load();
	const bool bOverridden = Override != ~0ull;
	if (!bHaveInfo)
	{
		if (!bOverridden)
		{
			return false;
		}
		TotalNumberOfBytes = Override;
		NumberOfFreeBytes = Override;
		return true;
	}
	TotalNumberOfBytes = uint64(Info.f_blocks) * uint64(Info.f_frsize);
	NumberOfFreeBytes = bOverridden ? Override : uint64(Info.f_bavail) * uint64(Info.f_frsize);
	if (bOverridden && TotalNumberOfBytes < NumberOfFreeBytes)
	{
		TotalNumberOfBytes = NumberOfFreeBytes;
	}
	return true;
}

void FPlatformMisc::SetDiskFreeSpaceOverride(TOptional<uint64> FreeBytes)
{
	PlatformMiscPrivate::DiskFreeSpaceOverride.store(FreeBytes.IsSet() ? (FreeBytes.GetValue() == ~0ull ? ~0ull - 1 : FreeBytes.GetValue()) : ~0ull);
}

void FPlatformMisc::ClearDiskFreeSpaceOverride()
{
	PlatformMiscPrivate::DiskFreeSpaceOverride.store(~0ull);
}
