#pragma once

// One key or axis event as the viewport client hands it to the player controller.
// There is no viewport in a headless run, so the event carries only the device and the key.

#include "CoreTypes.h"
#include "Engine/EngineBaseTypes.h"
#include "InputCoreTypes.h"

struct FInputKeyEventArgs
{
	FInputKeyEventArgs() = default;

	// A key going down, up or repeating.
	FInputKeyEventArgs(int32 InControllerId, FKey InKey, EInputEvent InEvent, float InAmountDepressed = 1.0f, bool bInIsTouchEvent = false)
		: ControllerId(InControllerId)
		, InputDevice(FInputDeviceId::CreateFromInternalId(InControllerId))
		, Key(InKey)
		, Event(InEvent)
		, AmountDepressed(InAmountDepressed)
		, bIsTouchEvent(bInIsTouchEvent)
	{
	}

	FInputKeyEventArgs(FInputDeviceId InInputDevice, FKey InKey, EInputEvent InEvent, float InAmountDepressed = 1.0f, bool bInIsTouchEvent = false)
		: ControllerId(InInputDevice.GetId())
		, InputDevice(InInputDevice)
		, Key(InKey)
		, Event(InEvent)
		, AmountDepressed(InAmountDepressed)
		, bIsTouchEvent(bInIsTouchEvent)
	{
	}

	// An analog sample: Delta is the stick or trigger position, or the mouse movement.
	FInputKeyEventArgs(FInputDeviceId InInputDevice, FKey InKey, float InDelta, float InDeltaTime, int32 InNumSamples)
		: ControllerId(InInputDevice.GetId())
		, InputDevice(InInputDevice)
		, Key(InKey)
		, Event(IE_Axis)
		, AmountDepressed(InDelta)
		, NumSamples(InNumSamples)
		, DeltaTime(InDeltaTime)
	{
	}

	bool IsGamepad() const { return Key.IsGamepadKey(); }

	int32 ControllerId = 0;
	FInputDeviceId InputDevice;
	FKey Key;
	EInputEvent Event = IE_Pressed;
	// 1 for a key press, 0 for a release, the value for an axis.
	float AmountDepressed = 1.0f;
	int32 NumSamples = 0;
	float DeltaTime = 1.0f / 60.0f;
	bool bIsTouchEvent = false;
};
