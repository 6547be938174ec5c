// The user settings' generic options, stored keys and resets: one table over every game option
// through the generic getters and the wildcard write (called by name, as the menus reach it), the
// settings file and the save slot of every key, each setter reaching what it drives, and the
// values every reset group writes.

#include <gtest/gtest.h>

#include "SettingsSaveTestTypes.h"
#include "UserSettingsOptionTestTypes.h"

#include "Blueprint/UserWidget.h"
#include "Core/Framework/GameStateTypes.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/Framework/MyHUD.h"
#include "Core/Framework/MyPlayerController.h"
#include "Engine/Engine.h"
#include "GameFramework/PlayerInput.h"
#include "GenericPlatform/GenericApplication.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Player/FPPCharacter.h"
#include "ScopedSavedDirOverride.h"
#include "TestWorld.h"
#include "UObject/Package.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UnrealType.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace UserSettingsOptionTestsPrivate
{
// One more than the last enumerator's value. ReadAllOptions and the loops over the enum run from 0
// up to this count, so an option added behind CryoSkin must stop the build here, or those loops
// would silently pass it by.
constexpr int32 OptionCount = 137;
static_assert(static_cast<int32>(EGameOption::CryoSkin) == OptionCount - 1);
// IsUnhandled works with raw enum values, so a shift in the enum's numbering would change which
// options it means. Pinning an enumerator in the middle as well as the last one catches an
// insertion and a removal that cancel each other out in the total.
static_assert(static_cast<int32>(EGameOption::Resolution) == 78);

// Gives the same text as the listener's own name lookup. Expected lines are built with this one
// and logged lines with the other, so the two must keep agreeing.
FString Name(EGameOption Option)
{
	return StaticEnum<EGameOption>()->GetNameStringByValue(static_cast<int64>(Option));
}

TArray<FString> Events(std::initializer_list<FString> Lines)
{
	return TArray<FString>(Lines);
}

// Lists as one readable line, so a failure shows what differs.
std::string Joined(const TArray<FString>& Lines)
{
	return TCHAR_TO_UTF8(*FString::Join(Lines, TEXT(" | ")));
}

// Keeps the order of the list, so two lists with the same options in another order give different
// text. Callers sort their expectation by enum value, the order in which ChangedOptions finds
// them.
std::string Joined(const TArray<EGameOption>& Options)
{
	TArray<FString> Names;
	for (const EGameOption Option : Options)
	{
		Names.Add(StaticEnum<EGameOption>()->GetNameStringByValue(static_cast<int64>(Option)));
	}
	return Joined(Names);
}

// A settings event as a widget blueprint would see it: its name and its arguments.
void LogEvent(const UFunction* Function, void* Parms)
{
	// The line starts with the bare function name, and the arguments follow with a space before
	// each. An event without arguments is therefore just its name, as in
	// "HandleCompassVisibility", while one with a bool becomes "SetQuestListVisibility true".
	FString Line = Function->GetName();
	for (FProperty* Property : Function->GetAllProperties())
	{
		// A function's properties can include local variables besides its parameters. Only
		// parameters belong in the logged line.
		if (!Property->HasAnyPropertyFlags(CPF_Parm))
		{
			continue;
		}
		const void* Value = Property->ContainerPtrToValuePtr(Parms);
		if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
		{
			// Read through the property and not through a bool pointer, because a reflected bool
			// may be a single bit inside a byte.
			Line += Bool->GetPropertyValue(Value) ? TEXT(" true") : TEXT(" false");
		}
		else if (CastField<FFloatProperty>(Property))
		{
			// Two decimals are fixed, so the expected strings must be written that way too: 0.75
			// logs as "0.75" and 0.5 as "0.50". A difference smaller than that does not show in
			// the log.
			Line += FString::Printf(TEXT(" %.2f"), *static_cast<const float*>(Value));
		}
		else if (CastField<FIntProperty>(Property))
		{
			// An argument that is neither bool, float nor int adds nothing to the line, so a test
			// cannot see its value. A new event with another parameter type needs a branch of its
			// own here.
			Line += FString::Printf(TEXT(" %d"), *static_cast<const int32*>(Value));
		}
	}
	OptionEventLog().Add(Line);
}

// A widget class made at run time whose named events log themselves.
UClass* RecordingClass(UClass* Parent, const TCHAR* ClassName, std::initializer_list<const TCHAR*> EventNames)
{
	UClass* Made = UClass::CreateDerivedClass(Parent, nullptr, ClassName);
	for (const TCHAR* EventName : EventNames)
	{
		// Looked up on the parent, whose declaration gives the name and the parameter layout that
		// LogEvent walks. The names passed in must therefore be functions of the parent, spelled
		// as declared there.
		const UFunction* Function = Parent->FindFunctionByName(EventName);
		// The handler captures the parent's function by value and ignores the object it is called
		// on. Lines from several widgets of one class therefore look the same in the log.
		Made->SetFunctionHandler(EventName, [Function](UObject*, void* Parms) { LogEvent(Function, Parms); });
	}
	// The callers keep the class in a plain static pointer, which the garbage collector does not
	// count as a reference. Rooting it keeps that pointer valid from one test to the next.
	Made->AddToRoot();
	return Made;
}

UClass* RecordingHudClass()
{
	// Built on the first call and shared by all later worlds, so the class name is registered once
	// per process. The listed functions are the ones that log; an event left out of this list
	// would go unnoticed by the tests.
	static UClass* Class = RecordingClass(UHUDWidget::StaticClass(), TEXT("OptionTestHUD_C"),
		{TEXT("ObjectiveMarkersAlwaysVisibleChanged"), TEXT("SetDamageIndicatorVisibility"), TEXT("SetQuestListVisibility"),
			TEXT("HandleCompassVisibility"), TEXT("HandleDotVisibility"), TEXT("SetExperienceBarVisibility"), TEXT("ShowCutsceneFrame")});
	return Class;
}

UClass* RecordingPlayerHudClass()
{
	// Kept apart from the class above because the two widgets hang on different owners: this one
	// on the player character, the other on the player controller. Both write to the same log,
	// which is what makes their order comparable.
	static UClass* Class = RecordingClass(UFPPHudWidget::StaticClass(), TEXT("OptionTestPlayerHUD_C"),
		{TEXT("CombatHUDAlwaysVisibleChanged"), TEXT("SetDetectionSliderVisibility"), TEXT("SetWeaponsBarTransparency"),
			TEXT("SetHealthBarTransparency")});
	return Class;
}

FTestWorldOptions GameWorldOptions()
{
	// FOptionWorld casts the world's game mode to AMyGameMode to hand it the player character.
	// With another game mode class the cast gives null, the character stays without its HUD widget
	// and HasReceivers answers false.
	FTestWorldOptions Options;
	Options.GameModeClass = AMyGameMode::StaticClass();
	return Options;
}

// A settings object of the test's own acting in a game world whose player controller holds a
// recording HUD widget and the game's HUD actor, and whose game mode's player character holds a
// recording player HUD. Every event lands in OptionEventLog in order.
struct FOptionWorld
{
	// Builds the receivers from the outside in: controller, its HUD widget and HUD actor, then the
	// character and its widget. A piece that cannot be made is skipped instead of crashing here,
	// and HasReceivers reports the gap, so a test that depends on pushed events should assert it
	// first.
	FOptionWorld()
		: World(GameWorldOptions())
		, Settings(NewObject<UMyGameUserSettings>(GetTransientPackage()))
		, Listener(NewObject<UOptionEventListener>(GetTransientPackage()))
	{
		// The two option events are bound on this settings object alone. Writes to another
		// settings object, such as the engine's own, leave no option lines in the log, and the
		// static write's test relies on that.
		Settings->GameOptionChanged.AddDynamic(Listener.Get(), &UOptionEventListener::OnGameOptionChanged);
		Settings->GameOptionPostChanged.AddDynamic(Listener.Get(), &UOptionEventListener::OnGameOptionPostChanged);
		Settings->OnGamepadPresetsReset.AddDynamic(Listener.Get(), &UOptionEventListener::OnGamepadPresetsReset);
		Controller = Cast<AMyPlayerController>(World.GetPlayerController());
		if (Controller)
		{
			Controller->HUDObject = CreateWidget<UHUDWidget>(Controller, RecordingHudClass());
			// The HUD actor has to exist before its immersive-mode event can be bound, so this
			// call comes ahead of the GetHUD lookup below.
			Controller->ClientSetHUD(AMyHUD::StaticClass());
			if (AMyHUD* HUD = Controller->GetHUD<AMyHUD>())
			{
				HUD->OnImmersiveModeValueChanged.AddDynamic(Listener.Get(), &UOptionEventListener::OnImmersiveModeValueChanged);
			}
		}
		Character = World.Spawn<AFPPCharacter>();
		AMyGameMode* GameMode = World.GetWorld() ? World.GetWorld()->GetAuthGameMode<AMyGameMode>() : nullptr;
		if (GameMode && Character && Controller)
		{
			// Both links are needed: the game mode must know the character, and the character must
			// hold the recording widget. They are made in one branch, so the widget is not put on
			// a character that the game mode was not given.
			GameMode->FPPCharacter = Character;
			Character->FPPHUDWidget = CreateWidget<UFPPHudWidget>(Controller, RecordingPlayerHudClass());
		}
		// The settings object lives in the transient package and has no world of its own. This
		// pointer is what leads its setters to the controller, and tests set it to null to play
		// the case without a world.
		Settings->WorldContextObject = Controller;
		// The display gamma belongs to the engine, which outlives this object, so the value found
		// here is put back in the destructor. The 2.2 is only a fallback for a run without an
		// engine, where nothing is restored.
		SavedDisplayGamma = GEngine ? GEngine->DisplayGamma : 2.2f;
		// Comes last, so that lines logged while the widgets and the HUD actor were being set up
		// do not count as the test's events.
		OptionEventLog().Empty();
	}

	~FOptionWorld()
	{
		if (GEngine)
		{
			GEngine->DisplayGamma = SavedDisplayGamma;
		}
		// Writing the DisableGamepadDetection option can leave detection stopped on the platform
		// object, which is shared by the whole process. It is switched on again without asking
		// what it was before, so tests start from detection running.
		GenericApplication::GetPlatformApplication().SetGamepadDetectionStopped(false);
		OptionEventLog().Empty();
	}

	bool HasReceivers() const
	{
		return Controller && Controller->HUDObject && Controller->GetHUD<AMyHUD>() && Character && Character->FPPHUDWidget;
	}

	// Declared first, so it is built before the other members and destroyed after them: the
	// settings and the listener are released while the world still exists. The constructor body
	// uses all three, which fits the same order.
	FTestWorld World;
	TStrongObjectPtr<UMyGameUserSettings> Settings;
	TStrongObjectPtr<UOptionEventListener> Listener;
	// Plain pointers without ownership: the world's controller and an actor spawned in that world.
	// They are meant to be used only while the World member above is alive.
	AMyPlayerController* Controller = nullptr;
	AFPPCharacter* Character = nullptr;
	float SavedDisplayGamma = 2.2f;
};

// The wildcard write as the menus make it: by name through the reflection, each argument with
// the property of its own type.
template<typename TOption, typename TValue>
bool WriteByName(UMyGameUserSettings* Settings, const TOption& Option, const TValue& Value)
{
	// Both arguments become named locals, since the call takes the argument objects and not the
	// raw values. The type of Value decides what the callee sees: int32(95) and 95.0f for the same
	// option are two different writes.
	const FGameOptionArgument OptionArgument = FGameOptionArgument::Of(Option);
	const FGameOptionArgument ValueArgument = FGameOptionArgument::Of(Value);
	// True means the function was found and called, not that a value was stored. Writing a string
	// to a float option also returns true and changes nothing, so tests must read the option back.
	return Settings->CallFunctionIfExists(TEXT("SetGameOptionValue"), OptionArgument, ValueArgument);
}

// What the three generic getters answer for one option.
struct FOptionValues
{
	// The defaults matter: a default-made FOptionValues is what the getters must answer for an
	// option without a handler, and the main test compares against it directly.
	bool bBool = false;
	int32 Int = 0;
	float Float = 0.0f;
	// Compares the float exactly. That is wanted, because an option nobody wrote must give the
	// identical number in two readings.
	bool operator==(const FOptionValues& Other) const = default;
};

// The position in the result is the option's enum value, so callers can index it with the cast
// option. Asking all three getters for each option also shows a value that turns up in the wrong
// kind.
TArray<FOptionValues> ReadAllOptions(const UMyGameUserSettings* Settings)
{
	TArray<FOptionValues> Values;
	for (int32 Index = 0; Index < OptionCount; ++Index)
	{
		const EGameOption Option = static_cast<EGameOption>(Index);
		Values.Add({Settings->GetBoolGameOptionValue(Option), Settings->GetIntGameOptionValue(Option), Settings->GetFloatGameOptionValue(Option)});
	}
	return Values;
}

// The options whose answers differ between two readings.
TArray<EGameOption> ChangedOptions(const TArray<FOptionValues>& Before, const TArray<FOptionValues>& After)
{
	TArray<EGameOption> Changed;
	for (int32 Index = 0; Index < OptionCount; ++Index)
	{
		// One differing answer out of the three is enough. Walking the indices upwards leaves the
		// result sorted by enum value and without duplicates.
		if (!(Before[Index] == After[Index]))
		{
			Changed.Add(static_cast<EGameOption>(Index));
		}
	}
	return Changed;
}

// A reflected field of the settings as a number (bools as 0 and 1).
double ReadField(const UObject* Object, const TCHAR* Field)
{
	const FProperty* Property = Object->GetClass()->FindPropertyByName(FName(Field));
	if (!Property)
	{
		// Records the failure and goes on with -1, a number the callers do not expect, so the
		// comparison after it fails as well and names the value.
		ADD_FAILURE() << "no field " << TCHAR_TO_UTF8(Field);
		return -1.0;
	}
	const void* Value = Property->ContainerPtrToValuePtr(const_cast<UObject*>(Object));
	if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
	{
		return Bool->GetPropertyValue(Value) ? 1.0 : 0.0;
	}
	const FNumericProperty* Numeric = CastField<FNumericProperty>(Property);
	// Integers are widened to double, so an int field holding 3 reads as 3.0 and one comparison
	// serves both number types. A field that is neither bool nor numeric gives -1 without a
	// recorded failure of its own.
	return Numeric ? Numeric->GetFloatingPointPropertyValue(Value) : -1.0;
}

void WriteField(UObject* Object, const TCHAR* Field, double Number)
{
	FProperty* Property = Object->GetClass()->FindPropertyByName(FName(Field));
	// ASSERT leaves this helper only; the calling test carries on with the field unwritten and
	// reports the failure at its end.
	ASSERT_NE(Property, nullptr) << TCHAR_TO_UTF8(Field);
	void* Value = Property->ContainerPtrToValuePtr(Object);
	if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
	{
		Bool->SetPropertyValue(Value, Number != 0.0);
	}
	else if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property))
	{
		// Integer fields are written as int32 and other numbers as float, by a raw store. The
		// field must have exactly one of those two types, because a store of another width would
		// touch the wrong bytes.
		if (Numeric->IsInteger())
		{
			*static_cast<int32*>(Value) = static_cast<int32>(Number);
		}
		else
		{
			*static_cast<float*>(Value) = static_cast<float>(Number);
		}
	}
}

