#pragma once

// Platform queries that do not belong to files or time: free disk space.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Misc/Optional.h"

struct CORE_API FPlatformMisc
{
	/**
	 * Total and free bytes of the file system holding Path (the nearest existing parent folder when
	 * Path does not exist yet). Free bytes are those an unprivileged process may use.
	 */
	static bool GetDiskTotalAndFreeSpace(const FString& InPath, uint64& TotalNumberOfBytes, uint64& NumberOfFreeBytes);

	/** Tests pretend a nearly full disk: while set, GetDiskTotalAndFreeSpace reports this many free bytes. */
	static void SetDiskFreeSpaceOverride(TOptional<uint64> FreeBytes);
	static void ClearDiskFreeSpaceOverride();
};
