// The save manager against real slot files: every save kind written, indexed and read back, slot
// names per kind and game type, requests held back, autosave rotation, listing and deleting, the
// map ending during a pooled write, a named save whose thumbnail never comes, refused names.

#include <gtest/gtest.h>

// The suite's own types first: they bring what the game headers below expect.
#include "GameFramework/GameStateBase.h"
#include "SaveSlotTestSupport.h"

#include "Logging/ScopedLogCapture.h"
#include "Misc/ScopeLock.h"
#include "Save/SaveFileLock.h"
#include "Save/SaveIndex.h"
#include "TestWorld.h"

using namespace SaveSlotTestSupport;

namespace SaveManagerFlowTestsPrivate
{
using FEvents = TArray<FSaveTestEvent>;

std::optional<FSaveFileDescriptor> FindEntry(const FString& Slot)
{
	FScopeLock Lock(&SaveFileLock);
	for (const FSaveFileDescriptor& Entry : GetSaveIndex()->GetEntries())
	{
		if (Entry.File == Slot)
		{
			return Entry;
		}
	}
	return std::nullopt;
}

int32 NumEntries()
{
	return GetSaveIndex()->CountEntries(false);
}

FString AutosaveSlot(int32 Number)
{
	return FString::Printf(TEXT("Autosave%d"), Number);
}

// A complete slot image with a backup, on disk but not in the index.
void PutUnindexedAutosave(int32 Number)
{
	const TArray<uint8> Image = MakeSlotImage(FSaveDataBuilder(10, TEXT("1.0"), Number).Bytes);
	FTempSaveFolder::WriteSlotBytes(AutosaveSlot(Number), Image);
	FTempSaveFolder::WriteSlotBytes(TEXT("Backup/") + AutosaveSlot(Number), Image);
}

// A folder where the slot's file should be.
void PutFolderInSlotsPlace(const FTempSaveFolder& Folder, const FString& Slot)
{
	std::filesystem::create_directories(Folder.GetPath() / "SaveGames" / TCHAR_TO_UTF8(*(Slot + TEXT(".sav"))));
}

// A named save may be written at once: paused, with a thumbnail.
void PrepareNamedSave(FSaveWorld& Setup, const FString& Name)
{
	Setup.World.SetPaused(true);
	Setup.Manager->ThumbnailBitmap = {FColor(1, 2, 3, 255)};
	Setup.Manager->RequestedSaveName = Name;
}
}

using namespace SaveManagerFlowTestsPrivate;

// Each kind writes its slot (a zlib stream and its length), the backup with the same bytes and
// an index entry, tells its end, and reads back through the manager.
TEST(SaveManagerFlow, EveryKindWritesItsSlotBackupAndIndexEntry)
{
	struct FCase
	{
		ESaveType Type;
		bool bPaused;
		const TCHAR* Slot;
		int32 EndEvents;
	};
	const FCase Cases[] = {
		{ESaveType::AUTOSAVE, false, TEXT("Autosave1"), 1},
		{ESaveType::AUTOSAVE, true, TEXT("Autosave1"), 1},
		{ESaveType::QUICKSAVE, false, TEXT("Quicksave"), 1},
		{ESaveType::QUICKSAVE, true, TEXT("Quicksave"), 1},
		{ESaveType::BETWEEN_LEVELS, false, TEXT(""), 1},
		{ESaveType::CHAPTER, false, TEXT("Chapter 2"), 1},
		// Ends after the write and again after the clean-up.
		{ESaveType::SYNCHRONOUS_AUTOSAVE, false, TEXT("Autosave1"), 2},
		{ESaveType::NEWGAMEPLUSSAVE, false, TEXT("NewGamePlusStart"), 1},
		{ESaveType::CUSTOM, true, TEXT("My Save"), 1},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("type %d paused %d"), int32(Case.Type), Case.bPaused));
		FSaveWorld Setup("kinds");
		ASSERT_NE(Setup.Manager, nullptr);
		Setup.Manager->ChapterName = FText::FromString(TEXT("Chapter 2"));
		if (Case.Type == ESaveType::CUSTOM)
		{
			PrepareNamedSave(Setup, Case.Slot);
		}
		Setup.World.SetPaused(Case.bPaused);
		const bool bStarted = Case.Type == ESaveType::NEWGAMEPLUSSAVE ? Setup.Manager->MakeNewGamePlusInitialSave() : Setup.Manager->SaveGameOfType(Case.Type);
		ASSERT_TRUE(bStarted);
		ASSERT_TRUE(Setup.WaitUntilIdle());

		FEvents Expected = {SlotEvent(ESavingStatus::STARTED, Case.Type)};
		for (int32 Index = 0; Index < Case.EndEvents; ++Index)
		{
			Expected.Add(SlotEvent(ESavingStatus::COMPLETE, Case.Type));
		}
		EXPECT_EQ(Setup.Listener->Events, Expected);
		EXPECT_EQ(Setup.Manager->GetLoadedSaveName(), Case.Slot);

		const TArray<uint8> Image = FTempSaveFolder::ReadSlotBytes(Case.Slot);
		const std::optional<TArray<uint8>> Data = ReadSlotLayout(Image);
		ASSERT_TRUE(Data.has_value());
		EXPECT_EQ(FTempSaveFolder::ReadSlotBytes(FString(TEXT("Backup/")) + Case.Slot), Image);
		const std::optional<FSaveFileDescriptor> Entry = FindEntry(Case.Slot);
		ASSERT_TRUE(Entry.has_value());
		EXPECT_EQ(Entry->SaveType, uint8(Case.Type));
		EXPECT_EQ(NumEntries(), 1);

		TArray<uint8> ReadBack;
		bool bCancelled = true;
		EXPECT_EQ(Setup.Manager->GetFileAccess()->ReadSaveFile(Case.Slot, ReadBack, bCancelled), Case.Slot);
		EXPECT_FALSE(bCancelled);
		EXPECT_EQ(ReadBack, *Data);
		if (!FString(Case.Slot).IsEmpty())
		{
			EXPECT_EQ(Setup.Manager->LoadGame(Case.Slot, false), ELoadingStatus::STARTED);
			EXPECT_EQ(*Setup.Manager->GetSaveBytesCache(), *Data);
		}
	}
}

