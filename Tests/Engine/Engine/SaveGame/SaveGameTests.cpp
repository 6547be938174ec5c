// Save-game slots: the platform save system's files (sub-folders, atomic replace, injected
// failures, refused names) and UGameplayStatics' save-game objects in and out of slots.

#include "HAL/FileManager.h"
#include "Kismet/GameplayStatics.h"
#include "Logging/ScopedLogCapture.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "PlatformFeatures.h"
#include "SaveGameSystem.h"
#include "SaveGameTestTypes.h"
#include "Templates/Casts.h"
#include "Serialization/MemoryWriter.h"
#include "ScopedSavedDirOverride.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>
#include <unistd.h>
#include <vector>

namespace SaveGameTestsPrivate
{
// Copies the characters without the terminating zero, so "main" becomes four bytes.
TArray<uint8> Bytes(const char* Text)
{
	TArray<uint8> Result;
	for (const char* Cursor = Text; *Cursor; ++Cursor)
	{
		Result.Add(static_cast<uint8>(*Cursor));
	}
	return Result;
}

// Saved data goes to a private temporary folder, emptied before every test.
class FSaveGameTest : public ::testing::Test
{
protected:
	static void SetUpTestSuite()
	{
		// The process id keeps test processes that run at the same time out of each other's
		// folder.
		Folder = std::filesystem::temp_directory_path() / ("CsSaveGame_" + std::to_string(::getpid()));
		// The trailing slash is needed because paths are made by appending "SaveGames/..."
		// straight to the saved directory.
		SavedDirOverride = MakeUnique<FScopedSavedDirOverride>(FString(Folder.string().c_str()) + TEXT("/"));
	}

	static void TearDownTestSuite()
	{
		// The override goes first, so that the saved directory no longer points at the folder when
		// it is deleted. The error_code form keeps a failed removal from throwing.
		SavedDirOverride.Reset();
		std::error_code Error;
		std::filesystem::remove_all(Folder, Error);
	}

	void SetUp() override
	{
		std::error_code Error;
		// Only the outer folder is made again. SaveGames/ itself is missing at the start of each
		// test, which the listing test relies on.
		std::filesystem::remove_all(Folder, Error);
		std::filesystem::create_directories(Folder);
	}

	// The save system is one shared object, so an injected failure that a test did not use up
	// would otherwise hit the next test.
	void TearDown() override { System().ClearInjectedFailures(); }

	static FGenericSaveGameSystem& System() { return FGenericSaveGameSystem::Get(); }

	// Every file under SaveGames/, relative to it.
	static std::vector<std::string> FilesInSaveGames()
	{
		// Temporaries and foreign files are listed as well, so a comparison with the full list
		// also proves that nothing was left behind. A missing SaveGames/ gives an empty list.
		std::vector<std::string> Files;
		const std::filesystem::path Root = Folder / "SaveGames";
		std::error_code Error;
		if (!std::filesystem::exists(Root, Error))
		{
			return Files;
		}
		for (const auto& Entry : std::filesystem::recursive_directory_iterator(Root))
		{
			if (Entry.is_regular_file())
			{
				Files.push_back(std::filesystem::relative(Entry.path(), Root).generic_string());
			}
		}
		// Directory iteration has no fixed order; sorting makes the result comparable with a
		// literal list.
		std::sort(Files.begin(), Files.end());
		return Files;
	}

	// Each saved property gets a value other than its default, so one that is lost on the way
	// shows up in ExpectFilled, which must be kept in step with the values here. Scratch and
	// SessionCounter are set as well, since finding them at 0 after a load proves something only
	// if they were not 0 before.
	static UTestSaveGame* MakeFilledSave()
	{
		UTestSaveGame* Save = Cast<UTestSaveGame>(UGameplayStatics::CreateSaveGameObject(UTestSaveGame::StaticClass()));
		Save->Level = 7;
		// The two escaped bytes are the UTF-8 form of one accented letter, so the name also checks
		// text outside ASCII.
		Save->PlayerName = TEXT("Vera \xC3\xA9");
		Save->Checkpoint = FVector(1.5, -2.0, 300.0);
		Save->Scores = {3, 1, 4, 1, 5};
		Save->Stats.Add(TEXT("Accuracy"), 0.75f);
		Save->Stats.Add(TEXT("Kills"), 12.f);
		FTestSaveRecord Record;
		Record.Id = TEXT("Door_3");
		Record.Count = 2;
		Record.Scratch = 99;
		Save->Records.Add(Record);
		Save->SessionCounter = 42;
		return Save;
	}

