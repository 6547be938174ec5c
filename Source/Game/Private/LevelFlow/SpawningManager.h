#pragma once

// USpawningManager: the map's queue of spawn and despawn requests, on the game state. Spawners
// never spawn by themselves: they queue here and are called back one step at a time, so that many
// spawners due in one frame are spread over frames. Spawn point actors are served before spawn
// point components, at most one served spawner per frame, at least DelayBetweenSpawns apart, and
// at most one despawn per frame.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "SpawningManager.generated.h"

class ASpawnPoint;
class USpawnPointComponent;

// A spawner component waiting for up to StepCount spawn steps per turn.
struct FPendingSpawnStep
{
	int32 StepCount = 1;
	TWeakObjectPtr<USpawnPointComponent> Spawner;
};

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class USpawningManager : public UActorComponent
{
	GENERATED_BODY()

public:
	USpawningManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	void OnComponentDestroyed(bool bDestroyingHierarchy) override;

	// Point spawns one pawn in a later frame (at once while the delay is 0 or less). The caller
	// has marked its request pending and does not ask twice.
	void RequestPointSpawn(ASpawnPoint* Point);
	// Spawner runs up to StepCount spawn steps per turn until one says it is finished (one step at
	// once while the delay is 0 or less).
	void RequestSpawnStep(USpawnPointComponent* Spawner, int32 StepCount);
	// Spawner despawns in a later frame; despawns are always queued.
	void RequestDespawn(USpawnPointComponent* Spawner);

	int32 GetNumPendingSpawnPoints() const { return PendingSpawnPoints.Num(); }
	int32 GetNumPendingSpawnSteps() const { return PendingSpawnSteps.Num(); }
	int32 GetNumPendingDespawns() const { return PendingDespawns.Num(); }

	// Seconds between two served spawns; 0 or less serves every request inside its call.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	float DelayBetweenSpawns = 0.1f;

	// World time (s) at which the last queued spawn was served.
	float LastSpawnTime = 0.f;

private:
	// First in, first out; entries of spawners that are gone are dropped when met.
	TArray<TWeakObjectPtr<ASpawnPoint>> PendingSpawnPoints;
	TArray<FPendingSpawnStep> PendingSpawnSteps;
	TArray<TWeakObjectPtr<USpawnPointComponent>> PendingDespawns;
};
