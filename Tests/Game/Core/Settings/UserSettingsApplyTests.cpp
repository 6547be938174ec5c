// Applying the user settings: the first run with the system's language, the session-start values,
// the apply step reaching the HUD, the player, the renderer variables, the sound classes and the
// gamma, the game's languages and cultures, and the HUD's enemy-icon switch.

#include "EventCallText.h"

#include <gtest/gtest.h>

#include "SettingsApplyTestTypes.h"

#include "Blueprint/UserWidget.h"
#include "Camera/CameraComponent.h"
#include "Core/Settings/LanguageSettings.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/Engine.h"
#include "GameFramework/PlayerInput.h"
#include "HAL/IConsoleManager.h"
#include "HAL/PlatformMisc.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "HUD/Markers/ObjectOnMapComponent.h"
#include "Internationalization/Internationalization.h"
#include "Internationalization/TextLocalizationManager.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Player/FPPCharacter.h"
#include "Player/LightweightPostProcess.h"
#include "Sound/SoundClass.h"
#include "TestWorld.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"
#include "Weapons/AimingComponent.h"

#include <initializer_list>

namespace UserSettingsApplyTestsPrivate
{
// The widget events the apply raised, in order, as "Name(arguments)".
TArray<FString>& Calls()
{
	static TArray<FString> Value;
	return Value;
}

// A widget class as its blueprint would be: each named event notes itself in Calls().
UClass* RecordingClass(UClass* Parent, const TCHAR* Name, std::initializer_list<const TCHAR*> Events)
{
	return MakeRecordingClass(Parent, Name, Events, Calls(), EEventObjectText::Name);
}

UClass* RecordingHudClass()
{
	static UClass* Class = RecordingClass(UHUDWidget::StaticClass(), TEXT("ApplyTestHUD_C"),
		{TEXT("ObjectiveMarkersAlwaysVisibleChanged"), TEXT("SetDamageIndicatorVisibility"), TEXT("SetQuestListVisibility"),
			TEXT("HandleCompassVisibility"), TEXT("HandleDotVisibility"), TEXT("SetExperienceBarVisibility")});
	return Class;
}

UClass* RecordingPlayerHudClass()
{
	static UClass* Class = RecordingClass(UFPPHudWidget::StaticClass(), TEXT("ApplyTestPlayerHUD_C"),
		{TEXT("CombatHUDAlwaysVisibleChanged"), TEXT("SetDetectionSliderVisibility"), TEXT("SetWeaponsBarTransparency"),
			TEXT("SetHealthBarTransparency")});
	return Class;
}

int32 ConsoleInt(const TCHAR* Name)
{
	IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(Name, false);
	return Variable ? Variable->GetInt() : INDEX_NONE;
}

FString CurrentCulture()
{
	return FInternationalization::Get().GetCurrentCulture()->GetName();
}

// Process-wide state the tests change, put back afterwards: the system languages, the culture,
// the shipped culture map and the display gamma.
struct FGlobalsScope
{
	FGlobalsScope()
		: Culture(CurrentCulture())
		, LanguageMap(GetDefault<ULanguageSettings>()->LanguageMap)
		, DisplayGamma(GEngine ? GEngine->DisplayGamma : 2.2f)
	{
	}
	~FGlobalsScope()
	{
		FPlatformMisc::SetPreferredLanguagesOverride({});
		FInternationalization::Get().SetCurrentCulture(Culture);
		GetMutableDefault<ULanguageSettings>()->LanguageMap = LanguageMap;
		if (GEngine)
		{
			GEngine->DisplayGamma = DisplayGamma;
		}
	}

