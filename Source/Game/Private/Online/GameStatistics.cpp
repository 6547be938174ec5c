#include "Online/GameStatistics.h"

UGameStatistics::UGameStatistics(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UGameStatistics::AddGameplayTime(float DeltaSeconds)
{
	GlobalStats.GameplayTime += DeltaSeconds;
	if (bIsTracking)
	{
		StatsPerLevel.FindOrAdd(CurrentLevel).GameplayTime += DeltaSeconds;
		StatsPerMainQuest.FindOrAdd(CurrentMainQuest).GameplayTime += DeltaSeconds;
	}
}

void UGameStatistics::InitAnalytics()
{
	// The telemetry client is not part of this build; the game only needs to know it was started.
	bAnalyticsStarted = true;
}
