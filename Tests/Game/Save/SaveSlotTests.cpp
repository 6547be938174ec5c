// Reading slots: a damaged slot is refused with its reason and its "Backup/" copy used; with
// both damaged nothing changes. A failed write keeps the old slot loadable. The between-levels
// save's empty slot name is a file of its own.

#include <gtest/gtest.h>

// The suite's own types first: they bring what the game headers below expect.
#include "SaveSlotTestSupport.h"

#include "Core/Framework/MyGameState.h"
#include "SaveCreatorTestTypes.h"
#include "Save/SaveCreatorComponent.h"
#include "SaveGameSystem.h"

using namespace SaveSlotTestSupport;

namespace SaveSlotTestsPrivate
{
// A record's object stored as a reference by path (Kind 1).
TArray<uint8> PathReference(const FString& Path)
{
	FSaveDataBuilder Object;
	Object.Bytes.Reset();
	Object.Int32(1);
	Object.String(Path);
	return Object.Bytes;
}

// Valid save data whose record tells primary and backup apart; the record belongs to no live
// object, so loading it changes nothing in the world.
TArray<uint8> MakeSaveData(const FString& Marker)
{
	FSaveDataBuilder Builder(10, TEXT("1.0.3"), 0);
	Builder.Record(TEXT("Door_") + Marker, TEXT("BP_Door_C"), PathReference(TEXT("/Game/Doors/") + Marker));
	return Builder.Bytes;
}

void SetTrailer(TArray<uint8>& Image, uint32 Length)
{
	for (int32 Byte = 0; Byte < 4; ++Byte)
	{
		Image[Image.Num() - 4 + Byte] = uint8((Length >> (8 * Byte)) & 0xFF);
	}
}

struct FDamage
{
	const char* What;
	// Null: the slot is deleted.
	TArray<uint8> (*Make)(const TArray<uint8>& Good);
};

const FDamage Damages[] = {
	{"missing", nullptr},
	{"empty", [](const TArray<uint8>&) { return TArray<uint8>(); }},
	{"only part of the trailer", [](const TArray<uint8>& Good) { return TArray<uint8>(Good.GetData(), 3); }},
	{"stream cut in the middle", [](const TArray<uint8>& Good)
	{
		TArray<uint8> Cut(Good.GetData(), Good.Num() / 2);
		Cut.Append(TArray<uint8>(Good.GetData() + Good.Num() - 4, 4));
		return Cut;
	}},
	{"trailer only", [](const TArray<uint8>& Good) { return TArray<uint8>(Good.GetData() + Good.Num() - 4, 4); }},
	{"flipped byte in the stream", [](const TArray<uint8>& Good)
	{
		TArray<uint8> Damaged = Good;
		Damaged[Damaged.Num() / 2] ^= 0x10;
		return Damaged;
	}},
	{"flipped checksum", [](const TArray<uint8>& Good)
	{
		TArray<uint8> Damaged = Good;
		Damaged[Damaged.Num() - 5] ^= 0x01;
		return Damaged;
	}},
	{"flipped header", [](const TArray<uint8>& Good)
	{
		TArray<uint8> Damaged = Good;
		Damaged[0] ^= 0xFF;
		return Damaged;
	}},
	{"trailer beyond the 256 MiB cap", [](const TArray<uint8>& Good)
	{
		TArray<uint8> Damaged = Good;
		SetTrailer(Damaged, 256u * 1024 * 1024 + 1);
		return Damaged;
	}},
	{"trailer of 4 GiB", [](const TArray<uint8>& Good)
	{
		TArray<uint8> Damaged = Good;
		SetTrailer(Damaged, 0xFFFFFFFFu);
		return Damaged;
	}},
	{"trailer shorter than the data", [](const TArray<uint8>& Good)
	{
		TArray<uint8> Damaged = Good;
		SetTrailer(Damaged, 10);
		return Damaged;
	}},
	{"not a zlib stream", [](const TArray<uint8>&) { return TArray<uint8>({'h', 'e', 'l', 'l', 'o', 5, 0, 0, 0}); }},
};
}

using namespace SaveSlotTestsPrivate;

