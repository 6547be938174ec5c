// UPROPERTY(Config) values: loaded when the default object is built, saved back through GConfig.

#include "HAL/FileManager.h"
#include "Logging/ScopedLogCapture.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "ObjectTestTypes.h"
#include "ScopedSavedDirOverride.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace ConfigTestsPrivate
{
// A copy of the fixture ini becomes the game ini, so saving never touches the repository.
class FConfigFixture : public ::testing::Test
{
protected:
	// Runs once for the whole suite, so the tests share one ini copy and one UTestSettings default
	// object. SaveConfigWritesBackAndLoadConfigRereads changes both, which means the fixture
	// values expected by the first test hold only while it runs before that one.
	static void SetUpTestSuite()
	{
		// The process id keeps test processes that run at the same time out of each other's
		// folder.
		Folder = std::filesystem::temp_directory_path() / ("CsObjectConfig_" + std::to_string(::getpid()));
		std::filesystem::create_directories(Folder);
		SavedDirOverride = MakeUnique<FScopedSavedDirOverride>(FString(Folder.string().c_str()) + TEXT("/"));
		// The config system is global and may already be up, in which case it is reused.
		if (!GConfig)
		{
			FConfigCacheIni::InitializeConfigSystem();
		}
		const std::filesystem::path Fixture = std::filesystem::path(CS_SOURCE_DIR) / "Tests" / "Fixtures" / "Config" / "ObjectConfigTest.ini";
		const std::filesystem::path Copy = Folder / "ObjectConfigTest.ini";
		std::filesystem::copy_file(Fixture, Copy, std::filesystem::copy_options::overwrite_existing);
		IniPath = FString(Copy.string().c_str());
		ASSERT_TRUE(GConfig->LoadFile(IniPath));
		SavedGameIni = GGameIni;
		// Must happen before anything builds the UTestSettings default object, because that is
		// when its config file is read.
		GGameIni = IniPath;
	}

	static void TearDownTestSuite()
	{
		// Undone in reverse: the game ini name stops pointing at the copy before the copy leaves
		// GConfig, and the folder is deleted last, once the directory override into it is gone.
		GGameIni = SavedGameIni;
		GConfig->Remove(IniPath);
		SavedDirOverride.Reset();
		std::filesystem::remove_all(Folder);
	}

	static inline std::filesystem::path Folder;
	static inline TUniquePtr<FScopedSavedDirOverride> SavedDirOverride;
	static inline FString IniPath;
	static inline FString SavedGameIni;
};
}

using FObjectConfig = ConfigTestsPrivate::FConfigFixture;

TEST_F(FObjectConfig, DefaultObjectLoadsItsSectionWhenBuilt)
{
	// Opened before GetDefault, since the message about Volume checked below is logged while the
	// default object loads.
	FScopedLogCapture Log;
	const UTestSettings* Settings = GetDefault<UTestSettings>();
	EXPECT_EQ(UTestSettings::StaticClass()->GetConfigName(), IniPath);
	EXPECT_EQ(Settings->GetConfigSection(), TEXT("/Script/CoreUObjectObjectsTests.TestSettings"));
	EXPECT_EQ(Settings->MaxPlayers, 16);
	EXPECT_EQ(Settings->Title, TEXT("Night Watch"));
	ASSERT_EQ(Settings->Maps.Num(), 2);
	EXPECT_EQ(Settings->Maps[0], TEXT("/Game/Maps/A"));
	EXPECT_EQ(Settings->Maps[1], TEXT("/Game/Maps/B"));
	EXPECT_EQ(Settings->Spawn, FVector(1.0, 2.5, -3.0));
	EXPECT_EQ(Settings->Volume, 1.0f) << "a bad value keeps the default";
	EXPECT_TRUE(Log.Contains(TEXT("Volume")));
	EXPECT_EQ(Settings->NotConfig, 3) << "only Config properties are read";

	// A child class inherits its parent's section and overrides it with its own.
	const UTestSettingsChild* Child = GetDefault<UTestSettingsChild>();
	EXPECT_TRUE(UTestSettingsChild::StaticClass()->HasAnyClassFlags(CLASS_Config));
	// 16 comes from the parent's section, while Title below shows the child's own entry winning
	// over the inherited one.
	EXPECT_EQ(Child->MaxPlayers, 16);
	EXPECT_EQ(Child->Title, TEXT("Child Title"));
	EXPECT_EQ(Child->Extra, 9);

	UTestSettings* Instance = NewObject<UTestSettings>();
	EXPECT_EQ(Instance->MaxPlayers, 16) << "instances start from the default object";
}

