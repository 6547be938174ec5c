#pragma once

// UAsyncRequestTeleport: puts a spawner's pawn at a target's location and rotation, optionally
// dropping its waypoints.

#include "CoreMinimal.h"
#include "LevelFlow/AsyncActionRequest.h"

#include "AsyncRequestTeleport.generated.h"

UCLASS()
class UAsyncRequestTeleport : public UAsyncActionRequest
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Spawning", meta = (BlueprintInternalUseOnly = "true", WorldContext = "WorldContextObject"))
	static UAsyncRequestTeleport* RequestTeleport(UObject* WorldContextObject, AActor* Spawner, AActor* TeleportTarget, bool bCancelWaypoint);

	void EndRequest() override;

	AActor* TeleportTarget = nullptr;
	bool bCancelWaypoint = false;
};