// Each damage of the primary is refused and the backup's data taken; with the backup damaged
// too the load fails and the world, the cache, the names and both files stay as they were.
TEST(SaveSlot, DamagedSlotIsRefusedAndTheBackupUsed)
{
	const TArray<uint8> PrimaryData = MakeSaveData(TEXT("primary"));
	const TArray<uint8> BackupData = MakeSaveData(TEXT("backup"));
	for (const FDamage& Damage : Damages)
	{
		SCOPED_TRACE(Damage.What);
		FSaveWorld Setup("damaged");
		ASSERT_NE(Setup.Manager, nullptr);
		FGenericSaveGameSystem& System = FGenericSaveGameSystem::Get();
		const TArray<uint8> GoodImage = MakeSlotImage(PrimaryData);
		ASSERT_TRUE(System.SaveGame(false, TEXT("Slot"), 0, GoodImage));
		ASSERT_TRUE(System.SaveGame(false, TEXT("Backup/Slot"), 0, MakeSlotImage(BackupData)));

		// Undamaged, the primary is read.
		TArray<uint8> Read;
		bool bCancelled = false;
		ASSERT_EQ(Setup.Manager->GetFileAccess()->ReadSaveFile(TEXT("Slot"), Read, bCancelled), TEXT("Slot"));
		EXPECT_EQ(Read, PrimaryData);

		if (Damage.Make)
		{
			ASSERT_TRUE(System.SaveGame(false, TEXT("Slot"), 0, Damage.Make(GoodImage)));
		}
		else
		{
			ASSERT_TRUE(System.DeleteGame(false, TEXT("Slot"), 0));
		}
		Read.Reset();
		EXPECT_EQ(Setup.Manager->GetFileAccess()->ReadSaveFile(TEXT("Slot"), Read, bCancelled), TEXT("Slot"));
		EXPECT_EQ(Read, BackupData);
		EXPECT_EQ(Setup.Manager->LoadGame(TEXT("Slot"), false), ELoadingStatus::STARTED);
		EXPECT_EQ(*Setup.Manager->GetSaveBytesCache(), BackupData);

		// Both damaged: nothing changes.
		if (Damage.Make)
		{
			ASSERT_TRUE(System.SaveGame(false, TEXT("Backup/Slot"), 0, Damage.Make(GoodImage)));
		}
		else
		{
			ASSERT_TRUE(System.DeleteGame(false, TEXT("Backup/Slot"), 0));
		}
		AMyGameState* GameState = Setup.World.GetWorld()->GetGameState<AMyGameState>();
		ASSERT_NE(GameState, nullptr);
		GameState->SavedLevelName = FName(TEXT("L_Before"));
		USaveManagerComponent::SetLoadedSaveName(TEXT("Earlier"));
		const TArray<FString> FilesBefore = FilesIn(Setup.Folder);
		const TArray<uint8> PrimaryBefore = FTempSaveFolder::ReadSlotBytes(TEXT("Slot"));
		const TArray<uint8> BackupBefore = FTempSaveFolder::ReadSlotBytes(TEXT("Backup/Slot"));
		Read = {7};
		EXPECT_EQ(Setup.Manager->GetFileAccess()->ReadSaveFile(TEXT("Slot"), Read, bCancelled), TEXT(""));
		EXPECT_EQ(Read, TArray<uint8>({7}));
		EXPECT_EQ(Setup.Manager->LoadGame(TEXT("Slot"), false), ELoadingStatus::FAILED);
		EXPECT_EQ(*Setup.Manager->GetSaveBytesCache(), BackupData);
		EXPECT_EQ(GameState->SavedLevelName, FName(TEXT("L_Before")));
		EXPECT_EQ(Setup.Manager->GetLoadedSaveName(), TEXT("Earlier"));
		EXPECT_EQ(FilesIn(Setup.Folder), FilesBefore);
		EXPECT_EQ(FTempSaveFolder::ReadSlotBytes(TEXT("Slot")), PrimaryBefore);
		EXPECT_EQ(FTempSaveFolder::ReadSlotBytes(TEXT("Backup/Slot")), BackupBefore);
	}
}

