// The generic option interface of the user settings: six tables from EGameOption to the member
// behind each option, the generic getters, and the session-start values.

#include "Core/Settings/MyGameUserSettings.h"

#include "UObject/UnrealType.h"

// Where an option names a setter, its entry calls it with its side effects; otherwise the entry
// is the field's plain accessor. Options without an entry (None, the input actions,
// GraphicAutodetect) answer the default and ignore writes.
void UMyGameUserSettings::BuildGameOptionTables()
{
	using This = UMyGameUserSettings;
	// One row ties an option to the pair of members that read and write it. Bool, float and int
	// rows need separate structs because their member pointers have different types and cannot
	// share one array.
	struct FBoolEntry
	{
		EGameOption Option;
		// A pointer to member carries no object, so the getters and setters below are called on
		// whichever settings object does the lookup.
		FBoolOptionGetter Getter;
		// Must not be null: the loop that fills the maps stores it unchecked.
		FBoolOptionSetter Setter;
	};
	// An option's row must sit in the array that matches the type its callers send, because the
	// write path picks the map by the value's type and never tries another. Listing an option
	// twice in one array would not fail: the map's Add replaces the earlier entry, so the later
	// row would win.
	const FBoolEntry BoolEntries[] = {
		{EGameOption::VrMode, &This::GetVRMode, &This::SetVRMode},
		{EGameOption::VRQuickRotation, &This::GetVRQuickRotation, &This::SetVRQuickRotation},
		{EGameOption::VRShowGripIcon, &This::GetVRShowGripIcon, &This::SetVRShowGripIcon},
		{EGameOption::Running, &This::GetRunningToggled, &This::SetRunningToggled},
		{EGameOption::Aiming, &This::GetAimingToggled, &This::SetAimingToggled},
		{EGameOption::ChromaticAbberation, &This::GetAbberationOn, &This::SetAbberationOn},
		{EGameOption::FilmGrain, &This::GetGrainIntensityEnabled, &This::SetGrainIntensityEnabled},
		{EGameOption::MotionBlur, &This::GetMotionBlurEnabled, &This::SetMotionBlurEnabled},
		{EGameOption::V_Sync, &This::IsVSyncEnabled, &This::SetVSyncEnabled},
		{EGameOption::HighQualityTranslucentReflections, &This::GetHighQualityTranslucentReflections, &This::SetHighQualityTranslucentReflections},
		{EGameOption::AMDFrameGeneration, &This::GetAMDFrameGeneration, &This::SetAMDFrameGeneration},
		{EGameOption::Vibration, &This::GetVibrationsEnabled, &This::SetVibrationsEnabled},
		{EGameOption::ActiveTrigger, &This::GetActiveTriggerEnabled, &This::SetActiveTriggerEnabled},
		{EGameOption::Subtitles, &This::GetSubtitlesEnabled, &This::SetSubtitlesEnabled},
		{EGameOption::ReducedPlayerFootstepsVolume, &This::GetReducedPlayerFootstepsVolume, &This::SetReducedPlayerFootstepsVolume},
		{EGameOption::MouseInvertY, &This::GetMouseInvertY, &This::SetMouseInvertY},
		{EGameOption::GamepadInvertY, &This::GetGamepadInvertY, &This::SetGamepadInvertY},
		{EGameOption::PickedItemsNotifications, &This::GetPickedUpItemsNotifications, &This::SetPickedUpItemsNotifications},
		{EGameOption::InteractiveObjectsHelpers, &This::GetInteractiveObjectsHelpers, &This::SetInteractiveObjectsHelpers},
		{EGameOption::DetectionNotifications, &This::GetDetectionSliderVisible, &This::SetDetectionSliderVisible},
		{EGameOption::UltravisionHighlights, &This::GetUseUltravisionHighlight, &This::SetUseUltravisionHighlight},
		{EGameOption::QuestNotifications, &This::GetQuestNotificationsVisible, &This::SetQuestNotificationsVisible},
		{EGameOption::SoundNotifications, &This::GetUseNotificationSound, &This::SetUseNotificationSound},
		{EGameOption::StreamerMode, &This::GetIsStreamerMode, &This::SetIsStreamerMode},
		{EGameOption::EnemyHealthBars, &This::GetEnemiesHealthBarVisible, &This::SetEnemiesHealthBarVisible},
		{EGameOption::DamageIndicator, &This::GetDamageIndicatorVisible, &This::SetDamageIndicatorVisible},
		{EGameOption::CharacterNames, &This::GetCharacterNamesVisible, &This::SetCharacterNamesVisible},
		{EGameOption::ExperienceBar, &This::GetExperienceBarVisible, &This::SetExperienceBarVisible},
		{EGameOption::CombatHud, &This::GetCombatHUDAlwaysVisible, &This::SetCombatHUDAlwaysVisible},
		{EGameOption::DetectionSound, &This::GetUseDetectionSound, &This::SetUseDetectionSound},
		{EGameOption::Crosshair, &This::GetCrosshairVisible, &This::SetCrosshairVisible},
		{EGameOption::QuestList, &This::GetQuestListVisible, &This::SetQuestListVisible},
		{EGameOption::Compass, &This::GetCompassVisible, &This::SetCompassVisible},
		{EGameOption::Tutorials, &This::GetTutorialsOn, &This::SetTutorialsOn},
		{EGameOption::DisableGamepadDetection, &This::GetDisableGamepadDetection, &This::SetDisableGamepadDetection},
		{EGameOption::RightHandedControlsEnabled, &This::GetRightHandedControlsEnabled, &This::SetRightHandedControlsEnabled},
		{EGameOption::LessCameraShake, &This::GetLessCameraShake, &This::SetLessCameraShake},
	};
	// Same shape as the bool row; here too a setter is required.
	struct FFloatEntry
	{
		EGameOption Option;
		FFloatOptionGetter Getter;
		FFloatOptionSetter Setter;
	};
	// These options accept only floating-point values. An integer 60 sent for Framerate is looked
	// up among the int setters, finds nothing and is dropped, while 60.0 reaches
	// MySetFrameRateLimit.
	const FFloatEntry FloatEntries[] = {
		{EGameOption::ResolutionScale, &This::GetCustomResolutionScaleValue, &This::SetCustomResolutionScaleValue},
		{EGameOption::GammaCorrection, &This::GetGammaLevel, &This::SetGammaLevel},
		{EGameOption::Framerate, &This::GetFrameRateLimit, &This::MySetFrameRateLimit},
		{EGameOption::FieldOfView, &This::GetFOV, &This::SetFOV},
		{EGameOption::MasterVolume, &This::GetMasterVolumeLevel, &This::SetMasterVolumeLevel},
		{EGameOption::Voices, &This::GetVoicesLevel, &This::SetVoicesLevel},
		{EGameOption::Music, &This::GetMusicLevel, &This::SetMusicLevel},
		{EGameOption::SFX, &This::GetSFXLevel, &This::SetSFXLevel},
		{EGameOption::WeaponsBarVisibility, &This::GetWeaponsBarVisibility, &This::SetWeaponsBarVisibility},
		{EGameOption::HealthBarVisibility, &This::GetHealthBarVisibility, &This::SetHealthBarVisibility},
		{EGameOption::GamepadViewSensitivityX, &This::GetViewSensitivityX, &This::SetViewSensitivityX},
		{EGameOption::GamepadViewSensitivityY, &This::GetViewSensitivityY, &This::SetViewSensitivityY},
		{EGameOption::MouseSensitivity, &This::GetMouseSensitivity, &This::SetMouseSensitivity},
		{EGameOption::VRDefaultHeight, &This::GetVRDefaultHeight, &This::SetVRDefaultHeight},
		{EGameOption::VRMovementSpeedMultiplier, &This::GetVRMovementSpeedMultiplier, &This::SetVRMovementSpeedMultiplier},
	};
	// Enum-like options travel as plain integers, so these rows cover both real numbers and
	// choices from a list.
	struct FIntEntry
	{
		EGameOption Option;
		FIntOptionGetter Getter;
		// Null: the option is read only.
		FIntOptionSetter Setter;
	};
	// The meaning of the number belongs to the accessor behind the row. Resolution, for example,
	// is an index into the filtered resolution list and not a pixel size: 3 selects the fourth
	// entry that is left after unsupported sizes are removed.
	const FIntEntry IntEntries[] = {
		{EGameOption::MaterialQuality, &This::GetRenderingMaterialQualityLevel, &This::SetRenderingMaterialQualityLevel},
		// The base's scalability groups; its setters clamp.
		{EGameOption::PostProcessing, &This::GetPostProcessingQuality, &This::SetPostProcessingQuality},
		{EGameOption::ViewDistance, &This::GetViewDistanceQuality, &This::SetViewDistanceQuality},
		{EGameOption::AntiAliasing, &This::GetAntiAliasingQuality, &This::SetAntiAliasingQuality},
		{EGameOption::Effects, &This::GetVisualEffectQuality, &This::SetVisualEffectQuality},
		{EGameOption::Textures, &This::GetTextureQuality, &This::SetTextureQuality},
		{EGameOption::Shadows, &This::GetShadowQuality, &This::SetShadowQuality},
		{EGameOption::GlobalIllumination, &This::GetGlobalIlluminationQuality, &This::SetGlobalIlluminationQuality},
		{EGameOption::Reflections, &This::GetReflectionQuality, &This::SetReflectionQuality},
		{EGameOption::Foliage, &This::GetFoliageQuality, &This::SetFoliageQuality},
		{EGameOption::Shading, &This::GetShadingQuality, &This::SetShadingQuality},
		{EGameOption::Resolution, &This::GetResolutionIntValue, &This::SetResolutionIntValue},
		{EGameOption::Graphic, &This::GetGraphicQuality, &This::SetGraphicQuality},
		{EGameOption::WindowMode, &This::GetWindowMode, &This::SetWindowMode},
		{EGameOption::ConsoleGraphicMode, &This::GetConsoleGraphicMode, &This::SetConsoleGraphicMode},
		{EGameOption::UpscalingMethod, &This::GetUpscalingMethod, &This::SetUpscalingMethod},
		{EGameOption::NvidiaDLSS, &This::GetNvidiaDLSS, &This::SetNvidiaDLSS},
		{EGameOption::IntelXeSS, &This::GetIntelXeSS, &This::SetIntelXeSS},
		{EGameOption::IntelXeFrameGeneration, &This::GetIntelXeFrameGeneration, &This::SetIntelXeFrameGeneration},
		{EGameOption::IntelXeLowLatency, &This::GetIntelXeLowLatency, &This::SetIntelXeLowLatency},
		{EGameOption::AmdFSR, &This::GetAmdFSR, &This::SetAmdFSR},
		{EGameOption::NvidiaReflexLowLatency, &This::GetNvidiaReflexLowLatency, &This::SetNvidiaReflexLowLatency},
		{EGameOption::NvidiaFrameGeneration, &This::GetNvidiaFrameGeneration, &This::SetNvidiaFrameGeneration},
		{EGameOption::ReflectionMethod, &This::GetReflectionMethod, &This::SetReflectionMethod},
		{EGameOption::GamepadPreset, &This::GetGamepadPresetValue, &This::SetGamepadPresetValue},
		{EGameOption::Difficulty, &This::GetDifficultyLevel, &This::SetDifficultyLevel},
		{EGameOption::ObjectiveMarkers, &This::GetObjectiveMarkersAlwaysVisible, &This::SetObjectiveMarkersAlwaysVisible},
		{EGameOption::HudPreset, &This::GetImmersivePresetValue, &This::SetImmersivePresetValue},
		{EGameOption::PlayerSkin, &This::GetPlayerSelectedSkin, &This::SetPlayerSelectedSkin},
		{EGameOption::PistolSkin, &This::GetPistolSelectedSkin, &This::SetPistolSelectedSkin},
		{EGameOption::DravikSkin, &This::GetDravikSelectedSkin, &This::SetDravikSelectedSkin},
		{EGameOption::CryoSkin, &This::GetCryoSelectedSkin, &This::SetCryoSelectedSkin},
		{EGameOption::VRDefaultControllerSide, &This::GetVRDefaultControllerSide, &This::SetVRDefaultControllerSide},
		{EGameOption::VRVideoQualityPreset, &This::GetVRVideoQualityPreset, &This::SetVRVideoQualityPreset},
		{EGameOption::VRAAQuality, &This::GetVRAAQuality, &This::SetVRAAQuality},
		{EGameOption::VRGamepadPreset, &This::GetVRGamepadPreset, &This::SetVRGamepadPreset},
		// The scheme is the preset seen by another screen; the language is written through
		// SetLanguage only.
		{EGameOption::ControlScheme, &This::GetGamepadPresetValue, nullptr},
		{EGameOption::Language, &This::GetLanguage, nullptr},
	};

	// The arrays are local to this call, so the maps have to take their own copies of the pointers
	// before it returns.
	for (const FBoolEntry& Entry : BoolEntries)
	{
		BoolOptionGetters.Add(Entry.Option, Entry.Getter);
		// No null check here: a null stored in the map would still be found by SetGameOptionValue
		// and then called.
		BoolOptionSetters.Add(Entry.Option, Entry.Setter);
	}
	for (const FFloatEntry& Entry : FloatEntries)
	{
		FloatOptionGetters.Add(Entry.Option, Entry.Getter);
		FloatOptionSetters.Add(Entry.Option, Entry.Setter);
	}
	for (const FIntEntry& Entry : IntEntries)
	{
		// The getter is added for read-only rows as well, so ControlScheme and Language can still
		// be queried.
		IntOptionGetters.Add(Entry.Option, Entry.Getter);
		// Leaving the key out is what makes an option read only. Find then returns null and the
		// write is skipped, whereas a stored null setter would be found and called.
		if (Entry.Setter)
		{
			IntOptionSetters.Add(Entry.Option, Entry.Setter);
		}
	}
}