	static void ExpectFilled(const UTestSaveGame* Loaded)
	{
		// A failed load ends the check here, before the pointer is used.
		ASSERT_NE(Loaded, nullptr);
		EXPECT_EQ(Loaded->Level, 7);
		EXPECT_EQ(Loaded->PlayerName, FString(TEXT("Vera \xC3\xA9")));
		EXPECT_EQ(Loaded->Checkpoint, FVector(1.5, -2.0, 300.0));
		EXPECT_EQ(Loaded->Scores, (TArray<int32>{3, 1, 4, 1, 5}));
		ASSERT_EQ(Loaded->Stats.Num(), 2);
		EXPECT_FLOAT_EQ(*Loaded->Stats.Find(TEXT("Accuracy")), 0.75f);
		ASSERT_EQ(Loaded->Records.Num(), 1);
		EXPECT_EQ(Loaded->Records[0].Id, FName(TEXT("Door_3")));
		EXPECT_EQ(Loaded->Records[0].Count, 2);
		// Only SaveGame properties travel.
		EXPECT_EQ(Loaded->Records[0].Scratch, 0);
		EXPECT_EQ(Loaded->SessionCounter, 0);
	}

	static inline std::filesystem::path Folder;
	static inline TUniquePtr<FScopedSavedDirOverride> SavedDirOverride;
};

TEST_F(FSaveGameTest, PlatformFeaturesHandOutTheDesktopSystem)
{
	// Both ways must lead to the same object, or failures injected through System() would not
	// reach saves made through UGameplayStatics.
	EXPECT_EQ(IPlatformFeaturesModule::Get().GetSaveGameSystem(), &System());
	EXPECT_FALSE(System().PlatformHasNativeUI());
	FString Path;
	ASSERT_TRUE(System().GetSaveGamePath(TEXT("Backup/SaveIndex"), Path));
	// The name's folder part is kept and ".sav" is added to the end.
	EXPECT_EQ(Path, FPaths::ProjectSavedDir() + TEXT("SaveGames/Backup/SaveIndex.sav"));
}

TEST_F(FSaveGameTest, SlotsAreFilesUnderSaveGamesWithSubFolders)
{
	EXPECT_FALSE(System().DoesSaveGameExist(TEXT("SaveIndex"), 0));
	ASSERT_TRUE(System().SaveGame(false, TEXT("SaveIndex"), 0, Bytes("main")));
	// Same last name as the slot before but other contents, so a system that dropped the folder
	// part would be caught by the loads below. The folders don't exist yet; saving has to make
	// them.
	ASSERT_TRUE(System().SaveGame(false, TEXT("Backup/SaveIndex"), 0, Bytes("backup")));
	ASSERT_TRUE(System().SaveGame(false, TEXT("Deep/Er/Slot"), 0, Bytes("deep")));
	EXPECT_EQ(FilesInSaveGames(), (std::vector<std::string>{"Backup/SaveIndex.sav", "Deep/Er/Slot.sav", "SaveIndex.sav"}));

	TArray<uint8> Data;
	ASSERT_TRUE(System().LoadGame(false, TEXT("Backup/SaveIndex"), 0, Data));
	EXPECT_EQ(Data, Bytes("backup"));
	// Data still holds "backup" here: a load has to replace the contents, not append to them.
	ASSERT_TRUE(System().LoadGame(false, TEXT("SaveIndex"), 0, Data));
	EXPECT_EQ(Data, Bytes("main"));
	EXPECT_TRUE(System().DoesSaveGameExist(TEXT("Deep/Er/Slot"), 0));

	// A missing slot leaves the buffer as it was.
	EXPECT_FALSE(System().LoadGame(false, TEXT("Missing"), 0, Data));
	EXPECT_EQ(Data, Bytes("main"));
}

// The listing names every slot file, in sub-folders with their folder; temporaries, other files
// and folders are not slots. A folder where a slot's file should be fails its writes, saying so.
TEST_F(FSaveGameTest, ListingNamesTheSlotFilesAndAFolderIsNoSlot)
{
	TArray<FString> Names;
	// A folder that is not there yet counts as an empty listing, not as a failure.
	ASSERT_TRUE(System().GetSaveGameNames(Names, 0));
	EXPECT_TRUE(Names.IsEmpty()) << "no SaveGames folder yet";

	for (const TCHAR* Slot : {TEXT("Autosave3"), TEXT("Backup/Autosave3"), TEXT("Deep/Er/Slot")})
	{
		ASSERT_TRUE(System().SaveGame(false, Slot, 0, Bytes("slot")));
	}
	const std::filesystem::path Root = Folder / "SaveGames";
	// Ends in ".sav" but is a folder, so the listing can't go by the name alone.
	std::filesystem::create_directories(Root / "Autosave9.sav");
	FFileHelper::SaveStringToFile(TEXT("note"), *FString((Root / "Notes.txt").c_str()));
	// Has the shape of a temporary: the slot's file name, then ".tmp" and two numbers joined by a
	// dash.
	FFileHelper::SaveStringToFile(TEXT("cut"), *FString((Root / "Autosave4.sav.tmp1-1").c_str()));
	ASSERT_TRUE(System().GetSaveGameNames(Names, 0));
	Names.Sort();
	EXPECT_EQ(Names, (TArray<FString>{TEXT("Autosave3"), TEXT("Backup/Autosave3"), TEXT("Deep/Er/Slot")}));

	FScopedLogCapture Log;
	EXPECT_FALSE(System().SaveGame(false, TEXT("Autosave9"), 0, Bytes("new")));
	FString Path;
	ASSERT_TRUE(System().GetSaveGamePath(TEXT("Autosave9"), Path));
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, *FString::Printf(TEXT("Writing save slot 'Autosave9' failed: %s is a folder, not a file"), *Path)));
	EXPECT_TRUE(std::filesystem::is_directory(Root / "Autosave9.sav"));
	// The one temporary in the list is the one planted above; the failed write added none of its
	// own.
	EXPECT_EQ(FilesInSaveGames(), (std::vector<std::string>{"Autosave3.sav", "Autosave4.sav.tmp1-1", "Backup/Autosave3.sav", "Deep/Er/Slot.sav", "Notes.txt"}));
}