// A stream that ends before its stated length gives the bytes it holds.
TEST(SaveSlot, StatedLengthBeyondTheStreamGivesTheProducedBytes)
{
	FSaveWorld Setup("longtrailer");
	ASSERT_NE(Setup.Manager, nullptr);
	const TArray<uint8> Data = MakeSaveData(TEXT("short"));
	TArray<uint8> Image = MakeSlotImage(Data);
	SetTrailer(Image, uint32(Data.Num() + 500));
	ASSERT_TRUE(FGenericSaveGameSystem::Get().SaveGame(false, TEXT("Long"), 0, Image));
	TArray<uint8> Read;
	bool bCancelled = false;
	EXPECT_EQ(Setup.Manager->GetFileAccess()->ReadSaveFile(TEXT("Long"), Read, bCancelled), TEXT("Long"));
	EXPECT_EQ(Read, Data);
}

// A write that breaks off fails the save, leaves slot, backup and index entry as they were, and
// the old slot still loads.
TEST(SaveSlot, FailedWriteKeepsTheOldSlotLoadable)
{
	FSaveWorld Setup("writefail");
	ASSERT_NE(Setup.Manager, nullptr);
	Setup.Manager->ChapterName = FText::FromString(TEXT("Chapter 1"));
	ASSERT_TRUE(Setup.Save(ESaveType::CHAPTER));
	const TArray<uint8> Slot = FTempSaveFolder::ReadSlotBytes(TEXT("Chapter 1"));
	const TArray<uint8> Backup = FTempSaveFolder::ReadSlotBytes(TEXT("Backup/Chapter 1"));
	const TArray<uint8> Index = FTempSaveFolder::ReadSlotBytes(TEXT("SaveIndex"));
	ASSERT_FALSE(Slot.IsEmpty());

	Setup.Listener->Events.Reset();
	FGenericSaveGameSystem::Get().FailNextWrites(1);
	ASSERT_TRUE(Setup.Save(ESaveType::CHAPTER));
	EXPECT_EQ(Setup.Listener->Events.Last(), SlotEvent(ESavingStatus::FAILED, ESaveType::CHAPTER));
	EXPECT_EQ(FTempSaveFolder::ReadSlotBytes(TEXT("Chapter 1")), Slot);
	EXPECT_EQ(FTempSaveFolder::ReadSlotBytes(TEXT("Backup/Chapter 1")), Backup);
	EXPECT_EQ(FTempSaveFolder::ReadSlotBytes(TEXT("SaveIndex")), Index);
	EXPECT_EQ(Setup.Manager->LoadGame(TEXT("Chapter 1"), false), ELoadingStatus::STARTED);
}

