/*
 * Answers questions about the disk, the processor, the locale, the network and device services,
 * each with a replaceable result. A query looks for its override first and asks the system only
 * when none is set; the disk query differs, as it asks the file system first and then lays the
 * override over the result. Overrides live in three places: an atomic for disk space, a
 * mutex-guarded array for machine facts, and a second mutex for the device services.
 * ClearPlatformFactOverrides resets the latter two groups but leaves the disk override in place.
 */
#include "HAL/PlatformMisc.h"

#include "GenericPlatform/GenericPlatformChunkInstall.h"
#include "Misc/Paths.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <mutex>
#include <string>
#include <sys/statvfs.h>
#include <vector>
#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace PlatformMiscPrivate
{
	// UINT64_MAX means "no override"; no real disk reports that many free bytes.
	std::atomic<uint64> DiskFreeSpaceOverride{ ~0ull };

	// Declared ahead of its definition because ClearPlatformFactOverrides calls it before the
	// state it resets is declared.
	void ClearDeviceServiceOverrides();
}

bool FPlatformMisc::GetDiskTotalAndFreeSpace(const FString& InPath, uint64& TotalNumberOfBytes, uint64& NumberOfFreeBytes)
{
	FString Path = FPaths::ConvertRelativePathToFull(InPath);
	FPaths::NormalizeDirectoryName(Path);
	struct statvfs Info;
	bool bHaveInfo = false;
	// Climbs towards the root until statvfs succeeds. If only /a exists, "/a/b/c" is tried as
	// /a/b/c, /a/b and then /a. Any statvfs failure moves one level up, not just a missing folder.
	while (!Path.IsEmpty())
	{
		if (statvfs(*Path, &Info) == 0)
		{
			bHaveInfo = true;
			break;
		}
		// The root is the last candidate. Without this exit its empty parent would be turned into
		// "/" again and the loop would not end.
		if (Path == TEXT("/"))
		{
			break;
		}
		const FString Parent = FPaths::GetPath(Path);
		Path = Parent.IsEmpty() ? FString(TEXT("/")) : Parent;
	}

	const uint64 Override = PlatformMiscPrivate::DiskFreeSpaceOverride.load();
	const bool bOverridden = Override != ~0ull;
	// With no file system to ask, the override alone can answer and serves as both total and free.
	// Without an override the call fails and leaves both output values untouched.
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
	// Both block counts are in units of f_frsize. Widening before the multiplication keeps the
	// product in 64 bits even where the fields are narrower.
	TotalNumberOfBytes = uint64(Info.f_blocks) * uint64(Info.f_frsize);
	NumberOfFreeBytes = bOverridden ? Override : uint64(Info.f_bavail) * uint64(Info.f_frsize);
	// Keeps the total at least as large as the free figure: an override of 500 on a file system of
	// 100 bytes reports 500 for both.
	if (bOverridden && TotalNumberOfBytes < NumberOfFreeBytes)
	{
		TotalNumberOfBytes = NumberOfFreeBytes;
	}
	return true;
}

void FPlatformMisc::SetDiskFreeSpaceOverride(TOptional<uint64> FreeBytes)
{
	// A requested value equal to the "no override" marker is stored one lower, so it still counts
	// as an override. An unset optional stores the marker, just as ClearDiskFreeSpaceOverride
	// does.
	PlatformMiscPrivate::DiskFreeSpaceOverride.store(FreeBytes.IsSet() ? (FreeBytes.GetValue() == ~0ull ? ~0ull - 1 : FreeBytes.GetValue()) : ~0ull);
}

void FPlatformMisc::ClearDiskFreeSpaceOverride()
{
	PlatformMiscPrivate::DiskFreeSpaceOverride.store(~0ull);
}

namespace PlatformMiscPrivate
{
	// Guards every access to FactOverrides, which has one slot per EPlatformFact value before Num.
	std::mutex FactOverrideMutex;
	TOptional<FString> FactOverrides[int32(EPlatformFact::Num)];

	FString Trimmed(const std::string& Text)
	{
		return FString(Text).TrimStartAndEnd();
	}

	// The value of the first "Key : value" line of /proc/cpuinfo; empty when there is none.
	FString ReadCpuInfoField(const char* Key)
	{
		std::ifstream File("/proc/cpuinfo");
		std::string Line;
		const std::string_view Wanted(Key);
		while (std::getline(File, Line))
		{
			const SIZE_T Colon = Line.find(':');
			if (Colon == std::string::npos)
			{
				continue;
			}
			std::string Name = Line.substr(0, Colon);
			// The kernel pads keys before the colon, so "model name\t" must lose its tab before it
			// can equal "model name".
			while (!Name.empty() && (Name.back() == ' ' || Name.back() == '\t'))
			{
				Name.pop_back();
			}
			if (Name == Wanted)
			{
				return Trimmed(Line.substr(Colon + 1));
			}
		}
		return FString();
	}