// Slot and display names per kind and game type; quick saves never take the game-type prefix.
TEST(SaveManagerFlow, SlotAndDisplayNamesPerKindAndGameType)
{
	struct FCase
	{
		ENewGameType GameType;
		ESaveType Type;
		const TCHAR* Slot;
		const TCHAR* Display;
	};
	const FCase Cases[] = {
		{ENewGameType::Default, ESaveType::AUTOSAVE, TEXT("Autosave1"), TEXT("Autosave1")},
		{ENewGameType::NewGamePlus, ESaveType::AUTOSAVE, TEXT("NGP Autosave1"), TEXT("NGP Autosave1")},
		{ENewGameType::DLC, ESaveType::SYNCHRONOUS_AUTOSAVE, TEXT("DLC Autosave1"), TEXT("DLC Autosave1")},
		{ENewGameType::NewGamePlus, ESaveType::QUICKSAVE, TEXT("Quicksave"), TEXT("")},
		{ENewGameType::DLC, ESaveType::QUICKSAVE, TEXT("Quicksave"), TEXT("")},
		{ENewGameType::NewGamePlus, ESaveType::CHAPTER, TEXT("NGP Chapter 2"), TEXT("NGP Chapter 2")},
		{ENewGameType::Default, ESaveType::CHAPTER, TEXT("Chapter 2"), TEXT("Chapter 2")},
		{ENewGameType::NewGamePlus, ESaveType::CUSTOM, TEXT("Mine"), TEXT("")},
		{ENewGameType::DLC, ESaveType::NEWGAMEPLUSSAVE, TEXT("NewGamePlusStart"), TEXT("NewGamePlusStart")},
		{ENewGameType::NewGamePlus, ESaveType::BETWEEN_LEVELS, TEXT(""), TEXT("")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*FString::Printf(TEXT("game type %d, save type %d"), int32(Case.GameType), int32(Case.Type)));
		FSaveWorld Setup("names");
		ASSERT_NE(Setup.Manager, nullptr);
		Setup.Manager->SetSaveGameType(Case.GameType);
		Setup.Manager->ChapterName = FText::FromString(TEXT("Chapter 2"));
		if (Case.Type == ESaveType::CUSTOM)
		{
			PrepareNamedSave(Setup, Case.Slot);
		}
		const bool bStarted = Case.Type == ESaveType::NEWGAMEPLUSSAVE ? Setup.Manager->MakeNewGamePlusInitialSave() : Setup.Manager->SaveGameOfType(Case.Type);
		ASSERT_TRUE(bStarted && Setup.WaitUntilIdle());
		EXPECT_TRUE(SlotExists(Case.Slot));
		const std::optional<FSaveFileDescriptor> Entry = FindEntry(Case.Slot);
		ASSERT_TRUE(Entry.has_value());
		EXPECT_EQ(Entry->LocalizedName, Case.Display);
		if (Case.Type == ESaveType::NEWGAMEPLUSSAVE)
		{
			EXPECT_EQ(Entry->LevelName, TEXT("L01_PrologueTVstation_ALL"));
		}
	}
}

