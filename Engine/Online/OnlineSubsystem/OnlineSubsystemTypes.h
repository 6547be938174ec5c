#pragma once

// Values the online-platform interfaces share: player ids, login and connection states, and the
// state of an asynchronous task.

#include "CoreMinimal.h"

/** Local players a platform can tell apart on one machine. */
inline constexpr int32 MAX_LOCAL_PLAYERS = 4;

/** A player's id on the online platform; compared by its text. */
class FUniqueNetId
{
public:
	FUniqueNetId() = default;
	explicit FUniqueNetId(FString InId) : Id(MoveTemp(InId)) {}

	bool IsValid() const { return !Id.IsEmpty(); }
	const FString& ToString() const { return Id; }

	friend bool operator==(const FUniqueNetId& A, const FUniqueNetId& B) { return A.Id.Equals(B.Id, ESearchCase::CaseSensitive); }
	friend bool operator!=(const FUniqueNetId& A, const FUniqueNetId& B) { return !(A == B); }

private:
	FString Id;
};

using FUniqueNetIdPtr = TSharedPtr<const FUniqueNetId>;
using FUniqueNetIdRef = TSharedRef<const FUniqueNetId>;

enum class ELoginStatus : uint8
{
	NotLoggedIn,
	UsingLocalProfile,
	LoggedIn,
};

/** The engine's connection states; the values are what listeners compare against. */
enum class EOnlineServerConnectionStatus : uint8
{
	Normal = 0,
	NotConnected = 1,
	Connected = 2,
	ConnectionDropped = 3,
	NoNetworkConnection = 4,
	ServiceUnavailable = 5,
	UpdateRequired = 6,
	ServersTooBusy = 7,
	DuplicateLoginDetected = 8,
	InvalidUser = 9,
	NotAuthorized = 10,
	InvalidSession = 11,
};

enum class EOnlineAsyncTaskState : uint8
{
	NotStarted,
	InProgress,
	Done,
	Failed,
};

/** Whether a cache lookup found what was asked for. */
enum class EOnlineCachedResult : uint8
{
	Success,
	NotFound,
};

const TCHAR* LexToString(ELoginStatus Status);
const TCHAR* LexToString(EOnlineServerConnectionStatus Status);