	FString Culture;
	TMap<ELanguage, FString> LanguageMap;
	float DisplayGamma;
};

// A settings object of the test's own, as the engine makes one on a first start: the shipped
// defaults read, nothing stored yet.
UMyGameUserSettings* NewFirstRunSettings()
{
	UMyGameUserSettings* Settings = NewObject<UMyGameUserSettings>(GetTransientPackage());
	Settings->LoadConfig();
	Settings->bNotFirstTimeRunningGame = false;
	Settings->bNonResolutionSettingsInitialized = false;
	Settings->bUpscalingSettingsInitialized = false;
	Settings->BuildVersion.Empty();
	return Settings;
}

// A map with the game's game mode, game state and player character, the HUD widgets of their
// blueprints, and the engine's settings object acting in it. The settings keep their world only
// for the test.
struct FApplyWorld
{
	FApplyWorld()
		: World(MakeOptions())
	{
		Calls().Reset();
		Settings = UMyGameUserSettings::GetMyGameUserSettings();
		GameMode = World.GetWorld()->GetAuthGameMode<AMyGameMode>();
		GameState = World.GetWorld()->GetGameState<AMyGameState>();
		Controller = Cast<AMyPlayerController>(World.GetPlayerController());
		Character = Controller ? Cast<AFPPCharacter>(Controller->GetPawn()) : nullptr;
		if (!Settings || !GameMode || !GameState || !Controller || !Character)
		{
			return;
		}
		GameMode->FPPCharacter = Character;
		HUD = CreateWidget<UHUDWidget>(Controller, RecordingHudClass());
		Controller->HUDObject = HUD;
		PlayerHUD = CreateWidget<UFPPHudWidget>(Controller, RecordingPlayerHudClass());
		Character->FPPHUDWidget = PlayerHUD;
		Settings->WorldContextObject = GameMode;
		// Past the first run: the apply alone is under test.
		Settings->bNotFirstTimeRunningGame = true;
		Calls().Reset();
	}

	~FApplyWorld()
	{
		if (Settings)
		{
			Settings->WorldContextObject = nullptr;
			Settings->SoundClassSFX = Settings->SoundClassMusic = Settings->SoundClassVoices = nullptr;
			Settings->SoundClassPlayerFootsteps = nullptr;
			Settings->SetGammaMode(EGammaMode::Global);
			Settings->bNotFirstTimeRunningGame = false;
		}
	}

	bool IsReady() const { return Settings && GameMode && GameState && Controller && Character && HUD && PlayerHUD; }

	static FTestWorldOptions MakeOptions()
	{
		FTestWorldOptions Options;
		Options.GameModeClass = ASettingsApplyTestGameMode::StaticClass();
		return Options;
	}

	// The world first: the engine reads the configuration the scope copies from.
	FTestWorld World;
	FGlobalsScope Globals;
	UMyGameUserSettings* Settings = nullptr;
	AMyGameMode* GameMode = nullptr;
	AMyGameState* GameState = nullptr;
	AMyPlayerController* Controller = nullptr;
	AFPPCharacter* Character = nullptr;
	UHUDWidget* HUD = nullptr;
	UFPPHudWidget* PlayerHUD = nullptr;
};
}

using namespace UserSettingsApplyTestsPrivate;

// The first apply of a first run speaks the system's first preferred language when its code is in
// a culture of the map, and every language but English starts with subtitles.
TEST(UserSettingsApply, FirstRunPicksTheSystemLanguage)
{
	struct FCase
	{
		const TCHAR* Label;
		TOptional<TArray<FString>> SystemLanguages;
		// Unset: the shipped map.
		TOptional<TMap<ELanguage, FString>> LanguageMap;
		bool bAutodetect;
		int32 Language;
		bool bSubtitles;
		// Empty: the culture stays as it was.
		const TCHAR* Culture;
	};
	const TMap<ELanguage, FString> Regional = {{ELanguage::English, TEXT("en-GB")}, {ELanguage::Polish, TEXT("pl-PL")}};
	const FCase Cases[] = {
		{TEXT("Polish system"), TArray<FString>{TEXT("pl-PL")}, {}, true, 6, true, TEXT("pl")},
		{TEXT("English system"), TArray<FString>{TEXT("en-US")}, {}, true, 0, false, TEXT("en")},
		{TEXT("the query fails"), TArray<FString>{}, {}, true, 0, false, TEXT("")},
		{TEXT("only the first language counts"), TArray<FString>{TEXT("de-AT"), TEXT("pl-PL")}, {}, true, 4, true, TEXT("de")},
		{TEXT("code in no culture"), TArray<FString>{TEXT("xx-XX")}, {}, true, 0, false, TEXT("")},
		{TEXT("regional cultures contain the code"), TArray<FString>{TEXT("pl")}, Regional, true, 6, true, TEXT("pl-PL")},
		{TEXT("empty map"), TArray<FString>{TEXT("pl-PL")}, TMap<ELanguage, FString>{}, true, 0, false, TEXT("")},
		{TEXT("detection off"), TArray<FString>{TEXT("pl-PL")}, {}, false, 0, false, TEXT("")},
	};
	FTestWorld World;
	for (const FCase& Case : Cases)
	{
		FGlobalsScope Globals;
		FPlatformMisc::SetPreferredLanguagesOverride(Case.SystemLanguages);
		if (Case.LanguageMap)
		{
			GetMutableDefault<ULanguageSettings>()->LanguageMap = Case.LanguageMap.GetValue();
		}
		// A culture no case ends in, to see whether the apply switched it.
		ASSERT_TRUE(FInternationalization::Get().SetCurrentCulture(TEXT("ko")));
		UMyGameUserSettings* Settings = NewFirstRunSettings();
		Settings->bAutodetectPlatformLanguage = Case.bAutodetect;
		Settings->Language = 9;
		Settings->bSubtitlesOn = !Case.bSubtitles;

		Settings->ApplyNonResolutionSettings();
		EXPECT_EQ(Settings->Language, Case.Language) << Case.Label;
		EXPECT_EQ(Settings->bSubtitlesOn, Case.bSubtitles) << Case.Label;
		EXPECT_TRUE(Settings->bNonResolutionSettingsInitialized) << Case.Label;
		EXPECT_EQ(CurrentCulture(), *Case.Culture ? FString(Case.Culture) : FString(TEXT("ko"))) << Case.Label;

		// The next apply of the same first run leaves the language and subtitles alone.
		FPlatformMisc::SetPreferredLanguagesOverride(TArray<FString>{TEXT("ja-JP")});
		Settings->Language = Case.Language;
		Settings->bSubtitlesOn = false;
		Settings->ApplyNonResolutionSettings();
		EXPECT_EQ(Settings->Language, Case.Language) << Case.Label;
		EXPECT_FALSE(Settings->bSubtitlesOn) << Case.Label;
	}
}