// Blocked requests wait and write nothing; a raised result of a worker task holds every start
// and load back until the tick has taken it.
TEST(SaveManagerFlow, RequestsWaitForCanSaveAndWorkerTasks)
{
	FSaveWorld Setup("requests");
	ASSERT_NE(Setup.Manager, nullptr);
	Setup.Manager->BlockSaving(true);
	Setup.Manager->RequestAutosave();
	Setup.Manager->MakeQuickSave();
	Setup.World.Step(3);
	EXPECT_TRUE(Setup.Listener->Events.IsEmpty());
	// The map start writes the user-settings file; no save may be there.
	EXPECT_FALSE(FilesIn(Setup.Folder).ContainsByPredicate([](const FString& File) { return !File.StartsWith(TEXT("Config/")); }))
		<< *FString::Join(FilesIn(Setup.Folder), TEXT(", "));
	EXPECT_TRUE(Setup.Manager->IsAutosaveRequested());

	Setup.Manager->BlockSaving(false);
	Setup.World.Step();
	ASSERT_TRUE(Setup.WaitUntilIdle());
	EXPECT_EQ(Setup.Listener->Events, FEvents({SlotEvent(ESavingStatus::STARTED, ESaveType::AUTOSAVE), SlotEvent(ESavingStatus::COMPLETE, ESaveType::AUTOSAVE)}));
	EXPECT_TRUE(SlotExists(TEXT("Autosave1")));

	// The synchronous autosave has ended once; its clean-up still has to end it again.
	Setup.Listener->Events.Reset();
	Setup.Manager->TryAutosave();
	ASSERT_EQ(Setup.Listener->Events.Num(), 2);
	EXPECT_FALSE(Setup.Manager->IsSaveInProgress());
	const double Deadline = FPlatformTime::Seconds() + 10.0;
	while (FSaveManagerState::Get().GetNumPendingTasks() > 0 && FPlatformTime::Seconds() < Deadline)
	{
		FPlatformProcess::Sleep(0.001f);
	}
	EXPECT_FALSE(Setup.Manager->CanSave());
	EXPECT_FALSE(Setup.Manager->SaveGameOfType(ESaveType::CHAPTER));
	EXPECT_EQ(Setup.Manager->LoadGame(TEXT("Autosave1"), false), ELoadingStatus::FAILED);
	Setup.World.Step();
	EXPECT_EQ(Setup.Listener->Events.Num(), 3);
	EXPECT_TRUE(Setup.Manager->CanSave());
	EXPECT_EQ(Setup.Manager->LoadGame(TEXT("Autosave1"), false), ELoadingStatus::STARTED);
}

// With ten rotation slots five autosaves stay: after the eighth, 4 to 8 remain with their
// backups and entries; 1 to 3 are gone with theirs.
TEST(SaveManagerFlow, EightAutosavesKeepTheFiveNewest)
{
	FSaveWorld Setup("rotation");
	ASSERT_NE(Setup.Manager, nullptr);
	for (int32 Number = 1; Number <= 8; ++Number)
	{
		ASSERT_TRUE(Setup.Save(ESaveType::AUTOSAVE)) << Number;
		EXPECT_EQ(Setup.Manager->GetLoadedSaveName(), FString::Printf(TEXT("Autosave%d"), Number));
	}
	for (int32 Number = 1; Number <= 8; ++Number)
	{
		SCOPED_TRACE(Number);
		const FString Slot = FString::Printf(TEXT("Autosave%d"), Number);
		const bool bKept = Number >= 4;
		EXPECT_EQ(SlotExists(Slot), bKept);
		EXPECT_EQ(SlotExists(TEXT("Backup/") + Slot), bKept);
		EXPECT_EQ(FindEntry(Slot).has_value(), bKept);
	}
	EXPECT_EQ(NumEntries(), 5);
	EXPECT_TRUE(Setup.Manager->HasAnyAutoSaves());
	// The index on disk says the same.
	ASSERT_TRUE(GetSaveIndex()->Load());
	EXPECT_EQ(NumEntries(), 5);
}

