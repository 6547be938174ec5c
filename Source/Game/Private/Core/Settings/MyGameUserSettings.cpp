/*
 * Checks, pushes and resets the game's user settings. ValidateSettings follows the engine's own
 * check with tables of ranges and clamps what lies outside. Most setters store the value as given
 * and then push it to the live object that uses it, which the lookup getters find from
 * WorldContextObject, giving null at a missing link. The resets mostly write fields directly, past
 * those setters, so they push little by themselves. Difficulty is kept in two fields, and the
 * running game mode or a one-time flag decides which one counts.
 */
#include "Core/Settings/MyGameUserSettings.h"

#include "Camera/CameraComponent.h"
#include "Core/Framework/GameStateTypes.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyHUD.h"
#include "Core/Framework/MyPlayerController.h"
#include "DLSSLibrary.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "Player/FPPCharacter.h"
#include "Sound/SoundClass.h"
#include "StreamlineLibraryReflex.h"
#include "XeFGBlueprintLibrary.h"
#include "XeLLBlueprintLibrary.h"
#include "XeSSBlueprintLibrary.h"

DEFINE_LOG_CATEGORY_STATIC(LogMyGameUserSettings, Log, All);

namespace MyGameUserSettingsRangesPrivate
{
// A key whose values outside [Min, Max] mean nothing to what reads it.
template<class T>
struct FKeyRange
{
	// Used only in the log line. The value itself is reached through the member pointer, so one
	// table serves whichever settings object is passed in.
	const TCHAR* Key;
	T UMyGameUserSettings::*Field;
	T Min;
	T Max;
};

// Scoped enumerators do not convert to int by themselves; this lets the table below take its
// limits from them at compile time.
constexpr int32 AsInt(auto Value)
{
	return static_cast<int32>(Value);
}

using M = UMyGameUserSettings;

// Both ends are accepted values. A limit named by an enumerator does not move when another is
// appended after it: the new value is clamped away until its row is changed.
const FKeyRange<int32> IntKeyRanges[] = {
	{TEXT("Difficulty"), &M::Difficulty, 0, AsInt(EGameDifficultyLevel::VE_NGP)},
	{TEXT("NewGamePlusDifficulty"), &M::NewGamePlusDifficulty, 0, AsInt(EGameDifficultyLevel::VE_NGP)},
	// r.MaterialQualityLevel: low, high, medium, epic.
	{TEXT("MaterialQualityLevel"), &M::MaterialQualityLevel, 0, 3},
	{TEXT("Language"), &M::Language, 0, AsInt(ELanguage::Esperanto)},
	{TEXT("ConsoleGraphicMode"), &M::ConsoleGraphicMode, 0, AsInt(EConsoleGraphicModePreset::Quality)},
	{TEXT("UpscalingMethod"), &M::UpscalingMethod, 0, AsInt(EUpscalingMethod::IntelXeSS)},
	{TEXT("NvidiaDLSS"), &M::NvidiaDLSS, 0, AsInt(UDLSSMode::UltraPerformance)},
	{TEXT("IntelXeSS"), &M::IntelXeSS, 0, AsInt(EXeSSQualityMode::AntiAliasing)},
	{TEXT("IntelXeFrameGeneration"), &M::IntelXeFrameGeneration, 0, AsInt(EXeFGMode::On)},
	{TEXT("IntelXeLowLatency"), &M::IntelXeLowLatency, 0, AsInt(EXeLLMode::On)},
	{TEXT("AmdFSR"), &M::AmdFSR, 0, AsInt(EAmdFSRQualityMode::UlBatraPerformance)},
	{TEXT("NvidiaFrameGeneration"), &M::NvidiaFrameGeneration, 0, AsInt(EDLSSFrameGenerationMode::On4X)},
	{TEXT("NvidiaReflexLowLatency"), &M::NvidiaReflexLowLatency, 0, AsInt(EStreamlineReflexMode::Boost)},
	// r.ReflectionMethod: none, dynamic global, screen space.
	{TEXT("ReflectionMethod"), &M::ReflectionMethod, 0, 2},
};

// Shares of full volume or opacity.
const FKeyRange<float> FloatKeyRanges[] = {
	{TEXT("HealthBarVisibility"), &M::HealthBarVisibility, 0.0f, 1.0f},
	{TEXT("WeaponsBarVisibility"), &M::WeaponsBarVisibility, 0.0f, 1.0f},
	{TEXT("MasterVolume"), &M::MasterVolume, 0.0f, 1.0f},
	{TEXT("VolumeSFX"), &M::VolumeSFX, 0.0f, 1.0f},
	{TEXT("VolumeMusic"), &M::VolumeMusic, 0.0f, 1.0f},
	{TEXT("VolumeVoices"), &M::VolumeVoices, 0.0f, 1.0f},
};

// The two overloads let the one ClampKey template log either value type.
FString ValueText(int32 Value)
{
	return FString::FromInt(Value);
}

FString ValueText(float Value)
{
	return FString::SanitizeFloat(Value);
}

template<class T>
void ClampKey(UMyGameUserSettings& Settings, const FKeyRange<T>& Range)
{
	T& Value = Settings.*Range.Field;
	// Written so that a float that is not a number counts as out of range too.
	if (Value >= Range.Min && Value <= Range.Max)
	{
		return;
	}
	// A float that is not a number fails this comparison as well and becomes Min. For
	// MasterVolume, 1.5 becomes 1, while -0.2 and a NaN both become 0.
	const T Kept = Value > Range.Max ? Range.Max : Range.Min;
	// Logged before the write: Value refers to the field itself and would otherwise show the kept
	// value as the rejected one.
	UE_LOG(LogMyGameUserSettings, Warning, TEXT("User setting %s = %s is outside %s to %s; %s is kept"), Range.Key, *ValueText(Value),
		*ValueText(Range.Min), *ValueText(Range.Max), *ValueText(Kept));
	Value = Kept;
}
}

