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
	// 1 + the largest number after Base among the indexed slots that start with Base (ignoring
	// case; text that is not a number counts as 0), the slots on disk named Base and a number (in
	// "Backup/" too) and the slots whose write failed this run; 1 when there is none. A damaged or
	// lost index so never hands out the number of a slot that is still there.
	virtual int32 GetNextNumber(const FString& Base);
	// The write of slot File failed: its number is not handed out again this run, so a slot that
	// cannot be written (a folder in its place) fails one save, not every later one.
	virtual void SkipUnwritableSlot(const FString& File);
	// The numbers of the slots on disk named Base and a number (ignoring case), in the top folder or,
	// with bBackup, in "Backup/"; empty where the save system cannot list its slots.
	virtual TArray<int32> FindNumberedSlotsOnDisk(const FString& Base, bool bBackup);
	virtual void IncrementAutosaveCounter();
	// Drops the first entry of the slot File (ignoring case), then appends one stamped now.
	virtual void AddOrUpdateEntry(const FString& File, const FString& DisplayName, const FString& LevelName, const TArray<FColor>& Thumbnail, uint8 SaveType);
	// Drops every entry of the slot File (ignoring case).
	virtual void RemoveEntry(const FString& File);
	// Deletes every indexed slot, empties the index and writes it.
	virtual void DeleteAll();
	virtual int32 CountEntries(bool bAutosavesOnly);
	// Reads "SaveIndex", else "Backup/SaveIndex"; entries whose slot is gone are dropped. False,
	// with the index empty, when neither holds a valid index. Forgets the slots skipped so far.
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

	// The number of a slot named Base followed by digits only (ignoring case); INDEX_NONE for any
	// other name.
	static int32 ParseSlotNumber(const FString& File, const FString& Base);

private:
	// Reads one slot; false, with a log line naming the slot and the reason, when it is refused.
	bool LoadSlot(const TCHAR* SlotName);

	TArray<FSaveFileDescriptor> Entries;
	// Slots whose write failed this run.
	TArray<FString> SkippedFiles;
	int32 AutosaveCounter = 0;
	uint8 Version = 0;
	int32 SlotUserIndex = 0;
};

// The process-wide index (lives from before the module starts until exit).
FSaveIndex* GetSaveIndex();
