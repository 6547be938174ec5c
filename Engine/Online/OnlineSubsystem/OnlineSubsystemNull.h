#pragma once

// The NULL service: a platform stand-in on this machine. Each local player has an id, the
// achievements listed in `[OnlineSubsystemNull] Achievements` keep their progress in memory, and
// every answer arrives on the game thread in the delivery step of a later frame. Tests steer it
// through the ...ForTesting calls; ResetForTesting puts everything back. Game thread only.

#include "OnlineSubsystem/OnlineSubsystem.h"

/** The calls a test can make fail. */
enum class ENullOnlineCall : uint8
{
	UniquePlayerId,
	ShowLoginUI,
	QueryAchievements,
	WriteAchievements,
	Num,
};

class FOnlineSubsystemNull : public IOnlineSubsystem
{
public:
	static FOnlineSubsystemNull& Get();

	FName GetSubsystemName() const override;
	FString GetOnlineServiceName() const override;
	FString GetLocalPlatformName() const override;
	IOnlineIdentityPtr GetIdentityInterface() const override;
	IOnlineExternalUIPtr GetExternalUIInterface() const override;
	IOnlineAchievementsPtr GetAchievementsInterface() const override;
	EOnlineServerConnectionStatus GetConnectionStatus() const override;

	/** Runs Completion on the game thread in the delivery step of a later frame (or when released, while held). */
	void QueueCompletion(TUniqueFunction<void()> Completion);
	bool ShouldFail(ENullOnlineCall Call) const;
	/** The local player whose id this is; INDEX_NONE for a foreign id. */
	int32 FindLocalUser(const FUniqueNetId& PlayerId) const;

	/** The names the service reports, as another platform would give them. */
	void SetNamesForTesting(FName SubsystemName, const FString& OnlineServiceName, const FString& LocalPlatformName);
	/** A local player's id; an empty text leaves that player without one. */
	void SetUniquePlayerIdForTesting(int32 LocalUserNum, const FString& Id);
	void SetCallFailsForTesting(ENullOnlineCall Call, bool bFail);
	/** While held, answers wait; releasing lets everything waiting arrive in the next frame. */
	void SetHoldCallbacksForTesting(bool bHold);
	/** The connection changes state; listeners hear it in a later frame. */
	void SetConnectionStatusForTesting(EOnlineServerConnectionStatus Status);
	int32 GetNumPendingCallbacks() const;
	/** Drops waiting answers and test settings and forgets all progress and logins. */
	void ResetForTesting();

private:
	FOnlineSubsystemNull();
	void DeliverReady();

	struct FPendingCompletion
	{
		uint64 QueuedAtFrameStart = 0;
		TUniqueFunction<void()> Completion;
	};

	FName SubsystemName;
	FString OnlineServiceName;
	FString LocalPlatformName;
	EOnlineServerConnectionStatus ConnectionStatus = EOnlineServerConnectionStatus::Connected;
	bool FailingCalls[int32(ENullOnlineCall::Num)] = {};
	bool bHoldCallbacks = false;
	// World frames begun so far; an answer waits for a frame that began after it was queued.
	uint64 FrameStarts = 0;
	TArray<FPendingCompletion> Pending;

	IOnlineIdentityPtr Identity;
	IOnlineExternalUIPtr ExternalUI;
	IOnlineAchievementsPtr Achievements;
};
