#pragma once

// UAsyncRequestDespawn: asks a spawner to despawn its pawn and fires once it has; at once when it
// holds none.

#include "CoreMinimal.h"
#include "LevelFlow/AsyncActionRequest.h"

#include "AsyncRequestDespawn.generated.h"

UCLASS()
class UAsyncRequestDespawn : public UAsyncActionRequest
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Spawning", meta = (BlueprintInternalUseOnly = "true", WorldContext = "WorldContextObject"))
	static UAsyncRequestDespawn* RequestDespawn(UObject* WorldContextObject, AActor* Spawner);

	void Activate() override;

	UFUNCTION()
	void DespawnCompleted(USpawnPointComponent* InSpawnPointComponent);
};