UMyGameUserSettings::UMyGameUserSettings(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	NotSupportedResolutions = {FIntPoint(1024, 768), FIntPoint(1152, 864)};
	BuildGameOptionTables();
}

UMyGameUserSettings* UMyGameUserSettings::GetMyGameUserSettings()
{
	// Null when the engine is configured with a settings class that is not the game's.
	return Cast<UMyGameUserSettings>(UGameUserSettings::GetGameUserSettings());
}

void UMyGameUserSettings::ValidateSettings()
{
	using namespace MyGameUserSettingsRangesPrivate;
	// The engine's check can reset and reload settings whose version is out of date, so the ranges
	// are applied to what it leaves behind.
	Super::ValidateSettings();
	for (const FKeyRange<int32>& Range : IntKeyRanges)
	{
		ClampKey(*this, Range);
	}
	for (const FKeyRange<float>& Range : FloatKeyRanges)
	{
		ClampKey(*this, Range);
	}
}

// ---- Where the settings act ----

UWorld* UMyGameUserSettings::GetContextWorld() const
{
	// Null without a context object, without the engine, or when the context belongs to no world.
	// ReturnNull keeps that last case free of logs and asserts, and the lookups below pass the
	// null on.
	UObject* Context = WorldContextObject.Get();
	return Context && GEngine ? GEngine->GetWorldFromContextObject(Context, EGetWorldErrorMode::ReturnNull) : nullptr;
}

bool UMyGameUserSettings::IsNewGamePlusGame() const
{
	UWorld* World = GetContextWorld();
	// A game mode exists only on the server or in a standalone game. On a network client this is
	// false, and GetDifficultyLevel reads Difficulty there.
	const AMyGameMode* GameMode = World ? Cast<AMyGameMode>(World->GetAuthGameMode()) : nullptr;
	return GameMode && GameMode->GameType == ENewGameType::NewGamePlus;
}

UPlayerInput* UMyGameUserSettings::GetFirstPlayerInput() const
{
	UWorld* World = GetContextWorld();
	APlayerController* Controller = World ? World->GetFirstPlayerController() : nullptr;
	return Controller ? Controller->PlayerInput.Get() : nullptr;
}

UHUDWidget* UMyGameUserSettings::GetHUDWidget() const
{
	UWorld* World = GetContextWorld();
	const AMyPlayerController* Controller = World ? Cast<AMyPlayerController>(World->GetFirstPlayerController()) : nullptr;
	return Controller ? Controller->HUDObject.Get() : nullptr;
}

// Found through the game mode, not through the first controller's pawn, so it is null on a network
// client. The character's HUD widget, camera and gamepad scales are then skipped as well.
AFPPCharacter* UMyGameUserSettings::GetPlayerCharacter() const
{
	UWorld* World = GetContextWorld();
	const AMyGameMode* GameMode = World ? Cast<AMyGameMode>(World->GetAuthGameMode()) : nullptr;
	return GameMode ? GameMode->FPPCharacter.Get() : nullptr;
}

