// The save index: its bytes against the stored layout, round trips, damaged files refused in
// favour of the copy, a failed write that leaves the previous index loadable, and the entry rules.

#include <gtest/gtest.h>

#include "Containers/StringConv.h"
#include "Logging/ScopedLogCapture.h"
#include "Misc/DateTime.h"
#include "Save/SaveFileDescriptor.h"
#include "Save/SaveIndex.h"
#include "Save/SaveTypes.h"
#include "SaveFolderTestSupport.h"

#include <cstring>
#include <functional>

namespace SaveIndexTestsPrivate
{
// Reads the stored layout on its own terms, field by field, without the engine's archive.
class FLayoutReader
{
public:
	// Keeps only a reference, so the array passed in must outlive the reader.
	explicit FLayoutReader(const TArray<uint8>& InBytes) : Bytes(InBytes) {}

	// Stays false after the first failed read or bad terminator, so one check at the end covers
	// all the reads before it.
	bool Ok() const { return bOk; }
	int64 Left() const { return Bytes.Num() - Offset; }

	// The readers return 0 when too few bytes are left, and they copy multi-byte values in the
	// machine's own byte order. A 0 therefore means something only while Ok() holds.
	uint8 U8() { uint8 V = 0; Take(&V, 1); return V; }
	int32 I32() { int32 V = 0; Take(&V, 4); return V; }
	int64 I64() { int64 V = 0; Take(&V, 8); return V; }

	// Count with the terminator; positive: 8-bit characters, negative: UTF-16 units.
	FString Str()
	{
		const int32 Count = I32();
		FString Result;
		// A count of 0 means an empty string with no terminator after it, so both branches are
		// skipped and nothing more is read.
		if (Count > 0)
		{
			for (int32 Index = 0; Index < Count; ++Index)
			{
				const uint8 Char = U8();
				if (Index == Count - 1)
				{
					// The earlier state has to be kept in the test: a failed read also gives 0,
					// which would otherwise pass for a good terminator.
					bOk = bOk && Char == 0;
				}
				else
				{
					StringConv::AppendCodepoint(Result, Char);
				}
			}
		}
		else if (Count < 0)
		{
			for (int32 Index = 0; Index < -Count; ++Index)
			{
				uint16 Unit = 0;
				Take(&Unit, 2);
				if (Index == -Count - 1)
				{
					bOk = bOk && Unit == 0;
				}
				else
				{
					// The test texts stay inside the basic plane: one unit, one character.
					StringConv::AppendCodepoint(Result, Unit);
				}
			}
		}
		return Result;
	}

private:
	void Take(void* Out, int64 Num)
	{
		// A read that does not fit takes nothing and leaves Offset where it was. From then on
		// every read is refused, even a smaller one that would fit.
		if (!bOk || Num > Left())
		{
			bOk = false;
			return;
		}
		std::memcpy(Out, Bytes.GetData() + Offset, Num);
		Offset += Num;
	}

