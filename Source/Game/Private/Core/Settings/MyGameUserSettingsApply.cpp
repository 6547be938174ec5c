// Applying the non-video options, the first run and the game's languages.

#include "Core/Settings/MyGameUserSettings.h"

#include "Core/Settings/LanguageSettings.h"
#include "Core/Framework/MyGameState.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "HAL/IConsoleManager.h"
#include "HAL/PlatformMisc.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "Internationalization/Internationalization.h"
#include "Internationalization/TextLocalizationManager.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Misc/ConfigCacheIni.h"
#include "Player/FPPCharacter.h"
#include "Player/LightweightPostProcess.h"
#include "Sound/SoundClass.h"

namespace MyGameUserSettingsApplyPrivate
{
// A renderer variable the apply writes, looked up once; skipped when the engine has none.
class FAppliedConsoleVariable
{
public:
	explicit FAppliedConsoleVariable(const TCHAR* InName)
		: Variable(IConsoleManager::Get().FindConsoleVariable(InName, false))
	{
	}

	void Set(int32 Value) const
	{
		if (Variable)
		{
			Variable->Set(Value);
		}
	}

private:
	IConsoleVariable* Variable = nullptr;
};

const FAppliedConsoleVariable& CVarMotionBlurQuality()
{
	static const FAppliedConsoleVariable Variable(TEXT("r.MotionBlurQuality"));
	return Variable;
}

const FAppliedConsoleVariable& CVarTonemapperQuality()
{
	static const FAppliedConsoleVariable Variable(TEXT("r.Tonemapper.Quality"));
	return Variable;
}

const FAppliedConsoleVariable& CVarMaterialQualityLevel()
{
	static const FAppliedConsoleVariable Variable(TEXT("r.MaterialQualityLevel"));
	return Variable;
}

const FAppliedConsoleVariable& CVarSceneColorFringeQuality()
{
	static const FAppliedConsoleVariable Variable(TEXT("r.SceneColorFringeQuality"));
	return Variable;
}

// The system's most preferred language as its two-letter code; empty when the query fails.
FString PreferredLanguageCode()
{
	const TArray<FString> Languages = FPlatformMisc::GetPreferredLanguages();
	return Languages.IsEmpty() ? FString() : Languages[0].Left(2);
}

const TCHAR* const ProjectSettingsSection = TEXT("/Script/EngineSettings.GeneralProjectSettings");
constexpr float FieldOfViewTolerance = 0.01f;
}

void UMyGameUserSettings::ApplyNonResolutionSettings()
{
	using namespace MyGameUserSettingsApplyPrivate;

	// 1. The first run resets everything and speaks the system's language; English alone starts
	// without subtitles. A later call of the same first run picks the upscaler once.
	if (!bNotFirstTimeRunningGame)
	{
		if (!bNonResolutionSettingsInitialized)
		{
			bNonResolutionSettingsInitialized = true;
			Language = 0;
			SetToDefaults();
			if (bAutodetectPlatformLanguage)
			{
				const FString Code = PreferredLanguageCode();
				if (!Code.IsEmpty())
				{
					SetLanguageFromCultureName(Code);
				}
			}
			bSubtitlesOn = Language != 0;
		}
		else if (!bUpscalingSettingsInitialized)
		{
			bUpscalingSettingsInitialized = AutoSelectUpscalingMethod();
		}
	}

	// 2. Levels put aside while another mode held them come back once.
	if (bIsAntiAliasingCached)
	{
		SetAntiAliasingQuality(AntiAliasingCached);
		SetPostProcessingQuality(PostProcessCached);
		AntiAliasingCached = 0;
		PostProcessCached = 0;
		bIsAntiAliasingCached = false;
	}

	// 3. A new file (no version yet) lets the field of view follow the screen while it is still
	// the base value.
	FString ProjectVersion;
	if (GConfig)
	{
		GConfig->GetString(ProjectSettingsSection, TEXT("ProjectVersion"), ProjectVersion, GGameIni);
	}
	if (BuildVersion.IsEmpty())
	{
		BuildVersion = ProjectVersion;
		if (FMath::Abs(FieldOfView - BaseMinFieldOfView) <= FieldOfViewTolerance)
		{
			FieldOfView = CalculateFovForCurrentResolution(BaseMinFieldOfView);
			ApplyFieldOfViewToPlayerCamera(FieldOfView);
		}
	}
	else if (BuildVersion != ProjectVersion)
	{
		BuildVersion = ProjectVersion;
	}

	// Values set since the last load are brought into range before anything reads them.
	ValidateSettings();
	// 4.
	SetFullscreenMode(GetFullscreenMode());
	// 5.
	ApplyGameSettings();
	// 6.
	Super::ApplyNonResolutionSettings();
	// 7.
	HandleCameraAspectRatio();
	// 8.
	SaveSettings();
}