// Listing is newest first and split by game type; deleting takes the slot and entry and leaves
// the backup; delete-all on the pool empties the index.
TEST(SaveManagerFlow, ListingGameTypesAndDeleting)
{
	FSaveWorld Setup("listing");
	ASSERT_NE(Setup.Manager, nullptr);
	Setup.Manager->ChapterName = FText::FromString(TEXT("Chapter 2"));
	ASSERT_TRUE(Setup.Save(ESaveType::AUTOSAVE));
	Setup.Manager->SetSaveGameType(ENewGameType::NewGamePlus);
	ASSERT_TRUE(Setup.Save(ESaveType::CHAPTER));
	ASSERT_TRUE(Setup.Manager->MakeNewGamePlusInitialSave() && Setup.WaitUntilIdle());
	Setup.Manager->SetSaveGameType(ENewGameType::DLC);
	ASSERT_TRUE(Setup.Save(ESaveType::AUTOSAVE));
	{
		// Distinct times, newest last written.
		FScopeLock Lock(&SaveFileLock);
		int64 Time = 1000;
		for (FSaveFileDescriptor& Entry : GetSaveIndex()->GetEntries())
		{
			Entry.Time = Time++;
		}
	}

	TArray<FString> Listed;
	for (const FSaveFileDescriptor& Entry : Setup.Manager->GetSaveSlotsNames())
	{
		Listed.Add(Entry.File);
	}
	EXPECT_EQ(Listed, TArray<FString>({TEXT("DLC Autosave1"), TEXT("NewGamePlusStart"), TEXT("NGP Chapter 2"), TEXT("Autosave1")}));
	EXPECT_EQ(Setup.Manager->GetAllGameTypeSaveNames(ENewGameType::Default), TArray<FString>({TEXT("NewGamePlusStart"), TEXT("Autosave1")}));
	EXPECT_EQ(Setup.Manager->GetAllGameTypeSaveNames(ENewGameType::NewGamePlus), TArray<FString>({TEXT("NGP Chapter 2")}));
	EXPECT_EQ(Setup.Manager->GetAllGameTypeSaveNames(ENewGameType::DLC), TArray<FString>({TEXT("DLC Autosave1")}));

	Setup.Manager->DeleteSave(TEXT("NGP Chapter 2"));
	EXPECT_FALSE(SlotExists(TEXT("NGP Chapter 2")));
	EXPECT_TRUE(SlotExists(TEXT("Backup/NGP Chapter 2")));
	EXPECT_FALSE(FindEntry(TEXT("NGP Chapter 2")).has_value());

	// A slot deleted behind the index's back still lists once, then is pruned.
	FGenericSaveGameSystem::Get().DeleteGame(false, TEXT("DLC Autosave1"), 0);
	EXPECT_EQ(Setup.Manager->GetSaveSlotsNames().Num(), 3);
	EXPECT_EQ(Setup.Manager->GetSaveSlotsNames().Num(), 2);

	Setup.Manager->DeleteAllGameTypeSaves(ENewGameType::Default);
	EXPECT_EQ(NumEntries(), 0);
	EXPECT_FALSE(SlotExists(TEXT("Autosave1")));

	ASSERT_TRUE(Setup.Save(ESaveType::QUICKSAVE));
	Setup.Manager->GetFileAccess()->DeleteAllIndexedSavesAsync();
	ASSERT_TRUE(Setup.WaitUntilIdle());
	EXPECT_EQ(NumEntries(), 0);
	EXPECT_FALSE(SlotExists(TEXT("Quicksave")));
	EXPECT_TRUE(Setup.Manager->GetLoadedSaveName().IsEmpty());
}

// The map ends while the pooled write may still run: end of play waits for it, the slot is
// complete and indexed, and the next map's manager saves at once. A map that ends while the
// world is still being serialised writes nothing and leaves no task behind.
TEST(SaveManagerFlow, MapEndingDuringAPooledWriteIsSafe)
{
	FTempSaveFolder Folder("mapend");
	for (int32 Round = 0; Round < 6; ++Round)
	{
		SCOPED_TRACE(Round);
		const bool bEndDuringWrite = Round < 5;
		{
			// The game state's end of play marks the world invalid again.
			FScopedWorldValid WorldValid;
			FTestWorld World(FSaveWorld::MakeOptions());
			ASaveTestManagerActor* Actor = World.Spawn<ASaveTestManagerActor>();
			ASSERT_TRUE(Actor && Actor->SaveManager);
			USaveManagerComponent* Manager = Actor->SaveManager;
			Manager->AutosaveName = FText::FromString(TEXT("Autosave"));
			ASSERT_TRUE(Manager->SaveGameOfType(ESaveType::AUTOSAVE));
			// Tick until the write has been handed to the pool; the map then goes at once.
			const double Deadline = FPlatformTime::Seconds() + 10.0;
			while (bEndDuringWrite && !FSaveManagerState::Get().IsWorkerBusy() && FPlatformTime::Seconds() < Deadline)
			{
				World.Step();
				FPlatformProcess::Sleep(0.0005f);
			}
		}
		EXPECT_FALSE(FSaveManagerState::Get().IsWorkerBusy());
		EXPECT_FALSE(USaveCreatorComponent::IsMergeRunning());
		const FString Slot = FString::Printf(TEXT("Autosave%d"), Round + 1);
		EXPECT_EQ(ReadSlotLayout(FTempSaveFolder::ReadSlotBytes(Slot)).has_value(), bEndDuringWrite);
		EXPECT_EQ(FindEntry(Slot).has_value(), bEndDuringWrite);
	}
	FSaveWorld Next("mapend_next");
	ASSERT_NE(Next.Manager, nullptr);
	EXPECT_TRUE(Next.Manager->CanSave());
	EXPECT_TRUE(Next.Save(ESaveType::QUICKSAVE));
}

