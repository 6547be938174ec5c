#pragma once

// Platform queries that do not belong to files or time: free disk space and the machine facts
// telemetry reports (processor, graphics adapter, locale, network address).

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Misc/Optional.h"
#include "Containers/Array.h"

class IPlatformChunkInstall;

/** A machine fact tests may replace; see FPlatformMisc::SetPlatformFactOverride. */
enum class EPlatformFact : uint8
{
	CPUBrand,
	CPUVendor,
	PrimaryGPUBrand,
	DefaultLocale,
	MacAddress,
	ComputerName,
	Num,
};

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

	/** The processor's brand string (cpuid, else /proc/cpuinfo), trimmed, e.g. "AMD EPYC 7B13". */
	static FString GetCPUBrand();
	/** The processor's vendor id, e.g. "GenuineIntel". */
	static FString GetCPUVendor();
	/** The primary display adapter; "Unknown", as this platform renders nothing. */
	static FString GetPrimaryGPUBrand();
	/** The user's locale from LC_ALL, else LANG, as "en-US"; "en-US" for C, POSIX or none. */
	static FString GetDefaultLocale();
	/** The first non-loopback interface's address as lower-case hex pairs without separators. */
	static FString GetMacAddressString();

	/** Tests replace one machine fact: while set, its query returns Value. Unset restores it. */
	static void SetPlatformFactOverride(EPlatformFact Fact, TOptional<FString> Value);
	static void ClearPlatformFactOverrides();
	/** The override in force for Fact, if any (the fact queries read it first). */
	static TOptional<FString> GetPlatformFactOverride(EPlatformFact Fact);

	// Application and device services.

	/**
	 * The platform's content-chunk installer; null when the platform has none. By default the
	 * generic table (FGenericPlatformChunkInstall::Get()), in which every chunk is installed.
	 */
	static IPlatformChunkInstall* GetPlatformChunkInstall();
	/** Tests hand out another installer, or none (null); unset (or ClearPlatformFactOverrides) restores the generic one. */
	static void SetPlatformChunkInstallOverride(TOptional<IPlatformChunkInstall*> ChunkInstall);

	/**
	 * The user's preferred user-interface languages, most preferred first, as language names
	 * ("en", "pl-PL"). This platform reports {"en"}; an empty list means the query failed.
	 */
	static TArray<FString> GetPreferredLanguages();
	/** Tests pretend another system language list (empty: the query fails); unset restores it. */
	static void SetPreferredLanguagesOverride(TOptional<TArray<FString>> Languages);
};