// Picks three things at once for a row: the type of the value passed to the wildcard, the getter
// that reads it back, and which two getters must stay at their defaults.
enum class EKind
{
	Bool,
	Int,
	Float,
};

// Filled by position in the table below, so the order of the members is the order in a row. New
// members belong at the end with a default, or existing rows would change their meaning.
struct FOptionRow
{
	EGameOption Option;
	EKind Kind;
	// The settings field behind the option; empty for the base's scalability groups, which only
	// their accessors reach.
	const TCHAR* Field;
	// What the option's setter pushes out between the two option events (for a bool written true,
	// the values below otherwise).
	TArray<FString> Pushed = {};
	// Written to ints and floats (bools flip); 0 means 3 for an int and 0.75 for a float.
	double Value = 0.0;
	// Another option that reads the same field.
	EGameOption SameField = EGameOption::None;
	// Read only: the write changes nothing.
	bool bReadOnly = false;
};

const TArray<FOptionRow>& OptionRows()
{
	// The main test runs the rows in this order on one settings object, so a row starts from what
	// earlier rows left. A number must differ from what the option holds when its row is reached,
	// or the write changes nothing and the comparison of changed options fails.
	static const TArray<FOptionRow> Rows = {
		// ---- bool ----
		{EGameOption::VrMode, EKind::Bool, TEXT("bVRMode")},
		{EGameOption::VRQuickRotation, EKind::Bool, TEXT("bVRQuickRotation")},
		{EGameOption::VRShowGripIcon, EKind::Bool, TEXT("bVRShowGripIcon")},
		{EGameOption::Running, EKind::Bool, TEXT("bRunningToggle")},
		{EGameOption::Aiming, EKind::Bool, TEXT("bAimingToggle")},
		{EGameOption::ChromaticAbberation, EKind::Bool, TEXT("bAbberationOn")},
		{EGameOption::FilmGrain, EKind::Bool, TEXT("bGrainIntensityEnabled")},
		{EGameOption::MotionBlur, EKind::Bool, TEXT("bMotionBlurEnabled")},
		{EGameOption::V_Sync, EKind::Bool, TEXT("bUseVSync")},
		{EGameOption::HighQualityTranslucentReflections, EKind::Bool, TEXT("bHighQualityTranslucentReflections")},
		{EGameOption::AMDFrameGeneration, EKind::Bool, TEXT("bAMDFrameGeneration")},
		{EGameOption::Vibration, EKind::Bool, TEXT("bVibrationsOn")},
		{EGameOption::ActiveTrigger, EKind::Bool, TEXT("bActiveTriggerOn")},
		{EGameOption::Subtitles, EKind::Bool, TEXT("bSubtitlesOn")},
		{EGameOption::ReducedPlayerFootstepsVolume, EKind::Bool, TEXT("bReducedPlayerFootstepsVolume")},
		{EGameOption::MouseInvertY, EKind::Bool, TEXT("bMouseInvertY")},
		{EGameOption::GamepadInvertY, EKind::Bool, TEXT("bGamepadInvertY")},
		{EGameOption::PickedItemsNotifications, EKind::Bool, TEXT("bPickedUpItemsNotificationsVisible")},
		{EGameOption::InteractiveObjectsHelpers, EKind::Bool, TEXT("bInteractiveObjectsHelpers")},
		{EGameOption::DetectionNotifications, EKind::Bool, TEXT("bDetectionSliderVisible"), {TEXT("SetDetectionSliderVisibility true")}},
		{EGameOption::UltravisionHighlights, EKind::Bool, TEXT("bUseUltravisionHighlight")},
		{EGameOption::QuestNotifications, EKind::Bool, TEXT("bQuestNotificationsVisible")},
		{EGameOption::SoundNotifications, EKind::Bool, TEXT("bUseNotificationSound")},
		{EGameOption::StreamerMode, EKind::Bool, TEXT("bIsStreamerMode")},
		{EGameOption::EnemyHealthBars, EKind::Bool, TEXT("bEnemiesHealthBarsVisible")},
		{EGameOption::DamageIndicator, EKind::Bool, TEXT("bDamageIndicatorVisible"), {TEXT("SetDamageIndicatorVisibility true")}},
		{EGameOption::CharacterNames, EKind::Bool, TEXT("bCharacterNamesVisible")},
		{EGameOption::ExperienceBar, EKind::Bool, TEXT("bExperienceBarVisible"), {TEXT("SetExperienceBarVisibility true")}},
		{EGameOption::CombatHud, EKind::Bool, TEXT("bCombatHUDAlwaysVisible")},
		{EGameOption::DetectionSound, EKind::Bool, TEXT("bUseDetectionSound")},
		{EGameOption::Crosshair, EKind::Bool, TEXT("bCrosshairVisible")},
		{EGameOption::QuestList, EKind::Bool, TEXT("bQuestListVisible"), {TEXT("SetQuestListVisibility true")}},
		{EGameOption::Compass, EKind::Bool, TEXT("bCompassVisible"), {TEXT("HandleCompassVisibility")}},
		{EGameOption::Tutorials, EKind::Bool, TEXT("bTutorialsOn")},
		{EGameOption::DisableGamepadDetection, EKind::Bool, TEXT("bDisableGamepadDetection")},
		{EGameOption::RightHandedControlsEnabled, EKind::Bool, TEXT("bRightHandedControlsEnabled")},
		{EGameOption::LessCameraShake, EKind::Bool, TEXT("bLessCameraShake")},
		// ---- float ----
		{EGameOption::ResolutionScale, EKind::Float, TEXT("CustomResolutionScaleValue")},
		{EGameOption::GammaCorrection, EKind::Float, TEXT("Gamma")},
		{EGameOption::Framerate, EKind::Float, TEXT("FrameRateLimit"), {}, 60.0},
		{EGameOption::FieldOfView, EKind::Float, TEXT("FieldOfView"), {}, 95.0},
		{EGameOption::MasterVolume, EKind::Float, TEXT("MasterVolume")},
		{EGameOption::Voices, EKind::Float, TEXT("VolumeVoices")},
		{EGameOption::Music, EKind::Float, TEXT("VolumeMusic")},
		{EGameOption::SFX, EKind::Float, TEXT("VolumeSFX")},
		{EGameOption::WeaponsBarVisibility, EKind::Float, TEXT("WeaponsBarVisibility"), {TEXT("SetWeaponsBarTransparency 0.75")}},
		{EGameOption::HealthBarVisibility, EKind::Float, TEXT("HealthBarVisibility"), {TEXT("SetHealthBarTransparency 0.75")}},
		{EGameOption::GamepadViewSensitivityX, EKind::Float, TEXT("ViewSensitivityX")},
		{EGameOption::GamepadViewSensitivityY, EKind::Float, TEXT("ViewSensitivityY")},
		{EGameOption::MouseSensitivity, EKind::Float, TEXT("MouseSensitivity")},
		{EGameOption::VRDefaultHeight, EKind::Float, TEXT("VRDefaultHeight")},
		{EGameOption::VRMovementSpeedMultiplier, EKind::Float, TEXT("VRMovementSpeedMultiplier")},
		// ---- int (the scalability groups start at 3, so they are written 1) ----
		{EGameOption::MaterialQuality, EKind::Int, TEXT("MaterialQualityLevel")},
		{EGameOption::PostProcessing, EKind::Int, TEXT(""), {}, 1.0},
		{EGameOption::ViewDistance, EKind::Int, TEXT(""), {}, 1.0},
		{EGameOption::AntiAliasing, EKind::Int, TEXT(""), {}, 1.0},
		{EGameOption::Effects, EKind::Int, TEXT(""), {}, 1.0},
		{EGameOption::Textures, EKind::Int, TEXT(""), {}, 1.0},
		{EGameOption::Shadows, EKind::Int, TEXT(""), {}, 1.0},
		{EGameOption::GlobalIllumination, EKind::Int, TEXT(""), {}, 1.0},
		{EGameOption::Reflections, EKind::Int, TEXT(""), {}, 1.0},
		{EGameOption::Foliage, EKind::Int, TEXT(""), {}, 1.0},
		{EGameOption::Shading, EKind::Int, TEXT(""), {}, 1.0},
		{EGameOption::Resolution, EKind::Int, TEXT("ResolutionIntValue")},
		{EGameOption::Graphic, EKind::Int, TEXT("GraphicQuality")},
		{EGameOption::WindowMode, EKind::Int, TEXT("FullscreenMode"), {}, 2.0},
		{EGameOption::ConsoleGraphicMode, EKind::Int, TEXT("ConsoleGraphicMode")},
		// TAA to TSR: no vendor upscaler is involved.
		{EGameOption::UpscalingMethod, EKind::Int, TEXT("UpscalingMethod"), {}, 1.0},
		{EGameOption::NvidiaDLSS, EKind::Int, TEXT("NvidiaDLSS")},
		{EGameOption::IntelXeSS, EKind::Int, TEXT("IntelXeSS")},
		{EGameOption::IntelXeFrameGeneration, EKind::Int, TEXT("IntelXeFrameGeneration")},
		{EGameOption::IntelXeLowLatency, EKind::Int, TEXT("IntelXeLowLatency")},
		{EGameOption::AmdFSR, EKind::Int, TEXT("AmdFSR")},
		{EGameOption::NvidiaReflexLowLatency, EKind::Int, TEXT("NvidiaReflexLowLatency")},
		{EGameOption::NvidiaFrameGeneration, EKind::Int, TEXT("NvidiaFrameGeneration")},
		{EGameOption::ReflectionMethod, EKind::Int, TEXT("ReflectionMethod")},
		{EGameOption::GamepadPreset, EKind::Int, TEXT("GamepadPresetValue"), {}, 0.0, EGameOption::ControlScheme},
		{EGameOption::Difficulty, EKind::Int, TEXT("Difficulty")},
		{EGameOption::ObjectiveMarkers, EKind::Int, TEXT("ObjectiveMarkersVisibilityMode")},
		{EGameOption::HudPreset, EKind::Int, TEXT("ImmersivePresetValue"), {TEXT("ImmersiveModeValueChanged")}},
		{EGameOption::PlayerSkin, EKind::Int, TEXT("PlayerSelectedSkinID")},
		{EGameOption::PistolSkin, EKind::Int, TEXT("PistolSelectedSkinID")},
		{EGameOption::DravikSkin, EKind::Int, TEXT("DravikSelectedSkinID")},
		{EGameOption::CryoSkin, EKind::Int, TEXT("CryoSelectedSkinID")},
		{EGameOption::VRDefaultControllerSide, EKind::Int, TEXT("VRDefaultControllerSide")},
		{EGameOption::VRVideoQualityPreset, EKind::Int, TEXT("VRVideoQualityPreset")},
		{EGameOption::VRAAQuality, EKind::Int, TEXT("VRAAQuality")},
		{EGameOption::VRGamepadPreset, EKind::Int, TEXT("VRGamepadPresetValue")},
		{EGameOption::ControlScheme, EKind::Int, TEXT("GamepadPresetValue"), {}, 0.0, EGameOption::GamepadPreset, true},
		{EGameOption::Language, EKind::Int, TEXT("Language"), {}, 0.0, EGameOption::None, true},
	};
	return Rows;
}