	const TArray<uint8>& Bytes;
	int64 Offset = 0;
	bool bOk = true;
};

struct FStoredEntry
{
	FString File, LocalizedName, LevelName, ModificationDate;
	int64 Time = 0;
	uint8 SaveType = 0;
	// Kept as raw bytes, not as FColor, so that a test sees the channel order as stored.
	TArray<uint8> PixelBytes;
};

struct FStoredIndex
{
	// The start values differ from the 0 that the tests expect of a good index, so a result that
	// was not filled in cannot pass for an empty one.
	uint8 Version = 0xFF;
	TArray<FStoredEntry> Entries;
	int32 AutosaveCounter = -1;
	int64 BytesAfter = -1;
	bool bOk = false;
};

// Walks the whole layout: version (1 byte), entry count (4), the entries, autosave counter (4). It
// does not stop the test on bad data, so callers look at bOk before they rely on the rest.
FStoredIndex ReadStored(const TArray<uint8>& Bytes)
{
	FLayoutReader Reader(Bytes);
	FStoredIndex Stored;
	Stored.Version = Reader.U8();
	const int32 Count = Reader.I32();
	// The Ok() test ends the loop at the first entry that runs past the data, whatever the count
	// claims.
	for (int32 Index = 0; Index < Count && Reader.Ok(); ++Index)
	{
		// Added before its fields are read, so an entry that is cut short still shows up in
		// Entries, with zeros or empty text for what could not be read.
		FStoredEntry& Entry = Stored.Entries.AddDefaulted_GetRef();
		Entry.File = Reader.Str();
		Entry.LocalizedName = Reader.Str();
		Entry.LevelName = Reader.Str();
		Entry.ModificationDate = Reader.Str();
		Entry.Time = Reader.I64();
		Entry.SaveType = Reader.U8();
		const int32 Pixels = Reader.I32();
		// Four bytes a pixel: a count of 2 reads 8 bytes, a count of 0 reads none.
		for (int32 Byte = 0; Byte < Pixels * 4 && Reader.Ok(); ++Byte)
		{
			Entry.PixelBytes.Add(Reader.U8());
		}
	}
	Stored.AutosaveCounter = Reader.I32();
	// Measured after the counter, the last field, so anything above 0 is data the layout does not
	// know.
	Stored.BytesAfter = Reader.Left();
	Stored.bOk = Reader.Ok();
	return Stored;
}

void AddEntry(const FString& File, ESaveType Type, const TArray<FColor>& Thumbnail = {}, const FString& DisplayName = FString())
{
	// The slot has to exist on disk as well, because Load drops entries whose slot is gone.
	// Without this the tests that load would find an empty index.
	FTempSaveFolder::MakeSlot(File);
	GetSaveIndex()->AddOrUpdateEntry(File, DisplayName, TEXT("L01_Level"), Thumbnail, static_cast<uint8>(Type));
}

TArray<FString> EntryFiles()
{
	TArray<FString> Files;
	for (const FSaveFileDescriptor& Entry : GetSaveIndex()->GetEntries())
	{
		Files.Add(Entry.File);
	}
	return Files;
}

// Forgets the in-memory index, as a new run of the program would start.
void ForgetIndex()
{
	// Changes the index's own array in memory and leaves the disk alone, so entries found after
	// the next Load can only have come from a stored index.
	GetSaveIndex()->GetEntries().Empty();
}
}

using namespace SaveIndexTestsPrivate;

