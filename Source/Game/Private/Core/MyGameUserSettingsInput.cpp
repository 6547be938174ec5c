// Key mappings, gamepad presets and the inversion and handedness switches of the user settings.

#include "Core/MyGameUserSettings.h"

#include "Core/MyPlayerController.h"
#include "Engine/World.h"
#include "GameFramework/PlayerInput.h"
#include "GenericPlatform/GenericApplication.h"

namespace UserSettingsInputPrivate
{
// The bindings are the game's player controller's business: without it nothing is touched.
UPlayerInput* FindGamePlayerInput(UWorld* World)
{
	AMyPlayerController* Controller = World ? Cast<AMyPlayerController>(World->GetFirstPlayerController()) : nullptr;
	return Controller ? Controller->PlayerInput.Get() : nullptr;
}
}

// The bindings (keyboard overrides, gamepad lists, held bindings) are pushed by the game's player
// input, which takes them with its own lists; until it does, nothing here touches the engine's
// mappings, so the project's bindings stay in force.
void UMyGameUserSettings::ApplyKeyMappings()
{
}

// Without the game's player the stored overrides stay as they are.
void UMyGameUserSettings::ResetKeyMappingsToDefaults()
{
	if (UserSettingsInputPrivate::FindGamePlayerInput(GetContextWorld()))
	{
		ActionMappings.Empty();
		ApplyKeyMappings();
	}
}

// The preset tables come with the player input; until then only the choice is stored.
void UMyGameUserSettings::SetGamepadPresetValue(int32 Value)
{
	GamepadPresetValue = Value;
}

void UMyGameUserSettings::SetVRGamepadPreset(int32 Value)
{
	VRGamepadPresetValue = Value;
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
	if (World && World->GetFirstPlayerController())
	{
		bRightHandedControlsEnabled = bValue;
	}
}

void UMyGameUserSettings::SetDisableGamepadDetection(bool bValue)
{
	bDisableGamepadDetection = bValue;
	GenericApplication::GetPlatformApplication().SetGamepadDetectionStopped(bValue);
}