	bool ReadCpuId(uint32 Leaf, uint32 (&Registers)[4])
	{
#if defined(__x86_64__) || defined(__i386__)
		// Returns 0, leaving the registers as they were, when the processor does not support the
		// leaf.
		return __get_cpuid(Leaf, &Registers[0], &Registers[1], &Registers[2], &Registers[3]) != 0;
#else
		(void)Leaf;
		(void)Registers;
		return false;
#endif
	}

	std::string ReadFirstLine(const std::string& Path)
	{
		std::ifstream File(Path);
		std::string Line;
		std::getline(File, Line);
		return Line;
	}
}

TOptional<FString> FPlatformMisc::GetPlatformFactOverride(EPlatformFact Fact)
{
	// Num is the array's length, so it and anything above it would index past the end.
	if (Fact >= EPlatformFact::Num)
	{
		return TOptional<FString>();
	}
	std::lock_guard Lock(PlatformMiscPrivate::FactOverrideMutex);
	return PlatformMiscPrivate::FactOverrides[int32(Fact)];
}

void FPlatformMisc::SetPlatformFactOverride(EPlatformFact Fact, TOptional<FString> Value)
{
	if (Fact >= EPlatformFact::Num)
	{
		return;
	}
	std::lock_guard Lock(PlatformMiscPrivate::FactOverrideMutex);
	PlatformMiscPrivate::FactOverrides[int32(Fact)] = MoveTemp(Value);
}

void FPlatformMisc::ClearPlatformFactOverrides()
{
	// This lock is still held when ClearDeviceServiceOverrides takes DeviceServiceMutex. Code that
	// needs both must take them in this same order, or two threads could deadlock.
	std::lock_guard Lock(PlatformMiscPrivate::FactOverrideMutex);
	for (TOptional<FString>& Override : PlatformMiscPrivate::FactOverrides)
	{
		Override.Reset();
	}
	PlatformMiscPrivate::ClearDeviceServiceOverrides();
}

FString FPlatformMisc::GetCPUBrand()
{
	if (const TOptional<FString> Override = GetPlatformFactOverride(EPlatformFact::CPUBrand); Override.IsSet())
	{
		return Override.GetValue();
	}
	uint32 Registers[4] = {};
	// Leaf 0x80000000 returns the highest extended leaf in EAX. The brand text occupies leaves
	// 0x80000002 to 0x80000004, so all three must be available.
	if (PlatformMiscPrivate::ReadCpuId(0x80000000u, Registers) && Registers[0] >= 0x80000004u)
	{
		// Three leaves of 16 bytes fill 48 characters; the 49th stays zero and ends the string.
		char Brand[49] = {};
		for (uint32 Leaf = 0; Leaf < 3; ++Leaf)
		{
			PlatformMiscPrivate::ReadCpuId(0x80000002u + Leaf, Registers);
			std::memcpy(Brand + Leaf * 16, Registers, 16);
		}
		const FString Text = PlatformMiscPrivate::Trimmed(Brand);
		if (!Text.IsEmpty())
		{
			return Text;
		}
	}
	return PlatformMiscPrivate::ReadCpuInfoField("model name");
}

FString FPlatformMisc::GetCPUVendor()
{
	if (const TOptional<FString> Override = GetPlatformFactOverride(EPlatformFact::CPUVendor); Override.IsSet())
	{
		return Override.GetValue();
	}
	uint32 Registers[4] = {};
	if (PlatformMiscPrivate::ReadCpuId(0, Registers))
	{
		// The vendor id is spelled across EBX, EDX, ECX in that order.
		char Vendor[13] = {};
		// Registers holds EAX, EBX, ECX, EDX, hence the indices 1, 3, 2: "Genu", "ineI" and "ntel"
		// join into "GenuineIntel".
		std::memcpy(Vendor, &Registers[1], 4);
		std::memcpy(Vendor + 4, &Registers[3], 4);
		std::memcpy(Vendor + 8, &Registers[2], 4);
		const FString Text = PlatformMiscPrivate::Trimmed(Vendor);
		if (!Text.IsEmpty())
		{
			return Text;
		}
	}
	return PlatformMiscPrivate::ReadCpuInfoField("vendor_id");
}

FString FPlatformMisc::GetPrimaryGPUBrand()
{
	if (const TOptional<FString> Override = GetPlatformFactOverride(EPlatformFact::PrimaryGPUBrand); Override.IsSet())
	{
		return Override.GetValue();
	}
	return TEXT("Unknown");
}