double WrittenNumber(const FOptionRow& Row)
{
	// Zero is the mark for "use the default", so a row cannot ask for 0 itself. FieldOfView gives
	// 95, Shadows gives 1, Difficulty has no value and gives 3, and MasterVolume, a float without
	// one, gives 0.75.
	if (Row.Value != 0.0)
	{
		return Row.Value;
	}
	return Row.Kind == EKind::Int ? 3.0 : 0.75;
}

// Writes the row's value in the row's own kind; the bool flips what the option answers now.
bool WriteRow(UMyGameUserSettings* Settings, const FOptionRow& Row, double& OutWritten)
{
	switch (Row.Kind)
	{
		case EKind::Bool:
		{
			// Flipping the current answer guarantees a change whatever the field held. On a fresh
			// object a bool that starts false is written true, and the pushed lines in the table
			// count on that when they end in "true".
			const bool bValue = !Settings->GetBoolGameOptionValue(Row.Option);
			OutWritten = bValue ? 1.0 : 0.0;
			return WriteByName(Settings, Row.Option, bValue);
		}
		case EKind::Int:
		{
			// The value must be a real int32 before it is passed on, since the wildcard goes by
			// the argument's type. Handing over the double from WrittenNumber would make it a
			// write to the float options.
			const int32 Value = static_cast<int32>(WrittenNumber(Row));
			OutWritten = Value;
			return WriteByName(Settings, Row.Option, Value);
		}
		case EKind::Float:
		default:
		{
			const float Value = static_cast<float>(WrittenNumber(Row));
			// The float is widened back to double, so the caller compares with what was really
			// passed and not with the table's double. The two agree for numbers a float holds
			// exactly, such as 0.75, 60 and 95.
			OutWritten = Value;
			return WriteByName(Settings, Row.Option, Value);
		}
	}
}

double ReadOption(const UMyGameUserSettings* Settings, EGameOption Option, EKind Kind)
{
	// Asks the one getter of the given kind and widens its answer to double, so the result can be
	// compared with the number WriteRow reports, with true as 1 and false as 0.
	switch (Kind)
	{
		case EKind::Bool:
			return Settings->GetBoolGameOptionValue(Option) ? 1.0 : 0.0;
		case EKind::Int:
			return Settings->GetIntGameOptionValue(Option);
		case EKind::Float:
		default:
			return Settings->GetFloatGameOptionValue(Option);
	}
}

bool IsUnhandled(EGameOption Option)
{
	// None, the values 1 to 45 and GraphicAutodetect make 47 options. Together with the 90 rows of
	// the table they cover the 137 of OptionCount. An option that gains a handler must leave this
	// condition and get a row, both in the same change.
	const int32 Index = static_cast<int32>(Option);
	return Option == EGameOption::None || (Index >= 1 && Index <= 45) || Option == EGameOption::GraphicAutodetect;
}
}

using namespace UserSettingsOptionTestsPrivate;

// Every option with a handler: its kind, the field it reads and writes (or the setter and what
// it pushes), the two events around the write, and nothing else changing. Options without a
// handler answer the defaults and ignore writes of every kind.
TEST(UserSettingsOptions, EveryOptionThroughTheGenericGettersAndTheWildcardWrite)
{
	FOptionWorld W;
	// Without the receivers the pushed lines would be missing and many rows would fail for a
	// reason that has nothing to do with the option, so the test stops here.
	ASSERT_TRUE(W.HasReceivers());
	UMyGameUserSettings* Settings = W.Settings.Get();

	// Serves two checks: a row that repeats an option fails at once, and after the loop the set
	// shows whether the table and IsUnhandled split the enum between them without a gap.
	TSet<EGameOption> Listed;
	for (const FOptionRow& Row : OptionRows())
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*Name(Row.Option)));
		EXPECT_FALSE(Listed.Contains(Row.Option)) << "listed twice";
		Listed.Add(Row.Option);

		if (Row.bReadOnly)
		{
			// The getter reads the field; a write of its kind raises the events and changes nothing.
			WriteField(Settings, Row.Field, 2.0);
			EXPECT_EQ(Settings->GetIntGameOptionValue(Row.Option), 2);
		}
		// Read after the direct field write above, so that for a read-only row only the wildcard
		// write can make a difference. It is read anew for each row because the values of earlier
		// rows stay in the object.
		const TArray<FOptionValues> Before = ReadAllOptions(Settings);
		OptionEventLog().Empty();
		double Written = 0.0;
		// A read-only row has the field at 2 and, having no value of its own, gets 3 written
		// through the wildcard. If the write took effect, the option would show up in the list of
		// changes, which is expected to be empty.
		ASSERT_TRUE(WriteRow(Settings, Row, Written));
		const TArray<FOptionValues> After = ReadAllOptions(Settings);

		// The order is part of the check: first the Changed event, then what the setter pushes,
		// then PostChanged. For QuestList that is "Changed QuestList", "SetQuestListVisibility
		// true", "PostChanged QuestList".
		TArray<FString> Expected = {TEXT("Changed ") + Name(Row.Option)};
		Expected.Append(Row.bReadOnly ? TArray<FString>() : Row.Pushed);
		Expected.Add(TEXT("PostChanged ") + Name(Row.Option));
		EXPECT_EQ(Joined(OptionEventLog()), Joined(Expected));

		TArray<EGameOption> ExpectedChanged;
		if (!Row.bReadOnly)
		{
			ExpectedChanged.Add(Row.Option);
			if (Row.SameField != EGameOption::None)
			{
				// Two options can answer from one field: writing GamepadPreset also changes what
				// ControlScheme reads, since both use GamepadPresetValue. Both must then be
				// expected as changed.
				ExpectedChanged.Add(Row.SameField);
			}
			// The two options were added in table order, but ChangedOptions lists by enum value,
			// and the joined texts match only in the same order.
			ExpectedChanged.Sort([](EGameOption A, EGameOption B) { return A < B; });
			EXPECT_DOUBLE_EQ(ReadOption(Settings, Row.Option, Row.Kind), Written);
			// The scalability groups have an empty field name. For them the getter's answer
			// checked above is the only proof of the write.
			if (*Row.Field)
			{
				EXPECT_DOUBLE_EQ(ReadField(Settings, Row.Field), Written);
			}
		}
		// Covers side effects in both directions: the written option must have changed, and a
		// setter that also altered a second option would add a name that is not expected.
		EXPECT_EQ(Joined(ChangedOptions(Before, After)), Joined(ExpectedChanged));

		// One kind per option: the other two getters answer their defaults.
		const FOptionValues& Now = After[static_cast<int32>(Row.Option)];
		// Read each line as "this is the row's kind, or the answer is the default". For a float
		// row the bool must be false and the int 0, while the float itself is left to the checks
		// above.
		EXPECT_TRUE(Row.Kind == EKind::Bool || !Now.bBool);
		EXPECT_TRUE(Row.Kind == EKind::Int || Now.Int == 0);
		EXPECT_TRUE(Row.Kind == EKind::Float || Now.Float == 0.0f);
	}

	for (int32 Index = 0; Index < OptionCount; ++Index)
	{
		const EGameOption Option = static_cast<EGameOption>(Index);
		// The equality works both ways. An option that is neither in the table nor in IsUnhandled
		// fails, and so does one that is in both, so no option can drop out of the test unseen.
		EXPECT_EQ(Listed.Contains(Option), !IsUnhandled(Option)) << TCHAR_TO_UTF8(*Name(Option));
		if (!IsUnhandled(Option))
		{
			continue;
		}
		SCOPED_TRACE(TCHAR_TO_UTF8(*Name(Option)));
		const TArray<FOptionValues> Before = ReadAllOptions(Settings);
		// This settings object has been through the writes of the whole table by now, and an
		// option without a handler must still answer false, 0 and 0.0.
		EXPECT_EQ(Before[Index], FOptionValues());
		OptionEventLog().Empty();
		const int32 IntValue = 3;
		const float FloatValue = 0.75f;
		const bool bBoolValue = true;
		// One write of each kind, since a handler might exist for one kind only. Each write raises
		// its own pair of events, which makes the six lines expected below.
		ASSERT_TRUE(WriteByName(Settings, Option, IntValue));
		ASSERT_TRUE(WriteByName(Settings, Option, FloatValue));
		ASSERT_TRUE(WriteByName(Settings, Option, bBoolValue));
		const FString Changed = TEXT("Changed ") + Name(Option);
		const FString Post = TEXT("PostChanged ") + Name(Option);
		EXPECT_EQ(Joined(OptionEventLog()), Joined(Events({Changed, Post, Changed, Post, Changed, Post})));
		// Compares the complete readings and not just this option, so a write to an option without
		// a handler may not land in another one either.
		EXPECT_EQ(ReadAllOptions(Settings), Before);
	}
}

