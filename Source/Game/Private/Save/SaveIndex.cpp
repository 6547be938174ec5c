/*
 * Keeps the list of save slots in memory and moves it to and from a primary and a backup slot
 * through the platform's save system. Load tries the primary and then the backup: LoadSlot fetches
 * the bytes and ParseBytes checks them before the live list is replaced. Save goes the other way,
 * turning the list into bytes with ToBytes. Adding or removing an entry changes memory only, so
 * the caller has to follow it with Save; DeleteAll does this itself. Methods call each other while
 * they hold SaveFileLock, so the lock has to stay re-entrant.
 */
#include "Save/SaveIndex.h"

#include "Misc/CString.h"
#include "Misc/DateTime.h"
#include "Misc/ScopeLock.h"
#include "PlatformFeatures.h"
#include "Save/SaveFileLock.h"
#include "Save/SaveTypes.h"
#include "SaveGameSystem.h"
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"

DEFINE_LOG_CATEGORY_STATIC(LogSaveIndex, Log, All);

const TCHAR* const FSaveIndex::IndexSlotName = TEXT("SaveIndex");
const TCHAR* const FSaveIndex::BackupIndexSlotName = TEXT("Backup/SaveIndex");

namespace SaveIndexPrivate
{
// The smallest stored entry: four empty strings, the time, the kind and an empty thumbnail.
constexpr int64 MinEntryBytes = 4 * 4 + 8 + 1 + 4;
constexpr int64 BytesPerPixel = 4;

ISaveGameSystem* SaveSystem()
{
	return IPlatformFeaturesModule::Get().GetSaveGameSystem();
}

bool IsAutosaveType(uint8 SaveType)
{
	return IsAutosaveKind(static_cast<ESaveType>(SaveType));
}

FSaveIndex TheIndex;
}

FSaveIndex* GetSaveIndex()
{
	return &SaveIndexPrivate::TheIndex;
}

// Hands out the live array, not a copy. AddOrUpdateEntry can move its storage, so a reference or
// pointer to an entry must not be kept across a call that changes the index.
TArray<FSaveFileDescriptor>& FSaveIndex::GetEntries()
{
	return Entries;
}

int32 FSaveIndex::GetNextNumber(const FString& Base)
{
	FScopeLock Lock(&SaveFileLock);
	TOptional<int32> Largest;
	auto Consider = [&Largest](int32 Number) { Largest = Largest.IsSet() ? FMath::Max(Largest.GetValue(), Number) : Number; };
	for (const FSaveFileDescriptor& Entry : Entries)
	{
		if (Entry.File.StartsWith(Base, ESearchCase::IgnoreCase))
		{
			// Atoi stops at the first character that is not a digit, so for the base "Save" an
			// indexed file "Save12b" counts as 12, although ParseSlotNumber below would refuse it.
			Consider(FCString::Atoi(*Entry.File.Mid(Base.Len())));
		}
	}
	for (const FString& File : SkippedFiles)
	{
		const int32 Number = ParseSlotNumber(File, Base);
		if (Number != INDEX_NONE)
		{
			Consider(Number);
		}
	}
	for (const bool bBackup : {false, true})
	{
		for (const int32 Number : FindNumberedSlotsOnDisk(Base, bBackup))
		{
			Consider(Number);
		}
	}
	// Gaps are not filled: with slots 3 and 7 on disk and 8 skipped, the answer is 9.
	return Largest.IsSet() ? Largest.GetValue() + 1 : 1;
}

void FSaveIndex::SkipUnwritableSlot(const FString& File)
{
	FScopeLock Lock(&SaveFileLock);
	SkippedFiles.AddUnique(File);
}

int32 FSaveIndex::ParseSlotNumber(const FString& File, const FString& Base)
{
	// A name equal to Base has no digits and is refused here, so Atoi at the end gets between one
	// and nine digits. "Save007" with the base "Save" gives 7.
	if (File.Len() <= Base.Len() || !File.StartsWith(Base, ESearchCase::IgnoreCase))
	{
		return INDEX_NONE;
	}
	const FString Digits = File.Mid(Base.Len());
	// Beyond nine digits the number would not fit; such a name is not one of ours.
	if (Digits.Len() > 9)
	{
		return INDEX_NONE;
	}
	for (int32 Index = 0; Index < Digits.Len(); ++Index)
	{
		if (!FChar::IsDigit(Digits[Index]))
		{
			return INDEX_NONE;
		}
	}
	return FCString::Atoi(*Digits);
}