UFPPHudWidget* UMyGameUserSettings::GetPlayerHUDWidget() const
{
	const AFPPCharacter* Character = GetPlayerCharacter();
	return Character ? Character->FPPHUDWidget.Get() : nullptr;
}

AMyHUD* UMyGameUserSettings::GetMyHUD() const
{
	UWorld* World = GetContextWorld();
	const APlayerController* Controller = World ? World->GetFirstPlayerController() : nullptr;
	return Controller ? Controller->GetHUD<AMyHUD>() : nullptr;
}

void UMyGameUserSettings::ApplyFieldOfViewToPlayerCamera(float Value) const
{
	const AFPPCharacter* Character = GetPlayerCharacter();
	if (Character && Character->Camera)
	{
		// Changes only the camera component; no setting is stored, so the caller keeps the value
		// if it should last.
		Character->Camera->SetFieldOfView(Value);
	}
}

int32 UMyGameUserSettings::GetWindowMode() const
{
	// The engine's numbering: 0 is fullscreen, 1 windowed fullscreen, 2 windowed.
	return static_cast<int32>(GetFullscreenMode());
}

// ---- Setters with side effects ----
// Each writes its field first; a missing receiver only skips the push.

void UMyGameUserSettings::SetCompassVisible(bool bValue)
{
	bCompassVisible = bValue;
	if (UHUDWidget* HUD = GetHUDWidget())
	{
		// The handler is given no value, so the field has to be written before this call.
		HUD->HandleCompassVisibility();
	}
}

void UMyGameUserSettings::SetDamageIndicatorVisible(bool bValue)
{
	bDamageIndicatorVisible = bValue;
	if (UHUDWidget* HUD = GetHUDWidget())
	{
		HUD->SetDamageIndicatorVisibility(bValue);
	}
}

void UMyGameUserSettings::SetExperienceBarVisible(bool bValue)
{
	bExperienceBarVisible = bValue;
	if (UHUDWidget* HUD = GetHUDWidget())
	{
		HUD->SetExperienceBarVisibility(bValue);
	}
}

void UMyGameUserSettings::SetQuestListVisible(bool bValue)
{
	bQuestListVisible = bValue;
	if (UHUDWidget* HUD = GetHUDWidget())
	{
		HUD->SetQuestListVisibility(bValue);
	}
}

void UMyGameUserSettings::SetDetectionSliderVisible(bool bValue)
{
	bDetectionSliderVisible = bValue;
	// The detection slider and the health and weapons bars go to the character's own HUD widget,
	// while the settings above go to the controller's HUDObject.
	if (UFPPHudWidget* PlayerHUD = GetPlayerHUDWidget())
	{
		PlayerHUD->SetDetectionSliderVisibility(bValue);
	}
}

void UMyGameUserSettings::SetHealthBarVisibility(float Value)
{
	HealthBarVisibility = Value;
	if (UFPPHudWidget* PlayerHUD = GetPlayerHUDWidget())
	{
		// The share is handed over as it is, with no inversion to 1 - Value: 0.25 arrives as 0.25.
		PlayerHUD->SetHealthBarTransparency(Value);
	}
}

void UMyGameUserSettings::SetWeaponsBarVisibility(float Value)
{
	WeaponsBarVisibility = Value;
	if (UFPPHudWidget* PlayerHUD = GetPlayerHUDWidget())
	{
		PlayerHUD->SetWeaponsBarTransparency(Value);
	}
}

void UMyGameUserSettings::SetViewSensitivityX(float Value)
{
	ViewSensitivityX = Value;
	if (AFPPCharacter* Character = GetPlayerCharacter())
	{
		// Reaches only the character that exists now; for one spawned later the value remains in
		// the field.
		Character->GamepadAxisSettings.GamepadInputYawScale = Value;
	}
}

void UMyGameUserSettings::SetViewSensitivityY(float Value)
{
	ViewSensitivityY = Value;
	if (AFPPCharacter* Character = GetPlayerCharacter())
	{
		Character->GamepadAxisSettings.GamepadInputPitchScale = Value;
	}
}