// The value goes to the tables of its own kind only; the option argument counts by its integer
// value, and one that is not an integer names Resolution. A value of another type changes
// nothing between the two events.
TEST(UserSettingsOptions, TheWildcardReadsBothArgumentsByTheirTypes)
{
	FOptionWorld W;
	UMyGameUserSettings* Settings = W.Settings.Get();
	// The lambda performs the write, because each case has its own argument types and WriteByName
	// must be instantiated with exactly those. Announced and Changed are separate, since the
	// events are raised even when nothing is stored.
	struct FCase
	{
		const char* Name;
		std::function<bool(UMyGameUserSettings*)> Write;
		// The option both events name.
		EGameOption Announced;
		// The option whose answer changes to Expected (None: nothing changes).
		EGameOption Changed;
		EKind Kind;
		double Expected;
	};
	// A text that looks like a number, on purpose. If strings were parsed, the field of view would
	// become 95, and as an option argument it would name the option with value 95; the cases
	// expect no change and Resolution instead.
	const FString Text = TEXT("95");
	const FVector Vector(1.0, 2.0, 3.0);
	const TArray<FCase> Cases = {
		{"float to a float option", [](UMyGameUserSettings* S) { return WriteByName(S, EGameOption::FieldOfView, 95.0f); }, EGameOption::FieldOfView, EGameOption::FieldOfView, EKind::Float, 95.0},
		{"double to a float option", [](UMyGameUserSettings* S) { return WriteByName(S, EGameOption::MasterVolume, 0.5); }, EGameOption::MasterVolume, EGameOption::MasterVolume, EKind::Float, 0.5},
		{"int to a float option", [](UMyGameUserSettings* S) { return WriteByName(S, EGameOption::FieldOfView, int32(95)); }, EGameOption::FieldOfView, EGameOption::None, EKind::Float, 0.0},
		{"int to an int option", [](UMyGameUserSettings* S) { return WriteByName(S, EGameOption::Shadows, int32(2)); }, EGameOption::Shadows, EGameOption::Shadows, EKind::Int, 2.0},
		{"enum to an int option", [](UMyGameUserSettings* S) { return WriteByName(S, EGameOption::Difficulty, EGameDifficultyLevel::VE_Hard); }, EGameOption::Difficulty, EGameOption::Difficulty, EKind::Int, 2.0},
		{"float to an int option", [](UMyGameUserSettings* S) { return WriteByName(S, EGameOption::Shadows, 2.0f); }, EGameOption::Shadows, EGameOption::None, EKind::Int, 0.0},
		{"bool to an int option", [](UMyGameUserSettings* S) { return WriteByName(S, EGameOption::Shadows, true); }, EGameOption::Shadows, EGameOption::None, EKind::Int, 0.0},
		{"bool to a bool option", [](UMyGameUserSettings* S) { return WriteByName(S, EGameOption::Subtitles, true); }, EGameOption::Subtitles, EGameOption::Subtitles, EKind::Bool, 1.0},
		{"int to a bool option", [](UMyGameUserSettings* S) { return WriteByName(S, EGameOption::Subtitles, int32(1)); }, EGameOption::Subtitles, EGameOption::None, EKind::Bool, 0.0},
		{"string to any option", [&Text](UMyGameUserSettings* S) { return WriteByName(S, EGameOption::FieldOfView, Text); }, EGameOption::FieldOfView, EGameOption::None, EKind::Float, 0.0},
		{"vector to any option", [&Vector](UMyGameUserSettings* S) { return WriteByName(S, EGameOption::Subtitles, Vector); }, EGameOption::Subtitles, EGameOption::None, EKind::Bool, 0.0},
		{"option as a plain int", [](UMyGameUserSettings* S) { return WriteByName(S, int32(EGameOption::Compass), true); }, EGameOption::Compass, EGameOption::Compass, EKind::Bool, 1.0},
		{"option as a float", [](UMyGameUserSettings* S) { return WriteByName(S, float(static_cast<int32>(EGameOption::Shadows)), int32(4)); }, EGameOption::Resolution, EGameOption::Resolution, EKind::Int, 4.0},
		{"option as a string", [&Text](UMyGameUserSettings* S) { return WriteByName(S, Text, int32(5)); }, EGameOption::Resolution, EGameOption::Resolution, EKind::Int, 5.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Zero is unlike the 95 that several cases try to write, so a write that goes through is
		// visible as a change, and one that must not go through cannot hide behind an equal old
		// value.
		W.Settings->FieldOfView = 0.0f;
		const TArray<FOptionValues> Before = ReadAllOptions(Settings);
		OptionEventLog().Empty();
		ASSERT_TRUE(Case.Write(Settings));
		const TArray<FString> Expected = {TEXT("Changed ") + Name(Case.Announced), TEXT("PostChanged ") + Name(Case.Announced)};
		// Setters can log pushes of their own, as Compass does with "HandleCompassVisibility", and
		// those are not the subject here. The searched text ends in a blank and is also part of
		// "PostChanged ", so both option events pass the filter.
		const TArray<FString> Heard = OptionEventLog().FilterByPredicate([](const FString& Line) { return Line.Contains(TEXT("Changed ")); });
		EXPECT_EQ(Joined(Heard), Joined(Expected));
		const TArray<EGameOption> Changed = ChangedOptions(Before, ReadAllOptions(Settings));
		if (Case.Changed == EGameOption::None)
		{
			EXPECT_EQ(Joined(Changed), "");
		}
		else
		{
			// The list must hold exactly this one option, so a value that also reached a second
			// option, or a table of another kind, fails here before the value is compared.
			EXPECT_EQ(Joined(Changed), Joined(TArray<EGameOption>{Case.Changed}));
			EXPECT_DOUBLE_EQ(ReadOption(Settings, Case.Changed, Case.Kind), Case.Expected);
		}
		// Put the written option back so the next case starts from the same answers.
		W.Settings->SetShadowQuality(0);
		// Written straight to the fields, which raises no events and pushes nothing. A case for a
		// further option needs its field put back here too, to a value unlike the one it writes;
		// otherwise a later case may see no change or start from a leftover.
		W.Settings->bSubtitlesOn = false;
		W.Settings->bCompassVisible = false;
		W.Settings->ResolutionIntValue = 0;
		W.Settings->Difficulty = 0;
		W.Settings->MasterVolume = 0.0f;
	}
}

// The static form writes to the engine's settings object of the run, not to the caller, and
// does nothing when that object is not of the game's class.
TEST(UserSettingsOptions, TheStaticWriteReachesTheSettingsOfTheRun)
{
	FOptionWorld W;
	UMyGameUserSettings* Run = UMyGameUserSettings::GetMyGameUserSettings();
	ASSERT_NE(Run, nullptr);
	// The two objects must differ, or the checks below could not tell a write to the engine's
	// settings from a write to the caller.
	ASSERT_NE(Run, W.Settings.Get());
	const bool bWasOn = Run->bTutorialsOn;
	const EGameOption Option = EGameOption::Tutorials;
	// The opposite of the present value, so the write is visible whichever way the run's settings
	// stand.
	const bool bValue = !bWasOn;
	const FGameOptionArgument OptionArgument = FGameOptionArgument::Of(Option);
	const FGameOptionArgument ValueArgument = FGameOptionArgument::Of(bValue);
	ASSERT_TRUE(W.Settings->CallFunctionIfExists(TEXT("SetUserSettingsGameOptionValue"), OptionArgument, ValueArgument));
	EXPECT_EQ(Run->bTutorialsOn, bValue);
	EXPECT_FALSE(W.Settings->bTutorialsOn);
	EXPECT_TRUE(OptionEventLog().IsEmpty()) << "the test's own object heard nothing";
	// The run's settings outlive this test, so the field gets its old value back before the next
	// step, which also uses that value to notice an unwanted write.
	Run->bTutorialsOn = bWasOn;

	// With the engine's own settings class in its place there is nobody to write to.
	GEngine->GameUserSettings = NewObject<UGameUserSettings>(GetTransientPackage());
	// From the swap until the engine's settings are put back, the checks are EXPECT and not
	// ASSERT. An early return here would leave the base-class object in the engine for the tests
	// that follow.
	EXPECT_EQ(UMyGameUserSettings::GetMyGameUserSettings(), nullptr);
	// The call itself still succeeds, because the function exists on the caller's class. That
	// nothing was written shows only in the two comparisons after the engine's object is back.
	EXPECT_TRUE(W.Settings->CallFunctionIfExists(TEXT("SetUserSettingsGameOptionValue"), OptionArgument, ValueArgument));
	GEngine->GameUserSettings = Run;
	EXPECT_EQ(Run->bTutorialsOn, bWasOn);
	EXPECT_FALSE(W.Settings->bTutorialsOn);
}

// The scalability groups go through the base's accessors, which clamp.
TEST(UserSettingsOptions, ScalabilityOptionsAreClamped)
{
	FOptionWorld W;
	UMyGameUserSettings* Settings = W.Settings.Get();
	for (const EGameOption Option : {EGameOption::PostProcessing, EGameOption::ViewDistance, EGameOption::AntiAliasing, EGameOption::Effects,
			 EGameOption::Textures, EGameOption::Shadows, EGameOption::GlobalIllumination, EGameOption::Reflections, EGameOption::Foliage,
			 EGameOption::Shading})
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(*Name(Option)));
		// Pairs of the number written and the number read back: 9 is cut to 4, -3 is raised to 0,
		// and 2 passes unchanged. Ending on 2 shows that the clamping leaves a value inside 0 to 4
		// alone.
		for (const auto& [Written, Read] : {std::pair{9, 4}, std::pair{-3, 0}, std::pair{2, 2}})
		{
			ASSERT_TRUE(WriteByName(Settings, Option, Written));
			EXPECT_EQ(Settings->GetIntGameOptionValue(Option), Read) << "written " << Written;
		}
	}
}

// ---- Stored keys ----