namespace GameOptionsPrivate
{
// The numeric property behind a value: itself, or an enum's underlying integer.
const FNumericProperty* AsNumeric(const FProperty* Property)
{
	// An enum class property is not itself a numeric property, so the cast at the end would give
	// null for it. It has to be unwrapped first.
	if (const FEnumProperty* EnumProperty = CastField<FEnumProperty>(Property))
	{
		// The underlying property reads the same memory as the enum, so callers can pass it the
		// argument's value address unchanged.
		return EnumProperty->GetUnderlyingProperty();
	}
	// Gives null for a missing property and for types that are not numbers. Bool is one of those,
	// which is why bool values get their own cast in SetGameOptionValue.
	return CastField<FNumericProperty>(Property);
}

// True only when there is an address to read and the property is an integer or an enum. A null
// address answers false before the property is looked at.
bool IsInteger(const FGameOptionArgument& Argument)
{
	const FNumericProperty* Numeric = Argument.Value ? AsNumeric(Argument.Property) : nullptr;
	return Numeric && Numeric->IsInteger();
}
}

// The option and the value both arrive as a property plus an address, so one entry point serves
// every value type. The option is decoded to an EGameOption, then the type of the value alone
// chooses the setter map. A double of 80.0 sent for FieldOfView takes the floating-point branch
// and ends in SetFOV(80.0f); the integer 80 would change nothing.
void UMyGameUserSettings::SetGameOptionValue(const FGameOptionArgument& GameOption, const FGameOptionArgument& Value)
{
	using namespace GameOptionsPrivate;
	// IsInteger must run first: it guarantees that AsNumeric is not null and that the address can
	// be read.
	const EGameOption Option = IsInteger(GameOption)
		? static_cast<EGameOption>(AsNumeric(GameOption.Property)->GetSignedIntPropertyValue(GameOption.Value))
		: EGameOption::Resolution;

	// Sent before the write, so a listener that calls a getter here still sees the old value. It
	// goes out before the value is examined, so it does not promise that a change follows.
	GameOptionChanged.Broadcast(Option);
	// Null when there is no value or when it is not a number; both numeric branches below test for
	// that.
	const FNumericProperty* Numeric = Value.Value ? AsNumeric(Value.Property) : nullptr;
	// Float and double properties both land here, and a double is narrowed to float for the
	// setter.
	if (Numeric && Numeric->IsFloatingPoint())
	{
		if (const FFloatOptionSetter* Setter = FloatOptionSetters.Find(Option))
		{
			(this->**Setter)(static_cast<float>(Numeric->GetFloatingPointPropertyValue(Value.Value)));
		}
	}
	// Enum values come this way through their underlying integer. Wider integers are cut to 32
	// bits.
	if (Numeric && Numeric->IsInteger())
	{
		// Nothing is found for a read-only option such as Language, so the write ends here without
		// an error.
		if (const FIntOptionSetter* Setter = IntOptionSetters.Find(Option))
		{
			(this->**Setter)(static_cast<int32>(Numeric->GetSignedIntPropertyValue(Value.Value)));
		}
	}
	// The bool property does the reading because a bool may be one bit of a packed field, which a
	// plain read through a bool pointer would get wrong.
	const FBoolProperty* BoolProperty = Value.Value ? CastField<FBoolProperty>(Value.Property) : nullptr;
	if (BoolProperty)
	{
		if (const FBoolOptionSetter* Setter = BoolOptionSetters.Find(Option))
		{
			(this->**Setter)(BoolProperty->GetPropertyValue(Value.Value));
		}
	}
	// Sent whether or not a setter ran. Getters called from here return the value as the setter
	// left it, which may differ from the one sent if the setter clamps.
	GameOptionPostChanged.Broadcast(Option);
}

