#pragma once

// FSaveManagerState: the save state of the process, shared by every save manager (one per map)
// and its worker tasks; it outlives map loads.
//
// Threads: the names and LastSaveBytes belong to the game thread. The worker tasks publish their
// results only through the atomic flags (the result is stored before its finished flag is
// raised). Each queued task is counted from its queuing until it has raised its flag, so no save
// or load starts while a task of the previous save still runs or its result is not yet taken.

#include "CoreMinimal.h"
#include "HAL/CriticalSection.h"
#include "Logging/LogMacros.h"

#include <atomic>

DECLARE_LOG_CATEGORY_EXTERN(LogSave, Log, All);

class ISaveGameSystem;

class FSaveManagerState
{
public:
	static FSaveManagerState& Get();

	// The platform user of every slot call; one user on every platform we ship.
	static constexpr int32 UserIndex = 0;

	// The platform's save system; null where it has none.
	static ISaveGameSystem* GetSaveSystem();

	FString FileToLoad;
	FString LoadedSaveName;
	// Uncompressed bytes of the last loaded save or of the last chapter save.
	TArray<uint8> LastSaveBytes;
	// Slot of the save being written.
	FString CurrentSaveFileName;

	std::atomic<bool> bSaveWriteSucceeded{false};
	std::atomic<bool> bSaveWriteFinished{false};
	std::atomic<bool> bCleanupFinished{false};

	// Game thread, right before a task is queued.
	void OnTaskQueued();
	// Worker, at the end of a task: raises Flag (may be null) and uncounts the task in one step.
	void OnTaskDone(std::atomic<bool>* Flag);
	// A queued task has not finished, or a finished flag waits to be taken by a tick.
	bool IsWorkerBusy() const;
	int32 GetNumPendingTasks() const;

private:
	mutable FCriticalSection TaskLock;
	int32 NumPendingTasks = 0;
};
