#pragma once

// FSaveWriteTask: compresses one save and writes it to its slot, its "Backup/" copy and the save
// index. It owns everything it needs (the bytes, the thumbnail, the names and settings), so it
// runs on the save pool without touching the save manager; queued, it deletes itself when done.
//
// Slot image: one zlib stream of the save data, then the data's length as uint32 little-endian.
// Under SaveFileLock the primary slot is written first; only when it succeeded come the backup
// and then the index, so every slot keeps at least one good copy. A slot that cannot be written is
// skipped by the numbering for the rest of the run.

#include "CoreMinimal.h"
#include "Misc/IQueuedWork.h"
#include "Save/SaveTypes.h"

class FSaveWriteTask : public IQueuedWork
{
public:
	struct FSettings
	{
		FString SlotName;
		FString DisplayName;
		FString LevelName;
		ESaveType SaveType = ESaveType::AUTOSAVE;
		int32 UserIndex = 0;
		bool bWriteBackup = true;
	};

	FSaveWriteTask(FSettings&& InSettings, TArray<uint8>&& InSaveBytes, const TArray<FColor>& InThumbnail);

	// The whole write; the result lands in the shared write flags (succeeded, then finished).
	// Returns whether it succeeded: the primary slot and the index were written.
	bool DoWork();

	// The compressed slot image (after DoWork), or the save data before.
	TArray<uint8>& GetBytes() { return Bytes; }

	// Data turned into the slot image in place; false when zlib fails or the data is too long.
	static bool MakeSlotImage(TArray<uint8>& InOutBytes);

	void DoThreadedWork() override;
	void Abandon() override;

private:
	FSettings Settings;
	TArray<uint8> Bytes;
	TArray<FColor> Thumbnail;
};