TEST(SaveIndex, StoredBytesFollowTheLayoutInBothSlots)
{
	FTempSaveFolder Folder("IndexLayout");
	// The four channels of each pixel all differ, so any swap in the stored order shows in the
	// comparison below.
	const TArray<FColor> Thumbnail = {FColor(10, 20, 30, 40), FColor(200, 100, 50, 255)};
	AddEntry(TEXT("Autosave1"), ESaveType::AUTOSAVE, Thumbnail, TEXT("Autosave 1"));
	AddEntry(TEXT("Mine"), ESaveType::CUSTOM, {}, TEXT("Zapis \u0142\u00f3d\u017a"));
	// The counter survives Save only because "Autosave1" is indexed; with no autosave entry Save
	// would reset it to 0. Two steps give a value that differs from the start value.
	GetSaveIndex()->IncrementAutosaveCounter();
	GetSaveIndex()->IncrementAutosaveCounter();
	ASSERT_TRUE(GetSaveIndex()->Save());

	const TArray<uint8> Primary = FTempSaveFolder::ReadSlotBytes(TEXT("SaveIndex"));
	EXPECT_EQ(FTempSaveFolder::ReadSlotBytes(TEXT("Backup/SaveIndex")), Primary) << "the copy is identical";
	const FStoredIndex Stored = ReadStored(Primary);
	ASSERT_TRUE(Stored.bOk);
	EXPECT_EQ(Stored.Version, 0);
	EXPECT_EQ(Stored.AutosaveCounter, 2);
	EXPECT_EQ(Stored.BytesAfter, 0) << "nothing follows the counter";
	ASSERT_EQ(Stored.Entries.Num(), 2);

	const FStoredEntry& First = Stored.Entries[0];
	EXPECT_EQ(First.File, TEXT("Autosave1"));
	EXPECT_EQ(First.LocalizedName, TEXT("Autosave 1"));
	EXPECT_EQ(First.LevelName, TEXT("L01_Level"));
	EXPECT_EQ(First.SaveType, static_cast<uint8>(ESaveType::AUTOSAVE));
	EXPECT_EQ(First.PixelBytes, (TArray<uint8>{30, 20, 10, 40, 50, 100, 200, 255})) << "each pixel as B, G, R, A";
	// The stored ticks must equal those in memory, which ties the date check below to the entry
	// itself.
	EXPECT_EQ(First.Time, GetSaveIndex()->GetEntries()[0].Time);
	const std::string Date = TCHAR_TO_UTF8(*First.ModificationDate);
	// "dd-mm-yyyy hh:mm:ss AM" with a 12-hour clock.
	const auto LooksLikeStoredDate = [](const std::string& Text)
	{
		// A '0' stands for any digit and every other character must match exactly. The shape is 20
		// characters long and the half of the day adds 2, so the text must have 22; checking that
		// first keeps the indexes below in range.
		const std::string Shape = "00-00-0000 00:00:00 ";
		if (Text.size() != Shape.size() + 2)
		{
			return false;
		}
		for (size_t i = 0; i < Shape.size(); ++i)
		{
			const bool bDigit = Text[i] >= '0' && Text[i] <= '9';
			if (Shape[i] == '0' ? !bDigit : Text[i] != Shape[i])
			{
				return false;
			}
		}
		// The date and its space take positions 0 to 10, so the hour is at 11 and 12: '0' and '9'
		// give 9. Hours 00 and 13 have the right shape but are refused, as a 12-hour clock has
		// neither.
		const int Hour = (Text[11] - '0') * 10 + (Text[12] - '0');
		const std::string Half = Text.substr(Shape.size());
		return Hour >= 1 && Hour <= 12 && (Half == "AM" || Half == "PM");
	};
	EXPECT_TRUE(LooksLikeStoredDate(Date)) << Date;
	FDateTime Stamp(First.Time);
	EXPECT_EQ(First.ModificationDate, Stamp.ToString(TEXT("%d-%m-%Y %h:%M:%S %p"))) << "date and ticks are the same moment";

	const FStoredEntry& Second = Stored.Entries[1];
	EXPECT_EQ(Second.LocalizedName, TEXT("Zapis \u0142\u00f3d\u017a")) << "text beyond 7 bits travels as UTF-16";
	EXPECT_TRUE(Second.PixelBytes.IsEmpty()) << "a save without a thumbnail stores count 0";
	EXPECT_EQ(Second.SaveType, static_cast<uint8>(ESaveType::CUSTOM));
}

