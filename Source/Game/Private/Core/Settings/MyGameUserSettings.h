#pragma once

// UMyGameUserSettings: the game's user-settings object, the engine's settings object of the run
// (set as its GameUserSettingsClassName). It holds every option the player can change, stores
// them in the user-settings file (and the saved ones in the "GameUserSettings" slot), and applies
// them to console variables, vendor upscalers, sound classes, the player, the HUD and the input.
//
// The implementation is split by area: MyGameUserSettings.cpp (construction, setters, resets),
// MyGameUserSettingsOptions.cpp (the generic option tables), MyGameUserSettingsApply.cpp (apply,
// first run, languages), MyGameUserSettingsVideo.cpp (upscalers, resolution, field of view) and
// MyGameUserSettingsInput.cpp (key mappings and gamepad presets).

#include "CoreMinimal.h"
#include "Core/Settings/GameOption.h"
#include "Core/Settings/GameOptionArgument.h"
#include "Core/Input/GamePadPreset.h"
#include "Core/Input/MyActionMapping.h"
#include "Core/Settings/UserSettingsTypes.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/GameUserSettings.h"
#include "UObject/ObjectPtr.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "MyGameUserSettings.generated.h"

class AFPPCharacter;
class AMyHUD;
class UFPPHudWidget;
class UHUDWidget;
class UPlayerInput;
class USoundClass;
class UUserSettingsSaveGame;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnGamepadPresetsReset);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnGameUserSettingsSaved);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnSettingsApplied);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGameOptionChanged, EGameOption, GameOption);

