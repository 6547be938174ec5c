/*
 * Keeps one process-wide application, answers work-area queries from the override or a fixed
 * default, and broadcasts focus changes.
 */
#include "GenericPlatform/GenericApplication.h"

#include "Misc/CoreDelegates.h"

GenericApplication& GenericApplication::GetPlatformApplication()
{
	static GenericApplication Application;
	return Application;
}

FPlatformRect GenericApplication::GetWorkArea(const FPlatformRect& /*CurrentWindow*/) const
{
	return bHasWorkAreaOverride ? WorkAreaOverride : FPlatformRect(0, 0, 1920, 1080);
}

void GenericApplication::SetApplicationActive(bool bActive)
{
	if (bActive == bApplicationActive)
	{
		return;
	}
	// Stored before the broadcast, so handlers calling IsApplicationActive see the new state.
	bApplicationActive = bActive;
	if (bActive)
	{
		FCoreDelegates::ApplicationHasReactivatedDelegate.Broadcast();
	}
	else
	{
		FCoreDelegates::ApplicationWillDeactivateDelegate.Broadcast();
	}
}