TEST(SaveIndex, LoadGivesBackWhatWasSavedAndDropsSlotsThatAreGone)
{
	FTempSaveFolder Folder("IndexRoundTrip");
	const TArray<FColor> Thumbnail = {FColor(1, 2, 3, 4), FColor(5, 6, 7, 8), FColor(9, 10, 11, 12)};
	AddEntry(TEXT("Autosave1"), ESaveType::AUTOSAVE, Thumbnail, TEXT("Autosave 1"));
	AddEntry(TEXT("Quick"), ESaveType::QUICKSAVE);
	AddEntry(TEXT("Chapter 2"), ESaveType::CHAPTER, {}, TEXT("Chapter 2"));
	GetSaveIndex()->IncrementAutosaveCounter();
	ASSERT_TRUE(GetSaveIndex()->Save());
	// A copy, not a reference: ForgetIndex empties the index's own array, and there would be
	// nothing left to compare with.
	const TArray<FSaveFileDescriptor> Saved = GetSaveIndex()->GetEntries();

	ForgetIndex();
	ASSERT_TRUE(GetSaveIndex()->Load());
	const TArray<FSaveFileDescriptor>& Loaded = GetSaveIndex()->GetEntries();
	ASSERT_EQ(Loaded.Num(), Saved.Num());
	for (int32 Index = 0; Index < Saved.Num(); ++Index)
	{
		EXPECT_EQ(Loaded[Index].File, Saved[Index].File);
		EXPECT_EQ(Loaded[Index].LocalizedName, Saved[Index].LocalizedName);
		EXPECT_EQ(Loaded[Index].LevelName, Saved[Index].LevelName);
		EXPECT_EQ(Loaded[Index].ModificationDate, Saved[Index].ModificationDate);
		EXPECT_EQ(Loaded[Index].Time, Saved[Index].Time);
		EXPECT_EQ(Loaded[Index].Thumbnail, Saved[Index].Thumbnail);
		EXPECT_EQ(Loaded[Index].SaveType, Saved[Index].SaveType);
	}
	EXPECT_EQ(GetSaveIndex()->GetAutosaveCounter(), 1);

	// A slot deleted behind the index's back loses its entry on the next load.
	FGenericSaveGameSystem::Get().DeleteGame(false, TEXT("Quick"), 0);
	// The index is not saved again after the slot was deleted, so the stored bytes still list
	// "Quick". It is the check against the disk during the load that drops it, and the others keep
	// their order.
	ASSERT_TRUE(GetSaveIndex()->Load());
	EXPECT_EQ(EntryFiles(), (TArray<FString>{TEXT("Autosave1"), TEXT("Chapter 2")}));
}

