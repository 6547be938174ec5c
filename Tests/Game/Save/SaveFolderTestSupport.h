#pragma once

// A saved-data folder of its own for one test, with the save index emptied against it, and small
// helpers to put slots on disk and read them back as raw bytes.

#include "CoreMinimal.h"
#include "HAL/PlatformMisc.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "SaveGameSystem.h"
#include "Save/SaveIndex.h"
#include "ScopedSavedDirOverride.h"

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

class FTempSaveFolder
{
public:
	explicit FTempSaveFolder(const char* Tag)
		: Folder(MakeFolder(Tag))
		, Override(FString(Folder.string().c_str()) + TEXT("/"))
	{
		FGenericSaveGameSystem::Get().ClearInjectedFailures();
		FPlatformMisc::ClearDiskFreeSpaceOverride();
		// Nothing on disk yet, so the index starts empty.
		GetSaveIndex()->Load();
	}

	~FTempSaveFolder()
	{
		FGenericSaveGameSystem::Get().ClearInjectedFailures();
		FPlatformMisc::ClearDiskFreeSpaceOverride();
		GetSaveIndex()->GetEntries().Empty();
		std::error_code Error;
		std::filesystem::remove_all(Folder, Error);
	}

	FTempSaveFolder(const FTempSaveFolder&) = delete;
	FTempSaveFolder& operator=(const FTempSaveFolder&) = delete;

	const std::filesystem::path& GetPath() const { return Folder; }

	// The file of a slot.
	static FString SlotFile(const FString& Slot)
	{
		FString Path;
		FGenericSaveGameSystem::Get().GetSaveGamePath(*Slot, Path);
		return Path;
	}

	// A slot with a few bytes in it, so the index keeps its entry.
	static void MakeSlot(const FString& Slot)
	{
		const TArray<uint8> Bytes = {1, 2, 3};
		FGenericSaveGameSystem::Get().SaveGame(false, *Slot, 0, Bytes);
	}

	static void WriteSlotBytes(const FString& Slot, const TArray<uint8>& Bytes)
	{
		FFileHelper::SaveArrayToFile(Bytes, *SlotFile(Slot));
	}

	static TArray<uint8> ReadSlotBytes(const FString& Slot)
	{
		TArray<uint8> Bytes;
		FFileHelper::LoadFileToArray(Bytes, *SlotFile(Slot), FILEREAD_Silent);
		return Bytes;
	}

private:
	static std::filesystem::path MakeFolder(const char* Tag)
	{
		static std::atomic<int> Counter{0};
		std::filesystem::path Path = std::filesystem::temp_directory_path()
			/ (std::string("CsSave_") + Tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(Counter++));
		std::filesystem::create_directories(Path);
		return Path;
	}

	std::filesystem::path Folder;
	FScopedSavedDirOverride Override;
};
