/*
 * Keeps the count of queued save tasks under one lock and answers from it, together with the two
 * finished flags, whether the worker is busy.
 */
#include "Save/SaveManagerState.h"

#include "Misc/ScopeLock.h"
#include "PlatformFeatures.h"

DEFINE_LOG_CATEGORY(LogSave);

FSaveManagerState& FSaveManagerState::Get()
{
	static FSaveManagerState State;
	return State;
}

ISaveGameSystem* FSaveManagerState::GetSaveSystem()
{
	return IPlatformFeaturesModule::Get().GetSaveGameSystem();
}

void FSaveManagerState::OnTaskQueued()
{
	FScopeLock Lock(&TaskLock);
	++NumPendingTasks;
}

void FSaveManagerState::OnTaskDone(std::atomic<bool>* Flag)
{
	// The flag goes up and the count goes down under one lock, so IsWorkerBusy can't catch the
	// moment between them.
	FScopeLock Lock(&TaskLock);
	if (Flag)
	{
		Flag->store(true);
	}
	--NumPendingTasks;
}

bool FSaveManagerState::IsWorkerBusy() const
{
	FScopeLock Lock(&TaskLock);
	return NumPendingTasks > 0 || bSaveWriteFinished.load() || bCleanupFinished.load();
}

int32 FSaveManagerState::GetNumPendingTasks() const
{
	FScopeLock Lock(&TaskLock);
	return NumPendingTasks;
}