// Each damage is refused with a line naming the slot and why; the copy is used instead.
TEST(SaveIndex, DamagedPrimaryIsRefusedAndTheCopyIsUsed)
{
	struct FCase
	{
		const char* Name;
		// Changes the bytes of a good index in place. Offsets near the end are taken from Num(),
		// as the lengths of the texts before them can change.
		std::function<void(TArray<uint8>&)> Damage;
		// Part of the expected log line. It ties each damage to its own check, so a refusal for
		// some other reason fails the case.
		const TCHAR* Reason;
	};
	// The stored form of one entry "Slot" with one pixel: version 0, count at 1-4, the File
	// string's count at 5-8, then "Slot", the names and the date; at the end the type, the pixel
	// count, the pixel and the counter (13, 12, 8 and 4 bytes from the end).
	const FCase Cases[] = {
		{"empty file", [](TArray<uint8>& B) { B.Reset(); }, TEXT("the slot is empty")},
		{"cut after the version", [](TArray<uint8>& B) { B.SetNum(3); }, TEXT("before the entry count")},
		{"cut inside the first name", [](TArray<uint8>& B) { B.SetNum(11); }, TEXT("entry count 1 does not fit")},
		{"cut inside an entry", [](TArray<uint8>& B) { B.SetNum(40); }, TEXT("entry 0 is cut short")},
		{"cut before the counter", [](TArray<uint8>& B) { B.SetNum(B.Num() - 2); }, TEXT("before the autosave counter")},
		{"count beyond the data", [](TArray<uint8>& B) { B[1] = 200; }, TEXT("entry count 200 does not fit")},
		{"negative count", [](TArray<uint8>& B) { B[4] = 0x80; }, TEXT("entry count -2147483647 does not fit")},
		{"pixel count beyond the data", [](TArray<uint8>& B) { B[B.Num() - 4 - 4 - 4] = 100; }, TEXT("has a thumbnail of 100 pixels that does not fit in the 8 bytes left")},
		{"version byte flipped", [](TArray<uint8>& B) { B[0] ^= 0x01; }, TEXT("version 1 where 0 was expected")},
		{"string length flipped", [](TArray<uint8>& B) { B[8] ^= 0x40; }, TEXT("entry 0 is cut short or holds a string longer than the data")},
		{"save type flipped", [](TArray<uint8>& B) { B[B.Num() - 4 - 4 - 4 - 1] ^= 0x80; }, TEXT("unknown save type")},
		{"bytes after the counter", [](TArray<uint8>& B) { B.Add(0); }, TEXT("1 bytes follow the autosave counter")},
	};

	// Some values worked out: cut to 11 bytes, only 6 follow the count, while an entry needs at
	// least 29 (four string counts, time, type, pixel count). 0x80 in the count's top byte turns 1
	// into 0x80000001, which is -2147483647. 0x40 in the top byte of the File count turns 5 into
	// 0x40000005, far beyond the data. After a pixel count of 100 only 8 bytes remain, the pixel
	// and the counter.
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FTempSaveFolder Folder("IndexDamage");
		// The copy holds an older index of two slots; the primary a newer one of one slot.
		AddEntry(TEXT("Old1"), ESaveType::CUSTOM);
		AddEntry(TEXT("Old2"), ESaveType::AUTOSAVE);
		ASSERT_TRUE(GetSaveIndex()->Save());
		// Without this the newer index would list "Old1" and "Old2" too, and the entries could not
		// tell which slot was loaded.
		ForgetIndex();
		AddEntry(TEXT("Slot"), ESaveType::CUSTOM, {FColor(1, 2, 3, 4)});
		// Taken with ToBytes and not with Save, since Save would write the copy too and replace
		// the older index there.
		TArray<uint8> Primary = GetSaveIndex()->ToBytes();
		// Shows that the bytes are good before the damage, so the refusal below comes from the
		// damage alone.
		ASSERT_EQ(ReadStored(Primary).Entries.Num(), 1);
		Case.Damage(Primary);
		FTempSaveFolder::WriteSlotBytes(TEXT("SaveIndex"), Primary);

		// Starts after the setup, so that the lines checked come from the load.
		FScopedLogCapture Log;
		// A refused primary still counts as a successful load as long as the copy can be read.
		EXPECT_TRUE(GetSaveIndex()->Load());
		EXPECT_EQ(EntryFiles(), (TArray<FString>{TEXT("Old1"), TEXT("Old2")})) << "the copy's entries";
		EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("Save index slot \"SaveIndex\" refused")));
		EXPECT_TRUE(Log.Contains(Case.Reason)) << TCHAR_TO_UTF8(Case.Reason);
	}
}

TEST(SaveIndex, BothSlotsRefusedLeaveTheIndexEmpty)
{
	FTempSaveFolder Folder("IndexBothBad");
	AddEntry(TEXT("Slot"), ESaveType::CUSTOM);
	ASSERT_TRUE(GetSaveIndex()->Save());
	TArray<uint8> Bad = FTempSaveFolder::ReadSlotBytes(TEXT("SaveIndex"));
	Bad[0] = 7;
	FTempSaveFolder::WriteSlotBytes(TEXT("SaveIndex"), Bad);
	// The version is made good again so that the copy fails for its length: 3 bytes hold the
	// version and only two of the count's four. The two slots are thus refused for different
	// reasons, and each line can be told apart.
	Bad[0] = 0;
	Bad.SetNum(3);
	FTempSaveFolder::WriteSlotBytes(TEXT("Backup/SaveIndex"), Bad);

	FScopedLogCapture Log;
	EXPECT_FALSE(GetSaveIndex()->Load());
	EXPECT_TRUE(GetSaveIndex()->GetEntries().IsEmpty());
	EXPECT_EQ(GetSaveIndex()->GetAutosaveCounter(), 0);
	EXPECT_TRUE(Log.Contains(TEXT("\"SaveIndex\" refused: version 7")));
	EXPECT_TRUE(Log.Contains(TEXT("\"Backup/SaveIndex\" refused: cut short before the entry count")));
	EXPECT_TRUE(FTempSaveFolder::ReadSlotBytes(TEXT("SaveIndex")).Num() > 0) << "a refused index is left on disk as it was";
}

