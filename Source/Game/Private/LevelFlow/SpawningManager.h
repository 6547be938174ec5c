#pragma once

// USpawningManager: the map's queue of spawn and despawn requests, on the game state. Still partial: it holds its pacing setting and serves no request yet.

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