namespace UserSettingsOptionTestsPrivate
{
// The configuration keys of the settings, in the file's order.
const TArray<FString>& KeyNames()
{
	// Must follow the declaration order of the fields, because the flag test compares the joined
	// names as one text. The position matters a second time: the round-trip test uses it as the
	// index from which SetDistinctValue derives a value, so keys of one type get different ones.
	static const TArray<FString> Names = {TEXT("BuildVersion"), TEXT("ActionMappings"), TEXT("ActionMappingsCache"), TEXT("GamepadActionMappings"),
		TEXT("Difficulty"), TEXT("NewGamePlusDifficulty"), TEXT("MouseSensitivity"), TEXT("GamepadPresetValue"), TEXT("ImmersivePresetValue"),
		TEXT("ResolutionIntValue"), TEXT("PlayerSelectedSkinID"), TEXT("PistolSelectedSkinID"), TEXT("DravikSelectedSkinID"),
		TEXT("CryoSelectedSkinID"), TEXT("bAimingToggle"), TEXT("bNotFirstTimeRunningGame"), TEXT("bRunningToggle"),
		TEXT("ObjectiveMarkersVisibilityMode"), TEXT("bEnemyIconAlwaysVisible"), TEXT("bCrosshairVisible"), TEXT("bUseUltravisionHighlight"),
		TEXT("bAbberationOn"), TEXT("bDetectionSliderVisible"), TEXT("bUseDetectionSound"), TEXT("bQuestListVisible"), TEXT("bCompassVisible"),
		TEXT("bExperienceBarVisible"), TEXT("bUseNotificationSound"), TEXT("bIsStreamerMode"), TEXT("bDamageIndicatorVisible"),
		TEXT("bSubtitlesOn"), TEXT("bReducedPlayerFootstepsVolume"), TEXT("bHighQualityTranslucentReflections"),
		TEXT("bPickedUpItemsNotificationsVisible"), TEXT("bQuestNotificationsVisible"), TEXT("bEnemiesHealthBarsVisible"),
		TEXT("bCharacterNamesVisible"), TEXT("bTutorialsOn"), TEXT("bInteractiveObjectsHelpers"), TEXT("bLessCameraShake"),
		TEXT("HealthBarVisibility"), TEXT("WeaponsBarVisibility"), TEXT("FieldOfView"), TEXT("BaseMinFieldOfView"), TEXT("BaseMaxFieldOfView"),
		TEXT("MasterVolume"), TEXT("VolumeSFX"), TEXT("VolumeMusic"), TEXT("VolumeVoices"), TEXT("Gamma"), TEXT("CustomResolutionScaleValue"),
		TEXT("MaterialQualityLevel"), TEXT("GraphicQuality"), TEXT("Language"), TEXT("bAutodetectPlatformLanguage"),
		TEXT("bGrainIntensityEnabled"), TEXT("bMotionBlurEnabled"), TEXT("ConsoleGraphicMode"), TEXT("UpscalingMethod"), TEXT("NvidiaDLSS"),
		TEXT("IntelXeSS"), TEXT("IntelXeFrameGeneration"), TEXT("IntelXeLowLatency"), TEXT("AmdFSR"), TEXT("bAMDFrameGeneration"),
		TEXT("NvidiaFrameGeneration"), TEXT("NvidiaReflexLowLatency"), TEXT("ReflectionMethod"), TEXT("bBrennicMode"),
		TEXT("bDisableGamepadDetection"), TEXT("bRightHandedControlsEnabled"), TEXT("bVRMode"), TEXT("bVibrationsOn"), TEXT("bActiveTriggerOn"),
		TEXT("bGamepadInvertY"), TEXT("bMouseInvertY"), TEXT("ViewSensitivityX"), TEXT("ViewSensitivityY"),
		TEXT("bUseLeftThumbstickForWeaponCircle"), TEXT("bVRFont"), TEXT("VRDefaultHeight"), TEXT("VRMovementSpeedMultiplier"),
		TEXT("bVRQuickRotation"), TEXT("bVRShowGripIcon"), TEXT("VRDefaultControllerSide"), TEXT("VRVideoQualityPreset"), TEXT("VRAAQuality"),
		TEXT("VRGamepadPresetValue"), TEXT("bDontShowDLCNotice")};
	return Names;
}

// Keys that stay out of the save slot.
const TArray<FString>& KeysNotSaved()
{
	// Taken out of the key list to get the fields expected in the save slot. The names must match
	// those in KeyNames exactly, since the filter compares strings and a misspelt one would simply
	// remove nothing.
	static const TArray<FString> Names = {TEXT("BuildVersion"), TEXT("ActionMappings"), TEXT("ActionMappingsCache"),
		TEXT("GamepadActionMappings"), TEXT("BaseMinFieldOfView"), TEXT("BaseMaxFieldOfView")};
	return Names;
}

// Reflected fields that are not keys but go to the slot (the session token goes sealed, apart).
const TArray<FString>& SavedFieldsNotKeys()
{
	// Appended behind the saved keys when the flag test builds its expected list, so these fields
	// must be declared after those keys and in this order.
	static const TArray<FString> Names = {TEXT("bIsZelvanMenuHidden"), TEXT("CachedUserName"), TEXT("SavedFramerateLimit"),
		TEXT("bNonResolutionSettingsInitialized"), TEXT("bUpscalingSettingsInitialized")};
	return Names;
}

// Reflected fields that are not keys.
const TArray<FString>& FieldsNotKeys()
{
	// Contains the five names of the list above as well: such a field goes to the save slot and
	// still may not appear in the settings file. A new reflected field that is no key belongs
	// here.
	static const TArray<FString> Names = {TEXT("bIsZelvanMenuHidden"), TEXT("ZelvanToken"), TEXT("CachedUserName"),
		TEXT("bIsAntiAliasingCached"), TEXT("AntiAliasingCached"), TEXT("PostProcessCached"), TEXT("bCombatHUDAlwaysVisible"),
		TEXT("SoundClassSFX"), TEXT("SoundClassMusic"), TEXT("SoundClassVoices"), TEXT("SoundClassPlayerVoices"),
		TEXT("SoundClassPlayerFootsteps"), TEXT("WorldContextObject"), TEXT("SavedFramerateLimit"), TEXT("bNonResolutionSettingsInitialized"),
		TEXT("bUpscalingSettingsInitialized"), TEXT("UserSettingsSaveGame")};
	return Names;
}

// The settings' own reflected fields (not the base's), in declaration order, with a flag.
TArray<FString> DeclaredFieldsWith(EPropertyFlags Flag)
{
	TArray<FString> Names;
	// ChildProperties starts the list of the properties that this class declares itself; inherited
	// ones hang on the parent class and are not visited. The links run in declaration order, which
	// is what makes the result comparable with the key list.
	for (FField* Field = UMyGameUserSettings::StaticClass()->ChildProperties; Field; Field = Field->Next)
	{
		const FProperty* Property = CastField<FProperty>(Field);
		if (Property && Property->HasAnyPropertyFlags(Flag))
		{
			Names.Add(Property->GetName());
		}
	}
	return Names;
}

// A settings file of the test's own: the user-settings ini is read from and written to a
// temporary saved-data folder for the length of the scope.
class FSettingsFileScope
{
public:
	FSettingsFileScope()
		: Folder(MakeFolder())
		, Override(FString(Folder.string().c_str()) + TEXT("/"))
	{
		// Runs when both members are ready, so the override is already in force and the ini path
		// resolves into the temporary folder. Loading earlier would leave the path pointing at the
		// real file.
		FConfigCacheIni::LoadGlobalIniFile(GGameUserSettingsIni, TEXT("GameUserSettings"));
	}
	~FSettingsFileScope()
	{
		// The error code overload is used so that a failed removal does not throw out of a
		// destructor. The override is still active at this point, since members are destroyed only
		// after this body.
		std::error_code Error;
		std::filesystem::remove_all(Folder, Error);
	}

	// Drops what the cache holds and reads the file again, as the next run would.
	static void ReloadFromDisk() { FConfigCacheIni::LoadGlobalIniFile(GGameUserSettingsIni, TEXT("GameUserSettings")); }

	// Lets a test prove that the ini path really moved before it writes anything, so that a failed
	// override cannot overwrite the real settings file.
	bool IsInFolder(const FString& Path) const { return Path.StartsWith(FString(Folder.string().c_str())); }

private:
	static std::filesystem::path MakeFolder()
	{
		// The process id keeps test processes running side by side apart, and the counter does the
		// same for several scopes within one process, so no scope finds the files of another.
		static std::atomic<int32> Counter{0};
		const std::filesystem::path Path = std::filesystem::temp_directory_path()
			/ ("settings-keys-" + std::to_string(getpid()) + "-" + std::to_string(Counter++));
		std::filesystem::create_directories(Path);
		return Path;
	}

	// Must stay ahead of Override: members are initialised in the order of declaration, and the
	// override is built from this path.
	std::filesystem::path Folder;
	FScopedSavedDirOverride Override;

public:
	// Declared last: the ini goes back to the real folder once the override has been undone.
	struct FRestore
	{
		// Reads the ini again from wherever the path now resolves. The tests create this object
		// before the FSettingsFileScope, and locals are destroyed in reverse, so the override is
		// gone by the time this runs and the real file is loaded.
		~FRestore() { FConfigCacheIni::LoadGlobalIniFile(GGameUserSettingsIni, TEXT("GameUserSettings")); }
	};
};

// The keys with a fixed range and its ends: the enum-valued choices, the volumes and HUD opacities.
struct FKeyRange
{
	// Both ends belong to the range: the clamp test writes the maximum itself as its "inside"
	// value and expects no warning for it.
	const TCHAR* Key;
	double Min;
	double Max;
};

const TArray<FKeyRange>& RangedKeys()
{
	// These ends are used in two ways. The clamp test steps beyond them, and SetDistinctValue
	// takes the maximum for an int key, so an int key's maximum must also differ from what a fresh
	// object holds, or its round trip would prove nothing.
	static const TArray<FKeyRange> Ranges = {{TEXT("Difficulty"), 0, 4}, {TEXT("NewGamePlusDifficulty"), 0, 4},
		{TEXT("HealthBarVisibility"), 0, 1}, {TEXT("WeaponsBarVisibility"), 0, 1}, {TEXT("MasterVolume"), 0, 1}, {TEXT("VolumeSFX"), 0, 1},
		{TEXT("VolumeMusic"), 0, 1}, {TEXT("VolumeVoices"), 0, 1}, {TEXT("MaterialQualityLevel"), 0, 3}, {TEXT("Language"), 0, 12},
		{TEXT("ConsoleGraphicMode"), 0, 1}, {TEXT("UpscalingMethod"), 0, 4}, {TEXT("NvidiaDLSS"), 0, 7}, {TEXT("IntelXeSS"), 0, 7},
		{TEXT("IntelXeFrameGeneration"), 0, 1}, {TEXT("IntelXeLowLatency"), 0, 1}, {TEXT("AmdFSR"), 0, 4},
		{TEXT("NvidiaFrameGeneration"), 0, 4}, {TEXT("NvidiaReflexLowLatency"), 0, 3}, {TEXT("ReflectionMethod"), 0, 2}};
	return Ranges;
}

const FKeyRange* FindRange(const FString& Key)
{
	// Null means the key has no fixed range. A found pointer leads into the static table and so
	// stays valid after the call.
	return RangedKeys().FindByPredicate([&Key](const FKeyRange& Range) { return Key == Range.Key; });
}

// A number as the settings write it into their messages.
FString NumberText(const FProperty* Property, double Value)
{
	// An int is cut to its whole part first: 9.5 for Difficulty becomes "9". A float keeps its
	// fraction, and a whole one gets a decimal: 6.5 gives "6.5" and 1 gives "1.0". The same helper
	// writes the file and builds the expected warning, so both sides round alike.
	return CastField<FFloatProperty>(Property) ? FString::SanitizeFloat(float(Value)) : FString::FromInt(int32(Value));
}

// Gives a key a value no fresh object has: bools flip, numbers and strings get one of their own
// (inside its range for a key that has one).
void SetDistinctValue(UMyGameUserSettings* Settings, FProperty* Property, int32 Index)
{
	void* Value = Property->ContainerPtrToValuePtr(Settings);
	// With a range, an int gets its maximum and a float 0.25 plus 0.005 per index:
	// HealthBarVisibility at index 40 gets 0.45. Without one, GamepadPresetValue at index 7 gets
	// 107 and MouseSensitivity at index 6 gets 6.5. Going outside a range would not do, since
	// loading clamps and the key would come back changed.
	const FKeyRange* Range = FindRange(Property->GetName());
	if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
	{
		Bool->SetPropertyValue(Value, !Bool->GetPropertyValue(Value));
	}
	else if (CastField<FIntProperty>(Property))
	{
		// A fresh object holds the lowest value or the one above it.
		*static_cast<int32*>(Value) = Range ? int32(Range->Max) : 100 + Index;
	}
	else if (CastField<FFloatProperty>(Property))
	{
		*static_cast<float*>(Value) = Range ? 0.25f + 0.005f * static_cast<float>(Index) : 0.5f + static_cast<float>(Index);
	}
	else if (CastField<FStrProperty>(Property))
	{
		*static_cast<FString*>(Value) = FString::Printf(TEXT("Build %d.%d"), Index, Index + 1);
	}
	else if (CastField<FArrayProperty>(Property))
	{
		// An array key is taken to be a list of FMyActionMapping, and the store below casts to
		// that without a check. The first element carries values of its own; the second is a
		// default one, so the round trip also has to keep an element that says nothing.
		FMyActionMapping Mapping;
		Mapping.Action = FName(*FString::Printf(TEXT("Action%d"), Index));
		Mapping.bIsAxis = true;
		Mapping.Scale = -1.0f;
		Mapping.Key1 = EKeys::SpaceBar;
		Mapping.Key2 = EKeys::LeftMouseButton;
		Mapping.GamepadKey = EKeys::Gamepad_FaceButton_Bottom;
		Mapping.bHold = true;
		*static_cast<TArray<FMyActionMapping>*>(Value) = {Mapping, FMyActionMapping()};
	}
	else
	{
		// A key of a type without a branch above fails here, instead of going through the round
		// trip with its default value and passing for the wrong reason.
		ADD_FAILURE() << "no distinct value for " << TCHAR_TO_UTF8(*Property->GetName());
	}
}
}