// A named save whose thumbnail never comes is written without one after 3 s of real time; a
// thumbnail arriving afterwards writes nothing again.
TEST(SaveManagerFlow, NamedSaveWithoutThumbnailIsWrittenAfterThreeSeconds)
{
	FSaveWorld Setup("thumbwait");
	ASSERT_NE(Setup.Manager, nullptr);
	Setup.Manager->RequestedSaveName = TEXT("Waiting");
	const double Start = FPlatformTime::Seconds();
	ASSERT_TRUE(Setup.Manager->SaveGameOfType(ESaveType::CUSTOM));
	while (FPlatformTime::Seconds() - Start < USaveManagerComponent::ThumbnailWaitSeconds - 0.5)
	{
		Setup.World.Step();
		FPlatformProcess::Sleep(0.01f);
	}
	EXPECT_TRUE(Setup.Manager->IsWaitingForThumbnail());
	EXPECT_FALSE(SlotExists(TEXT("Waiting")));
	ASSERT_TRUE(Setup.WaitUntilIdle());
	EXPECT_GE(FPlatformTime::Seconds() - Start, USaveManagerComponent::ThumbnailWaitSeconds);
	const std::optional<FSaveFileDescriptor> Entry = FindEntry(TEXT("Waiting"));
	ASSERT_TRUE(Entry.has_value());
	EXPECT_TRUE(Entry->Thumbnail.IsEmpty());
	const TArray<uint8> Written = FTempSaveFolder::ReadSlotBytes(TEXT("Waiting"));

	Setup.Manager->ThumbnailBitmap = {FColor(9, 9, 9, 255)};
	Setup.Manager->OnThumbnailReady.Broadcast();
	Setup.World.Step();
	EXPECT_EQ(FTempSaveFolder::ReadSlotBytes(TEXT("Waiting")), Written);
	EXPECT_EQ(Setup.Listener->Events, FEvents({SlotEvent(ESavingStatus::STARTED, ESaveType::CUSTOM), SlotEvent(ESavingStatus::COMPLETE, ESaveType::CUSTOM)}));
}

// A name from the player that is not a plain file name fails the save and touches no file; the
// same names are refused by loading and deleting.
TEST(SaveManagerFlow, NamesThatAreNotPlainFileNamesTouchNothing)
{
	const FString TooLong = FString::ChrN(65, TEXT('a'));
	const FString Names[] = {TEXT(""), TEXT("a/b"), TEXT("..\\up"), TEXT(".."), TEXT("x..y"), TEXT("Backup/Slot"), TEXT("SaveIndex"), TEXT("gameusersettings"), TEXT("DLCInfo"), TooLong};
	FSaveWorld Setup("badnames");
	ASSERT_NE(Setup.Manager, nullptr);
	ASSERT_TRUE(Setup.Save(ESaveType::QUICKSAVE));
	const TArray<FString> Before = FilesIn(Setup.Folder);
	for (const FString& Name : Names)
	{
		SCOPED_TRACE(*Name);
		Setup.Listener->Events.Reset();
		PrepareNamedSave(Setup, Name);
		ASSERT_TRUE(Setup.Manager->SaveGameOfType(ESaveType::CUSTOM));
		EXPECT_EQ(Setup.Listener->Events, FEvents({SlotEvent(ESavingStatus::STARTED, ESaveType::CUSTOM), SlotEvent(ESavingStatus::FAILED, ESaveType::CUSTOM)}));
		EXPECT_FALSE(Setup.Manager->IsSaveInProgress());
		EXPECT_EQ(Setup.Manager->GetLoadedSaveName(), TEXT("Quicksave"));
		if (!Name.IsEmpty())
		{
			EXPECT_EQ(Setup.Manager->LoadGame(Name, false), ELoadingStatus::FAILED);
		}
		Setup.Manager->DeleteSave(Name.IsEmpty() ? TEXT("../SaveGames/Quicksave") : Name);
		EXPECT_EQ(FilesIn(Setup.Folder), Before);
	}
	// The longest plain name is fine.
	PrepareNamedSave(Setup, FString::ChrN(64, TEXT('b')));
	ASSERT_TRUE(Setup.Save(ESaveType::CUSTOM));
	EXPECT_EQ(Setup.Listener->Events.Last(), SlotEvent(ESavingStatus::COMPLETE, ESaveType::CUSTOM));
}

