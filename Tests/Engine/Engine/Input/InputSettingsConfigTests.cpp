// The project's input settings from a layered input ini: read, edited while running, saved to
// the saved layer and read back.

#include "Components/InputComponent.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/PlayerInput.h"
#include "InputTestTypes.h"
#include "Logging/ScopedLogCapture.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "ScopedSavedDirOverride.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace InputSettingsConfigTestsPrivate
{
// The ini section that the settings class has to report as its own.
const TCHAR* const Section = TEXT("/Script/Engine.InputSettings");

// The settings as they were before the suite, put back afterwards.
struct FOriginalSettings
{
	// Only the fields that the tests load or edit are kept. A test that changes another setting
	// needs it added here, in SetUpTestSuite and in TearDownTestSuite.
	TArray<FInputActionKeyMapping> ActionMappings;
	TArray<FInputAxisKeyMapping> AxisMappings;
	TArray<FInputAxisConfigEntry> AxisConfig;
	TArray<FKey> ConsoleKeys;
	float DoubleClickTime = 0.2f;
	TSoftClassPtr<UPlayerInput> DefaultPlayerInputClass;
};

// A scratch project whose Config/DefaultInput.ini is the fixture; the saved layer goes to its Saved folder.
class FInputConfigFixture : public ::testing::Test
{
protected:
	// Runs once, before the first test. The settings object is shared by the whole program, so its
	// values are copied here before any test loads the fixture over them.
	static void SetUpTestSuite()
	{
		// The process id in the name keeps test programs that run at the same time out of each
		// other's folder.
		Folder = std::filesystem::temp_directory_path() / ("CsInputConfig_" + std::to_string(::getpid()));
		// copy_file does not create directories, so Config has to exist before the fixture is
		// copied into it.
		std::filesystem::create_directories(Folder / "Config");
		const std::filesystem::path Fixture = std::filesystem::path(CS_SOURCE_DIR) / "Tests" / "Fixtures" / "Config" / "InputSettingsTest.ini";
		std::filesystem::copy_file(Fixture, Folder / "Config" / "DefaultInput.ini", std::filesystem::copy_options::overwrite_existing);
		// The override is set before any ini is loaded or saved, and it stays for the whole suite,
		// so SaveKeyMappings writes inside the scratch folder.
		SavedDirOverride = MakeUnique<FScopedSavedDirOverride>(FString((Folder / "Saved").string().c_str()) + TEXT("/"));
		// Another suite in the same program may have set up the config system already, and then
		// that one is used.
		if (!GConfig)
		{
			FConfigCacheIni::InitializeConfigSystem();
		}
		SavedInputIni = GInputIni;

		UInputSettings* Settings = GetMutableDefault<UInputSettings>();
		Original.ActionMappings = Settings->ActionMappings;
		Original.AxisMappings = Settings->AxisMappings;
		Original.AxisConfig = Settings->AxisConfig;
		Original.ConsoleKeys = Settings->ConsoleKeys;
		Original.DoubleClickTime = Settings->DoubleClickTime;
		Original.DefaultPlayerInputClass = Settings->DefaultPlayerInputClass;
	}

	// Every test starts from the project file alone: no saved layer yet.
	void SetUp() override
	{
		// Removing a file that does not exist is no error, so this also works for the first test
		// and after tests that saved nothing.
		std::filesystem::remove(Folder / "Saved" / "Config" / "Linux" / "Input.ini");
		LoadProjectInputIni();

	}

	static void TearDownTestSuite()
	{
		// Puts back each field copied in SetUpTestSuite, so later suites see the settings they
		// would have seen without this one.
		UInputSettings* Settings = GetMutableDefault<UInputSettings>();
		Settings->ActionMappings = Original.ActionMappings;
		Settings->AxisMappings = Original.AxisMappings;
		Settings->AxisConfig = Original.AxisConfig;
		Settings->ConsoleKeys = Original.ConsoleKeys;
		Settings->DoubleClickTime = Original.DoubleClickTime;
		Settings->DefaultPlayerInputClass = Original.DefaultPlayerInputClass;
		// GInputIni is the key of the cached file, so the entry is removed while the name is still
		// known.
		GConfig->Remove(GInputIni);
		// No later test of this program writes an input ini anywhere.
		GInputIni = FString();
		(void)SavedInputIni;
		// The override points into the scratch folder, so it ends before the folder is deleted.
		SavedDirOverride.Reset();
		std::filesystem::remove_all(Folder);
	}

	// (Re)loads the layered input ini of the scratch project and the settings from it.
	static void LoadProjectInputIni()
	{
		// The project directory is global. It points at the scratch project only while the ini is
		// loaded and is put back straight after, so other paths keep resolving against the real
		// project.
		const FString ProjectDir = FPaths::ProjectDir();
		FPaths::SetProjectDir(FString(Folder.string().c_str()) + TEXT("/"));
		// Fills GInputIni, which the tests later use as the path of the saved file.
		FConfigCacheIni::LoadGlobalIniFile(GInputIni, TEXT("Input"));
		FPaths::SetProjectDir(ProjectDir);
		UInputSettings* Settings = GetMutableDefault<UInputSettings>();
		// The arrays are emptied so that mappings edited by an earlier test cannot mix with those
		// from the ini. DoubleClickTime and DefaultPlayerInputClass are not reset here and change
		// only through LoadConfig.
		Settings->ActionMappings.Reset();
		Settings->AxisMappings.Reset();
		Settings->AxisConfig.Reset();
		Settings->ConsoleKeys.Reset();
		Settings->LoadConfig();
	}

	// These are static because the suite's setup and teardown are static, and because gtest makes
	// a new fixture object for each test.
	static inline std::filesystem::path Folder;
	static inline TUniquePtr<FScopedSavedDirOverride> SavedDirOverride;
	static inline FString SavedInputIni;
	static inline FOriginalSettings Original;
};
}

