#pragma once

// UWaypointSystem: the AI controller's walk along waypoints. Aborting the current waypoint stops
// its movement and leaves the system idle.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "WaypointSystem.generated.h"

class AActor;
class AAIController;

UCLASS(BlueprintType)
class UWaypointSystem : public UObject
{
	GENERATED_BODY()

public:
	// The waypoint being walked to (none while idle).
	UPROPERTY(BlueprintReadWrite, Category = "AI|Waypoints")
	TWeakObjectPtr<AActor> CurrentWaypoint;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI|Waypoints")
	bool IsIdle() const { return !CurrentWaypoint.IsValid(); }

	// Stops the walk to the current waypoint; the system becomes idle.
	UFUNCTION(BlueprintCallable, Category = "AI|Waypoints")
	void AbortCurrentWaypoint();
};