// Without a name the load takes the file to load (from memory, spent afterwards), else the loaded
// save, else the newest save of the game type; with none of them it fails.
TEST(SaveManagerFlow, LoadWithoutANameChoosesItsSlot)
{
	FSaveWorld Setup("loadchoice");
	ASSERT_NE(Setup.Manager, nullptr);
	EXPECT_EQ(Setup.Manager->LoadGame(TEXT(""), false), ELoadingStatus::FAILED);

	Setup.Manager->ChapterName = FText::FromString(TEXT("Chapter 1"));
	ASSERT_TRUE(Setup.Save(ESaveType::CHAPTER));
	const std::optional<TArray<uint8>> Chapter = ReadSlotLayout(FTempSaveFolder::ReadSlotBytes(TEXT("Chapter 1")));
	ASSERT_TRUE(Chapter.has_value());
	ASSERT_TRUE(Setup.Save(ESaveType::QUICKSAVE));
	const std::optional<TArray<uint8>> Quick = ReadSlotLayout(FTempSaveFolder::ReadSlotBytes(TEXT("Quicksave")));
	ASSERT_TRUE(Quick.has_value());
	ASSERT_EQ(Setup.Manager->GetLoadedSaveName(), TEXT("Quicksave"));

	// The file to load comes from memory: the last chapter's bytes, under the loaded name.
	Setup.Manager->SetFileToLoad(TEXT("Chapter 1"));
	EXPECT_EQ(Setup.Manager->LoadGame(TEXT(""), false), ELoadingStatus::STARTED);
	EXPECT_EQ(*Setup.Manager->GetSaveBytesCache(), *Chapter);
	EXPECT_EQ(Setup.Manager->GetLoadedSaveName(), TEXT("Quicksave"));

	// The file to load is spent: the loaded save's slot is read.
	EXPECT_EQ(Setup.Manager->LoadGame(TEXT(""), false), ELoadingStatus::STARTED);
	EXPECT_EQ(*Setup.Manager->GetSaveBytesCache(), *Quick);

	// Without a loaded name the newest save of the game type.
	{
		FScopeLock Lock(&SaveFileLock);
		for (FSaveFileDescriptor& Entry : GetSaveIndex()->GetEntries())
		{
			Entry.Time = Entry.File == TEXT("Chapter 1") ? 2000 : 1000;
		}
	}
	Setup.Manager->ClearTempSaveNames();
	EXPECT_EQ(Setup.Manager->LoadGame(TEXT(""), false), ELoadingStatus::STARTED);
	EXPECT_EQ(Setup.Manager->GetLoadedSaveName(), TEXT("Chapter 1"));
	EXPECT_EQ(*Setup.Manager->GetSaveBytesCache(), *Chapter);
}

// The game state goes away while an autosave is still being serialised: the save fails and
// writes nothing, and the next save of a new map works.
TEST(SaveManagerFlow, GameStateGoneDuringSerialisationFailsWithoutWriting)
{
	FSaveWorld Setup("stategone");
	ASSERT_NE(Setup.Manager, nullptr);
	AGameStateBase* GameState = Setup.World.GetWorld()->GetGameState();
	ASSERT_NE(GameState, nullptr);
	ASSERT_TRUE(Setup.Manager->SaveGameOfType(ESaveType::AUTOSAVE));
	GameState->Destroy();
	ASSERT_TRUE(Setup.WaitUntilIdle());
	EXPECT_EQ(Setup.Listener->Events, FEvents({SlotEvent(ESavingStatus::STARTED, ESaveType::AUTOSAVE), SlotEvent(ESavingStatus::FAILED, ESaveType::AUTOSAVE)}));
	EXPECT_FALSE(SlotExists(TEXT("Autosave1")));
	EXPECT_EQ(NumEntries(), 0);
}

