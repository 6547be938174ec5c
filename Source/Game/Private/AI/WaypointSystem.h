#pragma once

// UWaypointSystem: the AI controller's patrol engine. It sends the pawn from one waypoint to the
// next through the waypoint-leg slot of the controller's secondary move-to, waits at each waypoint
// until its leave condition is met, plays waypoint animations, turns the pawn to a waypoint's
// rotation and walks it into reference points linked to a waypoint (holding them while it waits,
// changing between them now and then, releasing them before it leaves). A waypoint is followed in
// the foreground (the behaviour tree asked) or in the background; a soft background patrol is
// dropped when the AI's target comes near. Instead of waypoints the controller's next-target
// strategy may name one target after another.

#include "CoreMinimal.h"
#include "AI/AIControllerSaveData.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Engine/EngineTypes.h"
#include "Engine/TimerHandle.h"
#include "UObject/Object.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "WaypointSystem.generated.h"

class AActor;
class AAIController;
class AAIWaypoint;
class ABaseAIController;
class AReferencePointOnMap;
class APawn;
class UAIComponent;
class UAITargetsComponent;
class UAnimMontage;
class UManageAIRefPointComponent;
struct FSndMoveToRequest;

UENUM(BlueprintType)
enum class EWaypointSystemState : uint8
{
	STOPPED = 0,
	ACTIVE = 1,
	WAITING = 2,
	ABORTING = 3,
	IDLE = 4,
};

UENUM(BlueprintType)
enum class EReferencePointApproachingState : uint8
{
	StartingState = 0,
	ApproachingConnectedWaypoint = 1,
	ApproachingReferencePoint = 2,
	ApproachingReferencePointWithAnimation = 3,
	FinalizedState = 4,
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnWaypointSystemStateChanged, EWaypointSystemState, NewState);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnWaypointSystemPathFinished, AAIWaypoint*, LastWaypoint);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnWaypointSystemWaypointReached, AAIWaypoint*, Waypoint);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnWaypointSystemWaypointPicked, AAIWaypoint*, Waypoint);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnReferencePointApproachingStateChanged, EReferencePointApproachingState, NewState);

UCLASS(BlueprintType)
class UWaypointSystem : public UObject
{
	GENERATED_BODY()

public:
	// ---- Delegates ----

	// Broadcast on every change of State.
	UPROPERTY(BlueprintAssignable, Category = "AI|Waypoints")
	FOnWaypointSystemStateChanged OnStateChanged;

	// Broadcast when a patrol ends at a waypoint without a successor.
	UPROPERTY(BlueprintAssignable, Category = "AI|Waypoints")
	FOnWaypointSystemPathFinished OnPathFinished;

	// Broadcast when the pawn arrives at a waypoint, once per arrival.
	UPROPERTY(BlueprintAssignable, Category = "AI|Waypoints")
	FOnWaypointSystemWaypointReached OnWaypointReached;

	// Broadcast whenever a waypoint becomes the current one.
	UPROPERTY(BlueprintAssignable, Category = "AI|Waypoints")
	FOnWaypointSystemWaypointPicked OnWaypointPicked;

	UPROPERTY(BlueprintAssignable, Category = "AI|Waypoints")
	FOnReferencePointApproachingStateChanged OnReferencePointApproachingStateChanged;

	// ---- Called by the controller and other components ----

	// Takes the patrol up for Controller's pawn: only while stopped and with a pawn. A pending
	// background waypoint (or the strategy's first target) is walked to at once.
	void Start(ABaseAIController* InController);
	// Ends the patrol; the system is stopped and forgets its controller.
	void Stop();
	UFUNCTION()
	void ControllerEndPlay(AActor* Actor, EEndPlayReason::Type EndPlayReason);
	// Walks to Waypoint from now on, in the background with bBackground.
	void RequestForegroundWaypoint(ABaseAIController* InController, AAIWaypoint* Waypoint, bool bBackground);
	// Walks to the current waypoint once more (nothing without one, or once arrived).
	void RestartCurrentWaypoint(ABaseAIController* InController);
	// The background patrol of Type the next Start takes up: at Waypoint, else at the current
	// waypoint. False when neither is there.
	bool SetBackgroundWaypoint(EWaypointSystem Type, AAIWaypoint* Waypoint);
	// Called by the controller every frame while its AI runs.
	void Tick(float DeltaSeconds);

	// Stops the walk to the current waypoint (keeping its settings for a later request of the same
	// foreground waypoint); the system becomes idle.
	UFUNCTION(BlueprintCallable, Category = "AI|Waypoints")
	void AbortCurrentWaypoint();
	// The current waypoint is done: the pawn may leave it. Nothing while the system is stopped.
	UFUNCTION(BlueprintCallable, Category = "AI|Waypoints")
	void FinishCurrentWaypoint(bool bStopAnimationImmediately);
	// Lets go of the linked reference point held for a waypoint of the caller's kind.
	void ReleaseReferencePoints(bool bBackgroundCaller, bool bInKeepApproachAnimation);

	// A move of the controller's secondary move-to ended (slot RequestType, a path-following result).
	UFUNCTION()
	void OnSecondaryMovementFinished(int32 RequestType, uint8 Result);
	// The player's pawn entered the trigger of a Trigger waypoint.
	UFUNCTION()
	void OnTriggerOverlap(AActor* OverlappedActor, AActor* OtherActor);
	UFUNCTION()
	void OnAnimationEnd(UAnimMontage* Montage, bool bInterrupted);
	// The soft background patrol's check: dropped once the AI's target comes near.
	UFUNCTION()
	void BackgroundWaypointHandler(UAIComponent* AIComponent, UAITargetsComponent* AITargetsComponent);
	// Plays a waypoint montage on the pawn; tracked by the system with bControlledByWaypointSystem.
	UFUNCTION()
	bool PlayAnimation(UAnimMontage* WaypointAnimation, bool bLoop, bool bControlledByWaypointSystem);

