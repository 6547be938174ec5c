#pragma once

// UAISndMoveToComponent: the AI's secondary move-to, the moves other parts of the AI than its
// behaviour tree ask for: waypoint legs, stepping aside from a pawn that bumps into this one,
// moving back, a spider's attack movement. One queue per request slot holds at most one request;
// any set block reason holds back every slot but the waypoint legs'. The behaviour tree's service
// issues the requests; finished moves are reported through OnSecondaryMovementFinished.

#include "CoreMinimal.h"
#include "AI/BlockSecondaryMoveToReason.h"
#include "AI/SndMoveToRequest.h"
#include "Components/ActorComponent.h"
#include "Containers/Queue.h"
#include "Engine/TimerHandle.h"
#include "Navigation/PathFollowingComponent.h"
#include "Templates/SharedPointer.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AISndMoveToComponent.generated.h"

class ABaseAIController;
class APawn;
class UAIComponent;
class UAIStatesComponent;
class UAITargetsComponent;
class UCharacterMovementComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnSecondaryMovementFinishedSignature, int32, RequestType, uint8, Result);

using FSndMoveToRequestPtr = TSharedPtr<FSndMoveToRequest, ESPMode::ThreadSafe>;
using FSndMoveToQueue = TQueue<FSndMoveToRequestPtr>;

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAISndMoveToComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	// The request slots.
	static constexpr int32 SlotStepAside = 1;
	static constexpr int32 SlotMoveBack = 2;
	static constexpr int32 SlotAttackMovement = 3;
	static constexpr int32 SlotWaypoint = 4;
	static constexpr int32 NumSlots = 4;

	UAISndMoveToComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitProperties() override;
	void BeginPlay() override;
	void EndPlay(EEndPlayReason::Type EndPlayReason) override;

	// Caches the pawn's AI component and the controller's targets and states components.
	virtual void ConnectToPawn(APawn* Pawn);
	// Enabled and not blocked; else only the always accepted slots (the waypoint legs).
	virtual bool CanAcceptRequest(int32 Slot) const;
	// The orientation flag a queued request keeps.
	virtual bool AdjustOrientRotationToMovement(bool bValue) const { return bValue; }

	// Queues a copy of Request in Slot. A pending request there is replaced; a moving or finished
	// one stays and Request is dropped.
	void RequestMove(int32 Slot, const FSndMoveToRequest& Request);
	void RequestMoveToLocation(const FVector& Location, int32 Slot, AActor* GoalActor, bool bOrientRotationToMovement);
	// Steps aside from Other, at most once every half second.
	void RequestStepAsideFrom(APawn* Other);
	// Empties every queue, last slot first.
	void AbortRequests(bool bNotifyWaypointSystem, bool bStopMovement);

	UFUNCTION(BlueprintCallable, Category = "AI")
	void SetBlockSecondaryMoveToRequests(bool bState, EBlockSecondaryMoveToReason BlockSecondaryMoveToReason);
	bool IsBlockedByReason(EBlockSecondaryMoveToReason Reason) const;
	bool IsBlocked() const { return bBlocked; }
	bool IsBlockedFor(EBlockSecondaryMoveToReason Reason) const { return IsBlockedByReason(Reason); }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI")
	bool AreSecondaryMoveToRequestsBlocked() const { return bBlocked; }
	void SetRequestsEnabled(bool bEnabled);
	bool AreRequestsEnabled() const { return bRequestsEnabled; }

	// The queue of a slot (1 to 4); null for another value.
	FSndMoveToQueue* GetSlot(int32 Slot);
	// The request at the head of a slot's queue; null when it is empty.
	FSndMoveToRequestPtr PeekSlot(int32 Slot) const;

	// Follows the request's spline with direct moves, one step a frame.
	void StartSplineMove(const FSndMoveToRequest& Request);
	void HandlePathResult(const FSndMoveToRequest& Request);

	// An engine move of the controller ended.
	UFUNCTION()
	void OnMoveCompleted(FAIRequestID RequestID, EPathFollowingResult::Type Result);

	UFUNCTION()
	void RemoveBlockingNavMeshLimit();

	// Set by the service while a request of this component moves the pawn smoothly.
	bool IsSmoothMovementRequested() const { return bSmoothMovementRequested; }
	void SetSmoothMovementRequested(bool bRequested) { bSmoothMovementRequested = bRequested; }
	bool IsBlockingNavMeshLimit() const { return bBlockingNavMeshLimit; }
	bool IsSplineMoving() const;
	float GetSplineDistance() const { return SplineDistance; }

	UPROPERTY(BlueprintAssignable, Category = "AI")
	FOnSecondaryMovementFinishedSignature OnSecondaryMovementFinished;

	UPROPERTY(Transient)
	TObjectPtr<ABaseAIController> OwnerController;

	// Slots accepted even while blocked or disabled.
	TArray<int32> AlwaysAcceptedSlots;

protected:
	// The controller's states component (the one cached on connection first).
	UAIStatesComponent* GetAIStatesComponent() const;
	// Takes up a background patrol when secondary moves are allowed again.
	void ResumeBackgroundWaypoint();
	void SplineMoveStep(FSndMoveToRequest Request);
	void FinishSplineMove(const FSndMoveToRequest& Request, EPathFollowingResult::Type Result);

	TWeakObjectPtr<UAIComponent> AIComponent;
	TWeakObjectPtr<UAITargetsComponent> AITargetsComponent;
	TWeakObjectPtr<UAIStatesComponent> AIStatesComponent;

	FSndMoveToQueue RequestQueues[NumSlots];
	TArray<uint8> BlockFlags;
	bool bBlocked = false;
	bool bBlockingNavMeshLimit = false;
	bool bSmoothMovementRequested = false;
	bool bRequestsEnabled = false;

	FTimerHandle SplineMoveTimer;
	FTimerHandle NavMeshLimitTimer;
	float SplineDistance = 0.f;
	FVector SplineEndLocation = FVector::ZeroVector;
	bool bSavedTurningEnabled = false;
	float SplineSpeed = 0.f;
	TWeakObjectPtr<UCharacterMovementComponent> SplineMovementComponent;
};