using FInputSettingsConfig = InputSettingsConfigTestsPrivate::FInputConfigFixture;

TEST_F(FInputSettingsConfig, MappingsAndOptionsComeFromTheIni)
{
	// The settings live on the class default object, so all tests, and the players they make, work
	// with the same instance.
	UInputSettings* Settings = UInputSettings::GetInputSettings();
	EXPECT_EQ(Settings, GetDefault<UInputSettings>());
	EXPECT_EQ(Settings->GetConfigSection(), FString(InputSettingsConfigTestsPrivate::Section));

	// The two flags on Crouch are shift and ctrl, so this entry stands for Ctrl+C.
	const TArray<FInputActionKeyMapping> ExpectedActions = {
		FInputActionKeyMapping(TEXT("Jump"), EKeys::SpaceBar),
		FInputActionKeyMapping(TEXT("Jump"), EKeys::Gamepad_FaceButton_Bottom),
		FInputActionKeyMapping(TEXT("Crouch"), EKeys::C, false, true),
		FInputActionKeyMapping(TEXT("Fire"), EKeys::LeftMouseButton),
	};
	EXPECT_EQ(Settings->GetActionMappings(), ExpectedActions) << "file order; the entry with no key is skipped";
	const TArray<FInputAxisKeyMapping> ExpectedAxes = {
		FInputAxisKeyMapping(TEXT("MoveForward"), EKeys::W, 1.0f),
		FInputAxisKeyMapping(TEXT("MoveForward"), EKeys::S, -1.0f),
		FInputAxisKeyMapping(TEXT("Turn"), EKeys::MouseX, 1.0f),
		FInputAxisKeyMapping(TEXT("LookUpMouse"), EKeys::MouseY, -1.0f),
	};
	EXPECT_EQ(Settings->GetAxisMappings(), ExpectedAxes);
	ASSERT_EQ(Settings->AxisConfig.Num(), 2);
	EXPECT_EQ(Settings->AxisConfig[0].AxisKeyName, FName(TEXT("Gamepad_LeftX")));
	EXPECT_FLOAT_EQ(Settings->AxisConfig[0].AxisProperties.DeadZone, 0.25f);
	// The same 0.07 has to come back below as the mouse sensitivity of a new player.
	EXPECT_FLOAT_EQ(Settings->AxisConfig[1].AxisProperties.Sensitivity, 0.07f);
	EXPECT_FLOAT_EQ(Settings->DoubleClickTime, 0.3f);
	EXPECT_EQ(Settings->ConsoleKeys, (TArray<FKey>{EKeys::Tilde}));
	EXPECT_EQ(UInputSettings::GetDefaultPlayerInputClass().Get(), UInputTestPlayerInput::StaticClass());
	EXPECT_EQ(UInputSettings::GetDefaultInputComponentClass().Get(), UInputComponent::StaticClass()) << "not set: the engine's class";

	TArray<FInputActionKeyMapping> Jump;
	Settings->GetActionMappingByName(TEXT("Jump"), Jump);
	// Both Jump entries are returned in file order, so the gamepad button is the second.
	ASSERT_EQ(Jump.Num(), 2);
	EXPECT_EQ(Jump[1].Key, EKeys::Gamepad_FaceButton_Bottom);
	TArray<FInputAxisKeyMapping> Move;
	Settings->GetAxisMappingByName(TEXT("MoveForward"), Move);
	EXPECT_EQ(Move.Num(), 2);
	TArray<FName> Names;
	Settings->GetActionNames(Names);
	// Jump has two mappings but is listed once, at the place of its first entry.
	EXPECT_EQ(Names, (TArray<FName>{TEXT("Jump"), TEXT("Crouch"), TEXT("Fire")}));
	// Names still holds the action names here. The result has only axis names, so the call
	// replaces the contents and does not append.
	Settings->GetAxisNames(Names);
	EXPECT_EQ(Names, (TArray<FName>{TEXT("MoveForward"), TEXT("Turn"), TEXT("LookUpMouse")}));
	EXPECT_TRUE(Settings->DoesActionExist(TEXT("Crouch")));
	// Actions and axes are looked up separately: Crouch exists as an action but not as an axis.
	EXPECT_FALSE(Settings->DoesAxisExist(TEXT("Crouch")));

	// A new player starts from the project's mappings and axis properties.
	UPlayerInput* Player = NewObject<UPlayerInput>();
	EXPECT_EQ(Player->ActionMappings, ExpectedActions);
	EXPECT_EQ(Player->GetKeysForAxis(TEXT("MoveForward")).Num(), 2);
	EXPECT_FLOAT_EQ(Player->GetMouseSensitivityX(), 0.07f);
	FInputAxisProperties Stick;
	ASSERT_TRUE(Player->GetAxisProperties(EKeys::Gamepad_LeftX, Stick));
	EXPECT_FLOAT_EQ(Stick.DeadZone, 0.25f);
}