TEST_F(FObjectConfig, SaveConfigWritesBackAndLoadConfigRereads)
{
	// This edits the default object itself, so later instances in this process start from 20 and
	// not from the fixture's 16.
	UTestSettings* Settings = GetMutableDefault<UTestSettings>();
	Settings->MaxPlayers = 20;
	// The comma checks that a string is written and read back whole, not split like a list.
	Settings->Title = TEXT("Saved, with comma");
	Settings->Maps = {TEXT("/Game/Maps/C")};
	Settings->SaveConfig();

	FString Value;
	EXPECT_TRUE(GConfig->GetString(TEXT("/Script/CoreUObjectObjectsTests.TestSettings"), TEXT("MaxPlayers"), Value, IniPath));
	EXPECT_EQ(Value, TEXT("20"));
	FString FileText;
	// The check above reads GConfig's memory; this one reads the disk, to show that SaveConfig
	// also wrote the file.
	ASSERT_TRUE(FFileHelper::LoadFileToString(FileText, *IniPath));
	EXPECT_TRUE(FileText.Contains(TEXT("MaxPlayers=20"))) << *FileText;
	EXPECT_TRUE(FileText.Contains(TEXT("Title=Saved, with comma"))) << *FileText;
	EXPECT_TRUE(FileText.Contains(TEXT("/Game/Maps/C"))) << *FileText;

	// Changes the value in GConfig but not in the default object. The new instance therefore
	// starts at 20, and becomes 3 only when LoadConfig reads the config again.
	GConfig->SetString(TEXT("/Script/CoreUObjectObjectsTests.TestSettings"), TEXT("MaxPlayers"), TEXT("3"), IniPath);
	UTestSettings* Instance = NewObject<UTestSettings>();
	EXPECT_EQ(Instance->MaxPlayers, 20);
	Instance->LoadConfig();
	EXPECT_EQ(Instance->MaxPlayers, 3);
	EXPECT_EQ(Instance->Title, TEXT("Saved, with comma"));
	ASSERT_EQ(Instance->Maps.Num(), 1);
	EXPECT_EQ(Instance->Maps[0], TEXT("/Game/Maps/C"));
}

// An array the player emptied stays empty on the next run, even where the class (or the shipped
// ini) gives it entries by default.
TEST_F(FObjectConfig, EmptiedArrayReadsBackEmptyAfterReload)
{
	const TCHAR* Section = TEXT("/Script/CoreUObjectObjectsTests.TestSettings");
	TArray<FString> Before;
	// Kept so that the entries can be put back at the end of the test.
	GConfig->GetArray(Section, TEXT("Maps"), Before, IniPath);

	UTestSettings* Emptied = NewObject<UTestSettings>();
	Emptied->Maps.Reset();
	Emptied->SaveConfig();
	FString FileText;
	ASSERT_TRUE(FFileHelper::LoadFileToString(FileText, *IniPath));
	// An empty array has no element lines to write, so this marker stands for it. Without it the
	// reload could not tell an emptied array from one that was never saved, and the defaults would
	// come back.
	EXPECT_TRUE(FileText.Contains(TEXT("!Maps=ClearArray"))) << *FileText;

	// The next run: the file read again, an object starting from a non-empty default.
	GConfig->Remove(IniPath);
	// The cached copy was dropped first, so the values now come from the disk and not from what
	// SaveConfig left in memory.
	ASSERT_TRUE(GConfig->LoadFile(IniPath));
	UTestSettings* Next = NewObject<UTestSettings>();
	// Starting non-empty matters: a count of zero afterwards can only mean that the load cleared
	// the array.
	Next->Maps = {TEXT("/Game/Maps/Default")};
	Next->LoadConfig();
	EXPECT_EQ(Next->Maps.Num(), 0);

	// Values set again replace the cleared state.
	GConfig->SetArray(Section, TEXT("Maps"), Before, IniPath);
	GConfig->Flush(false, IniPath);
	// Next is empty after the load above, so any entries it holds now were read from the restored
	// array.
	Next->LoadConfig();
	EXPECT_EQ(Next->Maps.Num(), Before.Num());
}