TEST_F(FSaveGameTest, FailedWriteLeavesTheOldSlotIntact)
{
	ASSERT_TRUE(System().SaveGame(false, TEXT("Backup/Slot"), 0, Bytes("old contents")));
	// The count is used up by the next write, so the save further down works without clearing
	// anything.
	System().FailNextWrites(1);
	EXPECT_FALSE(System().SaveGame(false, TEXT("Backup/Slot"), 0, Bytes("new contents that never land")));

	TArray<uint8> Data;
	ASSERT_TRUE(System().LoadGame(false, TEXT("Backup/Slot"), 0, Data));
	EXPECT_EQ(Data, Bytes("old contents"));
	// No half-written or temporary file is left beside it.
	EXPECT_EQ(FilesInSaveGames(), (std::vector<std::string>{"Backup/Slot.sav"}));

	// Only the next write failed.
	ASSERT_TRUE(System().SaveGame(false, TEXT("Backup/Slot"), 0, Bytes("new")));
	ASSERT_TRUE(System().LoadGame(false, TEXT("Backup/Slot"), 0, Data));
	EXPECT_EQ(Data, Bytes("new"));
}

TEST_F(FSaveGameTest, FailedWriteThroughGameplayStatics)
{
	ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(MakeFilledSave(), TEXT("Quick"), 0));
	UTestSaveGame* Changed = MakeFilledSave();
	// 99 instead of the 7 that ExpectFilled wants: if the failed save had reached the slot, the
	// load below would show it.
	Changed->Level = 99;
	System().FailNextWrites(1);
	EXPECT_FALSE(UGameplayStatics::SaveGameToSlot(Changed, TEXT("Quick"), 0));
	ExpectFilled(Cast<UTestSaveGame>(UGameplayStatics::LoadGameFromSlot(TEXT("Quick"), 0)));
}