TArray<int32> FSaveIndex::FindNumberedSlotsOnDisk(const FString& Base, bool bBackup)
{
	TArray<int32> Numbers;
	ISaveGameSystem* System = SaveIndexPrivate::SaveSystem();
	TArray<FString> Names;
	if (!System)
	{
		return Numbers;
	}
	FScopeLock Lock(&SaveFileLock);
	if (!System->GetSaveGameNames(Names, SlotUserIndex))
	{
		return Numbers;
	}
	const FString Folder = TEXT("Backup/");
	for (const FString& Name : Names)
	{
		const bool bInBackup = Name.StartsWith(Folder, ESearchCase::IgnoreCase);
		if (bInBackup != bBackup)
		{
			continue;
		}
		// The folder is cut off before parsing: for the base "Auto", "Backup/Auto4" gives 4 when
		// bBackup is set and is passed over when it is not.
		const int32 Number = ParseSlotNumber(bInBackup ? Name.Mid(Folder.Len()) : Name, Base);
		if (Number != INDEX_NONE)
		{
			// Different names can give the same number, such as "Auto4" and "Auto04"; it is listed
			// once.
			Numbers.AddUnique(Number);
		}
	}
	return Numbers;
}

void FSaveIndex::IncrementAutosaveCounter()
{
	FScopeLock Lock(&SaveFileLock);
	++AutosaveCounter;
}

void FSaveIndex::AddOrUpdateEntry(const FString& File, const FString& DisplayName, const FString& LevelName, const TArray<FColor>& Thumbnail, uint8 SaveType)
{
	FScopeLock Lock(&SaveFileLock);
	const int32 Existing = Entries.IndexOfByPredicate([&File](const FSaveFileDescriptor& Entry) { return Entry.File.Equals(File, ESearchCase::IgnoreCase); });
	if (Existing != INDEX_NONE)
	{
		// Removing and appending, rather than changing in place, moves an updated slot to the end
		// of the list.
		Entries.RemoveAt(Existing);
	}
	const FDateTime Now = FDateTime::Now();
	FSaveFileDescriptor& Entry = Entries.AddDefaulted_GetRef();
	Entry.File = File;
	Entry.LocalizedName = DisplayName;
	Entry.LevelName = LevelName;
	Entry.ModificationDate = Now.ToString(TEXT("%d-%m-%Y %h:%M:%S %p"));
	// Text and ticks come from the same Now, so both name one moment, in local time.
	Entry.Time = Now.GetTicks();
	Entry.Thumbnail = Thumbnail;
	Entry.SaveType = SaveType;
}

void FSaveIndex::RemoveEntry(const FString& File)
{
	FScopeLock Lock(&SaveFileLock);
	Entries.RemoveAll([&File](const FSaveFileDescriptor& Entry) { return Entry.File.Equals(File, ESearchCase::IgnoreCase); });
}

void FSaveIndex::DeleteAll()
{
	ISaveGameSystem* System = SaveIndexPrivate::SaveSystem();
	if (!System)
	{
		return;
	}
	FScopeLock Lock(&SaveFileLock);
	for (const FSaveFileDescriptor& Entry : Entries)
	{
		System->DeleteGame(false, *Entry.File, SlotUserIndex);
	}
	Entries.Empty();
	SkippedFiles.Empty();
	// No autosave entry is left at this point, so Save also sets the autosave counter back to 0.
	Save();
}

int32 FSaveIndex::CountEntries(bool bAutosavesOnly)
{
	FScopeLock Lock(&SaveFileLock);
	if (!bAutosavesOnly)
	{
		return Entries.Num();
	}
	int32 Count = 0;
	for (const FSaveFileDescriptor& Entry : Entries)
	{
		Count += SaveIndexPrivate::IsAutosaveType(Entry.SaveType) ? 1 : 0;
	}
	return Count;
}

bool FSaveIndex::Load()
{
	FScopeLock Lock(&SaveFileLock);
	// Reset before either slot is tried, so the counter and the skipped files start afresh even
	// when both slots are refused.
	AutosaveCounter = 0;
	SkippedFiles.Empty();
	if (LoadSlot(IndexSlotName))
	{
		return true;
	}
	if (LoadSlot(BackupIndexSlotName))
	{
		UE_LOG(LogSaveIndex, Log, TEXT("Save index taken from \"%s\""), BackupIndexSlotName);
		return true;
	}
	// LoadSlot leaves Entries alone when it refuses a slot, so without this the old list would
	// survive a failed load.
	Entries.Empty();
	return false;
}

