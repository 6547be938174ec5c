#pragma once

// ADroneController: the small drone's AI: a base AI controller with flying path following and the
// drones' secondary move-to. It publishes the drone's tuning record to the blackboard, switches
// the swarm's flocking set with the AI state, keeps smooth movement on while the drone fights or
// patrols, and lets each picked waypoint choose curve turning.

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DroneController.generated.h"

class AAIWaypoint;
class ADrone;

UCLASS(Blueprintable)
class ADroneController : public ABaseAIController
{
	GENERATED_BODY()

public:
	ADroneController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// After the base controller's keys, the drone's record (nothing more for a pawn that is no drone).
	void AssignBlackboardValues(APawn* InPawn) override;
	// The base reaction, then the drone's swarm takes the state's flocking set.
	void RespondToAIStateChange(EAIState OldState, EAIState NewState) override;
	// Only while the drone neither fights nor walks a waypoint.
	void DisableSmoothMovement() override;
	// Not while the weapon is being drawn or put away.
	void StartFire(UAIWeaponComponent* WeaponComponent) override;

	// The waypoint system's pick: the drone turns on curves exactly where the waypoint enables it.
	UFUNCTION()
	void OnWaypointPicked(AAIWaypoint* Waypoint);

	// The drone of the last blackboard set-up; none when the pawn was no drone.
	ADrone* GetDrone() const { return Drone.Get(); }

	// The waypoint system is on a leg of a waypoint.
	bool IsWaypointSystemBusy() const;

private:
	TWeakObjectPtr<ADrone> Drone;
};
