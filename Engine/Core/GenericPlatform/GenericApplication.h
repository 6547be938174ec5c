#pragma once

// GenericApplication: the platform application behind the windows and input. Headless there
// is no window; it keeps the switches the game sets on it (gamepad detection) so they can be
// read back.

#include "CoreTypes.h"

class CORE_API GenericApplication
{
public:
	// The process-wide platform application.
	static GenericApplication& GetPlatformApplication();

	// Stops the platform looking for newly plugged-in gamepads (true) or resumes it (false).
	void SetGamepadDetectionStopped(bool bStopped) { bGamepadDetectionStopped = bStopped; }
	bool IsGamepadDetectionStopped() const { return bGamepadDetectionStopped; }

private:
	bool bGamepadDetectionStopped = false;
};
