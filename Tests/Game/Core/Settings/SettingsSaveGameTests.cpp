// The mission-results and user-settings save games: the results slot round trip and its refusals,
// the background settings write on the global pool under its lock, what waits for it, the save
// game outliving a collection during the write, failed writes, the sealed session token (and one
// an older version kept in the clear), damaged slots and values out of range.

#include <gtest/gtest.h>

#include "SettingsSaveTestTypes.h"

#include "Async/GameThreadTaskQueue.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "FakeDataProtection.h"
#include "HAL/PlatformProcess.h"
#include "Kismet/GameplayStatics.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Misc/QueuedThreadPool.h"
#include "Save/DLCSaveGame.h"
#include "Save/SaveGameArchive.h"
#include "Save/UserSettingsSaveGame.h"
#include "SaveGameSystem.h"
#include "ScopedSavedDirOverride.h"
#include "Serialization/MemoryWriter.h"
#include "TestWorld.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

namespace SettingsSaveGameTestsPrivate
{
// A saved-data folder of the test's own, removed afterwards.
class FTempSavedFolder
{
public:
	FTempSavedFolder()
		: Folder(MakeFolder())
		, Override(FString(Folder.string().c_str()) + TEXT("/"))
	{
		FGenericSaveGameSystem::Get().ClearInjectedFailures();
	}
	~FTempSavedFolder()
	{
		FGenericSaveGameSystem::Get().ClearInjectedFailures();
		std::error_code Error;
		std::filesystem::remove_all(Folder, Error);
	}

	static TArray<uint8> SlotBytes(const FString& Slot)
	{
		FString Path;
		TArray<uint8> Bytes;
		if (FGenericSaveGameSystem::Get().GetSaveGamePath(*Slot, Path))
		{
			FFileHelper::LoadFileToArray(Bytes, *Path);
		}
		return Bytes;
	}

private:
	static std::filesystem::path MakeFolder()
	{
		static std::atomic<int32> Counter{0};
		const std::filesystem::path Path = std::filesystem::temp_directory_path()
			/ ("settings-save-" + std::to_string(getpid()) + "-" + std::to_string(Counter++));
		std::filesystem::create_directories(Path);
		return Path;
	}

	std::filesystem::path Folder;
	FScopedSavedDirOverride Override;
};

bool Holds(const TArray<uint8>& Bytes, const FString& Text)
{
	const std::string Needle(TCHAR_TO_UTF8(*Text));
	const std::string Haystack(reinterpret_cast<const char*>(Bytes.GetData()), size_t(Bytes.Num()));
	return Haystack.find(Needle) != std::string::npos;
}

// A settings object of the test's own with a save game inside it, and a listener of its
// finished event.
struct FSettingsSave
{
	FSettingsSave()
		: Settings(NewObject<UMyGameUserSettings>(GetTransientPackage()))
		, Listener(NewObject<USettingsSaveListener>(GetTransientPackage()))
	{
		SaveGame = NewObject<UUserSettingsSaveGame>(Settings.Get());
		SaveGame->OnUserSettingsSaveFinished.AddDynamic(Listener.Get(), &USettingsSaveListener::OnFinished);
	}

	// Waits for the pool, then lets the game thread hear what it sent.
	static void FinishWrites()
	{
		ASSERT_TRUE(GThreadPool->WaitForIdle(30.0));
		FGameThreadTaskQueue::Get().Drain();
	}

