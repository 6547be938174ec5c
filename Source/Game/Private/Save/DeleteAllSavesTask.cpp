/*
 * Runs the index's full delete on a worker, reports the end and frees itself.
 */
#include "Save/DeleteAllSavesTask.h"

#include "Save/SaveIndex.h"
#include "Save/SaveManagerState.h"

void FDeleteAllSavesTask::DoThreadedWork()
{
	if (FSaveIndex* Index = GetSaveIndex())
	{
		// Takes SaveFileLock itself.
		Index->DeleteAll();
	}
	FSaveManagerState::Get().OnTaskDone(nullptr);
	delete this;
}

// Deletes no saves, yet still reports the end.
void FDeleteAllSavesTask::Abandon()
{
	FSaveManagerState::Get().OnTaskDone(nullptr);
	delete this;
}
