/*
 * Turns one save's bytes into a compressed slot image and writes it out with its backup and index
 * entry. DoWork stores only the success flag; DoThreadedWork and Abandon then lower the pending
 * count, raise the finished flag and delete the task. DoWork must run once per task, since
 * MakeSlotImage replaces Bytes and a second run would compress the image again.
 */
#include "Save/SaveWriteTask.h"

#include "Misc/Compression.h"
#include "Misc/ScopeLock.h"
#include "SaveGameSystem.h"
#include "Save/SaveFileLock.h"
#include "Save/SaveIndex.h"
#include "Save/SaveManagerState.h"

FSaveWriteTask::FSaveWriteTask(FSettings&& InSettings, TArray<uint8>&& InSaveBytes, const TArray<FColor>& InThumbnail)
	: Settings(MoveTemp(InSettings))
	, Bytes(MoveTemp(InSaveBytes))
	, Thumbnail(InThumbnail)
{
}

// Works in a separate buffer and replaces InOutBytes only at the end, so a failed compression
// leaves the save data as it was.
bool FSaveWriteTask::MakeSlotImage(TArray<uint8>& InOutBytes)
{
	TArray<uint8> Compressed;
	const int64 Length = InOutBytes.Num();
	if (!FCompression::CompressMemory(Compressed, InOutBytes.GetData(), Length))
	{
		return false;
	}
	// Reuse the compressor's buffer as the image: no second copy of the save.
	Compressed.Reserve(Compressed.Num() + 4);
	// Low byte first: a length of 1000 (0x3E8) appends E8 03 00 00.
	for (int32 Shift = 0; Shift < 32; Shift += 8)
	{
		Compressed.Add(uint8((uint64(Length) >> Shift) & 0xFF));
	}
	InOutBytes = MoveTemp(Compressed);
	return true;
}

bool FSaveWriteTask::DoWork()
{
	FSaveManagerState& State = FSaveManagerState::Get();
	FSaveIndex* Index = GetSaveIndex();
	ISaveGameSystem* System = FSaveManagerState::GetSaveSystem();
	if (!MakeSlotImage(Bytes) || !Index || !System)
	{
		UE_LOG(LogSave, Warning, TEXT("Save slot '%s' not written: %s"), *Settings.SlotName,
			!Index ? TEXT("there is no save index") : !System ? TEXT("there is no save system") : TEXT("the data could not be compressed"));
		State.bSaveWriteSucceeded = false;
		return false;
	}

	// Compression is already over here, so other users of the lock wait only for the file and
	// index work.
	FScopeLock Lock(&SaveFileLock);
	const bool bWritten = System->SaveGame(false, *Settings.SlotName, Settings.UserIndex, Bytes);
	bool bIndexed = false;
	if (bWritten)
	{
		if (Settings.bWriteBackup)
		{
			// A failed copy leaves the primary good; the next save tries again.
			System->SaveGame(false, *(TEXT("Backup/") + Settings.SlotName), Settings.UserIndex, Bytes);
		}
		Index->AddOrUpdateEntry(Settings.SlotName, Settings.DisplayName, Settings.LevelName, Thumbnail, uint8(Settings.SaveType));
		if (IsAutosaveKind(Settings.SaveType))
		{
			Index->IncrementAutosaveCounter();
		}
		// Without its index entry on disk the menus never list the slot: not a finished save.
		bIndexed = Index->Save();
		if (!bIndexed)
		{
			UE_LOG(LogSave, Warning, TEXT("Save slot '%s' written, but the save index could not be written"), *Settings.SlotName);
		}
	}
	else
	{
		UE_LOG(LogSave, Warning, TEXT("Save slot '%s' not written; its previous contents and backup stay"), *Settings.SlotName);
		Index->SkipUnwritableSlot(Settings.SlotName);
	}
	const bool bSucceeded = bWritten && bIndexed;
	State.bSaveWriteSucceeded = bSucceeded;
	return bSucceeded;
}

void FSaveWriteTask::DoThreadedWork()
{
	// The returned result can be dropped: DoWork has already stored it in the shared state.
	DoWork();
	FSaveManagerState& State = FSaveManagerState::Get();
	State.OnTaskDone(&State.bSaveWriteFinished);
	delete this;
}

// A task dropped by the pool reports a failed write. Without OnTaskDone its count would stay up
// and IsWorkerBusy would remain true for good.
void FSaveWriteTask::Abandon()
{
	FSaveManagerState& State = FSaveManagerState::Get();
	State.bSaveWriteSucceeded = false;
	State.OnTaskDone(&State.bSaveWriteFinished);
	delete this;
}