	TStrongObjectPtr<UMyGameUserSettings> Settings;
	TStrongObjectPtr<USettingsSaveListener> Listener;
	UUserSettingsSaveGame* SaveGame = nullptr;
};

FDLCStatData Record(float Score, const TCHAR* Rank)
{
	FDLCStatData Data;
	Data.SpecialItemsCollected = 3.0f;
	Data.EnemiesEliminated = 41.0f;
	Data.MissionsCompleted = 1.0f;
	Data.QuestsCompleted = 2.0f;
	Data.RepairKitsUsed = 0.5f;
	Data.IntelCollected = 7.0f;
	Data.Accuracy = 0.625f;
	Data.Score = Score;
	Data.Rank = FText::FromString(Rank);
	return Data;
}

void ExpectSameRecords(const TArray<FDLCStatData>& Actual, const TArray<FDLCStatData>& Expected)
{
	ASSERT_EQ(Actual.Num(), Expected.Num());
	for (int32 Index = 0; Index < Actual.Num(); ++Index)
	{
		const FDLCStatData& A = Actual[Index];
		const FDLCStatData& E = Expected[Index];
		EXPECT_EQ(A.SpecialItemsCollected, E.SpecialItemsCollected);
		EXPECT_EQ(A.EnemiesEliminated, E.EnemiesEliminated);
		EXPECT_EQ(A.MissionsCompleted, E.MissionsCompleted);
		EXPECT_EQ(A.QuestsCompleted, E.QuestsCompleted);
		EXPECT_EQ(A.RepairKitsUsed, E.RepairKitsUsed);
		EXPECT_EQ(A.IntelCollected, E.IntelCollected);
		EXPECT_EQ(A.Accuracy, E.Accuracy);
		EXPECT_EQ(A.Score, E.Score);
		EXPECT_EQ(A.Rank.ToString(), E.Rank.ToString());
	}
}
}

using namespace SettingsSaveGameTestsPrivate;

class SettingsSaveGame : public ::testing::Test
{
protected:
	void SetUp() override { ASSERT_NE(FQueuedThreadPool::InitializeGlobalPool(), nullptr); }

	FTestWorld World;
	FTempSavedFolder Folder;
};

// Whatever was saved comes back whole, an empty list included; the slot is rewritten whole.
TEST_F(SettingsSaveGame, MissionResultsRoundTrip)
{
	const TArray<TArray<FDLCStatData>> Cases = {
		{Record(1200.0f, TEXT("S")), Record(35.5f, TEXT("C"))},
		{},
		{Record(-1.0f, TEXT(""))},
	};
	for (const TArray<FDLCStatData>& Saved : Cases)
	{
		SCOPED_TRACE(Saved.Num());
		UDLCSaveGame::SaveDLCSaveData(Saved);
		TArray<FDLCStatData> Loaded = {Record(9.0f, TEXT("stale")), Record(8.0f, TEXT("stale"))};
		ASSERT_TRUE(UDLCSaveGame::LoadDLCSaveData(Loaded));
		ExpectSameRecords(Loaded, Saved);
	}
	EXPECT_TRUE(FGenericSaveGameSystem::Get().DoesSaveGameExist(TEXT("DLCInfo"), 0));
}

// A missing slot, one holding another class, or unreadable bytes: false, the list untouched.
TEST_F(SettingsSaveGame, MissionResultsRefusedLeaveTheListAlone)
{
	const TArray<FDLCStatData> Before = {Record(5.0f, TEXT("B"))};
	const TArray<TFunction<void()>> Slots = {
		[] { FGenericSaveGameSystem::Get().DeleteGame(false, TEXT("DLCInfo"), 0); },
		[] { UGameplayStatics::SaveGameToSlot(NewObject<UUserSettingsSaveGame>(GetTransientPackage()), TEXT("DLCInfo"), 0); },
		[] { FGenericSaveGameSystem::Get().SaveGame(false, TEXT("DLCInfo"), 0, TArray<uint8>{1, 2, 3, 4}); },
	};
	for (int32 Index = 0; Index < Slots.Num(); ++Index)
	{
		SCOPED_TRACE(Index);
		Slots[Index]();
		TArray<FDLCStatData> Loaded = Before;
		EXPECT_FALSE(UDLCSaveGame::LoadDLCSaveData(Loaded));
		ExpectSameRecords(Loaded, Before);
	}
}

