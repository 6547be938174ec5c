#pragma once

// FAutosaveCleanupTask: after an autosave or quick save, drops the autosaves that fell out of the
// rotation (with their index entries and, when asked, their "Backup/" copies) on the save pool,
// under SaveFileLock. It carries its settings, so it never touches the save manager.

#include "CoreMinimal.h"
#include "Misc/IQueuedWork.h"

class FAutosaveCleanupTask : public IQueuedWork
{
public:
	struct FSettings
	{
		// Autosave slot names are Base followed by their number.
		FString Base;
		int32 AutosaveSlotsNum = 10;
		bool bDeleteBackup = true;
		int32 UserIndex = 0;
	};

	explicit FAutosaveCleanupTask(FSettings&& InSettings);

	// Half of AutosaveSlotsNum autosaves stay (at least one), the newest by number among the slots
	// on disk and in the index, so slots a killed run or a lost index left unlisted rotate out too;
	// the newest one that still reads as a complete slot (or backup) always stays. Backups below
	// the oldest kept autosave go with it. The index is written at the end.
	static void RemoveOldestAutosave(const FSettings& Settings);

	void DoThreadedWork() override;
	void Abandon() override;

private:
	FSettings Settings;
};
