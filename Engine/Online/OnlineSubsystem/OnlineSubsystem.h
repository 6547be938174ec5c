#pragma once

// The online platform the game runs on: its names and interfaces. Get() answers the service
// `[OnlineSubsystem] DefaultPlatformService` names ("NULL" when unset); the only service built
// in is the NULL one, which stands in for a platform on this machine.

#include "OnlineSubsystem/OnlineAchievementsInterface.h"
#include "OnlineSubsystem/OnlineExternalUIInterface.h"
#include "OnlineSubsystem/OnlineIdentityInterface.h"

DECLARE_MULTICAST_DELEGATE_ThreeParams(FOnConnectionStatusChanged, const FString& /*ServiceName*/,
	EOnlineServerConnectionStatus /*LastStatus*/, EOnlineServerConnectionStatus /*NewStatus*/);

class IOnlineSubsystem
{
public:
	virtual ~IOnlineSubsystem() = default;

	/** The named service, or the configured default for NAME_None; null when there is no such service. */
	static IOnlineSubsystem* Get(const FName& SubsystemName = NAME_None);
	/** The configured default service's name. */
	static FName GetDefaultServiceName();

	virtual FName GetSubsystemName() const = 0;
	virtual FString GetOnlineServiceName() const = 0;
	/** The platform the game runs on as the service knows it ("LNX" here). */
	virtual FString GetLocalPlatformName() const = 0;

	virtual IOnlineIdentityPtr GetIdentityInterface() const = 0;
	virtual IOnlineExternalUIPtr GetExternalUIInterface() const = 0;
	virtual IOnlineAchievementsPtr GetAchievementsInterface() const = 0;

	virtual EOnlineServerConnectionStatus GetConnectionStatus() const = 0;
	/** Raised on the game thread when the connection to the service changes state. */
	FOnConnectionStatusChanged& OnConnectionStatusChanged() { return ConnectionStatusChanged; }

protected:
	FOnConnectionStatusChanged ConnectionStatusChanged;
};
