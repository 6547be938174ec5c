#pragma once

// GenericApplication: the platform application behind the windows and input. Headless there
// is no window; it keeps the switches the game sets on it (gamepad detection) so they can be
// read back, reports one monitor whose work area tests may change, and says when the window loses
// or regains the focus.

#include "CoreTypes.h"

// A rectangle of desktop pixels: Left and Top inclusive, Right and Bottom exclusive.
struct FPlatformRect
{
	int32 Left = 0;
	int32 Top = 0;
	int32 Right = 0;
	int32 Bottom = 0;

	FPlatformRect() = default;
	FPlatformRect(int32 InLeft, int32 InTop, int32 InRight, int32 InBottom)
		: Left(InLeft)
		, Top(InTop)
		, Right(InRight)
		, Bottom(InBottom)
	{
	}

	bool operator==(const FPlatformRect& Other) const = default;
};

class CORE_API GenericApplication
{
public:
	// The process-wide platform application.
	static GenericApplication& GetPlatformApplication();

	// Stops the platform looking for newly plugged-in gamepads (true) or resumes it (false).
	void SetGamepadDetectionStopped(bool bStopped) { bGamepadDetectionStopped = bStopped; }
	bool IsGamepadDetectionStopped() const { return bGamepadDetectionStopped; }

	// The usable area (without task bars) of the monitor that holds CurrentWindow; an empty
	// rectangle means the primary monitor. Headless there is one 1920 x 1080 monitor.
	FPlatformRect GetWorkArea(const FPlatformRect& CurrentWindow) const;
	// Lets a test play a desktop of another size or with a task bar; Reset puts the headless one back.
	void SetWorkAreaOverride(const FPlatformRect& WorkArea) { WorkAreaOverride = WorkArea; bHasWorkAreaOverride = true; }
	void ResetWorkAreaOverride() { bHasWorkAreaOverride = false; }

	// The window losing (false) or regaining (true) the focus: raises the core delegates'
	// will-deactivate / has-reactivated events on a change; the same state again does nothing.
	// Headless nothing has a focus of its own, so the platform layer or a test switches it here.
	void SetApplicationActive(bool bActive);
	bool IsApplicationActive() const { return bApplicationActive; }

private:
	bool bApplicationActive = true;
	bool bGamepadDetectionStopped = false;
	bool bHasWorkAreaOverride = false;
	FPlatformRect WorkAreaOverride;
};
