// The program's first and second run on one saved-data folder: the first run starts the user
// settings from their defaults in the system's language and writes the settings file and slot;
// the console prints the renderer variables the apply set; the second run keeps what was stored.

#include <gtest/gtest.h>

#include "SaveRunSupport.h"

#include "Core/Settings/MyGameUserSettings.h"
#include "Misc/ConfigCacheIni.h"
#include "Save/UserSettingsSaveGame.h"
#include "ScopedSavedDirOverride.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <filesystem>
#include <string>
#include <vector>

namespace SettingsRunTestsPrivate
{
const char* const SettingsSection = "/Script/Game.MyGameUserSettings";
const std::string PrintVariables = "-ExecCmds=r.MotionBlurQuality, r.Tonemapper.Quality, r.MaterialQualityLevel, r.SceneColorFringeQuality";

// The user-settings file the program wrote under the saved-data folder; empty when there is none.
std::filesystem::path FindSettingsFile(const std::filesystem::path& Folder)
{
	std::error_code Error;
	for (const std::filesystem::directory_entry& Entry : std::filesystem::recursive_directory_iterator(Folder / "Config", Error))
	{
		if (Entry.is_regular_file() && Entry.path().filename() == "GameUserSettings.ini")
		{
			return Entry.path();
		}
	}
	return {};
}

// A key of the settings section of a written file; empty when missing.
FString StoredValue(const std::filesystem::path& File, const TCHAR* Key)
{
	FConfigFile Config;
	FString Value;
	if (Config.Read(FString(File.string().c_str())))
	{
		Config.GetString(UTF8_TO_TCHAR(SettingsSection), Key, Value);
	}
	return Value;
}

bool StoredBool(const std::filesystem::path& File, const TCHAR* Key)
{
	return StoredValue(File, Key).ToBool();
}

// The program's line for a console variable, as the console prints it.
std::string PrintedVariable(const char* Name, int32 Value)
{
	return std::string(Name) + " = \"" + std::to_string(Value) + "\"";
}

// Reads, and with Edit changes and writes back, the settings slot of a saved-data folder with the
// game's own slot code.
bool EditSettingsSlot(const std::filesystem::path& Folder, TFunctionRef<void(UMyGameUserSettings&)> Edit, bool bWrite)
{
	FScopedSavedDirOverride Override(FString(Folder.string().c_str()) + TEXT("/"));
	UMyGameUserSettings* Settings = NewObject<UMyGameUserSettings>(GetTransientPackage());
	UUserSettingsSaveGame* Slot = NewObject<UUserSettingsSaveGame>(Settings);
	if (!Slot->LoadUserSettings(0))
	{
		return false;
	}
	Edit(*Settings);
	if (bWrite)
	{
		Slot->SaveUserSettings(0);
		// Given back by the write once the slot is on disk.
		Slot->SettingsLock.Wait();
		Slot->SettingsLock.Trigger();
	}
	return true;
}
}

using namespace SettingsRunTestsPrivate;

TEST(SettingsRun, FirstRunStartsFromDefaultsAndTheSecondKeepsWhatWasStored)
{
	SaveRun::FTempFolder Folder("Settings");
	const std::string Saved = "-saved=" + Folder.GetPath().string();
	std::string Log;

	// First run into an empty folder. The program's system speaks English.
	ASSERT_EQ(SaveRun::RunProgram({Saved, "-frames=3", PrintVariables}, Folder.GetPath() / "first.log", Log), 0) << Log;
	const std::filesystem::path File = FindSettingsFile(Folder.GetPath());
	ASSERT_FALSE(File.empty()) << Log;
	EXPECT_EQ(StoredValue(File, TEXT("Language")), TEXT("0"));
	EXPECT_FALSE(StoredBool(File, TEXT("bSubtitlesOn")));
	EXPECT_EQ(StoredValue(File, TEXT("BuildVersion")), TEXT("1.0.0"));
	// The console shows what the apply set from the stored options.
	EXPECT_NE(Log.find(PrintedVariable("r.MotionBlurQuality", StoredBool(File, TEXT("bMotionBlurEnabled")) ? 3 : 0)), std::string::npos) << Log;
	EXPECT_NE(Log.find(PrintedVariable("r.Tonemapper.Quality", StoredBool(File, TEXT("bGrainIntensityEnabled")) ? 5 : 2)), std::string::npos) << Log;
	EXPECT_NE(Log.find(PrintedVariable("r.MaterialQualityLevel", FCString::Atoi(*StoredValue(File, TEXT("MaterialQualityLevel"))))), std::string::npos) << Log;
	const bool bFringe = StoredBool(File, TEXT("bAbberationOn")) && StoredValue(File, TEXT("UpscalingMethod")) != TEXT("3");
	EXPECT_NE(Log.find(PrintedVariable("r.SceneColorFringeQuality", bFringe ? 1 : 0)), std::string::npos) << Log;

	// The slot beside the file says the first-run start is done. The player then picks Polish
	// without subtitles, a slower mouse and the old version's file, as the menus would store them.
	bool bInitialized = false;
	ASSERT_TRUE(EditSettingsSlot(Folder.GetPath(), [&bInitialized](UMyGameUserSettings& Settings)
	{
		bInitialized = Settings.bNonResolutionSettingsInitialized;
		Settings.Language = 6;
		Settings.bSubtitlesOn = false;
		Settings.MouseSensitivity = 0.33f;
	}, true)) << "no settings slot after the first run";
	EXPECT_TRUE(bInitialized);
	{
		FConfigFile Config;
		ASSERT_TRUE(Config.Read(FString(File.string().c_str())));
		Config.SetString(UTF8_TO_TCHAR(SettingsSection), TEXT("Language"), TEXT("6"));
		Config.SetString(UTF8_TO_TCHAR(SettingsSection), TEXT("bSubtitlesOn"), TEXT("False"));
		Config.SetString(UTF8_TO_TCHAR(SettingsSection), TEXT("MouseSensitivity"), TEXT("0.33"));
		Config.SetString(UTF8_TO_TCHAR(SettingsSection), TEXT("BuildVersion"), TEXT("0.9.0"));
		ASSERT_TRUE(Config.Write(FString(File.string().c_str())));
	}

	// Second run: no reset, no detection, no subtitles for the new language; the version follows.
	ASSERT_EQ(SaveRun::RunProgram({Saved, "-frames=3"}, Folder.GetPath() / "second.log", Log), 0) << Log;
	EXPECT_EQ(StoredValue(File, TEXT("Language")), TEXT("6"));
	EXPECT_FALSE(StoredBool(File, TEXT("bSubtitlesOn")));
	EXPECT_FLOAT_EQ(FCString::Atof(*StoredValue(File, TEXT("MouseSensitivity"))), 0.33f);
	EXPECT_EQ(StoredValue(File, TEXT("BuildVersion")), TEXT("1.0.0"));
	ASSERT_TRUE(EditSettingsSlot(Folder.GetPath(), [](UMyGameUserSettings& Settings)
	{
		EXPECT_EQ(Settings.Language, 6);
		EXPECT_FALSE(Settings.bSubtitlesOn);
		EXPECT_FLOAT_EQ(Settings.MouseSensitivity, 0.33f);
	}, false));
}