// Covers both ways of reading: loading an object gives null, while loading raw data returns false
// and leaves the caller's buffer alone. One injected failure serves one read, so each way needs
// its own.
TEST_F(FSaveGameTest, InjectedReadFailure)
{
	ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(MakeFilledSave(), TEXT("Slot"), 0));
	System().FailNextReads(1);
	EXPECT_EQ(UGameplayStatics::LoadGameFromSlot(TEXT("Slot"), 0), nullptr);
	TArray<uint8> Data = Bytes("kept");
	System().FailNextReads(1);
	EXPECT_FALSE(UGameplayStatics::LoadDataFromSlot(Data, TEXT("Slot"), 0));
	EXPECT_EQ(Data, Bytes("kept"));
	// The slot itself is fine.
	ExpectFilled(Cast<UTestSaveGame>(UGameplayStatics::LoadGameFromSlot(TEXT("Slot"), 0)));
}

TEST_F(FSaveGameTest, DeleteRemovesTheSlot)
{
	ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(MakeFilledSave(), TEXT("Backup/Auto 3"), 0));
	EXPECT_TRUE(UGameplayStatics::DoesSaveGameExist(TEXT("Backup/Auto 3"), 0));
	EXPECT_TRUE(UGameplayStatics::DeleteGameInSlot(TEXT("Backup/Auto 3"), 0));
	EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist(TEXT("Backup/Auto 3"), 0));
	EXPECT_EQ(UGameplayStatics::LoadGameFromSlot(TEXT("Backup/Auto 3"), 0), nullptr);
	// Deleting a slot that is already gone reports false, so the result tells whether there was
	// something to delete.
	EXPECT_FALSE(UGameplayStatics::DeleteGameInSlot(TEXT("Backup/Auto 3"), 0));
}

TEST_F(FSaveGameTest, NamesLeavingTheFolderAreRefused)
{
	// A file the escapes would reach, to check nothing touches it.
	const std::filesystem::path Outside = Folder / "Outside.sav";
	// Covers absolute paths, climbing out with "..", also from inside a sub-folder, drive letters,
	// backslashes, an empty part in the middle and a control character. Two of them lead to
	// Outside: from SaveGames/, "../Outside" and "Backup/../../Outside" both end one level up.
	// Drive letters and backslashes are refused even where the file system would take them as
	// ordinary characters.
	const char* const BadNames[] = {"/tmp/Absolute", "../Outside", "Backup/../../Outside", "..", "C:/Windows/Slot",
		"D:Slot", "..\\Outside", "\\Rooted", "Backup//Slot", "Tab\tName"};
	for (const char* Name : BadNames)
	{
		// A new capture for each name, so that a warning about an earlier name can't satisfy the
		// check.
		FScopedLogCapture Capture;
		EXPECT_FALSE(System().SaveGame(false, Name, 0, Bytes("x"))) << Name;
		EXPECT_TRUE(Capture.Contains(ELogVerbosity::Warning, TEXT("refused"))) << Name;
		TArray<uint8> Data;
		// Reading, asking and deleting must refuse the name just as writing does, and so must the
		// object layer on top.
		EXPECT_FALSE(System().LoadGame(false, Name, 0, Data)) << Name;
		EXPECT_FALSE(System().DoesSaveGameExist(Name, 0)) << Name;
		EXPECT_FALSE(System().DeleteGame(false, Name, 0)) << Name;
		EXPECT_FALSE(UGameplayStatics::SaveGameToSlot(MakeFilledSave(), FString(Name), 0)) << Name;
	}
	EXPECT_FALSE(std::filesystem::exists(Outside));
	// The refused names must not have produced a file inside the folder either, for example under
	// a cleaned-up name.
	EXPECT_TRUE(FilesInSaveGames().empty());

	// Dots inside a name are fine.
	EXPECT_TRUE(System().SaveGame(false, TEXT("Slot.v2..final"), 0, Bytes("ok")));
}