// Exactly the keys are configuration fields, in their order, and exactly the saved fields carry
// the save-game flag.
TEST(UserSettingsKeys, ConfigAndSaveGameFlagsFollowTheKeyTable)
{
	EXPECT_EQ(Joined(DeclaredFieldsWith(CPF_Config)), Joined(KeyNames()));
	// Filtering keeps the order of the key list, so the joined text can still be compared with the
	// declaration order.
	TArray<FString> Saved = KeyNames().FilterByPredicate([](const FString& Key) { return !KeysNotSaved().Contains(Key); });
	Saved.Append(SavedFieldsNotKeys());
	EXPECT_EQ(Joined(DeclaredFieldsWith(CPF_SaveGame)), Joined(Saved));
	for (const FString& Field : FieldsNotKeys())
	{
		// Guards the list itself: the round-trip test only checks that these names are absent from
		// the file, and a misspelt or renamed field would be absent as well.
		EXPECT_NE(UMyGameUserSettings::StaticClass()->FindPropertyByName(FName(*Field)), nullptr) << TCHAR_TO_UTF8(*Field);
	}
}

// Every key written to the settings file comes back in a fresh object read from that file; the
// fields that are not keys are not in it.
TEST(UserSettingsKeys, EveryKeyRoundTripsThroughTheSettingsFile)
{
	FTestWorld World;
	// Has to stand before File. Locals are destroyed in reverse order, so File undoes its override
	// first and only then is the ini loaded again from its usual place.
	FSettingsFileScope::FRestore Restore;
	FSettingsFileScope File;
	// Checked before the first write, and fatal: if the path had not moved, SaveSettings below
	// would write the test's values into the real settings file.
	ASSERT_TRUE(File.IsInFolder(GGameUserSettingsIni)) << TCHAR_TO_UTF8(*GGameUserSettingsIni);

	TStrongObjectPtr<UMyGameUserSettings> Written(NewObject<UMyGameUserSettings>(GetTransientPackage()));
	TArray<FProperty*> Keys;
	for (const FString& Key : KeyNames())
	{
		FProperty* Property = UMyGameUserSettings::StaticClass()->FindPropertyByName(FName(*Key));
		ASSERT_NE(Property, nullptr) << TCHAR_TO_UTF8(*Key);
		// The number of keys collected so far is the index of this one, because the property is
		// added afterwards. The first key gets index 0, so BuildVersion becomes "Build 0.1".
		SetDistinctValue(Written.Get(), Property, Keys.Num());
		Keys.Add(Property);
	}
	// The fields that are not keys get values unlike a fresh object's too. Only then does it mean
	// something that they are missing from the file and that the second object reads them as
	// defaults.
	Written->bIsZelvanMenuHidden = true;
	Written->ZelvanToken = TEXT("token-not-for-the-file");
	Written->CachedUserName = TEXT("cached-user");
	Written->bIsAntiAliasingCached = true;
	Written->AntiAliasingCached = 3;
	Written->PostProcessCached = 2;
	Written->bCombatHUDAlwaysVisible = true;
	Written->SavedFramerateLimit = 30.0f;
	Written->bNonResolutionSettingsInitialized = true;
	Written->bUpscalingSettingsInitialized = true;
	Written->SaveSettings();

	FString FileText;
	// Read from disk and not from the config cache, so this sees what was really saved.
	ASSERT_TRUE(FFileHelper::LoadFileToString(FileText, *GGameUserSettingsIni));
	TArray<FString> Lines;
	FileText.ParseIntoArrayLines(Lines);
	for (const FString& Field : FieldsNotKeys())
	{
		// The "=" after the name makes it a match for the whole key, so a longer key that begins
		// with the same letters does not count.
		EXPECT_FALSE(Lines.ContainsByPredicate([&Field](const FString& Line) { return Line.StartsWith(Field + TEXT("=")); })) << TCHAR_TO_UTF8(*Field);
	}
	// Searched in the whole text and not only as a key, so the token may not turn up under another
	// name either.
	EXPECT_FALSE(FileText.Contains(TEXT("token-not-for-the-file")));
	for (const FString& Key : KeyNames())
	{
		// An array is stored with one line per element, and such lines can carry a "+" or a "."
		// before the key. Scalar keys appear without a prefix.
		const bool bInFile = Lines.ContainsByPredicate([&Key](const FString& Line)
			{ return Line.StartsWith(Key + TEXT("=")) || Line.StartsWith(TEXT("+") + Key + TEXT("=")) || Line.StartsWith(TEXT(".") + Key + TEXT("=")); });
		EXPECT_TRUE(bInFile) << TCHAR_TO_UTF8(*Key) << " is not in the file";
	}

	// The cache still holds what SaveSettings put there. Without reading the file again, the
	// second object could be filled from memory and the test would say nothing about the file.
	FSettingsFileScope::ReloadFromDisk();
	TStrongObjectPtr<UMyGameUserSettings> Read(NewObject<UMyGameUserSettings>(GetTransientPackage()));
	Read->LoadSettings();
	for (const FProperty* Key : Keys)
	{
		FString WrittenText;
		FString ReadText;
		// The exported texts serve the failure message only; the verdict comes from Identical,
		// which compares the values themselves, including the elements of the mapping arrays.
		Key->ExportTextItem_Direct(WrittenText, Key->ContainerPtrToValuePtr(Written.Get()), nullptr, nullptr, 0);
		Key->ExportTextItem_Direct(ReadText, Key->ContainerPtrToValuePtr(Read.Get()), nullptr, nullptr, 0);
		EXPECT_TRUE(Key->Identical(Key->ContainerPtrToValuePtr(Written.Get()), Key->ContainerPtrToValuePtr(Read.Get())))
			<< TCHAR_TO_UTF8(*Key->GetName()) << ": wrote " << TCHAR_TO_UTF8(*WrittenText) << ", read " << TCHAR_TO_UTF8(*ReadText);
	}
	// The written object had true here, as it had other non-default values in the fields below.
	// Defaults in the second object show that none of these came in through the file.
	EXPECT_FALSE(Read->bIsZelvanMenuHidden);
	EXPECT_TRUE(Read->ZelvanToken.IsEmpty());
	EXPECT_TRUE(Read->CachedUserName.IsEmpty());
	EXPECT_FALSE(Read->bIsAntiAliasingCached);
	EXPECT_FALSE(Read->bCombatHUDAlwaysVisible);
	EXPECT_EQ(Read->SavedFramerateLimit, 0.0f);
	EXPECT_FALSE(Read->bNonResolutionSettingsInitialized);
	EXPECT_FALSE(Read->bUpscalingSettingsInitialized);
}

