/*
 * Holds the player's display, sound and quality choices and moves them between the config file,
 * memory and console variables. Setters change memory alone; ApplySettings then validates, records
 * the confirmed resolution, pushes the console variables and saves. Loading runs the other way and
 * ends in the same validation. The quality levels live in their own config section and are handled
 * through one table of names and member pointers, which the apply, validate, load, save and
 * overall-level loops share.
 */
#include "GameFramework/GameUserSettings.h"

#include "Engine/Engine.h"
#include "HAL/IConsoleManager.h"
#include "Misc/ConfigCacheIni.h"

namespace GameUserSettingsPrivate
{
const TCHAR* const ScalabilitySection = TEXT("ScalabilityGroups");

// Name serves both as the console variable and as the config key, so renaming one orphans levels
// already saved under the old name.
struct FScalabilityKey
{
	const TCHAR* Name;
	int32 FQualityLevels::*Level;
};

// A level added here is applied, validated, loaded and saved with no further code.
// ResolutionQuality is absent because it is a float percentage with its own range, so those
// methods treat it separately.
const FScalabilityKey ScalabilityKeys[] = {
	{TEXT("sg.ViewDistanceQuality"), &FQualityLevels::ViewDistanceQuality},
	{TEXT("sg.AntiAliasingQuality"), &FQualityLevels::AntiAliasingQuality},
	{TEXT("sg.ShadowQuality"), &FQualityLevels::ShadowQuality},
	{TEXT("sg.GlobalIlluminationQuality"), &FQualityLevels::GlobalIlluminationQuality},
	{TEXT("sg.ReflectionQuality"), &FQualityLevels::ReflectionQuality},
	{TEXT("sg.PostProcessQuality"), &FQualityLevels::PostProcessQuality},
	{TEXT("sg.TextureQuality"), &FQualityLevels::TextureQuality},
	{TEXT("sg.EffectsQuality"), &FQualityLevels::EffectsQuality},
	{TEXT("sg.FoliageQuality"), &FQualityLevels::FoliageQuality},
	{TEXT("sg.ShadingQuality"), &FQualityLevels::ShadingQuality},
};

int32 ClampQuality(int32 Value)
{
	return FMath::Clamp(Value, 0, UGameUserSettings::MaxQualityLevel);
}

// NumWindowModes is a count, so the highest valid mode is one below it: with three modes, 7
// becomes 2 and -1 becomes 0.
EWindowMode::Type ToWindowMode(int32 Value)
{
	return static_cast<EWindowMode::Type>(FMath::Clamp(Value, 0, static_cast<int32>(EWindowMode::NumWindowModes) - 1));
}
}

void UGameUserSettings::SetConsoleVariable(const TCHAR* Name, const FString& Value)
{
	// A variable that is not registered is skipped silently, so settings for absent features do no
	// harm.
	if (IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(Name, false))
	{
		Variable->Set(*Value, ECVF_SetByGameSetting);
	}
}