TEST_F(FSaveGameTest, AnEmptyNameIsTheSlotNamedDotSav)
{
	// The between-levels save writes the slot with no name and its backup "Backup/".
	for (const char* Name : {"", "Backup/"})
	{
		ASSERT_TRUE(System().SaveGame(false, Name, 0, Bytes("between"))) << Name;
		TArray<uint8> Data;
		ASSERT_TRUE(System().LoadGame(false, Name, 0, Data)) << Name;
		EXPECT_EQ(Data, Bytes("between")) << Name;
	}
	EXPECT_TRUE(std::filesystem::exists(Folder / "SaveGames" / ".sav"));
	EXPECT_TRUE(std::filesystem::exists(Folder / "SaveGames" / "Backup" / ".sav"));
	EXPECT_TRUE(System().DeleteGame(false, TEXT(""), 0));
	EXPECT_FALSE(System().DoesSaveGameExist(TEXT(""), 0));
}

TEST_F(FSaveGameTest, SaveGameObjectRoundTripsThroughASlot)
{
	ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(MakeFilledSave(), TEXT("GameUserSettings"), 0));
	EXPECT_TRUE(UGameplayStatics::DoesSaveGameExist(TEXT("GameUserSettings"), 0));
	USaveGame* Loaded = UGameplayStatics::LoadGameFromSlot(TEXT("GameUserSettings"), 0);
	ASSERT_NE(Loaded, nullptr);
	// The caller names no class when loading, so the exact class can only have come from the saved
	// data.
	EXPECT_EQ(Loaded->GetClass(), UTestSaveGame::StaticClass());
	ExpectFilled(Cast<UTestSaveGame>(Loaded));

	// The class travels with the data.
	UOtherTestSaveGame* Other = Cast<UOtherTestSaveGame>(UGameplayStatics::CreateSaveGameObject(UOtherTestSaveGame::StaticClass()));
	Other->Note = TEXT("missions");
	ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Other, TEXT("DLCInfo"), 0));
	UOtherTestSaveGame* LoadedOther = Cast<UOtherTestSaveGame>(UGameplayStatics::LoadGameFromSlot(TEXT("DLCInfo"), 0));
	ASSERT_NE(LoadedOther, nullptr);
	EXPECT_EQ(LoadedOther->Note, FString(TEXT("missions")));
}

TEST_F(FSaveGameTest, MemoryRoundTripAndRawSlotData)
{
	TArray<uint8> Data;
	ASSERT_TRUE(UGameplayStatics::SaveGameToMemory(MakeFilledSave(), Data));
	// The header checks below read the first four bytes.
	ASSERT_GT(Data.Num(), 4);
	EXPECT_EQ(Data[0], 'G');
	EXPECT_EQ(Data[1], 'V');
	EXPECT_EQ(Data[2], 'A');
	EXPECT_EQ(Data[3], 'S');
	ExpectFilled(Cast<UTestSaveGame>(UGameplayStatics::LoadGameFromMemory(Data)));

	// The raw calls store bytes as they are, without a header or a check of their own, so what
	// comes back must equal Data exactly.
	ASSERT_TRUE(UGameplayStatics::SaveDataToSlot(Data, TEXT("Raw"), 0));
	TArray<uint8> Read;
	ASSERT_TRUE(UGameplayStatics::LoadDataFromSlot(Read, TEXT("Raw"), 0));
	EXPECT_EQ(Read, Data);
	// Saving no bytes is refused instead of making an empty slot.
	EXPECT_FALSE(UGameplayStatics::SaveDataToSlot(TArray<uint8>(), TEXT("Empty"), 0));
	EXPECT_FALSE(UGameplayStatics::SaveGameToMemory(nullptr, Data));
}

