#pragma once

// UGameStatistics: play statistics of the running game (saved with it) and the telemetry start.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "GameStatistics.generated.h"

// Counters of one scope: the whole game, one level or one main quest.
USTRUCT(BlueprintType)
struct FGameStatisticsData
{
	GENERATED_BODY()

	// Seconds of game time played.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Statistics")
	float GameplayTime = 0.f;
};

UCLASS(Blueprintable, ClassGroup = "Online", meta = (BlueprintSpawnableComponent))
class UGameStatistics : public UActorComponent
{
	GENERATED_BODY()

public:
	UGameStatistics(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The per-frame time step, driven by the game state's tick.
	void AddGameplayTime(float DeltaSeconds);

	// Starts telemetry for the running game.
	UFUNCTION(BlueprintCallable, Category = "Statistics")
	void InitAnalytics();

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
};
