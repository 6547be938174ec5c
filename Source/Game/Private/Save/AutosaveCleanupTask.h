#pragma once

// FAutosaveCleanupTask: after an autosave or quick save, drops the autosave that fell out of the
// rotation (with its index entry and, when asked, its "Backup/" copy) on the save pool, under
// SaveFileLock. It carries its settings, so it never touches the save manager.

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

	// Half of AutosaveSlotsNum autosaves stay: with the index's next number N the victim is
	// Base + (N - AutosaveSlotsNum / 2 - 1). The index is written at the end.
	static void RemoveOldestAutosave(const FSettings& Settings);

	void DoThreadedWork() override;
	void Abandon() override;

private:
	FSettings Settings;
};