// Values out of range in the settings file are clamped as it is read: each key to the nearer
// end of its range, with one warning naming the key, the value read and the value kept. Values
// in range are left as they are, without a word.
TEST(UserSettingsKeys, OutOfRangeValuesOfTheSettingsFileAreClamped)
{
	FTestWorld World;
	FSettingsFileScope::FRestore Restore;
	FSettingsFileScope File;
	ASSERT_TRUE(File.IsInFolder(GGameUserSettingsIni)) << TCHAR_TO_UTF8(*GGameUserSettingsIni);
	const TCHAR* const Section = TEXT("/Script/Game.MyGameUserSettings");

	// One pass over the ranges per side. Offset is added to the maximum or the minimum, depending
	// on bAboveMax, and an offset of exactly 0 marks the pass in which nothing may be clamped.
	struct FSide
	{
		const char* Name;
		double Offset;
		bool bAboveMax;
	};
	// For Difficulty with its range 0 to 4 the passes write 9 (9.5 cut to an int), -3 and 4. For
	// MasterVolume with 0 to 1 they write 6.5, -3.0 and 1.0.
	const FSide Sides[] = {{"above", 5.5, true}, {"below", -3.0, false}, {"inside", 0.0, false}};
	for (const FSide& Side : Sides)
	{
		SCOPED_TRACE(Side.Name);
		const bool bInside = Side.Offset == 0.0;
		for (const FKeyRange& Range : RangedKeys())
		{
			const FProperty* Property = UMyGameUserSettings::StaticClass()->FindPropertyByName(FName(Range.Key));
			ASSERT_NE(Property, nullptr) << TCHAR_TO_UTF8(Range.Key);
			const double Written = bInside ? Range.Max : (Side.bAboveMax ? Range.Max : Range.Min) + Side.Offset;
			// All ranged keys are written before a single load, so one pass also shows that
			// clamping one key does not disturb another. Keys without a range keep what the file
			// has.
			GConfig->SetString(Section, Range.Key, *NumberText(Property, Written), GGameUserSettingsIni);
		}
		// SetString changes the cache only. The value has to reach the disk first, because the
		// reload below drops the cache and would otherwise bring back the older file.
		GConfig->Flush(false, GGameUserSettingsIni);
		FSettingsFileScope::ReloadFromDisk();

		// Made after the reload and before LoadSettings, so that the warnings of the load are
		// caught and those of an earlier pass are not counted again.
		FLogLines Log;
		TStrongObjectPtr<UMyGameUserSettings> Read(NewObject<UMyGameUserSettings>(GetTransientPackage()));
		Read->LoadSettings();
		for (const FKeyRange& Range : RangedKeys())
		{
			SCOPED_TRACE(TCHAR_TO_UTF8(Range.Key));
			const FProperty* Property = UMyGameUserSettings::StaticClass()->FindPropertyByName(FName(Range.Key));
			// Inside, the maximum was written and must survive. Above, the maximum is the nearer
			// end, and below it is the minimum.
			const double Kept = bInside || Side.bAboveMax ? Range.Max : Range.Min;
			FString ReadText;
			Property->ExportTextItem_Direct(ReadText, Property->ContainerPtrToValuePtr(Read.Get()), nullptr, nullptr, 0);
			EXPECT_DOUBLE_EQ(FCString::Atod(*ReadText), Kept);
			// The " = " closes the key name, so the search finds lines about this key and not
			// about one whose name merely starts the same way.
			const FString Named = FString(TEXT("setting ")) + Range.Key + TEXT(" = ");
			const TArray<FString> Warnings = Log.LinesWith({Named});
			if (bInside)
			{
				EXPECT_TRUE(Warnings.IsEmpty()) << TCHAR_TO_UTF8(*Log.Joined());
				continue;
			}
			const double Written = (Side.bAboveMax ? Range.Max : Range.Min) + Side.Offset;
			// Fatal, because the next two checks index the first warning. It also demands one
			// warning per key, so a value clamped twice would fail.
			ASSERT_EQ(Warnings.Num(), 1) << TCHAR_TO_UTF8(*Log.Joined());
			// With Difficulty above its range the line must contain "setting Difficulty = 9" and
			// then "; 4 is kept". The number read is the one in the file, after the cut to an int.
			EXPECT_TRUE(Warnings[0].Contains(Named + NumberText(Property, Written))) << TCHAR_TO_UTF8(*Warnings[0]);
			EXPECT_TRUE(Warnings[0].Contains(TEXT("; ") + NumberText(Property, Kept) + TEXT(" is kept"))) << TCHAR_TO_UTF8(*Warnings[0]);
		}
	}
}

// ---- Setters with side effects ----

// Each setter writes its field, then reaches its receiver: the HUD widget of the player
// controller, the player character's HUD widget, its gamepad axis settings, the HUD actor or the
// engine's display gamma. Without a world the field is written and nothing is reached.
TEST(UserSettingsSetters, EachSetterReachesItsReceiver)
{
	struct FCase
	{
		const char* Name;
		std::function<void(UMyGameUserSettings*)> Set;
		const TCHAR* Field;
		double Value;
		TArray<FString> Pushed;
		// What the receiver holds afterwards, when it is not an event.
		std::function<double(const FOptionWorld&)> Received = nullptr;
	};
	// The bools are set to true, since a fresh object has them false and the change must be
	// visible. The floats are numbers that a float holds exactly, such as 0.25 and 1.75, so they
	// can be compared as doubles without a tolerance.
	const TArray<FCase> Cases = {
		{"compass", [](UMyGameUserSettings* S) { S->SetCompassVisible(true); }, TEXT("bCompassVisible"), 1.0, {TEXT("HandleCompassVisibility")}},
		{"damage indicator", [](UMyGameUserSettings* S) { S->SetDamageIndicatorVisible(true); }, TEXT("bDamageIndicatorVisible"), 1.0,
			{TEXT("SetDamageIndicatorVisibility true")}},
		{"experience bar", [](UMyGameUserSettings* S) { S->SetExperienceBarVisible(true); }, TEXT("bExperienceBarVisible"), 1.0,
			{TEXT("SetExperienceBarVisibility true")}},
		{"quest list", [](UMyGameUserSettings* S) { S->SetQuestListVisible(true); }, TEXT("bQuestListVisible"), 1.0, {TEXT("SetQuestListVisibility true")}},
		{"detection slider", [](UMyGameUserSettings* S) { S->SetDetectionSliderVisible(true); }, TEXT("bDetectionSliderVisible"), 1.0,
			{TEXT("SetDetectionSliderVisibility true")}},
		{"health bar", [](UMyGameUserSettings* S) { S->SetHealthBarVisibility(0.25f); }, TEXT("HealthBarVisibility"), 0.25,
			{TEXT("SetHealthBarTransparency 0.25")}},
		{"weapons bar", [](UMyGameUserSettings* S) { S->SetWeaponsBarVisibility(0.5f); }, TEXT("WeaponsBarVisibility"), 0.5,
			{TEXT("SetWeaponsBarTransparency 0.50")}},
		{"hud preset", [](UMyGameUserSettings* S) { S->SetImmersivePresetValue(2); }, TEXT("ImmersivePresetValue"), 2.0, {TEXT("ImmersiveModeValueChanged")}},
		{"view sensitivity x", [](UMyGameUserSettings* S) { S->SetViewSensitivityX(1.75f); }, TEXT("ViewSensitivityX"), 1.75, {},
			[](const FOptionWorld& W) { return double(W.Character->GamepadAxisSettings.GamepadInputYawScale); }},
		{"view sensitivity y", [](UMyGameUserSettings* S) { S->SetViewSensitivityY(0.25f); }, TEXT("ViewSensitivityY"), 0.25, {},
			[](const FOptionWorld& W) { return double(W.Character->GamepadAxisSettings.GamepadInputPitchScale); }},
		{"gamma, global", [](UMyGameUserSettings* S) { S->SetGammaLevel(1.5f); }, TEXT("Gamma"), 1.5, {},
			[](const FOptionWorld&) { return double(GEngine->DisplayGamma); }},
	};
	for (const bool bWithWorld : {true, false})
	{
		for (const FCase& Case : Cases)
		{
			SCOPED_TRACE(testing::Message() << Case.Name << (bWithWorld ? "" : ", no world"));
			// A new world for each case keeps one case's field and log from reaching the next, and
			// its destructor puts the engine's display gamma back after the gamma case.
			FOptionWorld W;
			ASSERT_TRUE(W.HasReceivers());
			// Taken before the setter runs: without a world the receiver must still hold this
			// value, which a comparison with a fixed number could not show.
			const double ReceivedBefore = Case.Received ? Case.Received(W) : 0.0;
			if (!bWithWorld)
			{
				// Cleared only now, after the receivers were built and checked. They all still
				// exist, so a setter that reached one without going through the context would be
				// noticed.
				W.Settings->WorldContextObject = nullptr;
			}
			Case.Set(W.Settings.Get());
			EXPECT_DOUBLE_EQ(ReadField(W.Settings.Get(), Case.Field), Case.Value);
			EXPECT_EQ(Joined(OptionEventLog()), Joined(bWithWorld ? Case.Pushed : TArray<FString>()));
			if (Case.Received)
			{
				// The display gamma is the engine's own: it follows without a world too.
				const bool bReached = bWithWorld || Case.Field == FString(TEXT("Gamma"));
				EXPECT_DOUBLE_EQ(Case.Received(W), bReached ? Case.Value : ReceivedBefore);
			}
		}
	}
	// The other axis keeps its scale.
	FOptionWorld W;
	// Remembered before the yaw sensitivity is set, because both scales sit in one struct and a
	// setter that replaced the whole struct would lose the other one.
	const float PitchScaleBefore = W.Character->GamepadAxisSettings.GamepadInputPitchScale;
	W.Settings->SetViewSensitivityX(2.0f);
	EXPECT_FLOAT_EQ(W.Character->GamepadAxisSettings.GamepadInputPitchScale, PitchScaleBefore);
}

// In the post-process gamma mode the setter leaves the engine's gamma to the next apply.
TEST(UserSettingsSetters, GammaInPostProcessModeLeavesTheDisplayGamma)
{
	FOptionWorld W;
	// Makes sure the mode really starts as Global, so the switch in the next line is a change and
	// the unchanged display gamma can be put down to it.
	EXPECT_EQ(W.Settings->GetGammaMode(), EGammaMode::Global);
	W.Settings->SetGammaMode(EGammaMode::SimulatedByPostProcessVolume);
	const float Before = GEngine->DisplayGamma;
	// Half a unit away from the engine's value, so that the field and the display gamma can be
	// told apart afterwards.
	W.Settings->SetGammaLevel(Before + 0.5f);
	EXPECT_FLOAT_EQ(W.Settings->Gamma, Before + 0.5f);
	EXPECT_FLOAT_EQ(GEngine->DisplayGamma, Before);
}

// The difficulty is stored as given: the game state clamps what it reads, not the settings.
TEST(UserSettingsSetters, DifficultyIsStoredAsGiven)
{
	FOptionWorld W;
	// Lies outside the 0 to 4 that loading the settings file allows. The setter does not clamp,
	// and the getter hands the same 7 back.
	W.Settings->SetDifficultyLevel(7);
	EXPECT_EQ(W.Settings->Difficulty, 7);
	EXPECT_EQ(W.Settings->GetDifficultyLevel(), 7);
	W.Settings->SetDifficultyLevelForNewGamePlus(-2);
	EXPECT_EQ(W.Settings->NewGamePlusDifficulty, -2);
	// The new-game-plus value has its own field, so setting it to -2 must not disturb the 7 stored
	// before.
	EXPECT_EQ(W.Settings->Difficulty, 7);
}

// Handedness is stored only while a player runs; detection switching goes to the platform.
TEST(UserSettingsSetters, HandednessNeedsAPlayerAndDetectionReachesThePlatform)
{
	FOptionWorld W;
	// With the controller present the value is stored. It leaves the field at false, so the later
	// attempt to write true without a player would be visible if it went through.
	W.Settings->SetRightHandedControlsEnabled(false);
	EXPECT_FALSE(W.Settings->bRightHandedControlsEnabled);
	W.Settings->WorldContextObject = nullptr;
	W.Settings->SetRightHandedControlsEnabled(true);
	EXPECT_FALSE(W.Settings->bRightHandedControlsEnabled) << "no player controller to hand the controls to";

	// True comes before false, so the loop checks both directions and ends with detection running
	// on the shared platform object.
	for (const bool bDisable : {true, false})
	{
		W.Settings->SetDisableGamepadDetection(bDisable);
		EXPECT_EQ(W.Settings->bDisableGamepadDetection, bDisable);
		EXPECT_EQ(GenericApplication::GetPlatformApplication().IsGamepadDetectionStopped(), bDisable);
	}
}

// ---- Resets ----