TEST(SaveIndex, NoIndexOnDiskStartsEmpty)
{
	FTempSaveFolder Folder("IndexNone");
	FScopedLogCapture Log;
	// With no files at all the result is the same as with two bad ones: false and an empty index.
	// The copy is tried as well, so its line is in the log.
	EXPECT_FALSE(GetSaveIndex()->Load());
	EXPECT_TRUE(GetSaveIndex()->GetEntries().IsEmpty());
	EXPECT_TRUE(Log.Contains(TEXT("\"Backup/SaveIndex\" refused: it does not exist")));
}

TEST(SaveIndex, FailedWriteKeepsThePreviousIndexLoadable)
{
	FTempSaveFolder Folder("IndexWriteFail");
	AddEntry(TEXT("First"), ESaveType::CUSTOM);
	ASSERT_TRUE(GetSaveIndex()->Save());
	const TArray<uint8> Before = FTempSaveFolder::ReadSlotBytes(TEXT("SaveIndex"));

	// The primary's write is cut off part-way: the save fails and the copy is not touched.
	AddEntry(TEXT("Second"), ESaveType::CUSTOM);
	// Only one write is made to fail, and it is the primary's because Save writes that slot first.
	FGenericSaveGameSystem::Get().FailNextWrites(1);
	EXPECT_FALSE(GetSaveIndex()->Save());
	EXPECT_EQ(FTempSaveFolder::ReadSlotBytes(TEXT("SaveIndex")), Before);
	EXPECT_EQ(FTempSaveFolder::ReadSlotBytes(TEXT("Backup/SaveIndex")), Before);
	ForgetIndex();
	ASSERT_TRUE(GetSaveIndex()->Load());
	// The slot "Second" exists on disk, but no stored index lists it. Load drops entries without a
	// slot; it does not add slots without an entry.
	EXPECT_EQ(EntryFiles(), (TArray<FString>{TEXT("First")}));

	// A copy that cannot be written still counts as saved: the primary holds the new index. (A
	// folder where the copy's file should be makes its write fail.)
	AddEntry(TEXT("Third"), ESaveType::CUSTOM);
	// From here the folder in the copy's place has to be the only cause of a failed write.
	FGenericSaveGameSystem::Get().ClearInjectedFailures();
	// The file must go first, as a folder cannot be created where a file of that name stands.
	FGenericSaveGameSystem::Get().DeleteGame(false, TEXT("Backup/SaveIndex"), 0);
	std::filesystem::create_directories(TCHAR_TO_UTF8(*FTempSaveFolder::SlotFile(TEXT("Backup/SaveIndex"))));
	EXPECT_TRUE(GetSaveIndex()->Save());
	ForgetIndex();
	ASSERT_TRUE(GetSaveIndex()->Load());
	EXPECT_EQ(EntryFiles(), (TArray<FString>{TEXT("First"), TEXT("Third")}));
}