// A world whose game mode never marked it valid (a tool, a bare test world) cannot finish an
// autosave: it ends as failed instead of keeping the manager waiting, and writes nothing.
TEST(SaveManagerFlow, AutosaveInAWorldNotMarkedValidFailsInsteadOfHanging)
{
	FSaveWorld Setup("notvalid");
	ASSERT_NE(Setup.Manager, nullptr);
	GameModule::SetWorldValid(false);
	ASSERT_TRUE(Setup.Manager->SaveGameOfType(ESaveType::AUTOSAVE));
	ASSERT_TRUE(Setup.WaitUntilIdle());
	EXPECT_EQ(Setup.Listener->Events, FEvents({SlotEvent(ESavingStatus::STARTED, ESaveType::AUTOSAVE), SlotEvent(ESavingStatus::FAILED, ESaveType::AUTOSAVE)}));
	EXPECT_FALSE(SlotExists(TEXT("Autosave1")));
	EXPECT_FALSE(Setup.Manager->IsSaveInProgress());
}

// With both copies of the index gone or damaged, the numbering goes on after the highest autosave
// on disk: the next saves add slots and no slot or backup already there changes.
TEST(SaveManagerFlow, AutosavesAfterALostIndexGoOnAfterTheSlotsOnDisk)
{
	for (const bool bDamaged : {false, true})
	{
		SCOPED_TRACE(bDamaged ? "both index copies damaged" : "both index copies removed");
		FSaveWorld Setup("lostindex");
		ASSERT_NE(Setup.Manager, nullptr);
		for (int32 Number = 1; Number <= 3; ++Number)
		{
			ASSERT_TRUE(Setup.Save(ESaveType::AUTOSAVE));
		}
		TMap<FString, TArray<uint8>> Before;
		for (int32 Number = 1; Number <= 3; ++Number)
		{
			for (const FString& Slot : {AutosaveSlot(Number), TEXT("Backup/") + AutosaveSlot(Number)})
			{
				Before.Add(Slot, FTempSaveFolder::ReadSlotBytes(Slot));
				ASSERT_FALSE(Before[Slot].IsEmpty()) << *Slot;
			}
		}
		for (const TCHAR* IndexSlot : {FSaveIndex::IndexSlotName, FSaveIndex::BackupIndexSlotName})
		{
			if (bDamaged)
			{
				FTempSaveFolder::WriteSlotBytes(IndexSlot, {0, 7, 7, 7});
			}
			else
			{
				FGenericSaveGameSystem::Get().DeleteGame(false, IndexSlot, 0);
			}
		}
		// The run starts over without an index.
		EXPECT_FALSE(GetSaveIndex()->Load());

		ASSERT_TRUE(Setup.Save(ESaveType::AUTOSAVE));
		ASSERT_TRUE(Setup.Save(ESaveType::AUTOSAVE));
		EXPECT_EQ(Setup.Manager->GetLoadedSaveName(), AutosaveSlot(5));
		EXPECT_TRUE(SlotExists(AutosaveSlot(4)));
		for (const TPair<FString, TArray<uint8>>& Slot : Before)
		{
			EXPECT_EQ(FTempSaveFolder::ReadSlotBytes(Slot.Key), Slot.Value) << *Slot.Key;
		}
	}
}

// A save whose index cannot be written is not complete, whatever its kind; once the index can be
// written again the next save is.
TEST(SaveManagerFlow, SaveWhoseIndexCannotBeWrittenFails)
{
	for (const ESaveType Type : {ESaveType::AUTOSAVE, ESaveType::QUICKSAVE, ESaveType::CHAPTER})
	{
		SCOPED_TRACE(int32(Type));
		FSaveWorld Setup("indexfail");
		ASSERT_NE(Setup.Manager, nullptr);
		Setup.Manager->ChapterName = FText::FromString(TEXT("Chapter 1"));
		PutFolderInSlotsPlace(Setup.Folder, FSaveIndex::IndexSlotName);
		ASSERT_TRUE(Setup.Save(Type));
		EXPECT_EQ(Setup.Listener->Events, FEvents({SlotEvent(ESavingStatus::STARTED, Type), SlotEvent(ESavingStatus::FAILED, Type)}));

		std::filesystem::remove_all(TCHAR_TO_UTF8(*FTempSaveFolder::SlotFile(FSaveIndex::IndexSlotName)));
		Setup.Listener->Events.Reset();
		ASSERT_TRUE(Setup.Save(Type));
		EXPECT_EQ(Setup.Listener->Events, FEvents({SlotEvent(ESavingStatus::STARTED, Type), SlotEvent(ESavingStatus::COMPLETE, Type)}));
	}
}