// The write runs on a pool thread and the event reaches the game thread; the stored SaveGame
// keys come back into another settings object. A load of a slot that is not there is false.
TEST_F(SettingsSaveGame, SettingsAreWrittenOnThePoolAndLoadBack)
{
	FWatchedSaveSystem SaveSystem;
	FSettingsSave Save;
	EXPECT_FALSE(Save.SaveGame->LoadUserSettings(0));

	Save.Settings->Difficulty = 3;
	Save.Settings->FieldOfView = 101.0f;
	Save.SaveGame->SaveUserSettings(0);
	FSettingsSave::FinishWrites();
	EXPECT_NE(SaveSystem.GetLastWriteThread(), std::thread::id());
	EXPECT_NE(SaveSystem.GetLastWriteThread(), std::this_thread::get_id());
	EXPECT_EQ(Save.Listener->Count, 1);
	EXPECT_EQ(Save.Listener->LastThread, std::this_thread::get_id());
	EXPECT_EQ(Save.SaveGame->PendingWrite.load(), nullptr);

	FSettingsSave Other;
	ASSERT_TRUE(Other.SaveGame->LoadUserSettings(0));
	EXPECT_EQ(Other.Settings->Difficulty, 3);
	EXPECT_FLOAT_EQ(Other.Settings->FieldOfView, 101.0f);
	// The slot is the archive's own bytes, not the engine's save-game-object blob.
	EXPECT_FALSE(Holds(FTempSavedFolder::SlotBytes(TEXT("GameUserSettings")), TEXT("GVAS")));
}

// While a write runs, a second save or a load waits for the lock the writing thread gives back.
TEST_F(SettingsSaveGame, SecondSaveAndLoadWaitForTheRunningWrite)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bSecondIsSave;
		TArray<FString> Calls;
	};
	const TArray<FCase> Cases = {
		{TEXT("save"), true, {TEXT("save-begin"), TEXT("save-end"), TEXT("save-begin"), TEXT("save-end")}},
		{TEXT("load"), false, {TEXT("save-begin"), TEXT("save-end"), TEXT("load")}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FWatchedSaveSystem SaveSystem;
		FSettingsSave Save;
		SaveSystem.Hold();
		Save.SaveGame->SaveUserSettings(0);
		ASSERT_TRUE(SaveSystem.WaitForWriteStarted());
		EXPECT_NE(Save.SaveGame->PendingWrite.load(), nullptr);

		std::atomic<bool> bSecondReturned{false};
		std::thread Second([&] {
			if (Case.bSecondIsSave)
			{
				Save.SaveGame->SaveUserSettings(0);
			}
			else
			{
				Save.SaveGame->LoadUserSettings(0);
			}
			bSecondReturned = true;
		});
		std::this_thread::sleep_for(std::chrono::milliseconds(150));
		EXPECT_FALSE(bSecondReturned.load());
		EXPECT_EQ(SaveSystem.GetCalls().Num(), 1);

		SaveSystem.Release();
		Second.join();
		FSettingsSave::FinishWrites();
		EXPECT_EQ(SaveSystem.GetCalls(), Case.Calls);
		EXPECT_EQ(Save.Listener->Count, Case.bSecondIsSave ? 2 : 1);
	}
}

// Nothing but the write holds the save game (and its settings); a collection during the write
// keeps it, and it goes with the first collection after its event was heard.
TEST_F(SettingsSaveGame, SaveGameSurvivesCollectionDuringTheWrite)
{
	FWatchedSaveSystem SaveSystem;
	FSettingsSave Save;
	TWeakObjectPtr<UUserSettingsSaveGame> Weak(Save.SaveGame);
	SaveSystem.Hold();
	Save.SaveGame->SaveUserSettings(0);
	// Live outers keep their inners, so the settings object lets go too.
	Save.SaveGame = nullptr;
	Save.Settings.Reset();
	ASSERT_TRUE(SaveSystem.WaitForWriteStarted());

	CollectGarbage();
	ASSERT_TRUE(Weak.IsValid());

	SaveSystem.Release();
	FSettingsSave::FinishWrites();
	EXPECT_EQ(Save.Listener->Count, 1);
	EXPECT_FALSE(FTempSavedFolder::SlotBytes(TEXT("GameUserSettings")).IsEmpty());

	CollectGarbage();
	EXPECT_FALSE(Weak.IsValid());
}

// A write that fails is logged with its slot, the event still goes out, and the lock is free.
TEST_F(SettingsSaveGame, FailedWriteIsLoggedAndStillFinishes)
{
	FLogLines Log;
	FSettingsSave Save;
	Save.SaveGame->SlotName = TEXT("SettingsUnderTest");
	FGenericSaveGameSystem::Get().FailNextWrites(1);
	Save.SaveGame->SaveUserSettings(0);
	FSettingsSave::FinishWrites();
	EXPECT_EQ(Save.Listener->Count, 1);
	EXPECT_TRUE(Log.Contains(TEXT("\"SettingsUnderTest\"")));
	EXPECT_FALSE(Save.SaveGame->LoadUserSettings(0));

	Save.SaveGame->SaveUserSettings(0);
	FSettingsSave::FinishWrites();
	EXPECT_EQ(Save.Listener->Count, 2);
	EXPECT_TRUE(Save.SaveGame->LoadUserSettings(0));
}