// Each buffer breaks something different: the tag, the length of the data, the header itself, the
// class or the version. All of them must load as null with a warning, without a crash.
TEST_F(FSaveGameTest, DamagedDataLoadsNothing)
{
	TArray<uint8> Good;
	ASSERT_TRUE(UGameplayStatics::SaveGameToMemory(MakeFilledSave(), Good));

	TArray<uint8> BadMagic = Good;
	BadMagic[0] = 'X';
	TArray<uint8> Truncated = Good;
	Truncated.SetNum(Good.Num() / 2);
	TArray<uint8> HeaderOnly = Good;
	// Ten bytes hold the four-byte tag and the four-byte file version, and end two bytes into the
	// format version.
	HeaderOnly.SetNum(10);

	// A header naming a class that is not a save game.
	TArray<uint8> WrongClass;
	{
		// Writes the start of a save by hand: tag, file version, format version and class path, in
		// that order. A change to the saved layout has to be repeated here, or the buffer fails
		// for another reason than the one meant.
		FMemoryWriter Writer(WrongClass);
		// Stored with the lowest byte first this is 47 56 41 53, the letters G, V, A, S that the
		// memory test expects.
		uint32 Tag = 0x53415647;
		int32 FileVersion = 1;
		int32 FormatVersion = 1;
		FString ClassPath = UObject::StaticClass()->GetPathName();
		Writer << Tag << FileVersion << FormatVersion << ClassPath;
	}
	// A newer format than this build knows.
	TArray<uint8> FutureVersion;
	{
		FMemoryWriter Writer(FutureVersion);
		uint32 Tag = 0x53415647;
		int32 FileVersion = 99;
		int32 FormatVersion = 1;
		// A valid save class, so that the version alone is the reason to refuse the data.
		FString ClassPath = UTestSaveGame::StaticClass()->GetPathName();
		Writer << Tag << FileVersion << FormatVersion << ClassPath;
	}

	for (const TArray<uint8>* Data : {&BadMagic, &Truncated, &HeaderOnly, &WrongClass, &FutureVersion})
	{
		FScopedLogCapture Capture;
		EXPECT_EQ(UGameplayStatics::LoadGameFromMemory(*Data), nullptr);
		EXPECT_GT(Capture.Count(ELogVerbosity::Warning), 0);
	}
	// Kept out of the loop, so no warning is asked for when there is no data at all.
	EXPECT_EQ(UGameplayStatics::LoadGameFromMemory(TArray<uint8>()), nullptr);

	// A damaged slot gives null too.
	ASSERT_TRUE(UGameplayStatics::SaveDataToSlot(Truncated, TEXT("Damaged"), 0));
	EXPECT_EQ(UGameplayStatics::LoadGameFromSlot(TEXT("Damaged"), 0), nullptr);
}

TEST_F(FSaveGameTest, CreateSaveGameObjectNeedsAConcreteClass)
{
	EXPECT_EQ(UGameplayStatics::CreateSaveGameObject(nullptr), nullptr);
	// The base class is refused although it is a save-game class: only classes derived from it can
	// be created.
	EXPECT_EQ(UGameplayStatics::CreateSaveGameObject(USaveGame::StaticClass()), nullptr);
	USaveGame* Save = UGameplayStatics::CreateSaveGameObject(UTestSaveGame::StaticClass());
	ASSERT_NE(Save, nullptr);
	// 1 is the class's default, so the new object starts from its defaults.
	EXPECT_EQ(Cast<UTestSaveGame>(Save)->Level, 1);
}