// Past the first run nothing is detected or reset; a new file takes the project version and a
// known one follows a changed version.
TEST(UserSettingsApply, LaterRunsKeepTheirValuesAndFollowTheProjectVersion)
{
	FTestWorld World;
	FGlobalsScope Globals;
	FPlatformMisc::SetPreferredLanguagesOverride(TArray<FString>{TEXT("pl-PL")});
	FString ProjectVersion;
	ASSERT_TRUE(GConfig->GetString(TEXT("/Script/EngineSettings.GeneralProjectSettings"), TEXT("ProjectVersion"), ProjectVersion, GGameIni));
	ASSERT_FALSE(ProjectVersion.IsEmpty());

	for (const TCHAR* Stored : {TEXT(""), TEXT("0.9.0"), *ProjectVersion})
	{
		UMyGameUserSettings* Settings = NewFirstRunSettings();
		Settings->bNotFirstTimeRunningGame = true;
		Settings->BuildVersion = Stored;
		Settings->Language = 3;
		Settings->bSubtitlesOn = false;
		Settings->MouseSensitivity = 0.33f;
		Settings->ApplyNonResolutionSettings();
		EXPECT_EQ(Settings->BuildVersion, ProjectVersion) << Stored;
		EXPECT_EQ(Settings->Language, 3) << Stored;
		EXPECT_FALSE(Settings->bSubtitlesOn) << Stored;
		EXPECT_FLOAT_EQ(Settings->MouseSensitivity, 0.33f) << Stored;
		EXPECT_FALSE(Settings->bNonResolutionSettingsInitialized) << Stored;
	}
}

// Only the upscaling method is recorded as a session-start value, once per settings object.
TEST(UserSettingsApply, SessionStartRecordsTheUpscalingMethodOnce)
{
	FTestWorld World;
	FGlobalsScope Globals;
	UMyGameUserSettings* Settings = NewFirstRunSettings();
	Settings->bNotFirstTimeRunningGame = true;
	Settings->UpscalingMethod = static_cast<int32>(EUpscalingMethod::TSR);
	EXPECT_EQ(Settings->GetInitialGameSessionValueForIntGameOption(EGameOption::UpscalingMethod), 0);

	Settings->LoadGameSettings();
	Settings->SetUpscalingMethod(static_cast<int32>(EUpscalingMethod::AmdFSR));
	Settings->LoadGameSettings();
	EXPECT_EQ(Settings->GetInitialGameSessionValueForIntGameOption(EGameOption::UpscalingMethod), static_cast<int32>(EUpscalingMethod::TSR));
	for (const EGameOption Option : {EGameOption::Aiming, EGameOption::MaterialQuality, EGameOption::FieldOfView, EGameOption::Language})
	{
		EXPECT_EQ(Settings->GetInitialGameSessionValueForIntGameOption(Option), 0);
		EXPECT_FALSE(Settings->GetInitialGameSessionValueForBoolGameOption(Option));
		EXPECT_EQ(Settings->GetInitialGameSessionValueForFloatGameOption(Option), 0.0f);
	}
}

