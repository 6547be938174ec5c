// Key mappings, gamepad presets and the inversion and handedness switches of the user settings.

#include "Core/Settings/MyGameUserSettings.h"

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetBlueprintLibrary.h"
#include "Core/DataTableStore.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Input/MyPlayerInput.h"
#include "Engine/DataTable.h"
#include "Engine/World.h"
#include "GameFramework/InputSettings.h"
#include "GameFramework/PlayerInput.h"
#include "GenericPlatform/GenericApplication.h"
#include "HUD/Menus/KeyInputUserWidget.h"

namespace UserSettingsInputPrivate
{
// The bindings are the game's player controller's business: without it nothing is touched.
UMyPlayerInput* FindGamePlayerInput(UWorld* World)
{
	AMyPlayerController* Controller = World ? Cast<AMyPlayerController>(World->GetFirstPlayerController()) : nullptr;
	return Controller ? Cast<UMyPlayerInput>(Controller->PlayerInput.Get()) : nullptr;
}

// An axis entry speaks for one half of its axis: the mappings whose scale has its sign.
bool SameHalf(float Scale, float Sign)
{
	return Scale * Sign > 0.0f;
}

// The entry for an action, or for the half of an axis that Sign picks.
template<typename TMappings>
auto FindEntry(TMappings& Mappings, FName Action, bool bAxis, float Sign)
{
	return Mappings.FindByPredicate(
		[&](const FMyActionMapping& Entry) { return Entry.Action == Action && (!bAxis || SameHalf(Entry.Scale, Sign)); });
}

// The player input's bindings of the entry's action on keyboard and mouse keys go, in its own
// lists and among the engine's mappings (of the entry's half, for an axis).
void RemoveKeyboardBindings(UMyPlayerInput& Input, const FMyActionMapping& Entry)
{
	TArray<FInputActionKeyMapping> Held = Input.GetHoldBindings();
	Held.Append(Input.GetTapBindings());
	for (const FInputActionKeyMapping& Binding : Held)
	{
		if (Binding.ActionName == Entry.Action && !Binding.Key.IsGamepadKey())
		{
			Input.RemoveHeldBindings(Binding.ActionName, Binding.Key);
		}
	}

	if (Entry.bIsAxis)
	{
		Input.AxisMappings.RemoveAll([&](const FInputAxisKeyMapping& Mapping) {
			return Mapping.AxisName == Entry.Action && SameHalf(Mapping.Scale, Entry.Scale) && !Mapping.Key.IsGamepadKey();
		});
	}
	else
	{
		Input.ActionMappings.RemoveAll(
			[&](const FInputActionKeyMapping& Mapping) { return Mapping.ActionName == Entry.Action && !Mapping.Key.IsGamepadKey(); });
	}
}

// One engine mapping per key, without modifier keys; axis mappings take the entry's scale.
void AddKeyboardBindings(UMyPlayerInput& Input, const FMyActionMapping& Entry, const TArray<FKey>& Keys)
{
	for (const FKey& Key : Keys)
	{
		if (!Key.IsValid())
		{
			continue;
		}
		if (Entry.bIsAxis)
		{
			Input.AddAxisMapping(FInputAxisKeyMapping(Entry.Action, Key, Entry.Scale));
		}
		else
		{
			Input.AddActionMapping(FInputActionKeyMapping(Entry.Action, Key));
		}
	}
}

// The project's keyboard and mouse keys of an action, or of an axis whose scale passes the test,
// in the project's order.
template<typename TScaleTest>
TArray<FKey> ProjectKeyboardKeys(FName Action, bool bAxis, TScaleTest ScaleTest)
{
	const UInputSettings* Settings = GetDefault<UInputSettings>();
	TArray<FKey> Keys;
	if (bAxis)
	{
		for (const FInputAxisKeyMapping& Mapping : Settings->GetAxisMappings())
		{
			if (Mapping.AxisName == Action && ScaleTest(Mapping.Scale) && !Mapping.Key.IsGamepadKey())
			{
				Keys.Add(Mapping.Key);
			}
		}
	}
	else
	{
		for (const FInputActionKeyMapping& Mapping : Settings->GetActionMappings())
		{
			if (Mapping.ActionName == Action && !Mapping.Key.IsGamepadKey())
			{
				Keys.Add(Mapping.Key);
			}
		}
	}
	return Keys;
}

// Exactly two keys: the first two, padded with empty keys.
TArray<FKey> FirstTwo(const TArray<FKey>& Keys)
{
	TArray<FKey> Result;
	for (int32 Index = 0; Index < 2; ++Index)
	{
		Result.Add(Keys.IsValidIndex(Index) ? Keys[Index] : FKey());
	}
	return Result;
}

// The preset's settings in the order they are taken.
TArray<const FGamepadKeySetting*> OrderedSettings(const FGamePadPreset& P)
{
	return {&P.Jump, &P.Crouch, &P.Healing, &P.Sprint, &P.Shoot, &P.Reload, &P.Aim, &P.Activate, &P.Grenade, &P.Inventory,
		&P.Skip, &P.Map, &P.WeaponCircle, &P.MeleeAttack, &P.InGameMenu, &P.HealingItemChange, &P.GrenadeChange, &P.DetectiveMode,
		&P.Flashlight, &P.TakeAPhoto, &P.NextWeapon, &P.VRLeftGripAction, &P.VRRightGripAction, &P.VRLeftTriggerAction,
		&P.VRRightTriggerAction, &P.VRRotateLeft, &P.VRRotateRight, &P.VRButtonY, &P.VRButtonB, &P.VRButtonA, &P.VRTakePhoto,
		&P.Grab, &P.ReleaseThrowing, &P.TriggerFreeCamera, &P.Dash, &P.Shield, &P.SlomoBulletTime, &P.ShockWave,
		&P.CycleFireMode, &P.NightVisionMode, &P.Skills, &P.HUDInputAction, &P.ExitCSI};
}

// The row named by the preset number in decimal; null without the table or the row.
const FGamePadPreset* FindPresetRow(const UDataTable* Table, int32 Value)
{
	return Table ? Table->FindRow<FGamePadPreset>(FName(*FString::FromInt(Value)), FString(), false) : nullptr;
}
}

