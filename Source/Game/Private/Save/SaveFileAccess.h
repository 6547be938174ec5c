#pragma once

// FSaveFileAccess: the save manager's slot work: naming slots, listing, reading, writing and
// deleting them. A plain object owned by its save manager.

#include "CoreMinimal.h"
#include "Save/SaveFileDescriptor.h"

class USaveManagerComponent;

class FSaveFileAccess
{
public:
	explicit FSaveFileAccess(USaveManagerComponent* InManager);
	virtual ~FSaveFileAccess() = default;

	// The index entries, newest first; entries whose slot is gone are dropped from the index
	// (they still show in this listing).
	virtual TArray<FSaveFileDescriptor> GetSaveSlotsNames();
	// Deletes the slot (its backup stays) and its index entry; a name that is not a plain save
	// name touches nothing.
	virtual void DeleteSave(const FString& Name);
	// The rotation of the manager's autosaves; see FAutosaveCleanupTask.
	virtual void RemoveOldestAutosave();
	// Slot and display name of the manager's current save kind.
	virtual FString GetSaveFileName();
	virtual FString GetSaveDisplayName();
	// Moves the manager's save bytes into a write task: queued on the save pool for autosaves and
	// quick saves, else written at once and the save's progress handled right after.
	virtual void StartSaveTask(const FString& LevelName, const FString& SlotName, const FString& DisplayName);
	// Forgets the loaded names and the save-bytes cache, then deletes every indexed slot on the pool.
	virtual void DeleteAllIndexedSavesAsync();
	virtual void DeleteAllDefaultSaves();
	// Reads the slot, else its "Backup/" copy: the trailer's length, the inflated data and its
	// layout are checked first. On success OutBytes gets the save data and the slot name is
	// returned; otherwise the empty string, OutBytes untouched. bOutCancelled is always false.
	virtual FString ReadSaveFile(const FString& SlotName, TArray<uint8>& OutBytes, bool& bOutCancelled);

	// One slot read and checked; false with the reason when it is refused.
	static bool ReadSlot(const FString& SlotName, TArray<uint8>& OutBytes, FString& OutReason);
	// Slot image (zlib stream, uint32 LE length) to save data, checked against the layout.
	static bool DecodeSlotImage(const TArray<uint8>& Image, TArray<uint8>& OutBytes, FString& OutReason);
	// The first half of the decoding: the trailer and a complete zlib stream, inflated. Touches no
	// object, so it may run on any thread.
	static bool InflateSlotImage(const TArray<uint8>& Image, TArray<uint8>& OutBytes, FString& OutReason);
	// A name from the player must be a plain file name: not empty, no path separator or "..", none
	// of the game's own slot names, at most 64 characters.
	static bool IsPlainSaveName(const FString& Name, FString* OutReason = nullptr);

	// The most uncompressed bytes a slot may claim.
	static constexpr int64 MaxSaveDataSize = int64(256) * 1024 * 1024;
	static constexpr int32 MaxSaveNameLength = 64;

private:
	USaveManagerComponent* Manager = nullptr;
};