// One apply reaches the HUD and the player HUD in its order, the renderer variables, the player's
// film grain, input, toggles, field of view, gamepad look and the language's culture.
TEST(UserSettingsApply, ApplyReachesHudPlayerAndRenderer)
{
	struct FCase
	{
		bool bOn;
		int32 Upscaling;
		int32 MotionBlur;
		int32 Tonemapper;
		int32 Fringe;
	};
	const FCase Cases[] = {
		{true, static_cast<int32>(EUpscalingMethod::TSR), 3, 5, 1},
		{false, static_cast<int32>(EUpscalingMethod::TSR), 0, 2, 0},
		// The FSR upscaler keeps chromatic aberration off.
		{true, static_cast<int32>(EUpscalingMethod::AmdFSR), 3, 5, 0},
	};
	FApplyWorld W;
	ASSERT_TRUE(W.IsReady());
	UMyGameUserSettings* Settings = W.Settings;
	for (const FCase& Case : Cases)
	{
		const bool bOn = Case.bOn;
		Settings->ObjectiveMarkersVisibilityMode = bOn ? 2 : 1;
		Settings->bDamageIndicatorVisible = !bOn;
		Settings->bQuestListVisible = bOn;
		Settings->bCombatHUDAlwaysVisible = bOn;
		Settings->bDetectionSliderVisible = !bOn;
		Settings->WeaponsBarVisibility = bOn ? 0.25f : 0.5f;
		Settings->HealthBarVisibility = 0.75f;
		Settings->bExperienceBarVisible = bOn;
		Settings->bMotionBlurEnabled = bOn;
		Settings->bGrainIntensityEnabled = bOn;
		Settings->bAbberationOn = bOn;
		Settings->UpscalingMethod = Case.Upscaling;
		Settings->MaterialQualityLevel = bOn ? 3 : 0;
		Settings->MouseSensitivity = bOn ? 0.2f : 0.05f;
		Settings->bVibrationsOn = bOn;
		Settings->bAimingToggle = bOn;
		Settings->bRunningToggle = !bOn;
		Settings->FieldOfView = bOn ? 104.0f : 88.0f;
		Settings->ViewSensitivityX = bOn ? 1.5f : 0.5f;
		Settings->ViewSensitivityY = bOn ? 0.75f : 1.25f;
		Settings->Language = bOn ? static_cast<int32>(ELanguage::French) : static_cast<int32>(ELanguage::English);
		W.Character->SetToggleOptions(!bOn, true, bOn);
		Calls().Reset();

		Settings->ApplyNonResolutionSettings();

		const TArray<FString> Expected = {
			FString::Printf(TEXT("ObjectiveMarkersAlwaysVisibleChanged(%d)"), bOn ? 2 : 1),
			FString::Printf(TEXT("SetDamageIndicatorVisibility(%s)"), bOn ? TEXT("false") : TEXT("true")),
			FString::Printf(TEXT("SetQuestListVisibility(%s)"), bOn ? TEXT("true") : TEXT("false")),
			TEXT("HandleCompassVisibility()"),
			TEXT("HandleDotVisibility()"),
			FString::Printf(TEXT("CombatHUDAlwaysVisibleChanged(%s)"), bOn ? TEXT("true") : TEXT("false")),
			FString::Printf(TEXT("SetDetectionSliderVisibility(%s)"), bOn ? TEXT("false") : TEXT("true")),
			FString::Printf(TEXT("SetWeaponsBarTransparency(%s)"), bOn ? TEXT("0.25") : TEXT("0.50")),
			TEXT("SetHealthBarTransparency(0.75)"),
			FString::Printf(TEXT("SetExperienceBarVisibility(%s)"), bOn ? TEXT("true") : TEXT("false")),
		};
		EXPECT_EQ(Calls(), Expected) << *FString::Join(Calls(), TEXT(" "));

		EXPECT_EQ(ConsoleInt(TEXT("r.MotionBlurQuality")), Case.MotionBlur);
		EXPECT_EQ(ConsoleInt(TEXT("r.Tonemapper.Quality")), Case.Tonemapper);
		EXPECT_EQ(ConsoleInt(TEXT("r.MaterialQualityLevel")), bOn ? 3 : 0);
		EXPECT_EQ(ConsoleInt(TEXT("r.SceneColorFringeQuality")), Case.Fringe);
		const ULightweightPostProcess* Grain = W.Character->GetPostProcessGrain();
		ASSERT_NE(Grain, nullptr);
		EXPECT_EQ(bool(Grain->Settings.bOverride_FilmGrainIntensity), bOn);
		EXPECT_EQ(bool(Grain->Settings.bOverride_FilmGrainIntensityShadows), bOn);

		EXPECT_FLOAT_EQ(W.Controller->PlayerInput->GetMouseSensitivityX(), Settings->MouseSensitivity);
		EXPECT_FLOAT_EQ(W.Controller->PlayerInput->GetMouseSensitivityY(), Settings->MouseSensitivity);
		EXPECT_EQ(bool(W.Controller->bForceFeedbackEnabled), bOn);
		EXPECT_EQ(W.Character->IsAimToggle(), bOn);
		EXPECT_FALSE(W.Character->IsCrouchToggle());
		EXPECT_EQ(W.Character->IsSprintToggle(), !bOn);
		EXPECT_FLOAT_EQ(W.Character->Camera->FieldOfView, Settings->FieldOfView);
		EXPECT_FLOAT_EQ(W.Character->AimingComponent->OldFovValue, Settings->FieldOfView);
		EXPECT_FLOAT_EQ(W.Character->GamepadAxisSettings.GamepadInputYawScale, Settings->ViewSensitivityX);
		EXPECT_FLOAT_EQ(W.Character->GamepadAxisSettings.GamepadInputPitchScale, Settings->ViewSensitivityY);
		EXPECT_EQ(CurrentCulture(), bOn ? TEXT("fr") : TEXT("en"));
	}
}