// Writes to one slot from several threads (as a background save and a backup may): the slot
// always ends up holding one writer's complete data.
TEST_F(FSaveGameTest, ConcurrentWritesLeaveOneCompleteSlot)
{
	constexpr int32 NumThreads = 6;
	constexpr int32 WritesPerThread = 20;
	std::vector<std::thread> Threads;
	std::atomic<int32> Failures{0};
	for (int32 ThreadIndex = 0; ThreadIndex < NumThreads; ++ThreadIndex)
	{
		// The index is copied because the loop goes on changing it. The counter is shared by
		// reference, which holds because all threads are joined before it goes out of scope.
		Threads.emplace_back([ThreadIndex, &Failures]
			{
				TArray<uint8> Data;
				// The thread's index sets both the byte and the length: thread 2 writes 3 * 4096 =
				// 12288 times 'c'. A file mixed from two writers thus shows as a foreign byte or
				// as a wrong length.
				Data.Init(static_cast<uint8>('a' + ThreadIndex), 4096 * (ThreadIndex + 1));
				for (int32 Write = 0; Write < WritesPerThread; ++Write)
				{
					if (!FGenericSaveGameSystem::Get().SaveGame(false, TEXT("Backup/Shared"), 0, Data))
					{
						++Failures;
					}
				}
			});
	}
	for (std::thread& Thread : Threads)
	{
		// All writers must be done before the counter, the slot and the folder are looked at.
		Thread.join();
	}
	EXPECT_EQ(Failures.load(), 0);
	TArray<uint8> Data;
	ASSERT_TRUE(System().LoadGame(false, TEXT("Backup/Shared"), 0, Data));
	ASSERT_GT(Data.Num(), 0);
	const uint8 First = Data[0];
	ASSERT_GE(First, 'a');
	ASSERT_LT(First, 'a' + NumThreads);
	// The first byte names the writer that came last, and with it the length: 'c' stands for 'c' -
	// 'a' + 1 = 3 blocks of 4096.
	EXPECT_EQ(Data.Num(), 4096 * (First - 'a' + 1));
	for (const uint8 Byte : Data)
	{
		ASSERT_EQ(Byte, First);
	}
	// 120 writes to the same slot must leave no temporary behind.
	EXPECT_EQ(FilesInSaveGames(), (std::vector<std::string>{"Backup/Shared.sav"}));
}

// What a killed write leaves (the slot's temporary, or the file layer's inside it) goes at start-up;
// finished slots, files that only look alike and other files stay.
TEST_F(FSaveGameTest, StaleTemporariesAreRemovedAndSlotsKept)
{
	ASSERT_TRUE(System().SaveGame(false, TEXT("Backup/Slot"), 0, Bytes("kept")));
	// Becomes the file "Odd.sav.tmp1-1.sav". It has a temporary's marker in the middle, but its
	// ending makes it a finished slot.
	ASSERT_TRUE(System().SaveGame(false, TEXT("Odd.sav.tmp1-1"), 0, Bytes("a slot with an odd name")));
	const std::string Own = std::to_string(::getpid());
	const std::filesystem::path Root = Folder / "SaveGames";
	// One carries the id of this very process, the other a foreign id plus the file layer's own
	// suffix. The running process's id does not protect a temporary, so the clean-up belongs at a
	// time when no save is being written.
	const std::string Stale[] = {"Slot.sav.tmp" + Own + "-3", "Backup/Slot.sav.tmp999999999-1.tmp-x1Y2z3"};
	// Near misses: a marker without numbers, one with nothing after the dash, and one whose second
	// suffix is too short to be the file layer's.
	const std::string Kept[] = {"Backup/Slot.sav", "Odd.sav.tmp1-1.sav", "Slot.sav.tmp", "Slot.sav.tmp12-", "Slot.sav.tmp5-1.tmp-short", "Readme.txt"};
	for (const std::string& Name : Stale)
	{
		ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(TEXT("half")), *FString((Root / Name).string().c_str())));
	}
	for (const std::string& Name : Kept)
	{
		// The two slots saved above already exist; writing over them would lose the contents that
		// are checked at the end.
		if (!std::filesystem::exists(Root / Name))
		{
			ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(TEXT("other")), *FString((Root / Name).string().c_str())));
		}
	}

	// Returns how many files were removed, here the two in Stale; the second call below finds
	// nothing more.
	EXPECT_EQ(System().RemoveStaleTemporaries(), 2);
	std::vector<std::string> Expected(std::begin(Kept), std::end(Kept));
	std::sort(Expected.begin(), Expected.end());
	EXPECT_EQ(FilesInSaveGames(), Expected);
	TArray<uint8> Data;
	ASSERT_TRUE(System().LoadGame(false, TEXT("Backup/Slot"), 0, Data));
	EXPECT_EQ(Data, Bytes("kept"));
	EXPECT_EQ(System().RemoveStaleTemporaries(), 0);
}
}