TArray<FKey> UMyGameUserSettings::GetKeyMappings(FName Action, bool bAxis, float Sign) const
{
	using namespace UserSettingsInputPrivate;
	if (const FMyActionMapping* Entry = FindEntry(ActionMappings, Action, bAxis, Sign))
	{
		return {Entry->Key1, Entry->Key2};
	}
	return FirstTwo(ProjectKeyboardKeys(Action, bAxis, [Sign](float Scale) { return SameHalf(Scale, Sign); }));
}

void UMyGameUserSettings::SetKeyMappings(FName Action, const TArray<FKey>& Keys, bool bAxis, float Sign)
{
	using namespace UserSettingsInputPrivate;
	FMyActionMapping* Entry = FindEntry(ActionMappings, Action, bAxis, Sign);
	if (Entry == nullptr)
	{
		FMyActionMapping Added;
		Added.Action = Action;
		Added.bIsAxis = bAxis;
		Added.Scale = Sign;
		Entry = &ActionMappings.Add_GetRef(Added);
	}
	const TArray<FKey> Chosen = FirstTwo(Keys);
	Entry->Key1 = Chosen[0];
	Entry->Key2 = Chosen[1];
}

void UMyGameUserSettings::SetGamepadMappings(FName Action, FKey Key, bool bAxis, float Sign, bool bHold)
{
	using namespace UserSettingsInputPrivate;
	if (FMyActionMapping* Entry = FindEntry(GamepadActionMappings, Action, bAxis, Sign))
	{
		Entry->bHold = bHold;
		Entry->GamepadKey = Key;
		return;
	}
	FMyActionMapping Added;
	Added.Action = Action;
	Added.bIsAxis = bAxis;
	Added.Scale = Sign;
	Added.GamepadKey = Key;
	Added.bHold = bHold;
	GamepadActionMappings.Add(Added);
}

void UMyGameUserSettings::SetGamepadPreset(const FGamePadPreset& Preset)
{
	bUseLeftThumbstickForWeaponCircle = Preset.bUseLeftThumbstickForWeaponCircle;
	for (const FGamepadKeySetting* Setting : UserSettingsInputPrivate::OrderedSettings(Preset))
	{
		SetGamepadMappings(Setting->Name, Setting->Key, false, 1.0f, Setting->bHold);
		// A combination binds the action to its combination key; the plain key is replaced.
		if (Setting->bCombination)
		{
			SetGamepadMappings(Setting->Name, Setting->CombinationKey, false, 1.0f, Setting->bHold);
		}
	}
	ApplyNonResolutionSettings();
}

void UMyGameUserSettings::SetGamepadPresetValue(int32 Value)
{
	GamepadPresetValue = Value;
	const UWorld* World = GetContextWorld();
	const AMyGameState* GameState = World ? World->GetGameState<AMyGameState>() : nullptr;
	const UDataTableStore* Store = GameState ? GameState->DataTableStore.Get() : nullptr;
	if (const FGamePadPreset* Row = UserSettingsInputPrivate::FindPresetRow(Store ? Store->GamepadPresets.Get() : nullptr, Value))
	{
		SetGamepadPreset(*Row);
	}
}

void UMyGameUserSettings::SetVRGamepadPreset(int32 Value)
{
	VRGamepadPresetValue = Value;
	const UWorld* World = GetContextWorld();
	const AMyGameMode* GameMode = World ? World->GetAuthGameMode<AMyGameMode>() : nullptr;
	if (const FGamePadPreset* Row = UserSettingsInputPrivate::FindPresetRow(GameMode ? GameMode->VRGamepadPresets.Get() : nullptr, Value))
	{
		SetGamepadPreset(*Row);
	}
}

