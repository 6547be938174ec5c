#pragma once

// The platform's own overlay screens; here only its login screen.

#include "OnlineSubsystem/OnlineSubsystemTypes.h"

DECLARE_DELEGATE_ThreeParams(FOnLoginUIClosedDelegate, FUniqueNetIdPtr /*UniqueId*/, int32 /*ControllerIndex*/, bool /*bWasSuccessful*/);

class IOnlineExternalUI
{
public:
	virtual ~IOnlineExternalUI() = default;

	/**
	 * Shows the login screen for a controller; Delegate hears, in a later frame, whom it logged in.
	 * False (and no call) when the screen cannot be shown.
	 */
	virtual bool ShowLoginUI(int32 ControllerIndex, bool bShowOnlineOnly, bool bShowSkipButton,
		const FOnLoginUIClosedDelegate& Delegate = FOnLoginUIClosedDelegate()) = 0;
};

using IOnlineExternalUIPtr = TSharedPtr<IOnlineExternalUI>;
