#pragma once

// UAsyncRequestSpawn: asks a spawner for its pawn and fires once the spawner has spawned; at once
// when it already holds one or its pawn was killed.

#include "CoreMinimal.h"
#include "LevelFlow/AsyncActionRequest.h"

#include "AsyncRequestSpawn.generated.h"

UCLASS()
class UAsyncRequestSpawn : public UAsyncActionRequest
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Spawning", meta = (BlueprintInternalUseOnly = "true", WorldContext = "WorldContextObject"))
	static UAsyncRequestSpawn* RequestSpawn(UObject* WorldContextObject, AActor* Spawner);

	void Activate() override;

	UFUNCTION()
	void SpawnCompleted(USpawnPointComponent* InSpawnPointComponent);
};
