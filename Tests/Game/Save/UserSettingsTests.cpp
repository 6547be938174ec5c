// The user-settings object: the engine makes the game's class, difficulty by game type with its
// change event, the sound-class base volumes, and the ini round trip.

#include <gtest/gtest.h>

// The suite's own types first: they bring what the game headers below expect.
#include "SaveTestTypes.h"

#include "Core/Framework/MyGameState.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Engine/Engine.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "Sound/SoundClass.h"
#include "TestWorld.h"
#include "UObject/UObjectGlobals.h"

namespace UserSettingsTestsPrivate
{
// The settings object of the run, put back as it was after each test.
struct FSettingsScope
{
	FSettingsScope()
	{
		Settings = UMyGameUserSettings::GetMyGameUserSettings();
		if (Settings)
		{
			SavedDifficulty = Settings->Difficulty;
			SavedNewGamePlusDifficulty = Settings->NewGamePlusDifficulty;
		}
	}

	~FSettingsScope()
	{
		if (Settings)
		{
			Settings->Difficulty = SavedDifficulty;
			Settings->NewGamePlusDifficulty = SavedNewGamePlusDifficulty;
			Settings->WorldContextObject = nullptr;
			Settings->SoundClassSFX = Settings->SoundClassMusic = Settings->SoundClassVoices = nullptr;
		}
	}

	UMyGameUserSettings* Settings = nullptr;
	int32 SavedDifficulty = 0;
	int32 SavedNewGamePlusDifficulty = 0;
};

FTestWorldOptions GameModeOptions()
{
	FTestWorldOptions Options;
	Options.GameModeClass = ASaveTestGameMode::StaticClass();
	return Options;
}
}

using namespace UserSettingsTestsPrivate;

TEST(UserSettings, EngineMakesTheConfiguredClassOnce)
{
	FTestWorld World;
	ASSERT_NE(GEngine, nullptr);
	UGameUserSettings* Settings = GEngine->GetGameUserSettings();
	ASSERT_NE(Settings, nullptr);
	EXPECT_TRUE(Settings->IsA<UMyGameUserSettings>());
	EXPECT_EQ(UGameUserSettings::GetGameUserSettings(), Settings);
	EXPECT_EQ(UMyGameUserSettings::GetMyGameUserSettings(), Settings);
	EXPECT_EQ(GEngine->GetGameUserSettings(), Settings);
}

// SetDifficultyLevel writes the difficulty of the running game type and announces the value;
// the new-game-plus setter always writes the new-game-plus difficulty.
TEST(UserSettings, DifficultyFollowsTheGameTypeAndIsAnnounced)
{
	FTestWorld World(GameModeOptions());
	FSettingsScope Scope;
	UMyGameUserSettings* Settings = Scope.Settings;
	ASSERT_NE(Settings, nullptr);
	AMyGameMode* GameMode = World.GetWorld()->GetAuthGameMode<AMyGameMode>();
	AMyGameState* GameState = World.GetWorld()->GetGameState<AMyGameState>();
	ASSERT_TRUE(GameMode && GameState);
	USaveTestListener* Listener = NewObject<USaveTestListener>(GameState);
	GameState->OnDifficultyLevelChanged.AddDynamic(Listener, &USaveTestListener::OnDifficultyLevelChanged);
	Settings->WorldContextObject = GameMode;
	Settings->Difficulty = 1;
	Settings->NewGamePlusDifficulty = 1;
	GameMode->GameType = ENewGameType::Default;

	Settings->SetDifficultyLevel(2);
	EXPECT_EQ(Settings->Difficulty, 2);
	EXPECT_EQ(Settings->NewGamePlusDifficulty, 1);
	EXPECT_EQ(Settings->GetDifficultyLevel(), 2);

	Settings->SetDifficultyLevelForNewGamePlus(3);
	EXPECT_EQ(Settings->Difficulty, 2);
	EXPECT_EQ(Settings->NewGamePlusDifficulty, 3);
	// The pending flag is spent by that store.
	Settings->SetDifficultyLevel(0);
	EXPECT_EQ(Settings->Difficulty, 0);
	EXPECT_EQ(Settings->NewGamePlusDifficulty, 3);

	GameMode->GameType = ENewGameType::NewGamePlus;
	EXPECT_EQ(Settings->GetDifficultyLevel(), 3);
	Settings->SetDifficultyLevel(1);
	EXPECT_EQ(Settings->NewGamePlusDifficulty, 1);
	EXPECT_EQ(Settings->Difficulty, 0);

	const TArray<EGameDifficultyLevel> Expected = {EGameDifficultyLevel::VE_Hard, EGameDifficultyLevel::VE_VeryHard, EGameDifficultyLevel::VE_Easy, EGameDifficultyLevel::VE_Medium};
	EXPECT_EQ(Listener->Difficulties, Expected);
}

