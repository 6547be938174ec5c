#include "Save/AutosaveCleanupTask.h"

#include "Misc/ScopeLock.h"
#include "SaveGameSystem.h"
#include "Save/SaveFileLock.h"
#include "Save/SaveIndex.h"
#include "Save/SaveManagerState.h"

FAutosaveCleanupTask::FAutosaveCleanupTask(FSettings&& InSettings)
	: Settings(MoveTemp(InSettings))
{
}

void FAutosaveCleanupTask::RemoveOldestAutosave(const FSettings& Settings)
{
	ISaveGameSystem* System = FSaveManagerState::GetSaveSystem();
	FSaveIndex* Index = GetSaveIndex();
	if (!System || !Index)
	{
		return;
	}
	FScopeLock Lock(&SaveFileLock);
	const int32 NextNumber = Index->GetNextNumber(Settings.Base);
	const FString Victim = Settings.Base + FString::FromInt(NextNumber - Settings.AutosaveSlotsNum / 2 - 1);
	if (System->DoesSaveGameExist(*Victim, Settings.UserIndex))
	{
		System->DeleteGame(false, *Victim, Settings.UserIndex);
		Index->RemoveEntry(Victim);
		const FString BackupVictim = TEXT("Backup/") + Victim;
		if (Settings.bDeleteBackup && System->DoesSaveGameExist(*BackupVictim, Settings.UserIndex))
		{
			System->DeleteGame(false, *BackupVictim, Settings.UserIndex);
		}
	}
	Index->Save();
}

void FAutosaveCleanupTask::DoThreadedWork()
{
	RemoveOldestAutosave(Settings);
	FSaveManagerState& State = FSaveManagerState::Get();
	State.OnTaskDone(&State.bCleanupFinished);
	delete this;
}

void FAutosaveCleanupTask::Abandon()
{
	// The save itself is written; only the rotation is skipped.
	FSaveManagerState& State = FSaveManagerState::Get();
	State.OnTaskDone(&State.bCleanupFinished);
	delete this;
}