namespace UserSettingsOptionTestsPrivate
{
// A key and the value the resets give it.
struct FResetValue
{
	// Names a reflected field, so keys of different types fit in one list: bools are given as 0
	// and 1, and ints and floats as doubles.
	const TCHAR* Field;
	double Value;
};

const TArray<FResetValue> AudioResets = {{TEXT("MasterVolume"), 1.0}, {TEXT("VolumeSFX"), 1.0}, {TEXT("VolumeMusic"), 1.0},
	{TEXT("VolumeVoices"), 1.0}, {TEXT("bReducedPlayerFootstepsVolume"), 0.0}};
// Shares the vibration and trigger keys with the gamepad group below. The test must therefore not
// treat a key as foreign just because another group lists it too. The 0.07f is a float literal on
// purpose, so it equals what the float field holds.
const TArray<FResetValue> ControlsResets = {{TEXT("MouseSensitivity"), 0.07f}, {TEXT("bAimingToggle"), 0.0}, {TEXT("bRunningToggle"), 1.0},
	{TEXT("bVibrationsOn"), 1.0}, {TEXT("bActiveTriggerOn"), 1.0}};
const TArray<FResetValue> GamepadResets = {{TEXT("bVibrationsOn"), 1.0}, {TEXT("bActiveTriggerOn"), 1.0}, {TEXT("ViewSensitivityX"), 1.0},
	{TEXT("ViewSensitivityY"), 1.0}, {TEXT("bGamepadInvertY"), 0.0}};
// The largest group; its list must be kept complete by hand. A key that the reset writes but that
// is listed nowhere would not be noticed by the test.
const TArray<FResetValue> GameplayResets = {{TEXT("Difficulty"), 1.0}, {TEXT("ObjectiveMarkersVisibilityMode"), 0.0}, {TEXT("bVRMode"), 0.0},
	{TEXT("ImmersivePresetValue"), 0.0}, {TEXT("bDisableGamepadDetection"), 0.0}, {TEXT("PlayerSelectedSkinID"), 0.0},
	{TEXT("PistolSelectedSkinID"), 0.0}, {TEXT("NewGamePlusDifficulty"), 1.0}, {TEXT("bCombatHUDAlwaysVisible"), 0.0},
	{TEXT("bEnemyIconAlwaysVisible"), 0.0}, {TEXT("bCrosshairVisible"), 1.0}, {TEXT("bUseUltravisionHighlight"), 1.0},
	{TEXT("bPickedUpItemsNotificationsVisible"), 1.0}, {TEXT("bQuestNotificationsVisible"), 1.0}, {TEXT("bEnemiesHealthBarsVisible"), 1.0},
	{TEXT("bCharacterNamesVisible"), 1.0}, {TEXT("bTutorialsOn"), 1.0}, {TEXT("bInteractiveObjectsHelpers"), 1.0},
	{TEXT("bDetectionSliderVisible"), 1.0}, {TEXT("bUseDetectionSound"), 1.0}, {TEXT("bQuestListVisible"), 1.0}, {TEXT("bCompassVisible"), 1.0},
	{TEXT("bDamageIndicatorVisible"), 1.0}, {TEXT("bExperienceBarVisible"), 1.0}, {TEXT("bUseNotificationSound"), 1.0},
	{TEXT("HealthBarVisibility"), 1.0}, {TEXT("WeaponsBarVisibility"), 1.0}};
// One key, but a group of its own: this reset announces itself with an event, which the other
// partial resets do not.
const TArray<FResetValue> PresetsResets = {{TEXT("GamepadPresetValue"), 0.0}};
const TArray<FResetValue> VRResets = {{TEXT("bVRQuickRotation"), 1.0}, {TEXT("bVRShowGripIcon"), 1.0}, {TEXT("VRDefaultHeight"), 180.0},
	{TEXT("VRMovementSpeedMultiplier"), 2.0}, {TEXT("VRDefaultControllerSide"), 0.0}, {TEXT("VRVideoQualityPreset"), 1.0},
	{TEXT("VRAAQuality"), 2.0}, {TEXT("VRGamepadPresetValue"), 1.0}};
// Keys no reset writes (the video reset's own keys are left to its tests).
const TArray<const TCHAR*> NeverReset = {TEXT("DravikSelectedSkinID"), TEXT("CryoSelectedSkinID"), TEXT("bNotFirstTimeRunningGame"),
	TEXT("bIsStreamerMode"), TEXT("bLessCameraShake"), TEXT("bSubtitlesOn"), TEXT("Language"), TEXT("bAutodetectPlatformLanguage"),
	TEXT("bBrennicMode"), TEXT("bRightHandedControlsEnabled"), TEXT("bMouseInvertY"), TEXT("bVRFont"), TEXT("bDontShowDLCNotice")};

// A value unlike the reset one.
double Junk(double ResetValue)
{
	// Works for bools and numbers alike: 0 becomes 1, 1 becomes 0, and others move up by 5, so 180
	// becomes 185 and 2 becomes 7. A bool therefore always gets its opposite, and no result equals
	// the input.
	return ResetValue == 0.0 ? 1.0 : (ResetValue == 1.0 ? 0.0 : ResetValue + 5.0);
}
}

// Each reset writes its group's values and nothing else; only the full reset and the presets
// reset announce the gamepad presets, and no reset pushes anything to the HUD.
TEST(UserSettingsResets, EachGroupWritesItsValuesAndNoOthers)
{
	struct FCase
	{
		const char* Name;
		std::function<void(UMyGameUserSettings*)> Reset;
		// The groups the reset must write. A case with more than one group is the full reset, and
		// the check of the key mappings below tells it apart by that number.
		TArray<TArray<FResetValue>> Groups;
		TArray<FString> Heard;
	};
	const TArray<FCase> Cases = {
		{"audio", [](UMyGameUserSettings* S) { S->SetToDefaultsAudio(); }, {AudioResets}, {}},
		{"controls", [](UMyGameUserSettings* S) { S->SetToDefaultsControls(); }, {ControlsResets}, {}},
		{"gamepad", [](UMyGameUserSettings* S) { S->SetToDefaultsGamepad(); }, {GamepadResets}, {}},
		{"gameplay", [](UMyGameUserSettings* S) { S->SetToDefaultsGameplay(); }, {GameplayResets}, {}},
		{"presets", [](UMyGameUserSettings* S) { S->SetToDefaultsPresets(); }, {PresetsResets}, {TEXT("GamepadPresetsReset")}},
		{"vr", [](UMyGameUserSettings* S) { S->SetToDefaultsVR(); }, {VRResets}, {}},
		{"everything", [](UMyGameUserSettings* S) { S->SetToDefaults(); },
			{AudioResets, ControlsResets, GamepadResets, GameplayResets, PresetsResets, VRResets}, {TEXT("GamepadPresetsReset")}},
	};
	// Keys shared by two groups appear twice here. That does no harm, because both groups give
	// them the same reset value and so the same junk value.
	TArray<FResetValue> All;
	for (const TArray<FResetValue>* Group : {&AudioResets, &ControlsResets, &GamepadResets, &GameplayResets, &PresetsResets, &VRResets})
	{
		All.Append(*Group);
	}
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FOptionWorld W;
		UMyGameUserSettings* Settings = W.Settings.Get();
		for (const FResetValue& Key : All)
		{
			// Writes to the field directly, past the setters, so that nothing is clamped, pushed
			// or announced while the starting state is laid out.
			WriteField(Settings, Key.Field, Junk(Key.Value));
		}
		for (const TCHAR* Field : NeverReset)
		{
			// These keys have no reset value to differ from, so the junk is derived from what a
			// fresh object holds. A reset that put them back to their defaults would thus be
			// caught.
			WriteField(Settings, Field, Junk(ReadField(Settings, Field)));
		}
		const TArray<double> NeverResetBefore = [&]
		{
			TArray<double> Values;
			for (const TCHAR* Field : NeverReset)
			{
				Values.Add(ReadField(Settings, Field));
			}
			return Values;
		}();
		// A single default mapping is enough, as only the count is checked later: 1 if the reset
		// left the mappings alone, 0 if it cleared them.
		Settings->ActionMappings = {FMyActionMapping()};
		OptionEventLog().Empty();

		Case.Reset(Settings);

		// Collected by name and not by group. For the controls reset the vibration key counts as
		// written, although the gamepad group lists it as well, and the loop after this one then
		// passes over it.
		TSet<FString> Written;
		for (const TArray<FResetValue>& Group : Case.Groups)
		{
			for (const FResetValue& Key : Group)
			{
				Written.Add(Key.Field);
				// The tolerance is for 0.07, which a float cannot hold exactly; the junk values
				// lie at least 1 away, so it cannot hide a missed write.
				EXPECT_NEAR(ReadField(Settings, Key.Field), Key.Value, 1e-6) << TCHAR_TO_UTF8(Key.Field);
			}
		}
		for (const FResetValue& Key : All)
		{
			if (!Written.Contains(Key.Field))
			{
				EXPECT_NEAR(ReadField(Settings, Key.Field), Junk(Key.Value), 1e-6) << TCHAR_TO_UTF8(Key.Field) << " is not this group's";
			}
		}
		for (int32 Index = 0; Index < NeverReset.Num(); ++Index)
		{
			// Compared exactly, since a field that nobody wrote must give the same number twice.
			EXPECT_EQ(ReadField(Settings, NeverReset[Index]), NeverResetBefore[Index]) << TCHAR_TO_UTF8(NeverReset[Index]);
		}
		// The full reset puts the key mappings back to the project's.
		EXPECT_EQ(Settings->ActionMappings.Num(), Case.Groups.Num() > 1 ? 0 : 1);
		// Only the PostChanged lines are dropped, so a reset may raise that event without failing
		// here. A Changed line or a push to a HUD widget stays in the list and fails the
		// comparison.
		const TArray<FString> Heard = OptionEventLog().FilterByPredicate([](const FString& Line) { return !Line.StartsWith(TEXT("PostChanged ")); });
		EXPECT_EQ(Joined(Heard), Joined(Case.Heard));
	}
}

// The key overrides go back to the project's only while the game's player is there to take them.
TEST(UserSettingsResets, KeyMappingsResetNeedsThePlayer)
{
	FOptionWorld W;
	FMyActionMapping Jump;
	Jump.Action = TEXT("Jump");
	Jump.Key1 = EKeys::J;
	W.Settings->ActionMappings = {Jump};
	// Without a context there is no player to hand the mappings to. The full reset still runs, and
	// the one override must survive it.
	W.Settings->WorldContextObject = nullptr;
	W.Settings->SetToDefaults();
	EXPECT_EQ(W.Settings->ActionMappings.Num(), 1);
	// The same object gets its context back, so the only difference between the two halves is
	// whether the player can be found. This time the mapping reset is called directly and must
	// empty the list.
	W.Settings->WorldContextObject = W.Controller;
	W.Settings->ResetKeyMappingsToDefaults();
	EXPECT_TRUE(W.Settings->ActionMappings.IsEmpty());
}

// The gamepad resets give the look inversion back to the player input as the option says.
TEST(UserSettingsResets, GamepadResetReachesTheInputInversion)
{
	FOptionWorld W;
	UPlayerInput* Input = W.Controller->PlayerInput;
	ASSERT_NE(Input, nullptr);
	const FName Gamepad(TEXT("LookUpGamepad"));
	// Remembered before anything is changed, so the axis can be handed back at the end in the
	// state it was found in.
	const bool bShipped = Input->GetInvertAxis(Gamepad);
	// Sets the option to true first, so that the reset has something to undo both in the field and
	// in the player input.
	W.Settings->SetGamepadInvertY(true);
	W.Settings->SetToDefaultsGamepad();
	EXPECT_FALSE(W.Settings->bGamepadInvertY);
	// The option says "not inverted" while the input's axis reads as inverted, and both are right:
	// the axis starts with the opposite sign, so the two flags run against each other.
	EXPECT_TRUE(Input->GetInvertAxis(Gamepad)) << "the gamepad look axis is defined with the other sign";
	// InvertAxis toggles instead of setting a state, so it may be called only when the present
	// state differs from the remembered one.
	if (Input->GetInvertAxis(Gamepad) != bShipped)
	{
		Input->InvertAxis(Gamepad);
	}
}