// Without a world the settings still store the value (nobody to tell).
TEST(UserSettings, DifficultyWithoutWorldIsStored)
{
	FTestWorld World;
	FSettingsScope Scope;
	ASSERT_NE(Scope.Settings, nullptr);
	Scope.Settings->WorldContextObject = nullptr;
	Scope.Settings->SetDifficultyLevel(3);
	EXPECT_EQ(Scope.Settings->Difficulty, 3);
	EXPECT_EQ(Scope.Settings->GetDifficultyLevel(), 3);
}

// The base volumes are captured from the registered classes and given back on restore; a missing
// class keeps its base.
TEST(UserSettings, SoundClassBaseVolumesAreCachedAndRestored)
{
	FTestWorld World;
	FSettingsScope Scope;
	UMyGameUserSettings* Settings = Scope.Settings;
	ASSERT_NE(Settings, nullptr);
	USoundClass* SFX = NewObject<USoundClass>(Settings);
	USoundClass* Music = NewObject<USoundClass>(Settings);
	SFX->Properties.Volume = 0.8f;
	Music->Properties.Volume = 0.5f;
	Settings->SoundClassSFX = SFX;
	Settings->SoundClassMusic = Music;
	Settings->SoundClassVoices = nullptr;
	Settings->CacheSoundClassBaseVolumes();
	EXPECT_FLOAT_EQ(Settings->GetSoundClassBaseVolume(0), 0.8f);
	EXPECT_FLOAT_EQ(Settings->GetSoundClassBaseVolume(1), 0.5f);
	EXPECT_FLOAT_EQ(Settings->GetSoundClassBaseVolume(3), 1.0f);

	SFX->Properties.Volume = 0.1f;
	Music->Properties.Volume = 0.2f;
	Settings->RestoreSoundClassBaseVolumes();
	EXPECT_FLOAT_EQ(SFX->Properties.Volume, 0.8f);
	EXPECT_FLOAT_EQ(Music->Properties.Volume, 0.5f);
}

// Saved settings come back in a fresh object; scalability levels are clamped to 0..4.
TEST(UserSettings, SettingsSurviveSaveAndLoad)
{
	FTestWorld World;
	FSettingsScope Scope;
	UMyGameUserSettings* Settings = Scope.Settings;
	ASSERT_NE(Settings, nullptr);
	const int32 OldShadows = Settings->GetShadowQuality();
	const float OldFieldOfView = Settings->FieldOfView;
	Settings->Difficulty = 2;
	Settings->FieldOfView = 97.5f;
	Settings->SetShadowQuality(9);
	EXPECT_EQ(Settings->GetShadowQuality(), 4);
	Settings->SetTextureQuality(-2);
	EXPECT_EQ(Settings->GetTextureQuality(), 0);
	Settings->SetVSyncEnabled(true);
	Settings->SaveSettings();

	UMyGameUserSettings* Fresh = NewObject<UMyGameUserSettings>(GetTransientPackage());
	Fresh->LoadSettings();
	EXPECT_EQ(Fresh->Difficulty, 2);
	EXPECT_FLOAT_EQ(Fresh->FieldOfView, 97.5f);
	EXPECT_EQ(Fresh->GetShadowQuality(), 4);
	EXPECT_EQ(Fresh->GetTextureQuality(), 0);
	EXPECT_TRUE(Fresh->IsVSyncEnabled());

	Settings->SetShadowQuality(OldShadows);
	Settings->FieldOfView = OldFieldOfView;
	Settings->SetVSyncEnabled(false);
	Settings->SaveSettings();
}

// The mouse look inversion follows the option; the gamepad one is its opposite.
TEST(UserSettings, InvertYOptionsReachThePlayerInput)
{
	FTestWorld World;
	FSettingsScope Scope;
	UMyGameUserSettings* Settings = Scope.Settings;
	APlayerController* Controller = World.GetPlayerController();
	ASSERT_TRUE(Settings && Controller && Controller->PlayerInput);
	UPlayerInput* Input = Controller->PlayerInput;
	Settings->WorldContextObject = Controller;
	const FName Mouse(TEXT("LookUpMouse"));
	const FName Gamepad(TEXT("LookUpGamepad"));
	for (const bool bValue : {true, true, false})
	{
		Settings->SetMouseInvertY(bValue);
		Settings->SetGamepadInvertY(bValue);
		EXPECT_EQ(Settings->GetMouseInvertY(), bValue);
		EXPECT_EQ(Settings->GetGamepadInvertY(), bValue);
		EXPECT_EQ(Input->GetInvertAxis(Mouse), bValue);
		EXPECT_EQ(Input->GetInvertAxis(Gamepad), !bValue);
	}
	// Put the gamepad axis back as the project ships it.
	Input->InvertAxis(Gamepad);
}
