#pragma once

// FSaveIndex: the list of every save slot with what the menus show about it. One object for the
// process (GetSaveIndex), stored uncompressed in the slot "SaveIndex" with a copy in
// "Backup/SaveIndex":
//   uint8 Version (0), int32 EntryCount, EntryCount entries, int32 AutosaveCounter
//   entry: FString File, LocalizedName, LevelName, ModificationDate; int64 Time; uint8 SaveType;
//          int32 ThumbnailCount; ThumbnailCount pixels as the bytes B, G, R, A
// Each slot is replaced whole by the save system (temporary file, then rename); the copy is
// written only after the primary was, so one of the two always holds a complete index. Reading
// checks every count and length against the bytes left before anything is taken; a refused slot
// is logged with its reason and the copy is tried next.
//
// Every operation takes SaveFileLock itself (it is re-entrant), so the save worker and the game
// thread never overlap; whoever walks GetEntries must hold it too.

#include "CoreMinimal.h"
#include "Save/SaveFileDescriptor.h"

class FSaveIndex
{
public:
	virtual TArray<FSaveFileDescriptor>& GetEntries();
	// 1 + the largest number after Base among the slots that start with Base (ignoring case); 1
	// when there is none. Text that is not a number counts as 0.
	virtual int32 GetNextNumber(const FString& Base);
	virtual void IncrementAutosaveCounter();
	// Drops the first entry of the slot File (ignoring case), then appends one stamped now.
	virtual void AddOrUpdateEntry(const FString& File, const FString& DisplayName, const FString& LevelName, const TArray<FColor>& Thumbnail, uint8 SaveType);
	// Drops every entry of the slot File (ignoring case).
	virtual void RemoveEntry(const FString& File);
	// Deletes every indexed slot, empties the index and writes it.
	virtual void DeleteAll();
	virtual int32 CountEntries(bool bAutosavesOnly);
	// Reads "SaveIndex", else "Backup/SaveIndex"; entries whose slot is gone are dropped. False,
	// with the index empty, when neither holds a valid index.
	virtual bool Load();
	// Writes "SaveIndex", then "Backup/SaveIndex"; true when the primary was written.
	virtual bool Save();
	virtual void SetUserIndex(int32 UserIndex);
	virtual ~FSaveIndex() = default;

	// The stored form of the index as it is now.
	TArray<uint8> ToBytes();
	// Checks Bytes against the stored form; on success fills the outputs. On failure Reason says
	// what is wrong and the outputs are untouched.
	bool ParseBytes(const TArray<uint8>& Bytes, TArray<FSaveFileDescriptor>& OutEntries, int32& OutAutosaveCounter, FString& OutReason) const;

	int32 GetAutosaveCounter() const { return AutosaveCounter; }

	static const TCHAR* const IndexSlotName;
	static const TCHAR* const BackupIndexSlotName;

private:
	// Reads one slot; false, with a log line naming the slot and the reason, when it is refused.
	bool LoadSlot(const TCHAR* SlotName);

	TArray<FSaveFileDescriptor> Entries;
	int32 AutosaveCounter = 0;
	uint8 Version = 0;
	int32 SlotUserIndex = 0;
};

// The process-wide index (lives from before the module starts until exit).
FSaveIndex* GetSaveIndex();
