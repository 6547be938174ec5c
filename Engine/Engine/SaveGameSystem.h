#pragma once

// ISaveGameSystem: the platform's save-game slots, named by slot name and user index.
// FGenericSaveGameSystem is the desktop one: each slot is the file
// ProjectSavedDir()/SaveGames/<Name>.sav (a name may hold sub-folders, e.g. "Backup/SaveIndex",
// which are created). A write goes to a temporary file that is then renamed over the slot, so a
// crash mid-write never leaves a half-written slot. Names that would leave the SaveGames folder
// (empty, absolute, "..", drive letters) are refused with a log line. A folder where a slot's file
// should be makes every write of that slot fail, with a line saying so. Safe to call from any thread.
// A write killed part-way leaves its temporary file ("<Name>.sav.tmp<pid>-<n>", possibly with the
// file layer's own ".tmp-XXXXXX" after it); the engine loop removes those at start-up.

#include "CoreMinimal.h"
#include "Logging/LogMacros.h"

#include <atomic>

DECLARE_LOG_CATEGORY_EXTERN(LogSaveGame, Log, All);

class ISaveGameSystem
{
public:
	virtual ~ISaveGameSystem() = default;

	// Whether the platform shows its own UI around saving (never on desktop).
	virtual bool PlatformHasNativeUI() = 0;

	virtual bool DoesSaveGameExist(const TCHAR* Name, const int32 UserIndex) = 0;

	// Replaces the slot's contents with Data; false (and the old contents kept) on failure.
	virtual bool SaveGame(bool bAttemptToUseUI, const TCHAR* Name, const int32 UserIndex, const TArray<uint8>& Data) = 0;

	// Replaces Data with the slot's contents; false (Data untouched) when it cannot be read.
	virtual bool LoadGame(bool bAttemptToUseUI, const TCHAR* Name, const int32 UserIndex, TArray<uint8>& Data) = 0;

	// True when the slot existed and was deleted.
	virtual bool DeleteGame(bool bAttemptToUseUI, const TCHAR* Name, const int32 UserIndex) = 0;

	// Appends the name of every slot there is (one in a sub-folder as "Backup/Name"); false where
	// the platform cannot list its slots.
	virtual bool GetSaveGameNames(TArray<FString>& OutNames, const int32 UserIndex)
	{
		(void)OutNames;
		(void)UserIndex;
		return false;
	}
};

class FGenericSaveGameSystem : public ISaveGameSystem
{
public:
	// The process-wide desktop save system.
	static FGenericSaveGameSystem& Get();

	bool PlatformHasNativeUI() override { return false; }
	bool DoesSaveGameExist(const TCHAR* Name, const int32 UserIndex) override;
	bool SaveGame(bool bAttemptToUseUI, const TCHAR* Name, const int32 UserIndex, const TArray<uint8>& Data) override;
	bool LoadGame(bool bAttemptToUseUI, const TCHAR* Name, const int32 UserIndex, TArray<uint8>& Data) override;
	bool DeleteGame(bool bAttemptToUseUI, const TCHAR* Name, const int32 UserIndex) override;
	// The ".sav" files under SaveGames/, sub-folders included; temporaries and folders are not slots.
	bool GetSaveGameNames(TArray<FString>& OutNames, const int32 UserIndex) override;

	// The file of a slot; false (with a log line) when the name is refused.
	bool GetSaveGamePath(const TCHAR* Name, FString& OutPath) const;
	// Whether Name stays inside the SaveGames folder (the empty name does); no log line.
	static bool IsValidSlotName(const FString& Name);
	// ProjectSavedDir()/SaveGames/.
	static FString GetSaveGamesDir();

	// Deletes the temporary files of slot writes that were cut off (in sub-folders too): those of
	// processes no longer running, and this process's own, since none of its writes has begun
	// when start-up calls this. Finished slots and other files are never touched. Returns how
	// many went.
	int32 RemoveStaleTemporaries();

	// Test hooks: the next Count writes fail part-way (after half the bytes reached the temporary
	// file, as a crash would), the next Count reads fail.
	void FailNextWrites(int32 Count = 1) { WriteFailuresToInject.store(Count); }
	void FailNextReads(int32 Count = 1) { ReadFailuresToInject.store(Count); }
	void ClearInjectedFailures();

private:
	// Takes one injected failure when any is left.
	static bool ConsumeInjectedFailure(std::atomic<int32>& Counter);

	std::atomic<int32> WriteFailuresToInject{0};
	std::atomic<int32> ReadFailuresToInject{0};
	std::atomic<uint32> TempFileCounter{0};
};
