// Reading slots: a damaged slot is refused with its reason and its "Backup/" copy used; with
// both damaged nothing changes. A failed write keeps the old slot loadable. The between-levels
// save's empty slot name is a file of its own.

#include <gtest/gtest.h>

// The suite's own types first: they bring what the game headers below expect.
#include "SaveSlotTestSupport.h"

#include "Core/MyGameState.h"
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
