#pragma once

// UGameStatistics: play statistics of the running game (saved with it) and the telemetry start.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Save/SaveLoadObjectInterface.h"


#include "GameStatistics.generated.h"

class AActor;

// Counters of one scope: the whole game, one level or one main quest.
USTRUCT(BlueprintType)
struct FGameStatisticsData
{
	GENERATED_BODY()

	// Seconds of game time played.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Statistics")
	float GameplayTime = 0.f;

	// Kills by the player, keyed by the killed enemy's class name.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Statistics")
	TMap<FName, int32> EnemiesKilled;

	// Kills by allies, keyed by the killed enemy's class name.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Statistics")
	TMap<FName, int32> EnemiesKilledByFriendly;

	// Rounds fired, keyed by the weapon's class name.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Statistics")
	TMap<FName, int32> BulletsShotByWeapon;

	// Hits, keyed by the weapon's class name.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Statistics")
	TMap<FName, int32> BulletsHitByWeapon;

	// Damage dealt, keyed by the weapon's class name.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Statistics")
	TMap<FName, int32> DamageDealedByWeapon;


	// Experience the player gained (after bonuses).
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Statistics")
	int32 ExpGained = 0;


	// Damage the player received.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Statistics")
	float TotalDamageReceived = 0.f;

	// Damage the player received, keyed by the attacker's class name.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Statistics")
	TMap<FName, float> DamageReceivedByEnemy;


	// Items taken from loot containers, keyed by the item's class name.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Statistics")
	TMap<FName, int32> ItemsCollected;
};

// A telemetry event as it was handed to the telemetry client.
USTRUCT(BlueprintType)
struct FGameStatisticsEvent
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadOnly, Category = "Statistics")
	FString EventType;

	UPROPERTY(BlueprintReadOnly, Category = "Statistics")
	TMap<FString, FString> StringFields;

	UPROPERTY(BlueprintReadOnly, Category = "Statistics")
	TMap<FString, float> NumberFields;
};

UCLASS(Blueprintable, ClassGroup = "Online", meta = (BlueprintSpawnableComponent))
class UGameStatistics : public UActorComponent, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	UGameStatistics(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The per-frame time step, driven by the game state's tick.
	void AddGameplayTime(float DeltaSeconds);

	// Starts telemetry for the running game.
	UFUNCTION(BlueprintCallable, Category = "Statistics")
	void InitAnalytics();

	// Counters of the fights, each in every scope (global, and the current level and main quest
	// while tracking), keyed by the class name of the object passed.
	void CountBulletShot(const AActor* Weapon, int32 Count);
	void CountBulletHit(const AActor* Weapon);
	void CountDamageDealt(const AActor* Weapon, int32 Amount);
	void CountEnemyKilled(const AActor* KilledActor);
	void CountEnemyKilledByFriendly(const AActor* KilledActor);

	// Telemetry "kill_events" naming what killed an AI (none when it is gone).
	void SendKillEvent(const UObject* KillActor);

	// A telemetry event of EventType with its string and number fields.
	void SendAnalyticsEvent(const FString& EventType, const TMap<FString, FString>& StringFields, const TMap<FString, float>& NumberFields);

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Statistics")
	FGameStatisticsData GlobalStats;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Statistics")
	TMap<FName, FGameStatisticsData> StatsPerLevel;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Statistics")
	TMap<FName, FGameStatisticsData> StatsPerMainQuest;

	// Per-level and per-quest time is only gathered while this is set.
	UPROPERTY(BlueprintReadWrite, Category = "Statistics")
	bool bIsTracking = false;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Statistics")
	FName CurrentLevel;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Statistics")
	FName CurrentMainQuest;

	UPROPERTY(BlueprintReadOnly, Category = "Statistics")
	bool bAnalyticsStarted = false;

	// Every telemetry event sent in this run, in order.
	UPROPERTY(BlueprintReadOnly, Category = "Statistics")
	TArray<FGameStatisticsEvent> SentEvents;

private:
	// Runs Count on the global block and, while tracking, on the level and main-quest blocks.
	template<typename FunctorType>
	void ForEachScope(FunctorType&& Count);

public:
	// Adds experience gained to every scope.
	void CountExpGained(int32 Points);

public:
	// Damage the player received, in every scope; with an attacker also under its class name.
	void CountDamageReceived(const AActor* InstigatorPawn, float Damage);

	// Telemetry "character_events" naming what killed the player.
	void SendDeathEvent(const AActor* DamageCauser);

	// ---- skills ----
public:
	// Telemetry "skill_events" with "skill_used" naming the skill: "dash", "shield", "slomo",
	// "takedown".
	void SendDashUsedEvent();
	void SendShieldUsedEvent();
	void SendSlomoUsedEvent();
	void SendTakedownUsedEvent();

private:
	void SendSkillUsedEvent(const TCHAR* Skill);

public:
	// Items collected, in every scope, under the item's class name.
	void CountItemCollected(const AActor* Item, int32 Amount);

public:
	// Telemetry "skill_events" with "skill_used" "shockwave".
	void SendShockwaveUsedEvent();
};
