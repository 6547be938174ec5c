/*
 * Counts what happens in play and collects analytics events. Each counter goes to the global
 * record and, while bIsTracking is set, also to the records of the current level and main quest,
 * which ForEachScope creates on first use. The Send methods do not depend on tracking: they append
 * to SentEvents and leave the counters alone.
 */
#include "Online/GameStatistics.h"

#include "GameFramework/Actor.h"

namespace
{
// Counters are keyed by the class of what is counted.
FName StatisticsKey(const UObject* Object)
{
	// Two weapons of the same class share one counter, and null objects are counted together under
	// NAME_None.
	return Object != nullptr ? Object->GetClass()->GetFName() : NAME_None;
}
}

UGameStatistics::UGameStatistics(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UGameStatistics::AddGameplayTime(float DeltaSeconds)
{
	GlobalStats.GameplayTime += DeltaSeconds;
	if (bIsTracking)
	{
		// The same three scopes as in ForEachScope, so the time of a level or quest grows only
		// while tracking is on.
		StatsPerLevel.FindOrAdd(CurrentLevel).GameplayTime += DeltaSeconds;
		StatsPerMainQuest.FindOrAdd(CurrentMainQuest).GameplayTime += DeltaSeconds;
	}
}

void UGameStatistics::InitAnalytics()
{
	// The telemetry client is not part of this build; the game only needs to know it was started.
	bAnalyticsStarted = true;
}

// Count runs once without tracking and three times with it, so a functor must not use up what it
// captured. With tracking on, 3 shots add 3 to the weapon's entry in each of the three records.
template<typename FunctorType>
void UGameStatistics::ForEachScope(FunctorType&& Count)
{
	Count(GlobalStats);
	if (bIsTracking)
	{
		Count(StatsPerLevel.FindOrAdd(CurrentLevel));
		Count(StatsPerMainQuest.FindOrAdd(CurrentMainQuest));
	}
}

void UGameStatistics::CountBulletShot(const AActor* Weapon, int32 Count)
{
	const FName Key = StatisticsKey(Weapon);
	ForEachScope([Key, Count](FGameStatisticsData& Data) { Data.BulletsShotByWeapon.FindOrAdd(Key) += Count; });
}

void UGameStatistics::CountBulletHit(const AActor* Weapon)
{
	const FName Key = StatisticsKey(Weapon);
	ForEachScope([Key](FGameStatisticsData& Data) { ++Data.BulletsHitByWeapon.FindOrAdd(Key); });
}

void UGameStatistics::CountDamageDealt(const AActor* Weapon, int32 Amount)
{
	const FName Key = StatisticsKey(Weapon);
	ForEachScope([Key, Amount](FGameStatisticsData& Data) { Data.DamageDealedByWeapon.FindOrAdd(Key) += Amount; });
}

void UGameStatistics::CountEnemyKilled(const AActor* KilledActor)
{
	const FName Key = StatisticsKey(KilledActor);
	ForEachScope([Key](FGameStatisticsData& Data) { ++Data.EnemiesKilled.FindOrAdd(Key); });
}

void UGameStatistics::CountEnemyKilledByFriendly(const AActor* KilledActor)
{
	const FName Key = StatisticsKey(KilledActor);
	ForEachScope([Key](FGameStatisticsData& Data) { ++Data.EnemiesKilledByFriendly.FindOrAdd(Key); });
}

void UGameStatistics::SendKillEvent(const UObject* KillActor)
{
	// The telemetry client is not part of this build: the event is kept as it would be posted.
	FGameStatisticsEvent& Event = SentEvents.AddDefaulted_GetRef();
	Event.EventType = TEXT("kill_events");
	// The class name is used, so all instances of one weapon class report the same text.
	Event.StringFields.Add(TEXT("weapon_used"), KillActor != nullptr ? KillActor->GetClass()->GetName() : FString(TEXT("Unknown kill actor")));
}

void UGameStatistics::SendAnalyticsEvent(const FString& EventType, const TMap<FString, FString>& StringFields, const TMap<FString, float>& NumberFields)
{
	// Kept as it would be posted, like the other events.
	FGameStatisticsEvent& Event = SentEvents.AddDefaulted_GetRef();
	Event.EventType = EventType;
	// Both maps are copied, so the caller may change or drop its own after the call.
	Event.StringFields = StringFields;
	Event.NumberFields = NumberFields;
}

void UGameStatistics::CountExpGained(int32 Points)
{
	// Saturates: the unlock-all command alone grants a billion.
	ForEachScope([Points](FGameStatisticsData& Data) {
		// The sum is made in 64 bits because a 32-bit one could overflow before the clamp:
		// 2,000,000,000 plus 1,000,000,000 is stored as 2,147,483,647.
		Data.ExpGained = int32(FMath::Clamp(int64(Data.ExpGained) + int64(Points), int64(MIN_int32), int64(MAX_int32)));
	});
}


void UGameStatistics::CountDamageReceived(const AActor* InstigatorPawn, float Damage)
{
	const FName Key = StatisticsKey(InstigatorPawn);
	const bool bWithAttacker = InstigatorPawn != nullptr;
	ForEachScope([Key, bWithAttacker, Damage](FGameStatisticsData& Data)
	{
		Data.TotalDamageReceived += Damage;
		// Damage without an instigator still counts in the total but gets no entry by enemy, so
		// those entries can add up to less than the total.
		if (bWithAttacker)
		{
			Data.DamageReceivedByEnemy.FindOrAdd(Key) += Damage;
		}
	});
}

void UGameStatistics::SendDeathEvent(const AActor* DamageCauser)
{
	// Stays as the reason when there is no damage causer, so each death still leaves an event.
	FString Reason = TEXT("UnknownDeathReason");
	if (DamageCauser != nullptr)
	{
		// A blueprint's object name carries its generated-class suffix and a number after it.
		Reason = DamageCauser->GetName();
		const int32 Suffix = Reason.Find(TEXT("_C"), ESearchCase::IgnoreCase);
		if (Suffix != INDEX_NONE)
		{
			Reason.LeftInline(Suffix);
		}
	}
	FGameStatisticsEvent& Event = SentEvents.AddDefaulted_GetRef();
	Event.EventType = TEXT("character_events");
	Event.StringFields.Add(TEXT("death"), Reason);
}

// ---- skills ----

void UGameStatistics::SendSkillUsedEvent(const TCHAR* Skill)
{
	// Shared by the skill events, which differ only in the name passed in; they raise no counter.
	FGameStatisticsEvent& Event = SentEvents.AddDefaulted_GetRef();
	Event.EventType = TEXT("skill_events");
	Event.StringFields.Add(TEXT("skill_used"), Skill);
}

void UGameStatistics::SendDashUsedEvent()
{
	SendSkillUsedEvent(TEXT("dash"));
}

void UGameStatistics::SendShieldUsedEvent()
{
	SendSkillUsedEvent(TEXT("shield"));
}

void UGameStatistics::SendSlomoUsedEvent()
{
	SendSkillUsedEvent(TEXT("slomo"));
}

void UGameStatistics::SendTakedownUsedEvent()
{
	SendSkillUsedEvent(TEXT("takedown"));
}


void UGameStatistics::CountItemCollected(const AActor* Item, int32 Amount)
{
	const FName Key = StatisticsKey(Item);
	// Adds the amount picked up, not the number of pickups: one item with an Amount of 30 raises
	// its class's entry by 30.
	ForEachScope([Key, Amount](FGameStatisticsData& Data) { Data.ItemsCollected.FindOrAdd(Key) += Amount; });
}

void UGameStatistics::SendShockwaveUsedEvent()
{
	SendSkillUsedEvent(TEXT("shockwave"));
}