// The session token never shows in the slot, the settings file or the log, and a load brings it
// back; when it cannot be sealed it is not stored at all.
TEST_F(SettingsSaveGame, SessionTokenIsSealedAndRestored)
{
	const FString Token = TEXT("zt-4f1c9e-session-secret");
	struct FCase
	{
		const TCHAR* Name;
		bool bProtectionWorks;
		FString Restored;
	};
	const TArray<FCase> Cases = {
		{TEXT("sealed"), true, Token},
		{TEXT("no key"), false, FString()},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FScopedFakeDataProtection Protection;
		Protection.Get().bFail = !Case.bProtectionWorks;
		FLogLines Log;
		FSettingsSave Save;
		Save.Settings->ZelvanToken = Token;
		Save.Settings->Difficulty = 2;
		Save.SaveGame->SaveUserSettings(0);
		FSettingsSave::FinishWrites();

		const TArray<uint8> Slot = FTempSavedFolder::SlotBytes(TEXT("GameUserSettings"));
		ASSERT_FALSE(Slot.IsEmpty());
		EXPECT_FALSE(Holds(Slot, Token));
		EXPECT_EQ(Holds(Slot, FFakeDataProtection::Marker), Case.bProtectionWorks);

		Save.Settings->SaveSettings();
		GConfig->Flush(false, GGameUserSettingsIni);
		TArray<uint8> ConfigFile;
		ASSERT_TRUE(FFileHelper::LoadFileToArray(ConfigFile, *GGameUserSettingsIni));
		EXPECT_FALSE(Holds(ConfigFile, Token));
		EXPECT_FALSE(Holds(ConfigFile, TEXT("ZelvanToken")));

		Protection.Get().bFail = false;
		FSettingsSave Other;
		Other.Settings->ZelvanToken = TEXT("left over");
		ASSERT_TRUE(Other.SaveGame->LoadUserSettings(0));
		EXPECT_EQ(Other.Settings->ZelvanToken, Case.Restored);
		EXPECT_EQ(Other.Settings->Difficulty, 2);
		EXPECT_FALSE(Log.Contains(Token));
	}
}