// The empty slot name is the file ".sav" (and "Backup/.sav"); names that leave the folder are not
// slots.
TEST(SaveSlot, EmptySlotNameIsAFileAndEscapesAreRefused)
{
	FSaveWorld Setup("emptyname");
	ASSERT_NE(Setup.Manager, nullptr);
	ASSERT_TRUE(Setup.Save(ESaveType::BETWEEN_LEVELS));
	FString Path;
	ASSERT_TRUE(FGenericSaveGameSystem::Get().GetSaveGamePath(TEXT(""), Path));
	EXPECT_TRUE(Path.EndsWith(TEXT("SaveGames/.sav")));
	EXPECT_TRUE(SlotExists(TEXT("")));
	EXPECT_TRUE(SlotExists(TEXT("Backup/")));
	EXPECT_TRUE(std::filesystem::exists(Setup.Folder.GetPath() / "SaveGames" / "Backup" / ".sav"));

	struct FCase
	{
		const TCHAR* Name;
		bool bValid;
	};
	const FCase Cases[] = {
		{TEXT(""), true},
		{TEXT("Backup/"), true},
		{TEXT("Autosave3"), true},
		{TEXT("../Outside"), false},
		{TEXT("Backup/../../Outside"), false},
		{TEXT("/etc/passwd"), false},
		{TEXT("C:Outside"), false},
		{TEXT("..\\Outside"), false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(FGenericSaveGameSystem::IsValidSlotName(Case.Name), Case.bValid);
		EXPECT_EQ(Setup.Manager->IsValidFileName(Case.Name), Case.bValid);
		EXPECT_EQ(FGenericSaveGameSystem::Get().GetSaveGamePath(Case.Name, Path), Case.bValid);
	}
	EXPECT_FALSE(FGenericSaveGameSystem::Get().SaveGame(false, TEXT("../Outside"), 0, {1}));
	EXPECT_FALSE(std::filesystem::exists(Setup.Folder.GetPath() / "Outside.sav"));
}

namespace SaveSlotTestsPrivate
{
int32 ReadInt32(const TArray<uint8>& Data, int64 At)
{
	return int32(uint32(Data[At]) | uint32(Data[At + 1]) << 8 | uint32(Data[At + 2]) << 16 | uint32(Data[At + 3]) << 24);
}

void WriteInt32(TArray<uint8>& Data, int64 At, int32 Value)
{
	for (int32 Byte = 0; Byte < 4; ++Byte)
	{
		Data[At + Byte] = uint8((uint32(Value) >> (8 * Byte)) & 0xFF);
	}
}

void WriteInt64(TArray<uint8>& Data, int64 At, int64 Value)
{
	for (int32 Byte = 0; Byte < 8; ++Byte)
	{
		Data[At + Byte] = uint8((uint64(Value) >> (8 * Byte)) & 0xFF);
	}
}

// Bytes an FString takes at At: its count, then 8-bit or UTF-16 characters.
int64 StringSize(const TArray<uint8>& Data, int64 At)
{
	const int32 Count = ReadInt32(Data, At);
	return 4 + (Count >= 0 ? int64(Count) : -int64(Count) * 2);
}

// Where the parts of the last record of version-10 save data lie.
struct FRecordLayout
{
	int64 Start = 0;
	int64 LengthAt = 0;
	int64 DataStart = 0;
	int64 DataLength = 0;
};

FRecordLayout LastRecord(const TArray<uint8>& Data)
{
	int64 At = 4;
	At += StringSize(Data, At) + 4;
	FRecordLayout Record;
	while (At < Data.Num())
	{
		Record.Start = At;
		At += StringSize(Data, At);
		At += StringSize(Data, At);
		Record.LengthAt = At;
		Record.DataLength = int64(uint32(ReadInt32(Data, At))) | int64(ReadInt32(Data, At + 4)) << 32;
		Record.DataStart = At + 8 + 4;
		At = Record.DataStart + Record.DataLength;
	}
	return Record;
}

TArray<uint8> Cut(const TArray<uint8>& Data, int64 Kept)
{
	return TArray<uint8>(Data.GetData(), int32(Kept));
}

struct FDataDamage
{
	const char* What;
	TArray<uint8> (*Make)(const TArray<uint8>& Good);
};

// Damage inside the save data; the slot around it is a sound zlib stream with a true length.
const FDataDamage DataDamages[] = {
	{"cut inside the header", [](const TArray<uint8>& Good) { return Cut(Good, 6); }},
	{"cut inside a record's id", [](const TArray<uint8>& Good) { return Cut(Good, LastRecord(Good).Start + 5); }},
	{"cut inside a record's length", [](const TArray<uint8>& Good) { return Cut(Good, LastRecord(Good).LengthAt + 3); }},
	{"cut inside a record's data", [](const TArray<uint8>& Good)
	{
		const FRecordLayout Record = LastRecord(Good);
		return Cut(Good, Record.DataStart + Record.DataLength / 2);
	}},
	{"record length beyond the data", [](const TArray<uint8>& Good)
	{
		TArray<uint8> Damaged = Good;
		const FRecordLayout Record = LastRecord(Good);
		WriteInt64(Damaged, Record.LengthAt, Record.DataLength + 1);
		return Damaged;
	}},
	{"negative record length", [](const TArray<uint8>& Good)
	{
		TArray<uint8> Damaged = Good;
		WriteInt64(Damaged, LastRecord(Good).LengthAt, -8);
		return Damaged;
	}},
	{"id count beyond the data", [](const TArray<uint8>& Good)
	{
		TArray<uint8> Damaged = Good;
		WriteInt32(Damaged, LastRecord(Good).Start, 1000000);
		return Damaged;
	}},
	{"project version count beyond the data", [](const TArray<uint8>& Good)
	{
		TArray<uint8> Damaged = Good;
		WriteInt32(Damaged, 4, -1000000);
		return Damaged;
	}},
	{"object kind above 1", [](const TArray<uint8>& Good)
	{
		TArray<uint8> Damaged = Good;
		WriteInt32(Damaged, LastRecord(Good).DataStart, 2);
		return Damaged;
	}},
	{"inline object longer than its record", [](const TArray<uint8>& Good)
	{
		TArray<uint8> Damaged = Good;
		const FRecordLayout Record = LastRecord(Good);
		int64 At = Record.DataStart + 4;
		At += StringSize(Good, At);
		At += StringSize(Good, At);
		WriteInt64(Damaged, At, Record.DataLength * 4);
		return Damaged;
	}},
};
}

// A saveable actor's record is applied from a good slot; data damaged inside (cut records,
// lengths and counts beyond the data) is refused before anything is applied: the backup's state
// comes back, and with the backup damaged too the actor, the cache and the files stay as they are.
TEST(SaveSlot, DamagedSaveDataIsRefusedBeforeAnythingIsApplied)
{
	for (const FDataDamage& Damage : DataDamages)
	{
		SCOPED_TRACE(Damage.What);
		FSaveWorld Setup("datadamage");
		ASSERT_NE(Setup.Manager, nullptr);
		AMyGameState* GameState = Setup.World.GetWorld()->GetGameState<AMyGameState>();
		ASSERT_TRUE(GameState && Setup.Manager->GetSaveCreator());
		GameState->bLoadSavedGame = true;
		ASaveCreatorTestActor* Actor = Setup.World.Spawn<ASaveCreatorTestActor>();
		ASSERT_NE(Actor, nullptr);
		Setup.Manager->GetSaveCreator()->RegisterSaveableObject(Actor);
		Actor->Value = 11;
		Setup.Manager->ChapterName = FText::FromString(TEXT("Damaged"));
		ASSERT_TRUE(Setup.Save(ESaveType::CHAPTER));
		ASSERT_EQ(Setup.Listener->Events.Last(), SlotEvent(ESavingStatus::COMPLETE, ESaveType::CHAPTER));

		const std::optional<TArray<uint8>> Good = ReadSlotLayout(FTempSaveFolder::ReadSlotBytes(TEXT("Damaged")));
		ASSERT_TRUE(Good.has_value());
		ASSERT_EQ(ReadInt32(*Good, 0), 10);
		FString Reason;
		ASSERT_TRUE(USaveCreatorComponent::ValidateSaveData(*Good, Reason)) << TCHAR_TO_UTF8(*Reason);
		const TArray<uint8> DamagedData = Damage.Make(*Good);
		EXPECT_FALSE(USaveCreatorComponent::ValidateSaveData(DamagedData, Reason));
		FGenericSaveGameSystem& System = FGenericSaveGameSystem::Get();
		ASSERT_TRUE(System.SaveGame(false, TEXT("Damaged"), 0, MakeSlotImage(DamagedData)));

		Actor->Value = 99;
		EXPECT_EQ(Setup.Manager->LoadGame(TEXT("Damaged"), false), ELoadingStatus::STARTED);
		EXPECT_EQ(Actor->Value, 11);
		EXPECT_EQ(*Setup.Manager->GetSaveBytesCache(), *Good);

		ASSERT_TRUE(System.SaveGame(false, TEXT("Backup/Damaged"), 0, MakeSlotImage(DamagedData)));
		Actor->Value = 99;
		Setup.Manager->GetSaveBytesCache()->Reset();
		const TArray<FString> FilesBefore = FilesIn(Setup.Folder);
		EXPECT_EQ(Setup.Manager->LoadGame(TEXT("Damaged"), false), ELoadingStatus::FAILED);
		EXPECT_EQ(Actor->Value, 99);
		EXPECT_TRUE(Setup.Manager->GetSaveBytesCache()->IsEmpty());
		EXPECT_EQ(FilesIn(Setup.Folder), FilesBefore);
		EXPECT_EQ(ReadSlotLayout(FTempSaveFolder::ReadSlotBytes(TEXT("Damaged"))), DamagedData);
	}
}
