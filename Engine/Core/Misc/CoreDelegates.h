#pragma once

// Process-wide notifications: engine start-up and shut-down, the application losing or
// regaining focus, and platform users signing in or out.

#include "CoreTypes.h"
#include "Delegates/Delegate.h"
#include "GenericPlatform/PlatformUserId.h"

class CORE_API FCoreDelegates
{
public:
	DECLARE_MULTICAST_DELEGATE(FSimpleMulticastDelegate);
	DECLARE_MULTICAST_DELEGATE(FApplicationLifetimeDelegate);

	// After the engine object is initialised and the first map is up.
	static FSimpleMulticastDelegate OnPostEngineInit;
	// Once the engine loop has finished its start-up; the first map's StartPlay may wait for it.
	static FSimpleMulticastDelegate OnFEngineLoopInitComplete;

	// The window is about to lose focus / has regained it.
	static FApplicationLifetimeDelegate ApplicationWillDeactivateDelegate;
	static FApplicationLifetimeDelegate ApplicationHasReactivatedDelegate;
	// The application is about to go to the background / has come back to the foreground.
	static FApplicationLifetimeDelegate ApplicationWillEnterBackgroundDelegate;
	static FApplicationLifetimeDelegate ApplicationHasEnteredForegroundDelegate;

	// The title-safe area of the screen changed.
	static FSimpleMulticastDelegate OnSafeFrameChangedEvent;

	// Shut-down: OnPreExit before the engine is torn down, OnExit after.
	static FSimpleMulticastDelegate OnPreExit;
	static FSimpleMulticastDelegate OnExit;

	// A platform user signed in (true) or out (false): the user and its local user index.
	DECLARE_MULTICAST_DELEGATE_ThreeParams(FOnUserLoginChangedEvent, bool, FPlatformUserId, int32);
	static FOnUserLoginChangedEvent OnUserLoginChangedEvent;
};
