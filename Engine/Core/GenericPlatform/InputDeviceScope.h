#pragma once

// FInputDeviceScope: names the input device whose input is being processed. Whoever delivers a
// device's input opens a scope around it; code running inside (key handlers, settings) asks
// GetCurrent() which hardware produced it. Scopes nest; the innermost one is current. Per thread.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"

class IInputDevice;

struct CORE_API FInputDeviceScope
{
	FInputDeviceScope(IInputDevice* InInputDevice, FName InInputDeviceName, int32 InHardwareDeviceHandle = -1, FString InHardwareDeviceIdentifier = FString());
	~FInputDeviceScope();

	FInputDeviceScope(const FInputDeviceScope&) = delete;
	FInputDeviceScope& operator=(const FInputDeviceScope&) = delete;

	// The innermost open scope of this thread, null when no device input is being processed.
	static const FInputDeviceScope* GetCurrent();

	IInputDevice* InputDevice = nullptr;
	FName InputDeviceName;
	int32 HardwareDeviceHandle = -1;
	// e.g. "XInputController", "DualSense", "DualShock4".
	FString HardwareDeviceIdentifier;

private:
	const FInputDeviceScope* Outer = nullptr;
};