	// ---- Queries ----

	// Not on a leg: neither moving to a waypoint nor waiting at one.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI|Waypoints")
	bool IsIdle() const { return State != EWaypointSystemState::ACTIVE && State != EWaypointSystemState::WAITING; }
	// The current waypoint; null while idle or following strategy targets.
	AAIWaypoint* GetCurrentAIWaypoint() const { return CurrentWaypoint.Get(); }
	// The pawn stands in the linked point and no claimant is still moving in or out.
	bool IsSettledInReferencePoint() const;
	// Some claimant of the pawn holds a reference point.
	bool HasClaimedReferencePoint() const;
	void SetReferencePointApproachingState(EReferencePointApproachingState NewState);
	void SetState(EWaypointSystemState NewState);
	bool IsBackgroundTimerActive() const;

	// ---- Fields, in their order ----

	// The foreground waypoint whose settings were kept when it was interrupted.
	TWeakObjectPtr<AAIWaypoint> CachedForegroundWaypoint;
	FForegroundWaypointCachableData CachedForegroundData;
	// The current waypoint is followed in the background.
	bool bBackgroundWaypoint = false;
	TWeakObjectPtr<ABaseAIController> Controller;
	EWaypointSystem BackgroundWaypointSystem = EWaypointSystem::EMPTY;
	TWeakObjectPtr<AAIWaypoint> PendingBackgroundWaypoint;
	// Held weakly: a waypoint removed from the level ends the leg instead of dangling.
	TWeakObjectPtr<AAIWaypoint> CurrentWaypoint;
	FVector TargetLocation = FVector::ZeroVector;
	TArray<TWeakObjectPtr<UManageAIRefPointComponent>> RefPointComponents;
	EReferencePointApproachingState ApproachingState = EReferencePointApproachingState::StartingState;
	TWeakObjectPtr<AReferencePointOnMap> HeldReferencePoint;
	UPROPERTY(Transient)
	TObjectPtr<UAnimMontage> CustomApproachAnimation = nullptr;
	bool bApproachForBackground = false;
	bool bApproachConnectedWaypointFirst = false;
	bool bWaitingForReferencePointLeave = false;
	bool bReferencePointFinalized = false;
	bool bKeepApproachAnimation = false;
	bool bSkipApproachAnimation = false;
	UPROPERTY(BlueprintReadOnly, Category = "AI|Waypoints")
	EWaypointSystemState State = EWaypointSystemState::STOPPED;
	FTimerHandle BackgroundTimerHandle;
	float EarlyArrivalRadius = -1.f;
	FVector LookAtRotationLocation = FVector::ZeroVector;
	UPROPERTY(Transient)
	TObjectPtr<UAnimMontage> CurrentMontage = nullptr;
	uint8 SavedLookAtControlScheme = 0;
	float WaitTimer = 0.f;
	bool bReadyToLeave = false;
	bool bMontagePlaying = false;
	bool bAnimationRequested = false;
	bool bRotatingToWaypoint = false;
	bool bLoopMontage = false;
	bool bArrived = false;
	bool bLeaveAfterRelease = false;
	bool bRestoreLookAtPending = false;
	bool bHostileContact = false;
	bool bAllowPatrolWhileWaiting = false;
	float ReferencePointChangeInterval = 0.f;
	float ReferencePointChangeTimer = 0.f;
	bool bChangingReferencePoint = false;
	TWeakObjectPtr<AReferencePointOnMap> PreviousReferencePoint;
	bool bSprintDowngraded = false;

	// The last secondary move reported to the system: its slot and result (0 before any).
	int32 LastSecondaryMoveSlot = 0;
	uint8 LastSecondaryMoveResult = 0;

private:
	APawn* GetPawn() const;
	UAIComponent* GetAIComponent() const;

	void GoToWaypoint(AAIWaypoint* Waypoint, bool bBackground);
	void UpdateWaypointTargetLocation(AAIWaypoint* Waypoint, bool bBackground);
	bool ShouldUsePathfinding(const FVector& Location) const;
	void OnWaypointMoveFinished();
	void ArriveAtWaypoint();
	void PlayWaypointAnimation(AAIWaypoint* Waypoint);
	void StopWaypointAnimation();
	// Stops a playing montage without tracking its end: loop off, stopped on the pawn.
	void StopPlayingMontage();
	void UpdateWaiting(float DeltaSeconds);
	// True once the turn to the waypoint's rotation is over.
	bool UpdateRotationToWaypoint();
	void RestoreLookAt();
	void GoToNextWaypoint();
	void FinishPath(AAIWaypoint* Waypoint);
	void HandlePathEnd();
	void UpdateHostileContact();
	void ClearBackgroundTimer();
	void BindMontageEnd(bool bBind);
	void RestoreSavedLookAtControlScheme();

	// ---- Linked reference points ----
	void TickReferencePoints(float DeltaSeconds);
	void ResetReferencePointApproach();
	void CheckReferencePointFinalized();
	void ClearApproachFields();
	void OnClaimantLeftReferencePoint(UManageAIRefPointComponent* Component);
	// The first claimant holding a point (null: none).
	UManageAIRefPointComponent* FirstHoldingClaimant() const;

	// ---- Strategy targets ----
	void GoToStrategyTarget(AActor* Target);
	void StartStrategyTargetLeaveCondition();
	void UpdateStrategyTargetWaiting();
	// Runs the strategy's Execute and walks to the target it gave; false without one.
	bool ExecuteStrategy();
};