UCLASS(Config = GameUserSettings, BlueprintType)
class UMyGameUserSettings : public UGameUserSettings
{
	GENERATED_BODY()

public:
	UMyGameUserSettings(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The engine's settings object when it is of this class, else null.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	static UMyGameUserSettings* GetMyGameUserSettings();

	// ---- Engine overrides ----

	virtual void ApplySettings(bool bCheckForCommandLineOverrides) override;
	virtual void ApplyNonResolutionSettings() override;
	virtual void SetToDefaults() override;
	// The base's clamps, then every key with a fixed range (the enum-valued choices, volumes and
	// HUD opacities) is brought into it, with a warning naming the key and the value kept.
	virtual void ValidateSettings() override;

	// ---- Events ----

	UPROPERTY(BlueprintAssignable, Category = "Settings")
	FOnGamepadPresetsReset OnGamepadPresetsReset;
	// Raised by nobody here; listeners bind to it.
	UPROPERTY(BlueprintAssignable, Category = "Settings")
	FOnGameUserSettingsSaved OnGameUserSettingsSaved;
	UPROPERTY(BlueprintAssignable, Category = "Settings")
	FOnSettingsApplied OnSettingsApplied;
	UPROPERTY(BlueprintAssignable, Category = "Settings")
	FOnGameOptionChanged GameOptionChanged;
	UPROPERTY(BlueprintAssignable, Category = "Settings")
	FOnGameOptionChanged GameOptionPostChanged;

	// ---- Plain accessors ----

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetAMDFrameGeneration() const { return bAMDFrameGeneration; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetAMDFrameGeneration(bool bValue) { bAMDFrameGeneration = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetAbberationOn() const { return bAbberationOn; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetAbberationOn(bool bValue) { bAbberationOn = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetActiveTriggerEnabled() const { return bActiveTriggerOn; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetActiveTriggerEnabled(bool bValue) { bActiveTriggerOn = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetAimingToggled() const { return bAimingToggle; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetAimingToggled(bool bValue) { bAimingToggle = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetAmdFSR() const { return AmdFSR; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetAmdFSR(int32 Value) { AmdFSR = Value; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetCharacterNamesVisible() const { return bCharacterNamesVisible; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetCharacterNamesVisible(bool bValue) { bCharacterNamesVisible = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetCombatHUDAlwaysVisible() const { return bCombatHUDAlwaysVisible; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetCombatHUDAlwaysVisible(bool bValue) { bCombatHUDAlwaysVisible = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetConsoleGraphicMode() const { return ConsoleGraphicMode; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetConsoleGraphicMode(int32 Value) { ConsoleGraphicMode = Value; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetCryoSelectedSkin() const { return CryoSelectedSkinID; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetCryoSelectedSkin(int32 Value) { CryoSelectedSkinID = Value; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	float GetCustomResolutionScaleValue() const { return CustomResolutionScaleValue; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetCustomResolutionScaleValue(float Value) { CustomResolutionScaleValue = Value; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetDontShowDLCNotice() const { return bDontShowDLCNotice; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetDontShowDLCNotice(bool bValue) { bDontShowDLCNotice = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetEnemiesHealthBarVisible() const { return bEnemiesHealthBarsVisible; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetEnemiesHealthBarVisible(bool bValue) { bEnemiesHealthBarsVisible = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetEnemyIconAlwaysVisible() const { return bEnemyIconAlwaysVisible; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetEnemyIconAlwaysVisible(bool bValue) { bEnemyIconAlwaysVisible = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetGrainIntensityEnabled() const { return bGrainIntensityEnabled; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetGrainIntensityEnabled(bool bValue) { bGrainIntensityEnabled = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetGraphicQuality() const { return GraphicQuality; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetGraphicQuality(int32 Value) { GraphicQuality = Value; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetHighQualityTranslucentReflections() const { return bHighQualityTranslucentReflections; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetHighQualityTranslucentReflections(bool bValue) { bHighQualityTranslucentReflections = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetIntelXeFrameGeneration() const { return IntelXeFrameGeneration; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetIntelXeFrameGeneration(int32 Value) { IntelXeFrameGeneration = Value; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetIntelXeLowLatency() const { return IntelXeLowLatency; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetIntelXeLowLatency(int32 Value) { IntelXeLowLatency = Value; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetIntelXeSS() const { return IntelXeSS; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetIntelXeSS(int32 Value) { IntelXeSS = Value; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetInteractiveObjectsHelpers() const { return bInteractiveObjectsHelpers; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetInteractiveObjectsHelpers(bool bValue) { bInteractiveObjectsHelpers = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetIsStreamerMode() const { return bIsStreamerMode; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetIsStreamerMode(bool bValue) { bIsStreamerMode = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetLessCameraShake() const { return bLessCameraShake; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetLessCameraShake(bool bValue) { bLessCameraShake = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	float GetMasterVolumeLevel() const { return MasterVolume; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetMasterVolumeLevel(float Value) { MasterVolume = Value; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetMotionBlurEnabled() const { return bMotionBlurEnabled; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetMotionBlurEnabled(bool bValue) { bMotionBlurEnabled = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	float GetMouseSensitivity() const { return MouseSensitivity; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetMouseSensitivity(float Value) { MouseSensitivity = Value; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	float GetMusicLevel() const { return VolumeMusic; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetMusicLevel(float Value) { VolumeMusic = Value; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetDravikSelectedSkin() const { return DravikSelectedSkinID; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetDravikSelectedSkin(int32 Value) { DravikSelectedSkinID = Value; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetBrennicMode() const { return bBrennicMode; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetBrennicMode(bool bValue) { bBrennicMode = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetNvidiaDLSS() const { return NvidiaDLSS; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetNvidiaDLSS(int32 Value) { NvidiaDLSS = Value; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetNvidiaFrameGeneration() const { return NvidiaFrameGeneration; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetNvidiaFrameGeneration(int32 Value) { NvidiaFrameGeneration = Value; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetNvidiaReflexLowLatency() const { return NvidiaReflexLowLatency; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetNvidiaReflexLowLatency(int32 Value) { NvidiaReflexLowLatency = Value; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetObjectiveMarkersAlwaysVisible() const { return ObjectiveMarkersVisibilityMode; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetObjectiveMarkersAlwaysVisible(int32 Value) { ObjectiveMarkersVisibilityMode = Value; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetPickedUpItemsNotifications() const { return bPickedUpItemsNotificationsVisible; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetPickedUpItemsNotifications(bool bValue) { bPickedUpItemsNotificationsVisible = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetPistolSelectedSkin() const { return PistolSelectedSkinID; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetPistolSelectedSkin(int32 Value) { PistolSelectedSkinID = Value; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetPlayerSelectedSkin() const { return PlayerSelectedSkinID; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetPlayerSelectedSkin(int32 Value) { PlayerSelectedSkinID = Value; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetQuestNotificationsVisible() const { return bQuestNotificationsVisible; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetQuestNotificationsVisible(bool bValue) { bQuestNotificationsVisible = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetReducedPlayerFootstepsVolume() const { return bReducedPlayerFootstepsVolume; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetReducedPlayerFootstepsVolume(bool bValue) { bReducedPlayerFootstepsVolume = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetReflectionMethod() const { return ReflectionMethod; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetReflectionMethod(int32 Value) { ReflectionMethod = Value; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetRunningToggled() const { return bRunningToggle; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetRunningToggled(bool bValue) { bRunningToggle = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	float GetSFXLevel() const { return VolumeSFX; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetSFXLevel(float Value) { VolumeSFX = Value; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetSubtitlesEnabled() const { return bSubtitlesOn; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetSubtitlesEnabled(bool bValue) { bSubtitlesOn = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetTutorialsOn() const { return bTutorialsOn; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetTutorialsOn(bool bValue) { bTutorialsOn = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetUseDetectionSound() const { return bUseDetectionSound; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetUseDetectionSound(bool bValue) { bUseDetectionSound = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetUseNotificationSound() const { return bUseNotificationSound; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetUseNotificationSound(bool bValue) { bUseNotificationSound = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetUseUltravisionHighlight() const { return bUseUltravisionHighlight; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetUseUltravisionHighlight(bool bValue) { bUseUltravisionHighlight = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetVRAAQuality() const { return VRAAQuality; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetVRAAQuality(int32 Value) { VRAAQuality = Value; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetVRDefaultControllerSide() const { return VRDefaultControllerSide; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetVRDefaultControllerSide(int32 Value) { VRDefaultControllerSide = Value; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	float GetVRDefaultHeight() const { return VRDefaultHeight; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetVRDefaultHeight(float Value) { VRDefaultHeight = Value; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetVRMode() const { return bVRMode; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetVRMode(bool bValue) { bVRMode = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	float GetVRMovementSpeedMultiplier() const { return VRMovementSpeedMultiplier; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetVRMovementSpeedMultiplier(float Value) { VRMovementSpeedMultiplier = Value; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetVRQuickRotation() const { return bVRQuickRotation; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetVRQuickRotation(bool bValue) { bVRQuickRotation = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetVRShowGripIcon() const { return bVRShowGripIcon; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetVRShowGripIcon(bool bValue) { bVRShowGripIcon = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetVRVideoQualityPreset() const { return VRVideoQualityPreset; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetVRVideoQualityPreset(int32 Value) { VRVideoQualityPreset = Value; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetVibrationsEnabled() const { return bVibrationsOn; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetVibrationsEnabled(bool bValue) { bVibrationsOn = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	float GetVoicesLevel() const { return VolumeVoices; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetVoicesLevel(float Value) { VolumeVoices = Value; }

	// Getters of keys whose setters have side effects, or that only the game writes.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	float GetBaseMinFOV() const { return BaseMinFieldOfView; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	float GetBaseMaxFOV() const { return BaseMaxFieldOfView; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	float GetFOV() const { return FieldOfView; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetGamepadInvertY() const { return bGamepadInvertY; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	float GetGammaLevel() const { return Gamma; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetGamepadPresetValue() const { return GamepadPresetValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetImmersivePresetValue() const { return ImmersivePresetValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetLanguage() const { return Language; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetMouseInvertY() const { return bMouseInvertY; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetRenderingMaterialQualityLevel() const { return MaterialQualityLevel; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetResolutionIntValue() const { return ResolutionIntValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetRightHandedControlsEnabled() const { return bRightHandedControlsEnabled; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetDisableGamepadDetection() const { return bDisableGamepadDetection; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetDamageIndicatorVisible() const { return bDamageIndicatorVisible; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetDetectionSliderVisible() const { return bDetectionSliderVisible; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetCompassVisible() const { return bCompassVisible; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetCrosshairVisible() const { return bCrosshairVisible; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetExperienceBarVisible() const { return bExperienceBarVisible; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	float GetHealthBarVisibility() const { return HealthBarVisibility; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	float GetWeaponsBarVisibility() const { return WeaponsBarVisibility; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetQuestListVisible() const { return bQuestListVisible; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetUpscalingMethod() const { return UpscalingMethod; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	float GetViewSensitivityX() const { return ViewSensitivityX; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	float GetViewSensitivityY() const { return ViewSensitivityY; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetVRGamepadPreset() const { return VRGamepadPresetValue; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	EGammaMode GetGammaMode() const { return GammaMode; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetGammaMode(EGammaMode Value) { GammaMode = Value; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetCrosshairVisible(bool bValue) { bCrosshairVisible = bValue; }
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetNotFirstTimeRunningGame(bool bValue) { bNotFirstTimeRunningGame = bValue; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool NotFirstTimeRunningGame() const { return bNotFirstTimeRunningGame; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool UseLeftThumbstickForWeaponCircle() const { return bUseLeftThumbstickForWeaponCircle; }
	// The base's window mode (EWindowMode).
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings|Video")
	int32 GetWindowMode() const;

	// ---- Setters with side effects (MyGameUserSettings.cpp) ----

	UFUNCTION(BlueprintCallable, Category = "Settings|Gameplay")
	void SetCompassVisible(bool bValue);
	UFUNCTION(BlueprintCallable, Category = "Settings|Gameplay")
	void SetDamageIndicatorVisible(bool bValue);
	UFUNCTION(BlueprintCallable, Category = "Settings|Gameplay")
	void SetExperienceBarVisible(bool bValue);
	UFUNCTION(BlueprintCallable, Category = "Settings|Gameplay")
	void SetQuestListVisible(bool bValue);
	UFUNCTION(BlueprintCallable, Category = "Settings|Gameplay")
	void SetDetectionSliderVisible(bool bValue);
	UFUNCTION(BlueprintCallable, Category = "Settings|Gameplay")
	void SetHealthBarVisibility(float Value);
	UFUNCTION(BlueprintCallable, Category = "Settings|Gameplay")
	void SetWeaponsBarVisibility(float Value);
	UFUNCTION(BlueprintCallable, Category = "Settings|Controls")
	void SetViewSensitivityX(float Value);
	UFUNCTION(BlueprintCallable, Category = "Settings|Controls")
	void SetViewSensitivityY(float Value);
	UFUNCTION(BlueprintCallable, Category = "Settings|Gameplay")
	void SetImmersivePresetValue(int32 Value);
	UFUNCTION(BlueprintCallable, Category = "Settings|Video")
	void SetGammaLevel(float Value);

	// NewGamePlusDifficulty in a new-game-plus game, else Difficulty.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings|Gameplay")
	int32 GetDifficultyLevel() const;
	// Stores the difficulty of the running game type, then the game state announces it.
	UFUNCTION(BlueprintCallable, Category = "Settings|Gameplay")
	void SetDifficultyLevel(int32 Value);
	// As SetDifficultyLevel, always for the new-game-plus difficulty.
	UFUNCTION(BlueprintCallable, Category = "Settings|Gameplay")
	void SetDifficultyLevelForNewGamePlus(int32 Value);

	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetFramerateLimitToSaved();
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void AddPistolSkinRowName(FName RowName);
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void ClearPistolSkinRowNames();
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	TArray<FName> GetPistolSkinRowNames() const;
	// Both do nothing in this class.
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void ApplySettingsToSaveSlot();
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void GameUserSettingsSaved();

	// ---- Resets (MyGameUserSettings.cpp; the video reset in MyGameUserSettingsVideo.cpp) ----

	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetToDefaultsAudio();
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetToDefaultsControls();
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetToDefaultsGamepad();
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetToDefaultsGameplay();
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetToDefaultsPresets();
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetToDefaultsVR();
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetToDefaultsVideo();

	// ---- Generic options (MyGameUserSettingsOptions.cpp) ----

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetBoolGameOptionValue(EGameOption GameOption) const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetIntGameOptionValue(EGameOption GameOption) const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	float GetFloatGameOptionValue(EGameOption GameOption) const;

	// The wildcard write: both arguments are read by their run-time properties. The option is the
	// integer value of GameOption (Resolution when that is not an integer); GameOptionChanged, then
	// the float, int and bool setter tables whose kind the value has, then GameOptionPostChanged.
	// A value of another kind, or an option without a setter, changes nothing between the events.
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetGameOptionValue(const FGameOptionArgument& GameOption, const FGameOptionArgument& Value);
	// The same write on the engine's settings object of the run; nothing when that is not one of
	// this class.
	UFUNCTION(BlueprintCallable, Category = "Settings")
	static void SetUserSettingsGameOptionValue(const FGameOptionArgument& GameOption, const FGameOptionArgument& Value);

	// Values of options when the session started (only UpscalingMethod is recorded); false, 0 or
	// 0.0 for the others.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	bool GetInitialGameSessionValueForBoolGameOption(EGameOption GameOption) const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	int32 GetInitialGameSessionValueForIntGameOption(EGameOption GameOption) const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	float GetInitialGameSessionValueForFloatGameOption(EGameOption GameOption) const;

	// ---- Apply, first run and languages (MyGameUserSettingsApply.cpp) ----

	// The map-start steps: upscaling, the non-resolution options, the mesh LOD scale, then the
	// session-start values (recorded once per settings object).
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void LoadGameSettings();
	// Stores the language and makes its culture the engine's current culture.
	UFUNCTION(BlueprintCallable, Category = "Settings")
	void SetLanguage(int32 Value);
	// The first language whose culture name contains the text (ignoring case); false when none.
	bool SetLanguageFromCultureName(const FString& CultureName);
	// Cultures for which the game has text.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings")
	TArray<FString> GetCultureNames() const;

	// Captures the current volumes of the SFX, music and voices classes as their base volumes.
	void CacheSoundClassBaseVolumes();
	// Gives the SFX, music and voices classes their captured base volumes back.
	void RestoreSoundClassBaseVolumes();
	// Base volume of SFX (0), music (1) or voices (2); 1 for another index.
	float GetSoundClassBaseVolume(int32 Index) const;

	// ---- Video (MyGameUserSettingsVideo.cpp) ----

	// Console variables and vendor plugins of the chosen upscaler; nothing while a vendor switch
	// is held back.
	void ApplyUpscalingSettings();
	// Switches the old vendor off; between two vendors the new one is applied 0.1 s later.
	UFUNCTION(BlueprintCallable, Category = "Settings|Video")
	void SetUpscalingMethod(int32 Value);
	// First choice by GPU vendor; false when the vendor modules are not loaded.
	bool AutoSelectUpscalingMethod();
	void ApplyAmdFsrSettings(bool bEnable);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings|Video")
	float CalculateFovForCurrentResolution(float InFov) const;
	UFUNCTION(BlueprintCallable, Category = "Settings|Video")
	bool CacheIsInRecommendedFovForCurrentResolution();
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings|Video")
	bool IsFovInRecommendedRangeForCurrentResolution() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings|Video")
	bool IsGivenFovInRecommendedRangeForCurrentResolution(float GivenFov) const;
	UFUNCTION(BlueprintCallable, Category = "Settings|Video")
	void ScaleFovToRecommendedValueForCurrentResolution();
	UFUNCTION(BlueprintCallable, Category = "Settings|Video")
	void SetFOV(float Value);

	UFUNCTION(BlueprintCallable, Category = "Settings|Video")
	void HandleCameraAspectRatio();
	// Wider than 16:10.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings|Video")
	bool IsAspectRatioHigherThanStandard() const;

	UFUNCTION(BlueprintCallable, Category = "Settings|Video")
	void MyApplyResolutionSettings(bool bCheckForCommandLineOverrides);
	UFUNCTION(BlueprintCallable, Category = "Settings|Video")
	void SetResolutionIntValue(int32 Value);
	UFUNCTION(BlueprintCallable, Category = "Settings|Video")
	void RemoveNotSupportedResolutions(UPARAM(ref) TArray<FIntPoint>& Resolutions) const;
	UFUNCTION(BlueprintCallable, Category = "Settings|Video")
	void SetRenderingMaterialQualityLevel(int32 Value);
	UFUNCTION(BlueprintCallable, Category = "Settings|Video")
	void MySetFrameRateLimit(float NewLimit);
	// The base's window mode (EWindowMode).
	UFUNCTION(BlueprintCallable, Category = "Settings|Video")
	void SetWindowMode(int32 Value);
	// The mesh LOD distance follows the field of view when the game mode asks for it.
	UFUNCTION(BlueprintCallable, Category = "Settings|Video")
	void UpdateMeshLODDistanceScale();

	// ---- Key mappings and gamepad presets (MyGameUserSettingsInput.cpp) ----

	// The keyboard and mouse keys of an action, or of the half of an axis that Sign picks: the
	// player's override, else the project's non-gamepad mappings; always two keys (empty ones pad).
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings|Controls")
	TArray<FKey> GetKeyMappings(FName Action, bool bAxis, float Sign) const;
	// Stores the first two keys as the player's override (fewer keys leave empty ones); applied
	// only by ApplyKeyMappings.
	UFUNCTION(BlueprintCallable, Category = "Settings|Controls")
	void SetKeyMappings(FName Action, const TArray<FKey>& Keys, bool bAxis, float Sign);
	// Stores the gamepad key of an action (or half axis), replacing the one it had.
	UFUNCTION(BlueprintCallable, Category = "Settings|Controls")
	void SetGamepadMappings(FName Action, FKey Key, bool bAxis, float Sign, bool bHold);
	// Takes every binding of the preset, then applies the settings (and with them the bindings).
	UFUNCTION(BlueprintCallable, Category = "Settings|Controls")
	void SetGamepadPreset(const FGamePadPreset& Preset);
	// Pushes the stored bindings into the first player's input: keyboard overrides over the
	// project's mappings, the gamepad bindings in place of every gamepad mapping, held ones to the
	// hold list; then the key-binding widgets and the menus are refreshed. Nothing without the
	// game's player controller.
	UFUNCTION(BlueprintCallable, Category = "Settings|Controls")
	void ApplyKeyMappings();
	// Puts the project's keyboard and mouse keys back for every overridden action, forgets the
	// overrides and applies.
	UFUNCTION(BlueprintCallable, Category = "Settings|Controls")
	void ResetKeyMappingsToDefaults();
	// Stores the preset number and takes the row of that number from the game state's gamepad
	// presets; without the table or the row only the number changes.
	UFUNCTION(BlueprintCallable, Category = "Settings|Controls")
	void SetGamepadPresetValue(int32 Value);
	// The same with the game mode's VR gamepad presets.
	UFUNCTION(BlueprintCallable, Category = "Settings|Controls")
	void SetVRGamepadPreset(int32 Value);
	// The keys that open and close the in-game menu, whatever the bindings say.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings|Controls")
	TArray<FKey> GetKeysExecutingInGameMenuAction() const;
	// The empty key, for blueprints.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Settings|Controls")
	FKey GetNoneKey() const;
	// Stores the option; the first player's "LookUpMouse" inversion is made to equal it.
	UFUNCTION(BlueprintCallable, Category = "Settings|Controls")
	void SetMouseInvertY(bool bValue);
	// Stores the option; the first player's "LookUpGamepad" inversion is made its opposite (the
	// gamepad look axis is defined with the other sign).
	UFUNCTION(BlueprintCallable, Category = "Settings|Controls")
	void SetGamepadInvertY(bool bValue);
	// Stores the option and hands the controls to the first player controller; without one
	// nothing is stored.
	UFUNCTION(BlueprintCallable, Category = "Settings|Controls")
	void SetRightHandedControlsEnabled(bool bValue);
	UFUNCTION(BlueprintCallable, Category = "Settings|Controls")
	void SetDisableGamepadDetection(bool bValue);

	// ---- Stored keys, in the file's order (all but the mapping lists, BuildVersion and the two
	// base fields of view also go to the save slot) ----

	UPROPERTY(Config)
	FString BuildVersion;
	UPROPERTY(Config)
	TArray<FMyActionMapping> ActionMappings;
	// Kept in the file; nothing reads it.
	UPROPERTY(Config)
	TArray<FMyActionMapping> ActionMappingsCache;
	UPROPERTY(Config)
	TArray<FMyActionMapping> GamepadActionMappings;
	// EGameDifficultyLevel; the game state clamps what it reads.
	UPROPERTY(Config, SaveGame)
	int32 Difficulty = 0;
	UPROPERTY(Config, SaveGame)
	int32 NewGamePlusDifficulty = 0;
	UPROPERTY(Config, SaveGame)
	float MouseSensitivity = 0.0f;
	UPROPERTY(Config, SaveGame)
	int32 GamepadPresetValue = 0;
	UPROPERTY(Config, SaveGame)
	int32 ImmersivePresetValue = 0;
	// Index into the supported full-screen resolutions.
	UPROPERTY(Config, SaveGame)
	int32 ResolutionIntValue = 0;
	UPROPERTY(Config, SaveGame)
	int32 PlayerSelectedSkinID = 0;
	UPROPERTY(Config, SaveGame)
	int32 PistolSelectedSkinID = 0;
	UPROPERTY(Config, SaveGame)
	int32 DravikSelectedSkinID = 0;
	UPROPERTY(Config, SaveGame)
	int32 CryoSelectedSkinID = 0;
	UPROPERTY(Config, SaveGame)
	bool bAimingToggle = false;
	// Gates the first-run steps.
	UPROPERTY(Config, SaveGame)
	bool bNotFirstTimeRunningGame = false;
	UPROPERTY(Config, SaveGame)
	bool bRunningToggle = false;
	UPROPERTY(Config, SaveGame)
	int32 ObjectiveMarkersVisibilityMode = 0;
	UPROPERTY(Config, SaveGame)
	bool bEnemyIconAlwaysVisible = false;
	UPROPERTY(Config, SaveGame)
	bool bCrosshairVisible = false;
	UPROPERTY(Config, SaveGame)
	bool bUseUltravisionHighlight = false;
	UPROPERTY(Config, SaveGame)
	bool bAbberationOn = false;
	UPROPERTY(Config, SaveGame)
	bool bDetectionSliderVisible = false;
	UPROPERTY(Config, SaveGame)
	bool bUseDetectionSound = false;
	UPROPERTY(Config, SaveGame)
	bool bQuestListVisible = false;
	UPROPERTY(Config, SaveGame)
	bool bCompassVisible = false;
	UPROPERTY(Config, SaveGame)
	bool bExperienceBarVisible = false;
	UPROPERTY(Config, SaveGame)
	bool bUseNotificationSound = false;
	UPROPERTY(Config, SaveGame)
	bool bIsStreamerMode = false;
	UPROPERTY(Config, SaveGame)
	bool bDamageIndicatorVisible = false;
	UPROPERTY(Config, SaveGame)
	bool bSubtitlesOn = false;
	UPROPERTY(Config, SaveGame)
	bool bReducedPlayerFootstepsVolume = false;
	UPROPERTY(Config, SaveGame)
	bool bHighQualityTranslucentReflections = false;
	UPROPERTY(Config, SaveGame)
	bool bPickedUpItemsNotificationsVisible = false;
	UPROPERTY(Config, SaveGame)
	bool bQuestNotificationsVisible = false;
	UPROPERTY(Config, SaveGame)
	bool bEnemiesHealthBarsVisible = false;
	UPROPERTY(Config, SaveGame)
	bool bCharacterNamesVisible = false;
	UPROPERTY(Config, SaveGame)
	bool bTutorialsOn = false;
	UPROPERTY(Config, SaveGame)
	bool bInteractiveObjectsHelpers = false;
	UPROPERTY(Config, SaveGame)
	bool bLessCameraShake = false;
	UPROPERTY(Config, SaveGame)
	float HealthBarVisibility = 0.0f;
	UPROPERTY(Config, SaveGame)
	float WeaponsBarVisibility = 0.0f;
	UPROPERTY(Config, SaveGame)
	float FieldOfView = 90.0f;
	// Recommended field of view at 16:9.
	UPROPERTY(Config)
	float BaseMinFieldOfView = 90.0f;
	UPROPERTY(Config)
	float BaseMaxFieldOfView = 100.0f;
	UPROPERTY(Config, SaveGame)
	float MasterVolume = 0.0f;
	UPROPERTY(Config, SaveGame)
	float VolumeSFX = 0.0f;
	UPROPERTY(Config, SaveGame)
	float VolumeMusic = 0.0f;
	UPROPERTY(Config, SaveGame)
	float VolumeVoices = 0.0f;
	UPROPERTY(Config, SaveGame)
	float Gamma = 0.0f;
	// Screen percentage for TAA and TSR.
	UPROPERTY(Config, SaveGame)
	float CustomResolutionScaleValue = 0.0f;
	UPROPERTY(Config, SaveGame)
	int32 MaterialQualityLevel = 1;
	// Preset index the menus show; applies nothing itself.
	UPROPERTY(Config, SaveGame)
	int32 GraphicQuality = 0;
	// ELanguage.
	UPROPERTY(Config, SaveGame)
	int32 Language = 0;
	UPROPERTY(Config, SaveGame)
	bool bAutodetectPlatformLanguage = false;
	UPROPERTY(Config, SaveGame)
	bool bGrainIntensityEnabled = false;
	UPROPERTY(Config, SaveGame)
	bool bMotionBlurEnabled = false;
	// EConsoleGraphicModePreset; stored only.
	UPROPERTY(Config, SaveGame)
	int32 ConsoleGraphicMode = 0;
	// EUpscalingMethod.
	UPROPERTY(Config, SaveGame)
	int32 UpscalingMethod = 0;
	// The DLSS plugin's mode (Off 0, Auto 1, DLAA 2, UltraQuality 3 ... UltraPerformance 7).
	UPROPERTY(Config, SaveGame)
	int32 NvidiaDLSS = 0;
	// The XeSS plugin's quality mode.
	UPROPERTY(Config, SaveGame)
	int32 IntelXeSS = 0;
	UPROPERTY(Config, SaveGame)
	int32 IntelXeFrameGeneration = 0;
	UPROPERTY(Config, SaveGame)
	int32 IntelXeLowLatency = 0;
	// EAmdFSRQualityMode.
	UPROPERTY(Config, SaveGame)
	int32 AmdFSR = 0;
	UPROPERTY(Config, SaveGame)
	bool bAMDFrameGeneration = false;
	// EDLSSFrameGenerationMode.
	UPROPERTY(Config, SaveGame)
	int32 NvidiaFrameGeneration = 0;
	// The Reflex plugin's mode value (Off 0, Enabled 1, Boost 3).
	UPROPERTY(Config, SaveGame)
	int32 NvidiaReflexLowLatency = 0;
	// Value of "r.Reflectionmethod".
	UPROPERTY(Config, SaveGame)
	int32 ReflectionMethod = 1;
	// Stored only.
	UPROPERTY(Config, SaveGame)
	bool bBrennicMode = false;
	UPROPERTY(Config, SaveGame)
	bool bDisableGamepadDetection = false;
	UPROPERTY(Config, SaveGame)
	bool bRightHandedControlsEnabled = true;
	UPROPERTY(Config, SaveGame)
	bool bVRMode = false;
	UPROPERTY(Config, SaveGame)
	bool bVibrationsOn = false;
	UPROPERTY(Config, SaveGame)
	bool bActiveTriggerOn = false;
	UPROPERTY(Config, SaveGame)
	bool bGamepadInvertY = false;
	UPROPERTY(Config, SaveGame)
	bool bMouseInvertY = false;
	UPROPERTY(Config, SaveGame)
	float ViewSensitivityX = 0.0f;
	UPROPERTY(Config, SaveGame)
	float ViewSensitivityY = 0.0f;
	UPROPERTY(Config, SaveGame)
	bool bUseLeftThumbstickForWeaponCircle = false;
	// Stored only.
	UPROPERTY(Config, SaveGame)
	bool bVRFont = false;
	UPROPERTY(Config, SaveGame)
	float VRDefaultHeight = 0.0f;
	UPROPERTY(Config, SaveGame)
	float VRMovementSpeedMultiplier = 0.0f;
	UPROPERTY(Config, SaveGame)
	bool bVRQuickRotation = false;
	UPROPERTY(Config, SaveGame)
	bool bVRShowGripIcon = false;
	UPROPERTY(Config, SaveGame)
	int32 VRDefaultControllerSide = 0;
	// Stored and reset; not applied here.
	UPROPERTY(Config, SaveGame)
	int32 VRVideoQualityPreset = 0;
	UPROPERTY(Config, SaveGame)
	int32 VRAAQuality = 0;
	UPROPERTY(Config, SaveGame)
	int32 VRGamepadPresetValue = 0;
	// The additional-content notice is not to be shown again; stored only.
	UPROPERTY(Config, SaveGame)
	bool bDontShowDLCNotice = false;

	// ---- Reflected fields that are not keys ----

	UPROPERTY(SaveGame, BlueprintReadWrite, Category = "Settings|Account")
	bool bIsZelvanMenuHidden = false;
	// The account's session token. Neither Config nor SaveGame, so the settings file and the
	// slot's tagged data never hold it in the clear: UUserSettingsSaveGame stores it sealed by
	// the platform's data protection and reads it back. Never log it.
	UPROPERTY(BlueprintReadWrite, Category = "Settings|Account")
	FString ZelvanToken;
	UPROPERTY(SaveGame, BlueprintReadWrite, Category = "Settings|Account")
	FString CachedUserName;
	// A cached anti-aliasing and post-process level is pending for the next apply.
	UPROPERTY(BlueprintReadWrite, Category = "Settings|Video")
	bool bIsAntiAliasingCached = false;
	UPROPERTY(BlueprintReadWrite, Category = "Settings|Video")
	int32 AntiAliasingCached = 0;
	UPROPERTY(BlueprintReadWrite, Category = "Settings|Video")
	int32 PostProcessCached = 0;
	UPROPERTY(BlueprintReadWrite, Category = "Settings|Gameplay")
	bool bCombatHUDAlwaysVisible = false;

	UPROPERTY(BlueprintReadWrite, Category = "Settings|Audio")
	TObjectPtr<USoundClass> SoundClassSFX;
	UPROPERTY(BlueprintReadWrite, Category = "Settings|Audio")
	TObjectPtr<USoundClass> SoundClassMusic;
	UPROPERTY(BlueprintReadWrite, Category = "Settings|Audio")
	TObjectPtr<USoundClass> SoundClassVoices;
	UPROPERTY(BlueprintReadWrite, Category = "Settings|Audio")
	TObjectPtr<USoundClass> SoundClassPlayerVoices;
	UPROPERTY(BlueprintReadWrite, Category = "Settings|Audio")
	TObjectPtr<USoundClass> SoundClassPlayerFootsteps;

	// The world the settings act in (player, HUD, game state, game mode); set by the game mode.
	// Weak: the settings outlive every map.
	UPROPERTY(BlueprintReadWrite, Category = "Settings")
	TWeakObjectPtr<UObject> WorldContextObject;

	UPROPERTY(SaveGame, BlueprintReadWrite, Category = "Settings|Video")
	float SavedFramerateLimit = 0.0f;
	// The first-run initialisation ran.
	UPROPERTY(SaveGame)
	bool bNonResolutionSettingsInitialized = false;
	// An upscaler was chosen automatically.
	UPROPERTY(SaveGame)
	bool bUpscalingSettingsInitialized = false;

	UPROPERTY(BlueprintReadWrite, Category = "Settings")
	TObjectPtr<UUserSettingsSaveGame> UserSettingsSaveGame;

protected:
	// ---- Helpers shared by the implementation files ----

	UWorld* GetContextWorld() const;
	bool IsNewGamePlusGame() const;
	UPlayerInput* GetFirstPlayerInput() const;
	// The main HUD widget of the first player controller.
	UHUDWidget* GetHUDWidget() const;
	// The player character's HUD widget.
	UFPPHudWidget* GetPlayerHUDWidget() const;
	// The HUD actor of the first player controller.
	AMyHUD* GetMyHUD() const;
	// The game mode's player character.
	AFPPCharacter* GetPlayerCharacter() const;
	// The player camera gets the field of view, when there is one.
	void ApplyFieldOfViewToPlayerCamera(float Value) const;

	// Step 5 of ApplyNonResolutionSettings; nothing without a world context.
	void ApplyGameSettings();
	// The delayed half of a switch between two vendor upscalers.
	void ReapplyUpscalingSettings();
	// The stored screen resolution, filtered list and helpers of the video side.
	TArray<FIntPoint> GetFilteredFullscreenResolutions() const;

	void BuildGameOptionTables();

private:
	// ---- Fields that are not reflected ----

	using FIntOptionGetter = int32 (UMyGameUserSettings::*)() const;
	using FIntOptionSetter = void (UMyGameUserSettings::*)(int32);
	using FFloatOptionGetter = float (UMyGameUserSettings::*)() const;
	using FFloatOptionSetter = void (UMyGameUserSettings::*)(float);
	using FBoolOptionGetter = bool (UMyGameUserSettings::*)() const;
	using FBoolOptionSetter = void (UMyGameUserSettings::*)(bool);

	TMap<EGameOption, FIntOptionSetter> IntOptionSetters;
	TMap<EGameOption, FIntOptionGetter> IntOptionGetters;
	TMap<EGameOption, FFloatOptionSetter> FloatOptionSetters;
	TMap<EGameOption, FFloatOptionGetter> FloatOptionGetters;
	TMap<EGameOption, FBoolOptionSetter> BoolOptionSetters;
	TMap<EGameOption, FBoolOptionGetter> BoolOptionGetters;

	TMap<EGameOption, int32> InitialGameSessionIntValues;
	TMap<EGameOption, bool> InitialGameSessionBoolValues;
	TMap<EGameOption, float> InitialGameSessionFloatValues;
	bool bInitialSessionValuesRecorded = false;

	// SFX, music, voices.
	float SoundClassBaseVolumes[3] = {1.0f, 1.0f, 1.0f};
	TArray<FName> PistolSkinRowNames;
	// The field of view follows the recommended value.
	bool bIsInRecommendedFov = false;
	EGammaMode GammaMode = EGammaMode::Global;
	// Set while a switch between two vendor upscalers waits for its timer.
	bool bSuppressUpscalingApply = false;
	FTimerHandle UpscalingSwitchTimer;
	TArray<FIntPoint> NotSupportedResolutions;
	// Set by SetDifficultyLevelForNewGamePlus for the following store.
	bool bPendingNewGamePlusDifficulty = false;

};