bool FSaveIndex::LoadSlot(const TCHAR* SlotName)
{
	ISaveGameSystem* System = SaveIndexPrivate::SaveSystem();
	if (!System || !System->DoesSaveGameExist(SlotName, SlotUserIndex))
	{
		UE_LOG(LogSaveIndex, Log, TEXT("Save index slot \"%s\" refused: it does not exist"), SlotName);
		return false;
	}
	TArray<uint8> Bytes;
	if (!System->LoadGame(false, SlotName, SlotUserIndex, Bytes))
	{
		UE_LOG(LogSaveIndex, Warning, TEXT("Save index slot \"%s\" refused: it cannot be read"), SlotName);
		return false;
	}
	// Parsed into locals, so a refused slot changes nothing and Load can go on to the backup.
	TArray<FSaveFileDescriptor> Loaded;
	int32 LoadedCounter = 0;
	FString Reason;
	if (!ParseBytes(Bytes, Loaded, LoadedCounter, Reason))
	{
		UE_LOG(LogSaveIndex, Warning, TEXT("Save index slot \"%s\" refused: %s"), SlotName, *Reason);
		return false;
	}
	Entries = MoveTemp(Loaded);
	AutosaveCounter = LoadedCounter;
	// Slots deleted behind the index's back leave no entry.
	for (int32 Index = Entries.Num() - 1; Index >= 0; --Index)
	{
		if (!System->DoesSaveGameExist(*Entries[Index].File, SlotUserIndex))
		{
			// Walking from the last entry down keeps the indexes still to be visited valid after a
			// removal.
			Entries.RemoveAt(Index);
		}
	}
	return true;
}

bool FSaveIndex::ParseBytes(const TArray<uint8>& Bytes, TArray<FSaveFileDescriptor>& OutEntries, int32& OutAutosaveCounter, FString& OutReason) const
{
	// A read past the end sets the reader's error flag and reads nothing beyond Bytes. The flag
	// stays set, so one IsError check covers the whole chain of reads before it.
	FMemoryReader Reader(Bytes, true);
	auto BytesLeft = [&Reader, &Bytes]() { return int64(Bytes.Num()) - Reader.Tell(); };

	uint8 StoredVersion = 0;
	Reader << StoredVersion;
	if (Reader.IsError())
	{
		OutReason = TEXT("the slot is empty");
		return false;
	}
	if (StoredVersion != Version)
	{
		OutReason = FString::Printf(TEXT("version %u where %u was expected"), unsigned(StoredVersion), unsigned(Version));
		return false;
	}
	int32 EntryCount = 0;
	Reader << EntryCount;
	if (Reader.IsError())
	{
		OutReason = TEXT("cut short before the entry count");
		return false;
	}
	// An entry takes at least 29 bytes, so a count of 100 needs 2900 bytes left. The product is
	// taken in 64 bits so that a huge count cannot wrap round, and the check comes before Reserve
	// so that a damaged count cannot ask for a huge allocation.
	if (EntryCount < 0 || int64(EntryCount) * SaveIndexPrivate::MinEntryBytes > BytesLeft())
	{
		OutReason = FString::Printf(TEXT("entry count %d does not fit in the %lld bytes left"), EntryCount, static_cast<long long>(BytesLeft()));
		return false;
	}

	TArray<FSaveFileDescriptor> Parsed;
	Parsed.Reserve(EntryCount);
	for (int32 EntryIndex = 0; EntryIndex < EntryCount; ++EntryIndex)
	{
		FSaveFileDescriptor& Entry = Parsed.AddDefaulted_GetRef();
		Reader << Entry.File << Entry.LocalizedName << Entry.LevelName << Entry.ModificationDate << Entry.Time << Entry.SaveType;
		if (Reader.IsError())
		{
			OutReason = FString::Printf(TEXT("entry %d is cut short or holds a string longer than the data"), EntryIndex);
			return false;
		}
		// NEWGAMEPLUSSAVE is taken as the highest known value. A type added after it would be
		// refused here until this bound is moved.
		if (Entry.SaveType > static_cast<uint8>(ESaveType::NEWGAMEPLUSSAVE))
		{
			OutReason = FString::Printf(TEXT("entry %d has the unknown save type %u"), EntryIndex, unsigned(Entry.SaveType));
			return false;
		}
		int32 PixelCount = 0;
		Reader << PixelCount;
		// Checked before the array is sized: 1000 pixels need 4000 bytes left. Once this holds,
		// the pixel loop cannot run past the end and needs no check of its own.
		if (Reader.IsError() || PixelCount < 0 || int64(PixelCount) * SaveIndexPrivate::BytesPerPixel > BytesLeft())
		{
			OutReason = FString::Printf(TEXT("entry %d has a thumbnail of %d pixels that does not fit in the %lld bytes left"), EntryIndex, PixelCount,
				static_cast<long long>(FMath::Max<int64>(BytesLeft(), 0)));
			return false;
		}
		Entry.Thumbnail.SetNumUninitialized(PixelCount);
		for (FColor& Pixel : Entry.Thumbnail)
		{
			Reader << Pixel.B << Pixel.G << Pixel.R << Pixel.A;
		}
	}
	int32 Counter = 0;
	Reader << Counter;
	if (Reader.IsError())
	{
		OutReason = TEXT("cut short before the autosave counter");
		return false;
	}
	// Left-over bytes mean that the counts and the data disagree, so the slot is refused although
	// each field could be read.
	if (BytesLeft() != 0)
	{
		OutReason = FString::Printf(TEXT("%lld bytes follow the autosave counter"), static_cast<long long>(BytesLeft()));
		return false;
	}
	OutEntries = MoveTemp(Parsed);
	OutAutosaveCounter = Counter;
	return true;
}