FString FPlatformMisc::GetDefaultLocale()
{
	if (const TOptional<FString> Override = GetPlatformFactOverride(EPlatformFact::DefaultLocale); Override.IsSet())
	{
		return Override.GetValue();
	}
	const char* Value = std::getenv("LC_ALL");
	// An empty LC_ALL counts as unset, so LANG is still consulted.
	if (Value == nullptr || *Value == 0)
	{
		Value = std::getenv("LANG");
	}
	std::string Locale = Value != nullptr ? Value : "";
	// "de_DE.UTF-8@euro" names the language and region before the code set and modifier.
	Locale = Locale.substr(0, Locale.find_first_of(".@"));
	if (Locale.empty() || Locale == "C" || Locale == "POSIX")
	{
		return TEXT("en-US");
	}
	// "de_DE.UTF-8@euro" has been cut to "de_DE" by now and becomes "de-DE".
	std::replace(Locale.begin(), Locale.end(), '_', '-');
	return FString(Locale);
}

FString FPlatformMisc::GetMacAddressString()
{
	if (const TOptional<FString> Override = GetPlatformFactOverride(EPlatformFact::MacAddress); Override.IsSet())
	{
		return Override.GetValue();
	}
	// Interfaces in name order, so the answer does not depend on the directory's order.
	std::vector<std::string> Names;
	if (DIR* Folder = opendir("/sys/class/net"))
	{
		while (const dirent* Entry = readdir(Folder))
		{
			if (Entry->d_name[0] != '.')
			{
				Names.emplace_back(Entry->d_name);
			}
		}
		closedir(Folder);
	}
	std::sort(Names.begin(), Names.end());
	constexpr const char* LoopbackType = "772";
	for (const std::string& Name : Names)
	{
		const std::string Base = "/sys/class/net/" + Name;
		if (PlatformMiscPrivate::ReadFirstLine(Base + "/type") == LoopbackType)
		{
			continue;
		}
		// An interface whose address cannot be read gives an empty line, hence an empty Hex, and
		// the loop goes on to the next one.
		std::string Address = PlatformMiscPrivate::ReadFirstLine(Base + "/address");
		std::string Hex;
		for (const char Char : Address)
		{
			if (std::isxdigit(static_cast<unsigned char>(Char)))
			{
				Hex += char(std::tolower(static_cast<unsigned char>(Char)));
			}
		}
		// An all-zero address identifies nothing and is passed over too. An accepted
		// "02:1A:00:00:00:05" is returned as "021a00000005".
		if (!Hex.empty() && Hex.find_first_not_of('0') != std::string::npos)
		{
			return FString(Hex);
		}
	}
	return FString();
}

// Application and device services.

namespace PlatformMiscPrivate
{
	// Guards both overrides below. It is separate from FactOverrideMutex, so these queries do not
	// contend with the fact queries.
	std::mutex DeviceServiceMutex;
	TOptional<IPlatformChunkInstall*> ChunkInstallOverride;
	TOptional<TArray<FString>> PreferredLanguagesOverride;

	void ClearDeviceServiceOverrides()
	{
		std::lock_guard Lock(DeviceServiceMutex);
		ChunkInstallOverride.Reset();
		PreferredLanguagesOverride.Reset();
	}
}

IPlatformChunkInstall* FPlatformMisc::GetPlatformChunkInstall()
{
	{
		std::lock_guard Lock(PlatformMiscPrivate::DeviceServiceMutex);
		// IsSet tells "no override" from an override holding null; the latter is returned as null
		// rather than replaced by the generic installer.
		if (PlatformMiscPrivate::ChunkInstallOverride.IsSet())
		{
			return PlatformMiscPrivate::ChunkInstallOverride.GetValue();
		}
	}
	return &FGenericPlatformChunkInstall::Get();
}

void FPlatformMisc::SetPlatformChunkInstallOverride(TOptional<IPlatformChunkInstall*> ChunkInstall)
{
	std::lock_guard Lock(PlatformMiscPrivate::DeviceServiceMutex);
	PlatformMiscPrivate::ChunkInstallOverride = ChunkInstall;
}

TArray<FString> FPlatformMisc::GetPreferredLanguages()
{
	{
		std::lock_guard Lock(PlatformMiscPrivate::DeviceServiceMutex);
		// An override holding an empty list is still set, so the empty list is returned and not
		// the default below.
		if (PlatformMiscPrivate::PreferredLanguagesOverride.IsSet())
		{
			return PlatformMiscPrivate::PreferredLanguagesOverride.GetValue();
		}
	}
	// Nothing here asks the desktop for its language list; the game's default language it is.
	TArray<FString> Languages;
	Languages.Add(TEXT("en"));
	return Languages;
}

void FPlatformMisc::SetPreferredLanguagesOverride(TOptional<TArray<FString>> Languages)
{
	std::lock_guard Lock(PlatformMiscPrivate::DeviceServiceMutex);
	PlatformMiscPrivate::PreferredLanguagesOverride = MoveTemp(Languages);
}