// The SFX, music and voices classes follow their base volume, their own level and the master
// volume; the player's footsteps are 1.0 whatever the master volume unless reduced.
TEST(UserSettingsApply, SoundClassVolumes)
{
	struct FCase
	{
		float Master;
		bool bReduced;
		float Footsteps;
	};
	FApplyWorld W;
	ASSERT_TRUE(W.IsReady());
	UMyGameUserSettings* Settings = W.Settings;
	USoundClass* SFX = NewObject<USoundClass>(W.GameState);
	USoundClass* Music = NewObject<USoundClass>(W.GameState);
	USoundClass* Voices = NewObject<USoundClass>(W.GameState);
	USoundClass* Footsteps = NewObject<USoundClass>(W.GameState);
	SFX->Properties.Volume = 0.8f;
	Music->Properties.Volume = 0.5f;
	Voices->Properties.Volume = 1.0f;
	AMyGameState::SetSoundClasses(SFX, Music, Voices, nullptr, Footsteps);
	W.GameState->VolumeForReducedPlayerFootstepsVolume = 0.4f;
	Settings->VolumeSFX = 0.5f;
	Settings->VolumeMusic = 0.25f;
	Settings->VolumeVoices = 1.0f;

	const FCase Cases[] = {{1.0f, false, 1.0f}, {0.5f, false, 1.0f}, {0.0f, false, 1.0f}, {0.5f, true, 0.4f}, {0.0f, true, 0.4f}};
	for (const FCase& Case : Cases)
	{
		Settings->MasterVolume = Case.Master;
		Settings->bReducedPlayerFootstepsVolume = Case.bReduced;
		Settings->ApplyNonResolutionSettings();
		EXPECT_FLOAT_EQ(SFX->Properties.Volume, 0.8f * 0.5f * Case.Master) << Case.Master;
		EXPECT_FLOAT_EQ(Music->Properties.Volume, 0.5f * 0.25f * Case.Master) << Case.Master;
		EXPECT_FLOAT_EQ(Voices->Properties.Volume, 1.0f * 1.0f * Case.Master) << Case.Master;
		EXPECT_FLOAT_EQ(Footsteps->Properties.Volume, Case.Footsteps) << Case.Master << " reduced " << Case.bReduced;
	}
}