void UMyGameUserSettings::SetImmersivePresetValue(int32 Value)
{
	ImmersivePresetValue = Value;
	if (AMyHUD* HUD = GetMyHUD())
	{
		// The event carries no value. Listeners have to read the setting, which is why it is
		// stored first.
		HUD->OnImmersiveModeValueChanged.Broadcast();
	}
}

// In the post-process mode the gamma reaches the screen at the next apply, through the game
// state's material; only the global mode changes the engine's gamma at once.
void UMyGameUserSettings::SetGammaLevel(float Value)
{
	Gamma = Value;
	if (GammaMode == EGammaMode::Global && GEngine)
	{
		GEngine->DisplayGamma = Value;
	}
}

int32 UMyGameUserSettings::GetDifficultyLevel() const
{
	// Goes by the running game mode, not by the pending flag. After
	// SetDifficultyLevelForNewGamePlus(2) in an ordinary game, NewGamePlusDifficulty is 2 and this
	// still gives Difficulty.
	return IsNewGamePlusGame() ? NewGamePlusDifficulty : Difficulty;
}

// The value is stored as given; readers clamp it to the tables they index.
void UMyGameUserSettings::SetDifficultyLevel(int32 Value)
{
	// The flag covers the time before a New Game Plus game mode is running, when the mode alone
	// would send the value to Difficulty.
	if (bPendingNewGamePlusDifficulty || IsNewGamePlusGame())
	{
		NewGamePlusDifficulty = Value;
		// Good for one write: the next call goes by the game mode again.
		bPendingNewGamePlusDifficulty = false;
	}
	else
	{
		Difficulty = Value;
	}
	UWorld* World = GetContextWorld();
	if (AMyGameState* GameState = World ? Cast<AMyGameState>(World->GetGameState()) : nullptr)
	{
		// Sent on every call that finds the game's state, even when the value has not changed.
		GameState->OnDifficultyLevelChanged.Broadcast(static_cast<EGameDifficultyLevel>(Value));
	}
}

void UMyGameUserSettings::SetDifficultyLevelForNewGamePlus(int32 Value)
{
	// Must be set before the call below, which reads it to choose the field and then clears it.
	bPendingNewGamePlusDifficulty = true;
	SetDifficultyLevel(Value);
}

void UMyGameUserSettings::SetFramerateLimitToSaved()
{
	// The engine stores this limit as a setting and puts it in force when the settings are
	// applied.
	SetFrameRateLimit(SavedFramerateLimit);
}

void UMyGameUserSettings::AddPistolSkinRowName(FName RowName)
{
	// Duplicates are kept: adding a name twice gives two entries.
	PistolSkinRowNames.Add(RowName);
}

void UMyGameUserSettings::ClearPistolSkinRowNames()
{
	PistolSkinRowNames.Empty();
}

TArray<FName> UMyGameUserSettings::GetPistolSkinRowNames() const
{
	// A copy, so a caller may go through it while names are added or cleared here.
	return PistolSkinRowNames;
}

void UMyGameUserSettings::ApplySettingsToSaveSlot()
{
}

void UMyGameUserSettings::GameUserSettingsSaved()
{
}

// ---- Sound classes ----

void UMyGameUserSettings::CacheSoundClassBaseVolumes()
{
	// The order is the index into SoundClassBaseVolumes: 0 effects, 1 music, 2 voices.
	// RestoreSoundClassBaseVolumes lists the classes the same way, and the two must change
	// together.
	const USoundClass* Classes[] = {SoundClassSFX, SoundClassMusic, SoundClassVoices};
	for (int32 Index = 0; Index < 3; ++Index)
	{
		// A class that is not set keeps the base volume its entry already had.
		if (Classes[Index])
		{
			// Has to run before the class volumes are altered. If a class authored at 0.8 already
			// stands at 0.4, then 0.4 is taken as its base and is what a restore writes back.
			SoundClassBaseVolumes[Index] = Classes[Index]->Properties.Volume;
		}
	}
}

void UMyGameUserSettings::RestoreSoundClassBaseVolumes()
{
	USoundClass* Classes[] = {SoundClassSFX, SoundClassMusic, SoundClassVoices};
	for (int32 Index = 0; Index < 3; ++Index)
	{
		if (Classes[Index])
		{
			// Sound classes are shared assets: in the editor, a volume changed during play would
			// otherwise stay on the loaded asset afterwards.
			Classes[Index]->Properties.Volume = SoundClassBaseVolumes[Index];
		}
	}
}

