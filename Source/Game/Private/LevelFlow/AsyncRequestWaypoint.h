/*
 * The factory stores its arguments in these fields, and EndRequest reads them later, once the
 * spawner's pawn is to be sent.
 */
#pragma once

// UAsyncRequestWaypoint: sends a spawner's pawn to a waypoint, in the foreground or as its
// background route.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"
#include "LevelFlow/AsyncActionRequest.h"

#include "AsyncRequestWaypoint.generated.h"

class AAIWaypoint;

UCLASS()
class UAsyncRequestWaypoint : public UAsyncActionRequest
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Spawning", meta = (BlueprintInternalUseOnly = "true", WorldContext = "WorldContextObject"))
	static UAsyncRequestWaypoint* RequestWaypoint(UObject* WorldContextObject, AActor* Spawner, AAIWaypoint* Waypoint, bool bBackgroundWaypoint, bool bForceChange,
		EStance Stance, EAIAttitude AIAttitude);

	void EndRequest() override;

	AAIWaypoint* Waypoint = nullptr;
	bool bBackgroundWaypoint = false;
	// Read only for a foreground waypoint, as are Stance and AIAttitude; a background request
	// passes fixed values in their place.
	bool bForceChange = true;
	EStance Stance = EStance::DEFAULT;
	EAIAttitude AIAttitude = EAIAttitude::DEFAULT;
};
