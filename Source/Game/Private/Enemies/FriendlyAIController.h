#pragma once

// AFriendlyAIController: the controller of the allies. It follows the player on request (how the
// following moves the ally comes with the ally's behaviour) and carries the allies' cover control,
// which holds back background waypoints while the ally is in a cover.

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"
#include "AI/WaypointSystem.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Characters/Components/Locomotion/MovementEnums.h"
#include "Engine/TimerHandle.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "FriendlyAIController.generated.h"

class AFriendlyAICharacter;
class UALSComponent;
class UAICoverControlComponent;

UCLASS(Blueprintable)
class AFriendlyAIController : public ABaseAIController
{
	GENERATED_BODY()

public:
	AFriendlyAIController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void EndPlay(EEndPlayReason::Type EndPlayReason) override;
	void OnPossess(APawn* InPawn) override;
	void OnUnPossess() override;

	// The player (as an aggressor) took the ally as its target: the ally keeps aiming while it
	// moves.
	UFUNCTION()
	void OnAggressorAdded(APawn* Aggressor);
	// The player let the ally go: it goes on aiming for the ally's set time, then stops.
	UFUNCTION()
	void OnAggressorRemoved(APawn* Aggressor);

	AFriendlyAICharacter* GetCachedFriendlyCharacter() const { return CachedFriendlyCharacter.Get(); }
	UALSComponent* GetCachedALSComponent() const { return CachedALSComponent.Get(); }
	const FTimerHandle& GetAggressorReleaseTimer() const { return AggressorReleaseTimer; }

	// The patrol made Waypoint the current one.
	UFUNCTION()
	void OnWaypointPicked(AAIWaypoint* Waypoint);
	// The approach to a waypoint's linked reference point moved on.
	UFUNCTION()
	void OnReferencePointApproachingStateChanged(EReferencePointApproachingState NewState);
	AAIWaypoint* GetLastPickedWaypoint() const { return LastPickedWaypoint.Get(); }
	EReferencePointApproachingState GetReferencePointApproachingState() const { return ApproachingState; }

	// Starts (bState) or stops following the player; starting applies the stance and attitude
	// given (DEFAULT keeps the pawn's). StopFollowingTrigger, when given, is where following ends.
	UFUNCTION(BlueprintCallable, Category = "AI|Friendly")
	void FollowPlayer(bool bState, float AcceptanceRadius, EStance Stance, EAIAttitude AIAttitude, EMovementStyle MovementStyle, AActor* StopFollowingTrigger);

	void RequestNewBackgroundWaypoint(AAIWaypoint* Waypoint, bool bResetForegroundWaypoints, EStance Stance, EAIAttitude AIAttitude,
		bool bSoftBackground) override;
	void PrepareSaveData(FAIControllerSaveData& Out) override;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI|Cover")
	TObjectPtr<UAICoverControlComponent> CoverControlComponent;

	bool IsFollowingPlayer() const { return bFollowingPlayer; }
	float GetFollowAcceptanceRadius() const { return FollowAcceptanceRadius; }
	EMovementStyle GetFollowMovementStyle() const { return FollowMovementStyle; }
	AActor* GetStopFollowingTrigger() const { return StopFollowingTrigger.Get(); }

private:
	// Ends the targeted-by-player state.
	void ReleaseAggressor();

	FTimerHandle AggressorReleaseTimer;
	// The possessed ally and its locomotion; held weakly, so a routine never reaches a gone pawn.
	TWeakObjectPtr<AFriendlyAICharacter> CachedFriendlyCharacter;
	TWeakObjectPtr<UALSComponent> CachedALSComponent;

	TWeakObjectPtr<AAIWaypoint> LastPickedWaypoint;
	EReferencePointApproachingState ApproachingState = EReferencePointApproachingState::StartingState;
	bool bFollowingPlayer = false;
	float FollowAcceptanceRadius = 0.f;
	EMovementStyle FollowMovementStyle = EMovementStyle::DEFAULT;
	TWeakObjectPtr<AActor> StopFollowingTrigger;
};