TEST(SaveIndex, EntryRules)
{
	FTempSaveFolder Folder("IndexRules");
	// The same object that AddEntry works on, so entries added through the helper are seen here.
	FSaveIndex& Index = *GetSaveIndex();
	EXPECT_EQ(Index.GetNextNumber(TEXT("Autosave")), 1) << "an empty index";

	AddEntry(TEXT("Autosave1"), ESaveType::AUTOSAVE);
	AddEntry(TEXT("Autosave7"), ESaveType::SYNCHRONOUS_AUTOSAVE);
	AddEntry(TEXT("AUTOSAVE12"), ESaveType::AUTOSAVE);
	AddEntry(TEXT("NGP Autosave40"), ESaveType::AUTOSAVE);
	AddEntry(TEXT("Mine"), ESaveType::CUSTOM);
	EXPECT_EQ(Index.GetNextNumber(TEXT("Autosave")), 13) << "compared ignoring case; other prefixes do not count";
	EXPECT_EQ(Index.GetNextNumber(TEXT("NGP Autosave")), 41);
	// "Mine" does start with "Mi", but the rest, "ne", is no number, so the highest is 0 and the
	// next is 1.
	EXPECT_EQ(Index.GetNextNumber(TEXT("Mi")), 1) << "text that is not a number counts as 0";
	EXPECT_EQ(Index.CountEntries(false), 5);
	// The three AUTOSAVE entries and the SYNCHRONOUS_AUTOSAVE one, without "Mine".
	EXPECT_EQ(Index.CountEntries(true), 4);

	// A second save to a slot leaves one entry, newest, placed last.
	const int64 FirstTime = Index.GetEntries()[0].Time;
	AddEntry(TEXT("autosave1"), ESaveType::AUTOSAVE);
	// Slot names match ignoring case, so "autosave1" replaces "Autosave1", and the entry takes the
	// new spelling.
	EXPECT_EQ(EntryFiles(), (TArray<FString>{TEXT("Autosave7"), TEXT("AUTOSAVE12"), TEXT("NGP Autosave40"), TEXT("Mine"), TEXT("autosave1")}));
	// Not strictly greater, because two saves in quick succession may get the same time.
	EXPECT_GE(Index.GetEntries().Last().Time, FirstTime);

	Index.RemoveEntry(TEXT("MINE"));
	// Removing a name that is not indexed changes nothing, so only "Mine" is missing from the
	// count below.
	Index.RemoveEntry(TEXT("Nothing"));
	EXPECT_EQ(Index.CountEntries(false), 4);

	// The counter is kept while autosaves are indexed and reset once none is.
	Index.IncrementAutosaveCounter();
	ASSERT_TRUE(Index.Save());
	EXPECT_EQ(Index.GetAutosaveCounter(), 1);
	for (const TCHAR* File : {TEXT("Autosave7"), TEXT("AUTOSAVE12"), TEXT("NGP Autosave40"), TEXT("autosave1")})
	{
		Index.RemoveEntry(File);
	}
	AddEntry(TEXT("Quick"), ESaveType::QUICKSAVE);
	// The only entry left is a quicksave, so this Save puts the counter back to 0, in memory and
	// in the stored bytes.
	ASSERT_TRUE(Index.Save());
	EXPECT_EQ(Index.GetAutosaveCounter(), 0);
	EXPECT_EQ(ReadStored(FTempSaveFolder::ReadSlotBytes(TEXT("SaveIndex"))).AutosaveCounter, 0);
}

TEST(SaveIndex, DeleteAllRemovesEverySlotAndWritesAnEmptyIndex)
{
	FTempSaveFolder Folder("IndexDeleteAll");
	AddEntry(TEXT("Autosave1"), ESaveType::AUTOSAVE);
	AddEntry(TEXT("Mine"), ESaveType::CUSTOM);
	FTempSaveFolder::MakeSlot(TEXT("Unindexed"));
	GetSaveIndex()->DeleteAll();

	EXPECT_TRUE(GetSaveIndex()->GetEntries().IsEmpty());
	EXPECT_FALSE(FGenericSaveGameSystem::Get().DoesSaveGameExist(TEXT("Autosave1"), 0));
	EXPECT_FALSE(FGenericSaveGameSystem::Get().DoesSaveGameExist(TEXT("Mine"), 0));
	EXPECT_TRUE(FGenericSaveGameSystem::Get().DoesSaveGameExist(TEXT("Unindexed"), 0)) << "only indexed slots go";
	// No Save is called here: DeleteAll itself must have written the empty index.
	const FStoredIndex Stored = ReadStored(FTempSaveFolder::ReadSlotBytes(TEXT("SaveIndex")));
	EXPECT_TRUE(Stored.bOk);
	EXPECT_TRUE(Stored.Entries.IsEmpty());
}

