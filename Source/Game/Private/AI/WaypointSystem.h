#pragma once

// UWaypointSystem: the AI controller's walk along waypoints. Aborting the current waypoint stops
// its movement and leaves the system idle; finishing it lets the pawn leave the waypoint.

#include "CoreMinimal.h"
#include "AI/AIControllerSaveData.h"
#include "Characters/Components/AI/AIEnums.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "WaypointSystem.generated.h"

class AActor;
class AAIController;
class AAIWaypoint;
class ABaseAIController;

UENUM(BlueprintType)
enum class EWaypointSystemState : uint8
{
	STOPPED = 0,
	ACTIVE = 1,
	WAITING = 2,
	ABORTING = 3,
	IDLE = 4,
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnWaypointSystemStateChanged, EWaypointSystemState, NewState);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnWaypointSystemPathFinished, AAIWaypoint*, LastWaypoint);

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

	// ---- The controller's side of the walk ----

	// Broadcast on every change of State.
	UPROPERTY(BlueprintAssignable, Category = "AI|Waypoints")
	FOnWaypointSystemStateChanged OnStateChanged;

	// Broadcast when a walk ends at a waypoint without a successor.
	UPROPERTY(BlueprintAssignable, Category = "AI|Waypoints")
	FOnWaypointSystemPathFinished OnPathFinished;

	// Takes the walk up for Controller's pawn: only while stopped and with a pawn. A pending
	// background waypoint is walked to at once.
	void Start(ABaseAIController* InController);
	// Ends the walk; the system is stopped and forgets its controller.
	void Stop();
	// Walks to Waypoint from now on, in the background with bBackground.
	void RequestForegroundWaypoint(ABaseAIController* InController, AAIWaypoint* Waypoint, bool bBackground);
	// Walks to the current waypoint once more (nothing without one, or once arrived).
	void RestartCurrentWaypoint(ABaseAIController* InController);
	// The background walk of Type the next Start takes up: at Waypoint, else at the current
	// waypoint. False when neither is there.
	bool SetBackgroundWaypoint(EWaypointSystem Type, AAIWaypoint* Waypoint);
	// Called by the controller every frame while its AI runs.
	void Tick(float DeltaSeconds);
	// The current waypoint hands the pawn a reference point. Waypoints link no reference points
	// yet, so never.
	bool HasLinkedReferencePoint() const { return false; }
	// Lets go of the reference points taken through the waypoints' links (none yet).
	void ReleaseReferencePoints(bool /*bForce*/, bool /*bLeaveImmediately*/) {}
	// A move of the controller's secondary move-to ended (slot RequestType, a path-following result).
	UFUNCTION()
	void OnSecondaryMovementFinished(int32 RequestType, uint8 Result);
	void SetState(EWaypointSystemState NewState);

	// The foreground waypoint whose settings were kept when it was interrupted.
	TWeakObjectPtr<AAIWaypoint> CachedForegroundWaypoint;
	FForegroundWaypointCachableData CachedForegroundData;
	// The current waypoint is followed in the background.
	bool bBackgroundWaypoint = false;
	EWaypointSystem BackgroundWaypointSystem = EWaypointSystem::EMPTY;
	TWeakObjectPtr<AAIWaypoint> PendingBackgroundWaypoint;
	TWeakObjectPtr<ABaseAIController> Controller;
	// The pawn stands at the current waypoint.
	bool bArrived = false;
	// The pawn waits at a background waypoint and other patrol behaviour may run.
	bool bAllowPatrolWhileWaiting = false;
	// The last secondary move reported to the system: its slot and result (0 before any).
	int32 LastSecondaryMoveSlot = 0;
	uint8 LastSecondaryMoveResult = 0;

private:
	void GoToWaypoint(AAIWaypoint* Waypoint, bool bBackground);
};
