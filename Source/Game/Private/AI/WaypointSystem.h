#pragma once

// UWaypointSystem: the AI controller's walk along waypoints. Aborting the current waypoint stops
// its movement and leaves the system idle; finishing it lets the pawn leave the waypoint.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "WaypointSystem.generated.h"

class AActor;
class AAIController;
class AAIWaypoint;

UENUM(BlueprintType)
enum class EWaypointSystemState : uint8
{
	STOPPED = 0,
	ACTIVE = 1,
	WAITING = 2,
	ABORTING = 3,
	IDLE = 4,
};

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

	UPROPERTY(BlueprintReadOnly, Category = "AI|Waypoints")
	EWaypointSystemState State = EWaypointSystemState::STOPPED;

	// The current waypoint when it is a placed waypoint actor; null otherwise.
	AAIWaypoint* GetCurrentAIWaypoint() const;

	// The current waypoint is done: the pawn may leave it. Nothing while the system is stopped.
	UFUNCTION(BlueprintCallable, Category = "AI|Waypoints")
	void FinishCurrentWaypoint(bool bStopAnimationImmediately);

	// Set by FinishCurrentWaypoint for the current waypoint; the walk moves on once it is set.
	bool bReadyToLeave = false;
};
