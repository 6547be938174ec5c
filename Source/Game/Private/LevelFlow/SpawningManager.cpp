#include "LevelFlow/SpawningManager.h"

#include "Engine/World.h"
#include "LevelFlow/SpawnPoint.h"
#include "LevelFlow/SpawnPointComponent.h"

USpawningManager::USpawningManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
}

void USpawningManager::RequestPointSpawn(ASpawnPoint* Point)
{
	if (!Point)
	{
		return;
	}
	if (DelayBetweenSpawns <= 0.f)
	{
		Point->SpawnSinglePawn();
		return;
	}
	PendingSpawnPoints.Add(Point);
}

void USpawningManager::RequestSpawnStep(USpawnPointComponent* Spawner, int32 StepCount)
{
	if (!Spawner)
	{
		return;
	}
	if (DelayBetweenSpawns <= 0.f)
	{
		// A turn's steps now; a group that is not full yet keeps its request and is served on
		// (one step alone would leave it pending with nothing queued, refusing every request).
		for (int32 Step = 0; Step < FMath::Max(StepCount, 1); ++Step)
		{
			if (Spawner->ExecuteSpawnStep() == 1)
			{
				return;
			}
		}
		if (!Spawner->IsSpawnRequestPending())
		{
			return;
		}
	}
	PendingSpawnSteps.Add({StepCount, Spawner});
}

void USpawningManager::RequestDespawn(USpawnPointComponent* Spawner)
{
	if (Spawner)
	{
		PendingDespawns.Add(Spawner);
	}
}

void USpawningManager::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	const UWorld* World = GetWorld();
	const float Now = World ? static_cast<float>(World->GetTimeSeconds()) : 0.f;

	if (Now - LastSpawnTime > DelayBetweenSpawns)
	{
		if (!PendingSpawnPoints.IsEmpty())
		{
			ASpawnPoint* Point = PendingSpawnPoints[0].Get();
			PendingSpawnPoints.RemoveAt(0);
			if (Point)
			{
				LastSpawnTime = Now;
				Point->SpawnSinglePawn();
			}
		}
		else if (!PendingSpawnSteps.IsEmpty())
		{
			const FPendingSpawnStep Head = PendingSpawnSteps[0];
			USpawnPointComponent* Spawner = Head.Spawner.Get();
			if (!Spawner)
			{
				PendingSpawnSteps.RemoveAt(0);
			}
			else
			{
				for (int32 Step = 0; Step < Head.StepCount; ++Step)
				{
					const uint8 Result = Spawner->ExecuteSpawnStep();
					if (Result == 0)
					{
						LastSpawnTime = Now;
					}
					else if (Result == 1)
					{
						// The step may have queued again meanwhile: drop this entry, not the newest.
						const int32 Index = PendingSpawnSteps.IndexOfByPredicate([Spawner](const FPendingSpawnStep& Each) { return Each.Spawner.Get() == Spawner; });
						if (Index != INDEX_NONE)
						{
							PendingSpawnSteps.RemoveAt(Index);
						}
						break;
					}
				}
			}
		}
	}

	// A spawner that went away while its despawn waited has nothing left to despawn: its entry
	// goes, so the list never grows with stale entries.
	while (!PendingDespawns.IsEmpty())
	{
		USpawnPointComponent* Spawner = PendingDespawns[0].Get();
		PendingDespawns.RemoveAt(0);
		if (Spawner)
		{
			Spawner->ExecuteDespawnStep();
			break;
		}
	}
}

void USpawningManager::OnComponentDestroyed(bool bDestroyingHierarchy)
{
	PendingSpawnPoints.Empty();
	PendingSpawnSteps.Empty();
	PendingDespawns.Empty();
	Super::OnComponentDestroyed(bDestroyingHierarchy);
}
