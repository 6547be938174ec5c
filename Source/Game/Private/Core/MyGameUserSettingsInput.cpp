// Key mappings, gamepad presets and the inversion and handedness switches of the user settings.

#include "Core/MyGameUserSettings.h"

#include "GameFramework/PlayerInput.h"

void UMyGameUserSettings::ApplyKeyMappings()
{
}

void UMyGameUserSettings::ResetKeyMappingsToDefaults()
{
}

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

void UMyGameUserSettings::SetRightHandedControlsEnabled(bool bValue)
{
	bRightHandedControlsEnabled = bValue;
}

void UMyGameUserSettings::SetDisableGamepadDetection(bool bValue)
{
	bDisableGamepadDetection = bValue;
}
