#pragma once

// Who the local players are on the online platform, and whether they are logged in.

#include "OnlineSubsystem/OnlineSubsystemTypes.h"

DECLARE_MULTICAST_DELEGATE_FourParams(FOnLoginStatusChanged, int32 /*LocalUserNum*/, ELoginStatus /*OldStatus*/, ELoginStatus /*NewStatus*/, const FUniqueNetId& /*NewId*/);

class IOnlineIdentity
{
public:
	virtual ~IOnlineIdentity() = default;

	/** The platform id of a local player; null when that player has none. */
	virtual FUniqueNetIdPtr GetUniquePlayerId(int32 LocalUserNum) const = 0;
	virtual ELoginStatus GetLoginStatus(int32 LocalUserNum) const = 0;

	/** Raised on the game thread whenever a local player's login status changes. */
	FOnLoginStatusChanged& OnLoginStatusChanged() { return LoginStatusChanged; }

protected:
	FOnLoginStatusChanged LoginStatusChanged;
};

using IOnlineIdentityPtr = TSharedPtr<IOnlineIdentity>;