// Gamma goes to the game state's gamma material when simulated, else to the display.
TEST(UserSettingsApply, GammaInBothModes)
{
	FApplyWorld W;
	ASSERT_TRUE(W.IsReady());
	UMaterial* GammaMaterial = NewObject<UMaterial>(W.GameState);
	FScalarParameterValue Declared;
	Declared.ParameterInfo.Name = W.GameState->GammaParameterName;
	Declared.ParameterValue = 1.0f;
	GammaMaterial->ScalarParameterValues.Add(Declared);
	W.GameState->GammaMaterial = GammaMaterial;
	W.GameState->ApplyGammaMaterial();
	UMaterialInstanceDynamic* Instance = W.GameState->GetGammaMaterialInstance();
	ASSERT_NE(Instance, nullptr);

	W.Settings->SetGammaMode(EGammaMode::SimulatedByPostProcessVolume);
	GEngine->DisplayGamma = 2.2f;
	W.Settings->Gamma = 1.7f;
	W.Settings->ApplyNonResolutionSettings();
	EXPECT_FLOAT_EQ(Instance->K2_GetScalarParameterValue(W.GameState->GammaParameterName), 1.7f);
	EXPECT_FLOAT_EQ(GEngine->DisplayGamma, 2.2f);

	W.Settings->SetGammaMode(EGammaMode::Global);
	W.Settings->Gamma = 2.6f;
	W.Settings->ApplyNonResolutionSettings();
	EXPECT_FLOAT_EQ(GEngine->DisplayGamma, 2.6f);
	EXPECT_FLOAT_EQ(Instance->K2_GetScalarParameterValue(W.GameState->GammaParameterName), 1.7f);
}

// Until the settings have a world, the apply touches nothing of it.
TEST(UserSettingsApply, NothingWithoutAWorldContext)
{
	FApplyWorld W;
	ASSERT_TRUE(W.IsReady());
	UMyGameUserSettings* Settings = W.Settings;
	Settings->bMotionBlurEnabled = true;
	Settings->Gamma = 1.9f;
	Settings->bAimingToggle = true;
	Settings->FieldOfView = 101.0f;
	Settings->ApplyNonResolutionSettings();
	ASSERT_EQ(ConsoleInt(TEXT("r.MotionBlurQuality")), 3);

	Settings->WorldContextObject = nullptr;
	Settings->bMotionBlurEnabled = false;
	Settings->Gamma = 1.1f;
	Settings->bAimingToggle = false;
	Settings->FieldOfView = 80.0f;
	Calls().Reset();
	Settings->ApplyNonResolutionSettings();
	EXPECT_TRUE(Calls().IsEmpty()) << *FString::Join(Calls(), TEXT(" "));
	EXPECT_EQ(ConsoleInt(TEXT("r.MotionBlurQuality")), 3);
	EXPECT_FLOAT_EQ(GEngine->DisplayGamma, 1.9f);
	EXPECT_TRUE(W.Character->IsAimToggle());
	EXPECT_FLOAT_EQ(W.Character->Camera->FieldOfView, 101.0f);
}

// The HUD's switch forgets icons whose component is gone and shows or hides the others; the apply
// calls it only when the option differs from what the HUD last applied.
TEST(UserSettingsApply, EnemyIconsFollowTheOption)
{
	FApplyWorld W;
	ASSERT_TRUE(W.IsReady());
	AActor* Owner = W.World.Spawn<AActor>();
	ASSERT_NE(Owner, nullptr);
	W.Settings->bEnemyIconAlwaysVisible = false;
	TArray<UObjectOnMapComponent*> Icons;
	for (int32 Index = 0; Index < 3; ++Index)
	{
		UObjectOnMapComponent* Icon = NewObject<UObjectOnMapComponent>(Owner);
		W.HUD->RegisterEnemyIcon(Icon);
		Icons.Add(Icon);
	}
	EXPECT_FALSE(Icons[0]->bIconActive);
	Icons[1]->MarkAsGarbage();
	CollectGarbage(GARBAGE_COLLECTION_KEEPFLAGS);

	W.Settings->bEnemyIconAlwaysVisible = true;
	W.Settings->ApplyNonResolutionSettings();
	EXPECT_TRUE(W.HUD->bEnemyIconsAlwaysVisible);
	EXPECT_EQ(W.HUD->GetEnemyIconComponents().Num(), 2);
	EXPECT_TRUE(Icons[0]->bIconActive);
	EXPECT_TRUE(Icons[2]->bIconActive);

	// Unchanged option: the HUD is left as it is.
	Icons[0]->DeactivateIcon();
	W.Settings->ApplyNonResolutionSettings();
	EXPECT_FALSE(Icons[0]->bIconActive);

	// An icon registered while the option is on shows at once.
	UObjectOnMapComponent* Late = NewObject<UObjectOnMapComponent>(Owner);
	W.HUD->RegisterEnemyIcon(Late);
	EXPECT_TRUE(Late->bIconActive);

	W.Settings->bEnemyIconAlwaysVisible = false;
	W.Settings->ApplyNonResolutionSettings();
	EXPECT_FALSE(W.HUD->bEnemyIconsAlwaysVisible);
	EXPECT_FALSE(Icons[2]->bIconActive);
	EXPECT_FALSE(Late->bIconActive);
}