float UMyGameUserSettings::GetSoundClassBaseVolume(int32 Index) const
{
	// An index outside 0 to 2 gives 1, which changes nothing when used as a factor.
	return Index >= 0 && Index < 3 ? SoundClassBaseVolumes[Index] : 1.0f;
}

// ---- Resets ----
// None of them applies or saves; the caller does.

void UMyGameUserSettings::SetToDefaults()
{
	SetToDefaultsVideo();
	// The three groups only write fields, so calling them is writing their values here.
	SetToDefaultsAudio();
	SetToDefaultsGameplay();
	SetToDefaultsControls();
	// Written past their setters, so the gamepad scales of a live character are not touched here.
	ViewSensitivityX = 1.0f;
	ViewSensitivityY = 1.0f;
	SetGamepadInvertY(false);
	SetGamepadPresetValue(0);
	// Sent once the preset setter has run, so listeners do not act on the preset being replaced.
	OnGamepadPresetsReset.Broadcast();
	ResetKeyMappingsToDefaults();
	SetToDefaultsVR();
}

void UMyGameUserSettings::SetToDefaultsAudio()
{
	// Full volume is the top of the range ValidateSettings accepts. The sound classes themselves
	// are not changed here.
	MasterVolume = 1.0f;
	VolumeSFX = 1.0f;
	VolumeMusic = 1.0f;
	VolumeVoices = 1.0f;
	bReducedPlayerFootstepsVolume = false;
}

void UMyGameUserSettings::SetToDefaultsControls()
{
	MouseSensitivity = 0.07f;
	bAimingToggle = false;
	bRunningToggle = true;
	bVibrationsOn = true;
	bActiveTriggerOn = true;
}

// Vibration and trigger defaults also stand in SetToDefaultsControls, and the view sensitivities
// in SetToDefaults, so a changed default has to be changed in both places. The gamepad preset is
// left alone; SetToDefaultsPresets resets it.
void UMyGameUserSettings::SetToDefaultsGamepad()
{
	bVibrationsOn = true;
	bActiveTriggerOn = true;
	ViewSensitivityX = 1.0f;
	ViewSensitivityY = 1.0f;
	SetGamepadInvertY(false);
}

// Fields only: the HUD shows the new values at the next apply.
void UMyGameUserSettings::SetToDefaultsGameplay()
{
	// Written directly, so OnDifficultyLevelChanged is not sent and a pending New Game Plus flag
	// stays as it is.
	Difficulty = 1;
	ObjectiveMarkersVisibilityMode = 0;
	bVRMode = false;
	ImmersivePresetValue = 0;
	bDisableGamepadDetection = false;
	PlayerSelectedSkinID = 0;
	PistolSelectedSkinID = 0;
	NewGamePlusDifficulty = 1;
	bCombatHUDAlwaysVisible = false;
	bEnemyIconAlwaysVisible = false;
	bCrosshairVisible = true;
	bUseUltravisionHighlight = true;
	bPickedUpItemsNotificationsVisible = true;
	bQuestNotificationsVisible = true;
	bEnemiesHealthBarsVisible = true;
	bCharacterNamesVisible = true;
	bTutorialsOn = true;
	bInteractiveObjectsHelpers = true;
	bDetectionSliderVisible = true;
	bUseDetectionSound = true;
	bQuestListVisible = true;
	bCompassVisible = true;
	bDamageIndicatorVisible = true;
	bExperienceBarVisible = true;
	bUseNotificationSound = true;
	HealthBarVisibility = 1.0f;
	WeaponsBarVisibility = 1.0f;
}

// The same pair of steps is part of SetToDefaults; this resets the preset without touching the
// other controls.
void UMyGameUserSettings::SetToDefaultsPresets()
{
	SetGamepadPresetValue(0);
	OnGamepadPresetsReset.Broadcast();
}

// Leaves bVRMode alone: that switch is reset with the gameplay group, so calling only this one
// keeps the current mode.
void UMyGameUserSettings::SetToDefaultsVR()
{
	bVRQuickRotation = true;
	bVRShowGripIcon = true;
	VRDefaultHeight = 180.0f;
	VRMovementSpeedMultiplier = 2.0f;
	VRDefaultControllerSide = 0;
	VRVideoQualityPreset = 1;
	VRAAQuality = 2;
	VRGamepadPresetValue = 1;
}