TEST_F(FInputSettingsConfig, BadEntriesAreReportedAndSkipped)
{
	// SetUp has already loaded the ini once. The capture starts here and the load is repeated, so
	// the message about the bad entry falls inside it.
	FScopedLogCapture Log;
	UInputSettings* Settings = GetMutableDefault<UInputSettings>();
	Settings->ActionMappings.Reset();
	Settings->LoadConfig();
	EXPECT_TRUE(Log.Contains(TEXT("ActionMappings"))) << "the entry without a key is named in the log";
	EXPECT_EQ(Settings->ActionMappings.Num(), 4);

	// A mapping to a key the engine does not know is dropped with a message.
	Settings->ActionMappings.Add(FInputActionKeyMapping(TEXT("Jump"), FKey(TEXT("NotAKey"))));
	// The unknown key makes a fifth mapping, and removing it brings the count back to 4.
	Settings->RemoveInvalidKeys();
	EXPECT_EQ(Settings->ActionMappings.Num(), 4);
	EXPECT_TRUE(Log.Contains(TEXT("NotAKey")));
}

TEST_F(FInputSettingsConfig, EditedMappingsReachPlayersAndSaveToTheSavedLayer)
{
	UInputSettings* Settings = GetMutableDefault<UInputSettings>();
	// The player is made before the edits, so the checks below show that changes reach players
	// that already exist, not just new ones.
	UPlayerInput* Player = NewObject<UPlayerInput>();
	ASSERT_EQ(Player->GetKeysForAction(TEXT("Jump")).Num(), 2);

	Settings->AddActionMapping(FInputActionKeyMapping(TEXT("Jump"), EKeys::J));
	Settings->AddActionMapping(FInputActionKeyMapping(TEXT("Jump"), EKeys::J));
	Settings->RemoveActionMapping(FInputActionKeyMapping(TEXT("Fire"), EKeys::LeftMouseButton));
	Settings->AddAxisMapping(FInputAxisKeyMapping(TEXT("MoveRight"), EKeys::D, 1.0f));
	Settings->RemoveAxisMapping(FInputAxisKeyMapping(TEXT("Turn"), EKeys::MouseX, 1.0f));
	// The count works out as 4 loaded, plus one J, minus Fire, which is 4. The second J is
	// ignored.
	EXPECT_EQ(Settings->ActionMappings.Num(), 4) << "a mapping is added once";
	EXPECT_EQ(Player->GetKeysForAction(TEXT("Jump")).Num(), 3) << "players take the edited mappings";
	EXPECT_EQ(Player->GetKeysForAction(TEXT("Fire")).Num(), 0);
	EXPECT_EQ(Player->GetKeysForAxis(TEXT("MoveRight")).Num(), 1);

	// Without a keymap rebuild, players keep what they had until asked.
	Settings->AddActionMapping(FInputActionKeyMapping(TEXT("Fire"), EKeys::F), false);
	// Fire lost its only key above. The new one is in the settings, but the false argument held
	// back the rebuild, so the player still finds none.
	EXPECT_EQ(Player->GetKeysForAction(TEXT("Fire")).Num(), 0);
	Settings->ForceRebuildKeymaps();
	EXPECT_EQ(Player->GetKeysForAction(TEXT("Fire")).Num(), 1);

	Settings->SaveKeyMappings();
	// These are the four mappings from above plus Fire on F. The three Jump keys are ordered by
	// key name: Gamepad_FaceButton_Bottom, J, SpaceBar.
	const TArray<FInputActionKeyMapping> ExpectedActions = {
		FInputActionKeyMapping(TEXT("Crouch"), EKeys::C, false, true),
		FInputActionKeyMapping(TEXT("Fire"), EKeys::F),
		FInputActionKeyMapping(TEXT("Jump"), EKeys::Gamepad_FaceButton_Bottom),
		FInputActionKeyMapping(TEXT("Jump"), EKeys::J),
		FInputActionKeyMapping(TEXT("Jump"), EKeys::SpaceBar),
	};
	EXPECT_EQ(Settings->ActionMappings, ExpectedActions) << "saving sorts by name, then key";
	// S comes before W here although the file lists W first, so the axes are sorted by key name
	// too, not by scale.
	const TArray<FInputAxisKeyMapping> ExpectedAxes = {
		FInputAxisKeyMapping(TEXT("LookUpMouse"), EKeys::MouseY, -1.0f),
		FInputAxisKeyMapping(TEXT("MoveForward"), EKeys::S, -1.0f),
		FInputAxisKeyMapping(TEXT("MoveForward"), EKeys::W, 1.0f),
		FInputAxisKeyMapping(TEXT("MoveRight"), EKeys::D, 1.0f),
	};
	EXPECT_EQ(Settings->AxisMappings, ExpectedAxes);

	// The saved layer holds the new mappings; the project's default file is untouched.
	FString SavedText;
	// GInputIni names the saved file, which did not exist before SaveKeyMappings because SetUp
	// removes it.
	ASSERT_TRUE(FFileHelper::LoadFileToString(SavedText, *GInputIni)) << *GInputIni;
	EXPECT_TRUE(SavedText.Contains(TEXT("[/Script/Engine.InputSettings]"))) << *SavedText;
	EXPECT_TRUE(SavedText.Contains(TEXT("Key=J)"))) << *SavedText;
	EXPECT_TRUE(SavedText.Contains(TEXT("AxisName=\"MoveRight\""))) << *SavedText;
	// Fire on the left mouse button was removed, so the saved text must not mention that key,
	// while the default file below still does.
	EXPECT_FALSE(SavedText.Contains(TEXT("LeftMouseButton"))) << *SavedText;
	FString DefaultText;
	ASSERT_TRUE(FFileHelper::LoadFileToString(DefaultText, *FString((Folder / "Config" / "DefaultInput.ini").string().c_str())));
	EXPECT_TRUE(DefaultText.Contains(TEXT("LeftMouseButton")));

	// Reading the ini again gives what was saved.
	LoadProjectInputIni();
	// The saved list has to replace the one in the default file. If the layers were merged, Fire
	// on the left mouse button would come back.
	EXPECT_EQ(Settings->ActionMappings, ExpectedActions);
	EXPECT_EQ(Settings->AxisMappings, ExpectedAxes);
	// Axis properties and the double click time were never edited, and they have to survive the
	// save and reload with the fixture's values.
	EXPECT_EQ(Settings->AxisConfig.Num(), 2);
	EXPECT_FLOAT_EQ(Settings->DoubleClickTime, 0.3f);
}