void UMyGameUserSettings::ApplyGameSettings()
{
	using namespace MyGameUserSettingsApplyPrivate;

	UWorld* World = GetContextWorld();
	if (!World)
	{
		return;
	}
	AMyGameState* GameState = World->GetGameState<AMyGameState>();

	// 1. Input.
	if (APlayerController* Controller = World->GetFirstPlayerController())
	{
		if (Controller->PlayerInput)
		{
			Controller->PlayerInput->SetMouseSensitivity(MouseSensitivity, MouseSensitivity);
		}
		Controller->bForceFeedbackEnabled = bVibrationsOn;
	}

	// 2. Volumes; master volume leaves the player's footsteps alone.
	if (SoundClassSFX)
	{
		SoundClassSFX->Properties.Volume = GetSoundClassBaseVolume(0) * VolumeSFX * MasterVolume;
	}
	if (SoundClassMusic)
	{
		SoundClassMusic->Properties.Volume = GetSoundClassBaseVolume(1) * VolumeMusic * MasterVolume;
	}
	if (SoundClassVoices)
	{
		SoundClassVoices->Properties.Volume = GetSoundClassBaseVolume(2) * VolumeVoices * MasterVolume;
	}
	if (SoundClassPlayerFootsteps)
	{
		SoundClassPlayerFootsteps->Properties.Volume = (bReducedPlayerFootstepsVolume && GameState) ? GameState->VolumeForReducedPlayerFootstepsVolume : 1.0f;
	}

	// 3. and 5. The HUD.
	UHUDWidget* HUD = GetHUDWidget();
	if (HUD)
	{
		HUD->ObjectiveMarkersAlwaysVisibleChanged(ObjectiveMarkersVisibilityMode);
		if (HUD->bEnemyIconsAlwaysVisible != bEnemyIconAlwaysVisible)
		{
			HUD->ApplyEnemyIconsAlwaysVisible(bEnemyIconAlwaysVisible);
		}
		HUD->SetDamageIndicatorVisibility(bDamageIndicatorVisible);
		HUD->SetQuestListVisibility(bQuestListVisible);
		HUD->HandleCompassVisibility();
		HUD->HandleDotVisibility();
	}
	// 4. The player's HUD.
	if (UFPPHudWidget* PlayerHUD = GetPlayerHUDWidget())
	{
		PlayerHUD->CombatHUDAlwaysVisibleChanged(bCombatHUDAlwaysVisible);
		PlayerHUD->SetDetectionSliderVisibility(bDetectionSliderVisible);
		PlayerHUD->SetWeaponsBarTransparency(WeaponsBarVisibility);
		PlayerHUD->SetHealthBarTransparency(HealthBarVisibility);
	}
	if (HUD)
	{
		HUD->SetExperienceBarVisibility(bExperienceBarVisible);
	}

	// 6. Renderer variables and the player's film grain. The FSR upscaler brings its own fringe.
	AFPPCharacter* Character = GetPlayerCharacter();
	CVarMotionBlurQuality().Set(bMotionBlurEnabled ? 3 : 0);
	CVarTonemapperQuality().Set(bGrainIntensityEnabled ? 5 : 2);
	if (ULightweightPostProcess* Grain = Character ? Character->GetPostProcessGrain() : nullptr)
	{
		Grain->Settings.bOverride_FilmGrainIntensity = bGrainIntensityEnabled;
		Grain->Settings.bOverride_FilmGrainIntensityShadows = bGrainIntensityEnabled;
	}
	CVarMaterialQualityLevel().Set(MaterialQualityLevel);
	CVarSceneColorFringeQuality().Set(bAbberationOn && UpscalingMethod != static_cast<int32>(EUpscalingMethod::AmdFSR) ? 1 : 0);

	// 7. Gamma.
	if (GammaMode == EGammaMode::SimulatedByPostProcessVolume)
	{
		if (UMaterialInstanceDynamic* GammaInstance = GameState ? GameState->GetGammaMaterialInstance() : nullptr)
		{
			GammaInstance->SetScalarParameterValue(GameState->GammaParameterName, Gamma);
		}
	}
	else if (GEngine)
	{
		GEngine->DisplayGamma = Gamma;
	}

	// 8. The player character: toggles (crouch is never a toggle here) and field of view.
	if (Character)
	{
		Character->SetToggleOptions(bAimingToggle, false, bRunningToggle);
		Character->ApplyFieldOfViewSetting();
	}

	// 9. Gamepad look speed of player 0's character.
	APlayerController* FirstController = World->GetFirstPlayerController();
	if (AFPPCharacter* Player = FirstController ? Cast<AFPPCharacter>(FirstController->GetPawn()) : nullptr)
	{
		Player->GamepadAxisSettings.GamepadInputYawScale = ViewSensitivityX;
		Player->GamepadAxisSettings.GamepadInputPitchScale = ViewSensitivityY;
	}

	// 10.
	SetLanguage(Language);
	ApplyKeyMappings();
	SetDisableGamepadDetection(bDisableGamepadDetection);
}

void UMyGameUserSettings::LoadGameSettings()
{
	ApplyUpscalingSettings();
	ApplyNonResolutionSettings();
	UpdateMeshLODDistanceScale();
	if (!bInitialSessionValuesRecorded)
	{
		InitialGameSessionIntValues.Add(EGameOption::UpscalingMethod, UpscalingMethod);
		bInitialSessionValuesRecorded = true;
	}
}

void UMyGameUserSettings::SetLanguage(int32 Value)
{
	Language = Value;
	const ULanguageSettings* Languages = GetDefault<ULanguageSettings>();
	if (const FString* Culture = Languages ? Languages->FindCultureName(Value) : nullptr)
	{
		FInternationalization::Get().SetCurrentCulture(*Culture);
	}
}

bool UMyGameUserSettings::SetLanguageFromCultureName(const FString& CultureName)
{
	const ULanguageSettings* Languages = GetDefault<ULanguageSettings>();
	if (!Languages || CultureName.IsEmpty())
	{
		return false;
	}
	for (const TPair<ELanguage, FString>& Entry : Languages->LanguageMap)
	{
		if (Entry.Value.Contains(CultureName, ESearchCase::IgnoreCase))
		{
			SetLanguage(static_cast<int32>(Entry.Key));
			return true;
		}
	}
	return false;
}

TArray<FString> UMyGameUserSettings::GetCultureNames() const
{
	return FTextLocalizationManager::Get().GetLocalizedCultureNames();
}