void UMyGameUserSettings::ApplyKeyMappings()
{
	using namespace UserSettingsInputPrivate;
	UWorld* World = GetContextWorld();
	UMyPlayerInput* Input = FindGamePlayerInput(World);
	if (Input == nullptr)
	{
		return;
	}

	Input->ClearHeldBindings();

	// Keyboard and mouse: each override replaces the project's keys of its action (or half axis).
	for (const FMyActionMapping& Entry : ActionMappings)
	{
		RemoveKeyboardBindings(*Input, Entry);
		AddKeyboardBindings(*Input, Entry, {Entry.Key1, Entry.Key2});
	}

	// Gamepad: only the chosen bindings remain.
	for (int32 Index = Input->ActionMappings.Num() - 1; Index >= 0; --Index)
	{
		if (Input->ActionMappings[Index].Key.IsGamepadKey())
		{
			Input->ActionMappings.RemoveAt(Index);
		}
	}
	for (const FMyActionMapping& Entry : GamepadActionMappings)
	{
		const FInputActionKeyMapping Binding(Entry.Action, Entry.GamepadKey);
		if (Entry.bHold)
		{
			Input->AddHoldBinding(Binding);
		}
		else
		{
			Input->AddActionMapping(Binding);
		}
	}

	Input->RebuildHeldBindings();
	Input->ForceRebuildingKeyMaps(false);

	TArray<UUserWidget*> KeyWidgets;
	UWidgetBlueprintLibrary::GetAllWidgetsOfClass(World, KeyWidgets, UKeyInputUserWidget::StaticClass(), false);
	for (UUserWidget* Widget : KeyWidgets)
	{
		if (UKeyInputUserWidget* KeyWidget = Cast<UKeyInputUserWidget>(Widget))
		{
			KeyWidget->RefreshBoundKeys();
		}
	}

	UGlobalFunctionLibrary::RefreshUsingController(World);
}

// Without the game's player the stored overrides stay as they are.
void UMyGameUserSettings::ResetKeyMappingsToDefaults()
{
	using namespace UserSettingsInputPrivate;
	UMyPlayerInput* Input = FindGamePlayerInput(GetContextWorld());
	if (Input == nullptr)
	{
		return;
	}

	Input->ClearHeldBindings();
	for (const FMyActionMapping& Entry : ActionMappings)
	{
		RemoveKeyboardBindings(*Input, Entry);
		const float EntryScale = Entry.Scale;
		const TArray<FKey> ProjectKeys = ProjectKeyboardKeys(Entry.Action, Entry.bIsAxis, [EntryScale](float Scale) { return Scale == EntryScale; });
		AddKeyboardBindings(*Input, Entry, FirstTwo(ProjectKeys));
	}
	ActionMappings.Empty();
	ApplyKeyMappings();
}

TArray<FKey> UMyGameUserSettings::GetKeysExecutingInGameMenuAction() const
{
	return {EKeys::Gamepad_Special_Right, EKeys::BackSpace, EKeys::Escape, EKeys::OculusTouch_Left_Menu_Click};
}

FKey UMyGameUserSettings::GetNoneKey() const
{
	return EKeys::Invalid;
}

void UMyGameUserSettings::SetMouseInvertY(bool bValue)
{
	bMouseInvertY = bValue;
	static const FName LookUpMouse(TEXT("LookUpMouse"));
	UPlayerInput* Input = GetFirstPlayerInput();
	if (Input && Input->GetInvertAxis(LookUpMouse) != bValue)
	{
		Input->InvertAxis(LookUpMouse);
	}
}

void UMyGameUserSettings::SetGamepadInvertY(bool bValue)
{
	bGamepadInvertY = bValue;
	static const FName LookUpGamepad(TEXT("LookUpGamepad"));
	UPlayerInput* Input = GetFirstPlayerInput();
	if (Input && Input->GetInvertAxis(LookUpGamepad) == bValue)
	{
		Input->InvertAxis(LookUpGamepad);
	}
}

// Only a running player has controls to hand over; without one nothing is stored.
void UMyGameUserSettings::SetRightHandedControlsEnabled(bool bValue)
{
	UWorld* World = GetContextWorld();
	if (AMyPlayerController* Controller = World ? Cast<AMyPlayerController>(World->GetFirstPlayerController()) : nullptr)
	{
		bRightHandedControlsEnabled = bValue;
		Controller->ApplyHandedControls(bValue);
	}
}

void UMyGameUserSettings::SetDisableGamepadDetection(bool bValue)
{
	bDisableGamepadDetection = bValue;
	GenericApplication::GetPlatformApplication().SetGamepadDetectionStopped(bValue);
}