// Loads the game's own input ini through the scratch project, so the same loading path is used but
// nothing is written to the game's folder.
TEST_F(FInputSettingsConfig, BundledProjectIniReadsCleanly)
{
	const std::filesystem::path ProjectIni = Folder / "Config" / "DefaultInput.ini";
	const std::filesystem::path Fixture = std::filesystem::path(CS_SOURCE_DIR) / "Tests" / "Fixtures" / "Config" / "InputSettingsTest.ini";
	// The game's ini takes the fixture's place only for one load. The fixture is copied back
	// before the checks, because SetUp does not copy it again for later tests.
	std::filesystem::copy_file(std::filesystem::path(CS_SOURCE_DIR) / "Config" / "DefaultInput.ini", ProjectIni, std::filesystem::copy_options::overwrite_existing);
	// The capture has to start before the load, or messages about bad lines would be missed.
	FScopedLogCapture Log;
	LoadProjectInputIni();
	std::filesystem::copy_file(Fixture, ProjectIni, std::filesystem::copy_options::overwrite_existing);

	EXPECT_FALSE(Log.Contains(ELogVerbosity::Warning, TEXT("")) || Log.Contains(ELogVerbosity::Error, TEXT(""))) << "no bad line or value in the game's input ini";
	const UInputSettings* Settings = GetDefault<UInputSettings>();
	// These are the axis names the ini has to provide. Each needs at least one mapping, and a
	// failure prints the name that has none.
	for (const TCHAR* Axis : {TEXT("MoveForward"), TEXT("MoveRight"), TEXT("Turn"), TEXT("LookUp"), TEXT("LookUpMouse"), TEXT("LookUpGamepad")})
	{
		TArray<FInputAxisKeyMapping> Mappings;
		Settings->GetAxisMappingByName(Axis, Mappings);
		EXPECT_FALSE(Mappings.IsEmpty()) << Axis;
	}
	// The same check for the actions. The keys themselves are left open, so rebinding one in the
	// ini does not break this test.
	for (const TCHAR* Action : {TEXT("Jump"), TEXT("Crouch"), TEXT("Sprint"), TEXT("Shoot"), TEXT("Aim"), TEXT("Activate"), TEXT("InGameMenu")})
	{
		TArray<FInputActionKeyMapping> Mappings;
		Settings->GetActionMappingByName(Action, Mappings);
		EXPECT_FALSE(Mappings.IsEmpty()) << Action;
	}
	// Each key name in the ini has to be one the engine knows, and a failure prints the offending
	// key.
	for (const FInputActionKeyMapping& Mapping : Settings->ActionMappings)
	{
		EXPECT_TRUE(Mapping.Key.IsValid()) << *Mapping.Key.ToString();
	}
	for (const FInputAxisKeyMapping& Mapping : Settings->AxisMappings)
	{
		EXPECT_TRUE(Mapping.Key.IsValid()) << *Mapping.Key.ToString();
	}
	// SetUp loaded the fixture's UInputTestPlayerInput just before, so getting the engine's class
	// here shows that the second load replaced it.
	EXPECT_EQ(UInputSettings::GetDefaultPlayerInputClass().Get(), UPlayerInput::StaticClass());
}
