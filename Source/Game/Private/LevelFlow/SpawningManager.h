#pragma once

// USpawningManager: queues the spawn and despawn requests of a map and serves them a few at a time.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "SpawningManager.generated.h"

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class USpawningManager : public UActorComponent
{
	GENERATED_BODY()

public:
	USpawningManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Seconds between two served spawn requests.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	float DelayBetweenSpawns = 0.1f;
};
