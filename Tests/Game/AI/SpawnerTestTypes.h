#pragma once

// Types of the spawner request suite: a spawn point actor and a request that records the actor
// it finished with.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "LevelFlow/AsyncActionRequest.h"

#include "SpawnerTestTypes.generated.h"

class USpawnPointComponent;

UCLASS()
class ASpawnerTestPoint : public AActor
{
	GENERATED_BODY()

public:
	ASpawnerTestPoint(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USpawnPointComponent> SpawnPoint;
};

UCLASS()
class USpawnerTestRequest : public UAsyncActionRequest
{
	GENERATED_BODY()

public:
	void EndRequest() override;

	TArray<AActor*> Finished;
};