UGameUserSettings::UGameUserSettings(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UGameUserSettings* UGameUserSettings::GetGameUserSettings()
{
	return GEngine ? GEngine->GetGameUserSettings() : nullptr;
}

// Saving comes last so that the file receives the validated values and the newly confirmed
// resolution.
void UGameUserSettings::ApplySettings(bool bCheckForCommandLineOverrides)
{
	ApplyResolutionSettings(bCheckForCommandLineOverrides);
	ApplyNonResolutionSettings();
	SaveSettings();
}

void UGameUserSettings::ApplyNonResolutionSettings()
{
	// Fields may have been written directly, so they are brought into range before any console
	// variable sees them.
	ValidateSettings();
	SetConsoleVariable(TEXT("r.VSync"), bUseVSync ? TEXT("1") : TEXT("0"));
	SetConsoleVariable(TEXT("t.MaxFPS"), FString::SanitizeFloat(FrameRateLimit));
	SetConsoleVariable(TEXT("r.ScreenPercentage"), FString::SanitizeFloat(ScalabilityQuality.ResolutionQuality));
	for (const GameUserSettingsPrivate::FScalabilityKey& Key : GameUserSettingsPrivate::ScalabilityKeys)
	{
		// Member access binds tighter than the pointer-to-member operator, so this reads the level
		// that Key.Level points at within ScalabilityQuality.
		SetConsoleVariable(Key.Name, FString::FromInt(ScalabilityQuality.*Key.Level));
	}
}

void UGameUserSettings::ApplyResolutionSettings(bool bCheckForCommandLineOverrides)
{
	(void)bCheckForCommandLineOverrides;
	// Validating first means a size of 0 by 0 is confirmed as 1920 by 1080, not as zeros.
	ValidateSettings();
	LastUserConfirmedResolutionSizeX = ResolutionSizeX;
	LastUserConfirmedResolutionSizeY = ResolutionSizeY;
	LastConfirmedFullscreenMode = FullscreenMode;
}

// Resets memory only; the console variables and the file keep their old values until ApplySettings
// runs.
void UGameUserSettings::SetToDefaults()
{
	ResolutionSizeX = LastUserConfirmedResolutionSizeX = 1920;
	ResolutionSizeY = LastUserConfirmedResolutionSizeY = 1080;
	WindowPosX = WindowPosY = -1;
	FullscreenMode = LastConfirmedFullscreenMode = PreferredFullscreenMode = EWindowMode::WindowedFullscreen;
	bUseVSync = false;
	bUseDynamicResolution = false;
	FrameRateLimit = 0.0f;
	AudioQualityLevel = 0;
	bUseHDRDisplayOutput = false;
	HDRDisplayOutputNits = 1000;
	ScalabilityQuality = FQualityLevels();
}

void UGameUserSettings::ValidateSettings()
{
	using namespace GameUserSettingsPrivate;
	FullscreenMode = ToWindowMode(FullscreenMode);
	LastConfirmedFullscreenMode = ToWindowMode(LastConfirmedFullscreenMode);
	PreferredFullscreenMode = ToWindowMode(PreferredFullscreenMode);
	// One zero side replaces both, so 2560 by 0 becomes 1920 by 1080 rather than an odd mix of the
	// two.
	if (ResolutionSizeX == 0 || ResolutionSizeY == 0)
	{
		ResolutionSizeX = 1920;
		ResolutionSizeY = 1080;
	}
	FrameRateLimit = FMath::Max(FrameRateLimit, 0.0f);
	AudioQualityLevel = FMath::Max(AudioQualityLevel, 0);
	// A percentage: 5 is raised to 10 and 150 lowered to 100.
	ScalabilityQuality.ResolutionQuality = FMath::Clamp(ScalabilityQuality.ResolutionQuality, 10.0f, 100.0f);
	for (const FScalabilityKey& Key : ScalabilityKeys)
	{
		ScalabilityQuality.*Key.Level = ClampQuality(ScalabilityQuality.*Key.Level);
	}
}

void UGameUserSettings::LoadSettings(bool bForceReload)
{
	(void)bForceReload;
	LoadConfig();
	LoadScalabilityGroups();
	// Must follow both loads, since they take values from the file without a range check.
	ValidateSettings();
}

void UGameUserSettings::SaveSettings()
{
	// The groups must be in the config before SaveConfig flushes it, or this call would leave them
	// out of the file.
	SaveScalabilityGroups();
	SaveConfig();
}

void UGameUserSettings::LoadScalabilityGroups()
{
	if (!GConfig)
	{
		return;
	}
	float ResolutionQuality = 0.0f;
	// Reads into a local, so a missing key keeps the present quality instead of zeroing it.
	if (GConfig->GetFloat(GameUserSettingsPrivate::ScalabilitySection, TEXT("sg.ResolutionQuality"), ResolutionQuality, GGameUserSettingsIni))
	{
		ScalabilityQuality.ResolutionQuality = ResolutionQuality;
	}
	for (const GameUserSettingsPrivate::FScalabilityKey& Key : GameUserSettingsPrivate::ScalabilityKeys)
	{
		int32 Value = 0;
		// Levels are found one by one; a file holding only some of the keys changes just those.
		if (GConfig->GetInt(GameUserSettingsPrivate::ScalabilitySection, Key.Name, Value, GGameUserSettingsIni))
		{
			ScalabilityQuality.*Key.Level = Value;
		}
	}
}

// Written to the saved layer; SaveConfig flushes the file afterwards.
void UGameUserSettings::SaveScalabilityGroups() const
{
	if (!GConfig)
	{
		return;
	}
	GConfig->SetFloat(GameUserSettingsPrivate::ScalabilitySection, TEXT("sg.ResolutionQuality"), ScalabilityQuality.ResolutionQuality, GGameUserSettingsIni);
	for (const GameUserSettingsPrivate::FScalabilityKey& Key : GameUserSettingsPrivate::ScalabilityKeys)
	{
		GConfig->SetInt(GameUserSettingsPrivate::ScalabilitySection, Key.Name, ScalabilityQuality.*Key.Level, GGameUserSettingsIni);
	}
}

void UGameUserSettings::SetScreenResolution(FIntPoint Resolution)
{
	// A size with a side of zero or less is ignored whole, so (0, 720) keeps the previous
	// resolution. The test also has to precede the casts, as a negative side would wrap to a huge
	// unsigned number.
	if (Resolution.X > 0 && Resolution.Y > 0)
	{
		ResolutionSizeX = static_cast<uint32>(Resolution.X);
		ResolutionSizeY = static_cast<uint32>(Resolution.Y);
	}
}

FIntPoint UGameUserSettings::GetScreenResolution() const
{
	return FIntPoint(static_cast<int32>(ResolutionSizeX), static_cast<int32>(ResolutionSizeY));
}

FIntPoint UGameUserSettings::GetLastConfirmedScreenResolution() const
{
	return FIntPoint(static_cast<int32>(LastUserConfirmedResolutionSizeX), static_cast<int32>(LastUserConfirmedResolutionSizeY));
}

void UGameUserSettings::SetFullscreenMode(EWindowMode::Type InFullscreenMode)
{
	FullscreenMode = GameUserSettingsPrivate::ToWindowMode(InFullscreenMode);
}

EWindowMode::Type UGameUserSettings::GetFullscreenMode() const
{
	// Clamped on reading too, so a raw number loaded into the field never leaves as an invalid
	// mode.
	return GameUserSettingsPrivate::ToWindowMode(FullscreenMode);
}

void UGameUserSettings::SetPreferredFullscreenMode(EWindowMode::Type InFullscreenMode)
{
	PreferredFullscreenMode = GameUserSettingsPrivate::ToWindowMode(InFullscreenMode);
}

EWindowMode::Type UGameUserSettings::GetPreferredFullscreenMode() const
{
	return GameUserSettingsPrivate::ToWindowMode(PreferredFullscreenMode);
}

// Negative coordinates are kept as given, and ValidateSettings does not touch the position either.
void UGameUserSettings::SetWindowPosition(int32 NewWindowPosX, int32 NewWindowPosY)
{
	WindowPosX = NewWindowPosX;
	WindowPosY = NewWindowPosY;
}

EWindowMode::Type UGameUserSettings::GetLastConfirmedFullscreenMode() const
{
	return GameUserSettingsPrivate::ToWindowMode(LastConfirmedFullscreenMode);
}

void UGameUserSettings::SetVSyncEnabled(bool bEnable)
{
	bUseVSync = bEnable;
}

bool UGameUserSettings::IsVSyncEnabled() const
{
	return bUseVSync;
}

void UGameUserSettings::SetFrameRateLimit(float NewLimit)
{
	// Negative limits become 0; there is no upper bound. The new limit reaches t.MaxFPS with the
	// next ApplyNonResolutionSettings.
	FrameRateLimit = FMath::Max(NewLimit, 0.0f);
}

float UGameUserSettings::GetFrameRateLimit() const
{
	return FrameRateLimit;
}

void UGameUserSettings::SetAudioQualityLevel(int32 QualityLevel)
{
	AudioQualityLevel = FMath::Max(QualityLevel, 0);
}

void UGameUserSettings::EnableHDRDisplayOutput(bool bEnable, int32 DisplayNits)
{
	bUseHDRDisplayOutput = bEnable;
	// The brightness is stored even when the output is being disabled, and no range is enforced on
	// it.
	HDRDisplayOutputNits = DisplayNits;
}

void UGameUserSettings::SetViewDistanceQuality(int32 Value)
{
	// Like the other quality setters below, this clamps to 0..MaxQualityLevel at once but leaves
	// the matching sg. variable alone until the settings are applied.
	ScalabilityQuality.ViewDistanceQuality = GameUserSettingsPrivate::ClampQuality(Value);
}

void UGameUserSettings::SetAntiAliasingQuality(int32 Value)
{
	ScalabilityQuality.AntiAliasingQuality = GameUserSettingsPrivate::ClampQuality(Value);
}

void UGameUserSettings::SetShadowQuality(int32 Value)
{
	ScalabilityQuality.ShadowQuality = GameUserSettingsPrivate::ClampQuality(Value);
}

void UGameUserSettings::SetGlobalIlluminationQuality(int32 Value)
{
	ScalabilityQuality.GlobalIlluminationQuality = GameUserSettingsPrivate::ClampQuality(Value);
}

void UGameUserSettings::SetReflectionQuality(int32 Value)
{
	ScalabilityQuality.ReflectionQuality = GameUserSettingsPrivate::ClampQuality(Value);
}

void UGameUserSettings::SetPostProcessingQuality(int32 Value)
{
	ScalabilityQuality.PostProcessQuality = GameUserSettingsPrivate::ClampQuality(Value);
}

void UGameUserSettings::SetTextureQuality(int32 Value)
{
	ScalabilityQuality.TextureQuality = GameUserSettingsPrivate::ClampQuality(Value);
}

void UGameUserSettings::SetVisualEffectQuality(int32 Value)
{
	// Visual effects are stored as EffectsQuality, which drives sg.EffectsQuality.
	ScalabilityQuality.EffectsQuality = GameUserSettingsPrivate::ClampQuality(Value);
}

void UGameUserSettings::SetFoliageQuality(int32 Value)
{
	ScalabilityQuality.FoliageQuality = GameUserSettingsPrivate::ClampQuality(Value);
}

void UGameUserSettings::SetShadingQuality(int32 Value)
{
	ScalabilityQuality.ShadingQuality = GameUserSettingsPrivate::ClampQuality(Value);
}

// Gives every group in the table the same clamped level, overwriting individual choices.
// ResolutionQuality is not in the table and keeps its percentage.
void UGameUserSettings::SetOverallScalabilityLevel(int32 Value)
{
	for (const GameUserSettingsPrivate::FScalabilityKey& Key : GameUserSettingsPrivate::ScalabilityKeys)
	{
		ScalabilityQuality.*Key.Level = GameUserSettingsPrivate::ClampQuality(Value);
	}
}
