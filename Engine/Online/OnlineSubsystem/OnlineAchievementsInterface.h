#pragma once

// Platform achievements: progress written as float statistics named by achievement id, read
// back as a per-player cache of progress in percent.

#include "OnlineSubsystem/OnlineSubsystemTypes.h"

struct FOnlineAchievement
{
	FString Id;
	/** 0 to 100; 100 is unlocked. */
	double Progress = 0.0;
};

/** One write of achievement progress; the platform sets WriteState while it works. */
class FOnlineAchievementsWrite
{
public:
	EOnlineAsyncTaskState WriteState = EOnlineAsyncTaskState::NotStarted;
	/** Statistic name to value; names compare without case. */
	TMap<FName, float> Properties;

	void SetFloatStat(const FName& StatName, float Value) { Properties.Add(StatName, Value); }
};

using FOnlineAchievementsWriteRef = TSharedRef<FOnlineAchievementsWrite>;
using FOnlineAchievementsWritePtr = TSharedPtr<FOnlineAchievementsWrite>;

DECLARE_DELEGATE_TwoParams(FOnQueryAchievementsCompleteDelegate, const FUniqueNetId& /*PlayerId*/, bool /*bWasSuccessful*/);
DECLARE_DELEGATE_TwoParams(FOnAchievementsWrittenDelegate, const FUniqueNetId& /*PlayerId*/, bool /*bWasSuccessful*/);
DECLARE_MULTICAST_DELEGATE_TwoParams(FOnAchievementUnlocked, const FUniqueNetId& /*PlayerId*/, const FString& /*AchievementId*/);

class IOnlineAchievements
{
public:
	virtual ~IOnlineAchievements() = default;

	/** Fills the player's cache; Delegate hears in a later frame whether it worked. */
	virtual void QueryAchievements(const FUniqueNetId& PlayerId,
		const FOnQueryAchievementsCompleteDelegate& Delegate = FOnQueryAchievementsCompleteDelegate()) = 0;

	/** Sends WriteObject's statistics; WriteState is InProgress until Delegate is called. */
	virtual void WriteAchievements(const FUniqueNetId& PlayerId, FOnlineAchievementsWriteRef& WriteObject,
		const FOnAchievementsWrittenDelegate& Delegate = FOnAchievementsWrittenDelegate()) = 0;

	/** The player's cached achievements; NotFound before a query for that player completed. */
	virtual EOnlineCachedResult GetCachedAchievements(const FUniqueNetId& PlayerId, TArray<FOnlineAchievement>& OutAchievements) = 0;
	virtual EOnlineCachedResult GetCachedAchievement(const FUniqueNetId& PlayerId, const FString& AchievementId, FOnlineAchievement& OutAchievement) = 0;

	/** Raised once per achievement and player, when a write brings it to 100 percent. */
	FOnAchievementUnlocked& OnAchievementUnlocked() { return AchievementUnlocked; }

protected:
	FOnAchievementUnlocked AchievementUnlocked;
};

using IOnlineAchievementsPtr = TSharedPtr<IOnlineAchievements>;