// Passes both arguments on to the object that GetMyGameUserSettings returns. If there is none,
// nothing is written and neither broadcast goes out.
void UMyGameUserSettings::SetUserSettingsGameOptionValue(const FGameOptionArgument& GameOption, const FGameOptionArgument& Value)
{
	if (UMyGameUserSettings* Settings = GetMyGameUserSettings())
	{
		Settings->SetGameOptionValue(GameOption, Value);
	}
}

// Looks only in the bool table and converts nothing. The result false can mean that the option is
// off or that it has no bool entry, as with FieldOfView, so callers must ask with the right type.
bool UMyGameUserSettings::GetBoolGameOptionValue(EGameOption GameOption) const
{
	const FBoolOptionGetter* Getter = BoolOptionGetters.Find(GameOption);
	return Getter ? (this->**Getter)() : false;
}

// ControlScheme and GamepadPreset share one getter and so return the same number. Zero is also the
// answer for an option without an int entry.
int32 UMyGameUserSettings::GetIntGameOptionValue(EGameOption GameOption) const
{
	const FIntOptionGetter* Getter = IntOptionGetters.Find(GameOption);
	return Getter ? (this->**Getter)() : 0;
}

// Asking here for an integer option such as Textures gives 0.0f, not its level converted to float.
float UMyGameUserSettings::GetFloatGameOptionValue(EGameOption GameOption) const
{
	const FFloatOptionGetter* Getter = FloatOptionGetters.Find(GameOption);
	return Getter ? (this->**Getter)() : 0.0f;
}

// Reads the stored session-start map, not the live member, so it can differ from
// GetBoolGameOptionValue. An option that was not recorded reads the same as one recorded as false.
bool UMyGameUserSettings::GetInitialGameSessionValueForBoolGameOption(EGameOption GameOption) const
{
	const bool* Value = InitialGameSessionBoolValues.Find(GameOption);
	return Value ? *Value : false;
}

// Zero stands both for a recorded zero and for an option with no recorded value.
int32 UMyGameUserSettings::GetInitialGameSessionValueForIntGameOption(EGameOption GameOption) const
{
	const int32* Value = InitialGameSessionIntValues.Find(GameOption);
	return Value ? *Value : 0;
}

// As with the other two, a caller cannot tell a recorded 0.0f from a missing entry.
float UMyGameUserSettings::GetInitialGameSessionValueForFloatGameOption(EGameOption GameOption) const
{
	const float* Value = InitialGameSessionFloatValues.Find(GameOption);
	return Value ? *Value : 0.0f;
}