// A folder in a slot's place fails that one save with a line that says so; the next autosave is
// written under the next number.
TEST(SaveManagerFlow, SlotThatIsAFolderFailsThatSaveOnly)
{
	struct FCase
	{
		ESaveType Type;
		const TCHAR* Slot;
		const TCHAR* NextAutosave;
	};
	const FCase Cases[] = {
		{ESaveType::AUTOSAVE, TEXT("Autosave1"), TEXT("Autosave2")},
		{ESaveType::QUICKSAVE, TEXT("Quicksave"), TEXT("Autosave1")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Slot);
		FSaveWorld Setup("slotfolder");
		ASSERT_NE(Setup.Manager, nullptr);
		PutFolderInSlotsPlace(Setup.Folder, Case.Slot);
		FScopedLogCapture Log;
		ASSERT_TRUE(Setup.Save(Case.Type));
		EXPECT_EQ(Setup.Listener->Events.Last(), SlotEvent(ESavingStatus::FAILED, Case.Type));
		EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, *FString::Printf(TEXT("Writing save slot '%s' failed: %s is a folder, not a file"),
			Case.Slot, *FTempSaveFolder::SlotFile(Case.Slot))));
		EXPECT_FALSE(GetSaveIndex()->GetEntries().ContainsByPredicate([&Case](const FSaveFileDescriptor& Entry) { return Entry.File == Case.Slot; }));

		for (int32 Round = 0; Round < 2; ++Round)
		{
			Setup.Listener->Events.Reset();
			ASSERT_TRUE(Setup.Save(ESaveType::AUTOSAVE));
			EXPECT_EQ(Setup.Listener->Events.Last(), SlotEvent(ESavingStatus::COMPLETE, ESaveType::AUTOSAVE)) << Round;
		}
		EXPECT_TRUE(SlotExists(Case.NextAutosave));
		EXPECT_TRUE(FindEntry(Case.NextAutosave).has_value());
	}
}

// The rotation counts the autosaves on disk, also those the index does not list: after the next
// autosave five remain, each with its backup, and the older ones go with their backups.
TEST(SaveManagerFlow, RotationCountsAutosavesTheIndexDoesNotList)
{
	FSaveWorld Setup("unlisted");
	ASSERT_NE(Setup.Manager, nullptr);
	for (int32 Number = 1; Number <= 8; ++Number)
	{
		PutUnindexedAutosave(Number);
	}
	// An orphaned backup below them, left by a clean-up that was cut off.
	FTempSaveFolder::WriteSlotBytes(TEXT("Backup/Autosave0"), FTempSaveFolder::ReadSlotBytes(TEXT("Backup/Autosave1")));
	ASSERT_TRUE(Setup.Save(ESaveType::AUTOSAVE));
	EXPECT_EQ(Setup.Manager->GetLoadedSaveName(), AutosaveSlot(9));
	for (int32 Number = 0; Number <= 9; ++Number)
	{
		SCOPED_TRACE(Number);
		const bool bKept = Number >= 5;
		EXPECT_EQ(SlotExists(AutosaveSlot(Number)), bKept);
		EXPECT_EQ(SlotExists(TEXT("Backup/") + AutosaveSlot(Number)), bKept);
	}
	EXPECT_EQ(FindEntry(AutosaveSlot(9)).has_value(), true);
}

// Newer autosaves that are all damaged never push the newest good one out of the rotation; once a
// newer good one is written, the rotation goes on as usual.
TEST(SaveManagerFlow, DamagedNewerAutosavesNeverRotateOutTheNewestGoodOne)
{
	FSaveWorld Setup("damagednewer");
	ASSERT_NE(Setup.Manager, nullptr);
	PutUnindexedAutosave(1);
	const TArray<uint8> Good = FTempSaveFolder::ReadSlotBytes(AutosaveSlot(1));
	for (int32 Number = 2; Number <= 6; ++Number)
	{
		FTempSaveFolder::WriteSlotBytes(AutosaveSlot(Number), {9, 9, 9, 9, 9, 9});
	}
	// This autosave's write breaks off, so nothing newer and good is written.
	FGenericSaveGameSystem::Get().FailNextWrites(1);
	ASSERT_TRUE(Setup.Save(ESaveType::AUTOSAVE));
	EXPECT_EQ(Setup.Listener->Events.Last(), SlotEvent(ESavingStatus::FAILED, ESaveType::AUTOSAVE));
	EXPECT_EQ(FTempSaveFolder::ReadSlotBytes(AutosaveSlot(1)), Good);
	EXPECT_FALSE(SlotExists(AutosaveSlot(7)));

	ASSERT_TRUE(Setup.Save(ESaveType::AUTOSAVE));
	EXPECT_EQ(Setup.Manager->GetLoadedSaveName(), AutosaveSlot(8));
	for (int32 Number = 1; Number <= 8; ++Number)
	{
		EXPECT_EQ(SlotExists(AutosaveSlot(Number)), Number >= 3 && Number != 7) << Number;
	}
}