TArray<uint8> FSaveIndex::ToBytes()
{
	FScopeLock Lock(&SaveFileLock);
	TArray<uint8> Bytes;
	FMemoryWriter Writer(Bytes, true);
	// The order of the writes has to match the reads in ParseBytes. A change of layout needs the
	// same change there and a new Version, so that older data is refused instead of misread. An
	// index without entries takes 1 + 4 + 4 = 9 bytes.
	uint8 StoredVersion = Version;
	int32 EntryCount = Entries.Num();
	Writer << StoredVersion << EntryCount;
	for (FSaveFileDescriptor& Entry : Entries)
	{
		int32 PixelCount = Entry.Thumbnail.Num();
		Writer << Entry.File << Entry.LocalizedName << Entry.LevelName << Entry.ModificationDate << Entry.Time << Entry.SaveType << PixelCount;
		for (FColor& Pixel : Entry.Thumbnail)
		{
			// Written channel by channel, so the stored order does not depend on how FColor lies
			// in memory.
			Writer << Pixel.B << Pixel.G << Pixel.R << Pixel.A;
		}
	}
	Writer << AutosaveCounter;
	return Bytes;
}

bool FSaveIndex::Save()
{
	ISaveGameSystem* System = SaveIndexPrivate::SaveSystem();
	if (!System)
	{
		return false;
	}
	FScopeLock Lock(&SaveFileLock);
	// Once no autosave is listed, the counter starts again from 0. This comes before ToBytes so
	// that the reset is stored too.
	if (!Entries.ContainsByPredicate([](const FSaveFileDescriptor& Entry) { return SaveIndexPrivate::IsAutosaveType(Entry.SaveType); }))
	{
		AutosaveCounter = 0;
	}
	const TArray<uint8> Bytes = ToBytes();
	// The copy is only touched once the primary holds the new index, so a failure leaves the
	// previous index complete in both slots.
	if (!System->SaveGame(false, IndexSlotName, SlotUserIndex, Bytes))
	{
		UE_LOG(LogSaveIndex, Warning, TEXT("Save index slot \"%s\" not written; \"%s\" keeps the previous index"), IndexSlotName, BackupIndexSlotName);
		return false;
	}
	// A failed copy is only logged, because the primary already holds the new index.
	if (!System->SaveGame(false, BackupIndexSlotName, SlotUserIndex, Bytes))
	{
		UE_LOG(LogSaveIndex, Warning, TEXT("Save index slot \"%s\" not written"), BackupIndexSlotName);
	}
	return true;
}

void FSaveIndex::SetUserIndex(int32 UserIndex)
{
	FScopeLock Lock(&SaveFileLock);
	// Only the user changes here; Entries keep what was loaded for the previous one until Load
	// runs.
	SlotUserIndex = UserIndex;
}