// The next number also counts the slots on disk (named the base and a number, in "Backup/" too)
// and the slots whose write failed this run, so a damaged or lost index never hands out the
// number of a slot that is still there; a folder is not a slot.
TEST(SaveIndex, NextNumberCountsSlotsOnDiskAndSkippedSlots)
{
	struct FCase
	{
		const TCHAR* Name;
		// Added with AddEntry, which also makes the slot on disk, so these names count in both
		// places.
		TArray<FString> Indexed;
		TArray<FString> OnDisk;
		TArray<FString> Folders;
		// Names with neither an entry nor a file; only the index's memory of this run holds them.
		TArray<FString> Skipped;
		int32 Expected;
	};
	// The expected number is one above the highest found in any source: entry 2 and backup 20 give
	// 21, entry 8 and slot 3 give 9. Where no name counts, the highest is 0 and the result 1.
	// "Other/Autosave6" shows that folders besides "Backup/" are not searched.
	const FCase Cases[] = {
		{TEXT("slots on disk only"), {}, {TEXT("Autosave3"), TEXT("Autosave12")}, {}, {}, 13},
		{TEXT("a backup whose slot is gone"), {TEXT("Autosave2")}, {TEXT("Backup/Autosave20")}, {}, {}, 21},
		{TEXT("the disk ahead of the index, ignoring case"), {TEXT("Autosave2")}, {TEXT("autosave9")}, {}, {}, 10},
		{TEXT("the index ahead of the disk"), {TEXT("Autosave8")}, {TEXT("Autosave3")}, {}, {}, 9},
		{TEXT("names that are not the base and a number"), {}, {TEXT("Autosave5x"), TEXT("Autosave"), TEXT("NGP Autosave30"), TEXT("Other/Autosave6")}, {}, {}, 1},
		{TEXT("a folder in a slot's place"), {}, {}, {TEXT("Autosave40.sav")}, {}, 1},
		{TEXT("a slot skipped this run"), {TEXT("Autosave2")}, {}, {}, {TEXT("Autosave4")}, 5},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString(Case.Name));
		// A new folder for each case: the 20 of the second case, if left behind, would make the
		// third give 21 instead of 10.
		FTempSaveFolder Folder("IndexNumbers");
		FSaveIndex& Index = *GetSaveIndex();
		for (const FString& File : Case.Indexed)
		{
			AddEntry(File, ESaveType::AUTOSAVE);
		}
		for (const FString& File : Case.OnDisk)
		{
			FTempSaveFolder::MakeSlot(File);
		}
		for (const FString& Name : Case.Folders)
		{
			// The name carries the ".sav" of a slot file, so only the check for a folder keeps it
			// from counting and giving 41.
			std::filesystem::create_directories(Folder.GetPath() / "SaveGames" / TCHAR_TO_UTF8(*Name));
		}
		for (const FString& File : Case.Skipped)
		{
			Index.SkipUnwritableSlot(File);
		}
		EXPECT_EQ(Index.GetNextNumber(TEXT("Autosave")), Case.Expected);
	}

	// A new load of the index starts over with the skipped slots.
	FTempSaveFolder Folder("IndexNumbersReload");
	GetSaveIndex()->SkipUnwritableSlot(TEXT("Autosave6"));
	EXPECT_EQ(GetSaveIndex()->GetNextNumber(TEXT("Autosave")), 7);
	// The result is not checked: no index was saved in this folder, and what matters is that even
	// such a load clears the skipped slots.
	GetSaveIndex()->Load();
	EXPECT_EQ(GetSaveIndex()->GetNextNumber(TEXT("Autosave")), 1);
}