// The shipped map gives each of the thirteen languages its culture; a language without an entry
// speaks English's; an empty map leaves the culture; a culture name is found by a part of it.
TEST(UserSettingsApply, LanguagesAndCultures)
{
	FTestWorld World;
	FGlobalsScope Globals;
	const ULanguageSettings* Languages = GetDefault<ULanguageSettings>();
	ASSERT_EQ(Languages->LanguageMap.Num(), 13);
	EXPECT_EQ(Languages->LanguageMap.begin()->Key, ELanguage::English);
	EXPECT_EQ(Languages->LanguageMap.FindRef(ELanguage::Polish), TEXT("pl"));

	UMyGameUserSettings* Settings = NewObject<UMyGameUserSettings>(GetTransientPackage());
	struct FSetCase
	{
		int32 Language;
		const TCHAR* Culture;
	};
	for (const FSetCase& Case : {FSetCase{6, TEXT("pl")}, FSetCase{3, TEXT("pt-BR")}, FSetCase{99, TEXT("en")}, FSetCase{-1, TEXT("en")}})
	{
		FInternationalization::Get().SetCurrentCulture(TEXT("ko"));
		Settings->SetLanguage(Case.Language);
		EXPECT_EQ(Settings->Language, Case.Language);
		EXPECT_EQ(CurrentCulture(), Case.Culture) << Case.Language;
	}
	GetMutableDefault<ULanguageSettings>()->LanguageMap = {{ELanguage::English, TEXT("en")}};
	FInternationalization::Get().SetCurrentCulture(TEXT("ko"));
	Settings->SetLanguage(static_cast<int32>(ELanguage::German));
	EXPECT_EQ(CurrentCulture(), TEXT("en"));
	GetMutableDefault<ULanguageSettings>()->LanguageMap.Empty();
	FInternationalization::Get().SetCurrentCulture(TEXT("ko"));
	Settings->SetLanguage(0);
	EXPECT_EQ(Settings->Language, 0);
	EXPECT_EQ(CurrentCulture(), TEXT("ko"));
	GetMutableDefault<ULanguageSettings>()->LanguageMap = Globals.LanguageMap;

	struct FNameCase
	{
		const TCHAR* Text;
		bool bFound;
		int32 Language;
	};
	const FNameCase NameCases[] = {
		{TEXT("PL"), true, 6},
		// The first entry in the map's order wins.
		{TEXT("zh"), true, 8},
		{TEXT("hant"), true, 9},
		{TEXT("br"), true, 3},
		{TEXT("xx"), false, 5},
	};
	for (const FNameCase& Case : NameCases)
	{
		Settings->Language = 5;
		EXPECT_EQ(Settings->SetLanguageFromCultureName(Case.Text), Case.bFound) << Case.Text;
		EXPECT_EQ(Settings->Language, Case.Language) << Case.Text;
	}

	// The cultures offered are those the localisation has text for.
	ASSERT_TRUE(FTextLocalizationManager::Get().AddLocalizedString(TEXT("eo"), TEXT("Menu"), TEXT("Play"), TEXT("Ludi")));
	EXPECT_TRUE(Settings->GetCultureNames().Contains(TEXT("eo")));
	FTextLocalizationManager::Get().RemoveLocalizedStrings(TEXT("eo"));
	EXPECT_FALSE(Settings->GetCultureNames().Contains(TEXT("eo")));
}