// A damaged slot is reported with its file name, wherever the damage is; the lock is free again
// and what was read before the damage stays.
TEST_F(SettingsSaveGame, DamagedSlotIsReportedWithItsFileName)
{
	FSettingsSave Good;
	Good.Settings->Difficulty = 2;
	Good.SaveGame->SaveUserSettings(0);
	FSettingsSave::FinishWrites();
	const TArray<uint8> Slot = FTempSavedFolder::SlotBytes(TEXT("GameUserSettings"));
	ASSERT_GT(Slot.Num(), 8);

	TArray<uint8> TokenRunsPastTheEnd = Slot;
	// The slot ends with the empty token's int32 length.
	const uint8 HugeLength[] = {0xff, 0xff, 0xff, 0x7f};
	std::memcpy(TokenRunsPastTheEnd.GetData() + Slot.Num() - 4, HugeLength, sizeof(HugeLength));
	struct FCase
	{
		const char* Name;
		TArray<uint8> Bytes;
		bool bKeepsTheFields;
	};
	const TArray<FCase> Cases = {
		{"cut in the fields", TArray<uint8>(Slot.GetData(), Slot.Num() / 2), false},
		{"not settings at all", TArray<uint8>{1, 2, 3, 4, 5, 6, 7, 8}, false},
		{"token length past the end", TokenRunsPastTheEnd, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ASSERT_TRUE(FGenericSaveGameSystem::Get().SaveGame(false, TEXT("GameUserSettings"), 0, Case.Bytes));
		FLogLines Log;
		FSettingsSave Other;
		Other.SaveGame->LoadUserSettings(0);
		EXPECT_TRUE(Log.Contains(TEXT("\"GameUserSettings.sav\" is damaged"))) << TCHAR_TO_UTF8(*Log.Joined());
		if (Case.bKeepsTheFields)
		{
			EXPECT_EQ(Other.Settings->Difficulty, 2);
		}
		// The lock came back.
		Other.SaveGame->SaveUserSettings(0);
		FSettingsSave::FinishWrites();
		EXPECT_EQ(Other.Listener->Count, 1);
	}
}

// A token an older version stored in the clear is read, never logged, and sealed by the next
// save; the clear copy is gone from the slot after it.
TEST_F(SettingsSaveGame, TokenStoredInTheClearIsKeptAndSealedAtTheNextSave)
{
	const FString Token = TEXT("zt-7a02b1-older-session");
	FScopedFakeDataProtection Protection;
	FLogLines Log;
	{
		FSettingsSave Older;
		Older.Settings->Difficulty = 3;
		TArray<uint8> Bytes;
		FMemoryWriter Writer(Bytes, true);
		FSaveGameArchive Archive(Writer, Older.Settings.Get());
		Older.Settings->Serialize(Archive);
		const std::string Utf8(TCHAR_TO_UTF8(*Token));
		TArray<uint8> Clear(reinterpret_cast<const uint8*>(Utf8.data()), int32(Utf8.size()));
		Archive << Clear;
		ASSERT_TRUE(FGenericSaveGameSystem::Get().SaveGame(false, TEXT("GameUserSettings"), 0, Bytes));
	}
	ASSERT_TRUE(Holds(FTempSavedFolder::SlotBytes(TEXT("GameUserSettings")), Token));

	FSettingsSave Read;
	ASSERT_TRUE(Read.SaveGame->LoadUserSettings(0));
	EXPECT_EQ(Read.Settings->ZelvanToken, Token);
	EXPECT_EQ(Read.Settings->Difficulty, 3);

	Read.SaveGame->SaveUserSettings(0);
	FSettingsSave::FinishWrites();
	const TArray<uint8> Slot = FTempSavedFolder::SlotBytes(TEXT("GameUserSettings"));
	EXPECT_FALSE(Holds(Slot, Token));
	EXPECT_TRUE(Holds(Slot, FFakeDataProtection::Marker));

	FSettingsSave Next;
	ASSERT_TRUE(Next.SaveGame->LoadUserSettings(0));
	EXPECT_EQ(Next.Settings->ZelvanToken, Token);
	EXPECT_FALSE(Log.Contains(Token));
}

// Values out of range in the slot are clamped as it is read, each with a warning naming the key
// and the value kept; values in range are left alone.
TEST_F(SettingsSaveGame, OutOfRangeValuesOfTheSlotAreClamped)
{
	FSettingsSave Written;
	Written.Settings->Difficulty = 12;
	Written.Settings->UpscalingMethod = -4;
	Written.Settings->VolumeMusic = 3.5f;
	Written.Settings->VolumeSFX = 0.25f;
	Written.SaveGame->SaveUserSettings(0);
	FSettingsSave::FinishWrites();

	FLogLines Log;
	FSettingsSave Read;
	ASSERT_TRUE(Read.SaveGame->LoadUserSettings(0));
	EXPECT_EQ(Read.Settings->Difficulty, 4);
	EXPECT_EQ(Read.Settings->UpscalingMethod, 0);
	EXPECT_FLOAT_EQ(Read.Settings->VolumeMusic, 1.0f);
	EXPECT_FLOAT_EQ(Read.Settings->VolumeSFX, 0.25f);
	EXPECT_EQ(Log.LinesWith({TEXT("setting Difficulty = 12"), TEXT("; 4 is kept")}).Num(), 1) << TCHAR_TO_UTF8(*Log.Joined());
	EXPECT_EQ(Log.LinesWith({TEXT("UpscalingMethod = -4"), TEXT("; 0 is kept")}).Num(), 1) << TCHAR_TO_UTF8(*Log.Joined());
	EXPECT_EQ(Log.LinesWith({TEXT("VolumeMusic = "), FString(TEXT("; ")) + FString::SanitizeFloat(1.0f) + TEXT(" is kept")}).Num(), 1)
		<< TCHAR_TO_UTF8(*Log.Joined());
	EXPECT_TRUE(Log.LinesWith({TEXT("VolumeSFX")}).IsEmpty());
}
