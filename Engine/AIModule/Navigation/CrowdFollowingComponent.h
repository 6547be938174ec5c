/*
 * Stores crowd settings behind plain setters and getters, and overrides the agent queries so that
 * the group masks come from these settings while place, speed and size come from the pawn's
 * movement. The setters only write their field: none clamps its value, restarts the move or
 * notifies anyone. Participation is held in two independent values, the simulation state and the
 * suspend flag, so code that needs to know whether an agent steers has to look at both.
 */
#pragma once

// UCrowdFollowingComponent: path following that keeps the settings of crowd steering (whether
// the agent takes part, how it avoids others, its avoidance groups) and answers as a crowd agent
// for its pawn. No crowd is simulated: moves follow their paths as plain path following does.

#include "CoreMinimal.h"
#include "Navigation/CrowdAgentInterface.h"
#include "Navigation/PathFollowingComponent.h"

#include "CrowdFollowingComponent.generated.h"

// How far the agent takes part in the crowd. IsCrowdSimulationEnabled is true for Enabled alone,
// so ObstacleOnly answers false there just as Disabled does.
UENUM(BlueprintType)
enum class ECrowdSimulationState : uint8
{
	Enabled,
	// Others avoid the agent; it does not steer itself.
	ObstacleOnly,
	Disabled,
};

// A plain enum inside a namespace, so its values convert to int without a cast: Low is 0 and High
// is 3.
UENUM(BlueprintType)
namespace ECrowdAvoidanceQuality
{
	enum Type : int
	{
		Low,
		Medium,
		Good,
		High,
	};
}

// Being a crowd agent by inheritance, one object serves both as the pawn's path follower and as
// its entry in a crowd, and the two share a lifetime.
UCLASS(BlueprintType)
class UCrowdFollowingComponent : public UPathFollowingComponent, public ICrowdAgentInterface
{
	GENERATED_BODY()

public:
	UCrowdFollowingComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- ICrowdAgentInterface: the controlled pawn's ----

	FVector GetCrowdAgentLocation() const override;
	FVector GetCrowdAgentVelocity() const override;
	void GetCrowdAgentCollisions(float& CylinderRadius, float& CylinderHalfHeight) const override;
	float GetCrowdAgentMaxSpeed() const override;
	// The three masks are returned as stored. An agent in group 1 matches a mask of -1, since 1 &
	// -1 is 1, but not a mask of 2, since 1 & 2 is 0.
	int32 GetCrowdAgentAvoidanceGroup() const override { return AvoidanceGroup; }
	int32 GetCrowdAgentGroupsToAvoid() const override { return GroupsToAvoid; }
	int32 GetCrowdAgentGroupsToIgnore() const override { return GroupsToIgnore; }

	// ---- Crowd settings ----

	UFUNCTION(BlueprintCallable, Category = "Crowd")
	void SetCrowdSimulationState(ECrowdSimulationState NewState) { SimulationState = NewState; }
	ECrowdSimulationState GetCrowdSimulationState() const { return SimulationState; }
	// Suspension is not considered: an Enabled agent that is suspended still answers true, and
	// IsCrowdSteeringSuspended tells the rest.
	bool IsCrowdSimulationEnabled() const { return SimulationState == ECrowdSimulationState::Enabled; }

	// Steering paused (the agent stands as an obstacle) without leaving the crowd.
	void SuspendCrowdSteering(bool bSuspend) { bSuspendCrowdSimulation = bSuspend; }
	bool IsCrowdSteeringSuspended() const { return bSuspendCrowdSimulation; }

	void SetCrowdAnticipateTurns(bool bEnable) { bEnableAnticipateTurns = bEnable; }
	void SetCrowdObstacleAvoidance(bool bEnable) { bEnableObstacleAvoidance = bEnable; }
	void SetCrowdSeparation(bool bEnable) { bEnableSeparation = bEnable; }
	void SetCrowdOptimizeVisibility(bool bEnable) { bEnableOptimizeVisibility = bEnable; }
	void SetCrowdOptimizeTopology(bool bEnable) { bEnableOptimizeTopology = bEnable; }
	void SetCrowdSlowdownAtGoal(bool bEnable) { bEnableSlowdownAtGoal = bEnable; }
	// The weight is kept whether or not separation is switched on, so the order of this call and
	// SetCrowdSeparation does not matter.
	void SetCrowdSeparationWeight(float Weight) { SeparationWeight = Weight; }
	void SetCrowdCollisionQueryRange(float Range) { CollisionQueryRange = Range; }
	void SetCrowdPathOptimizationRange(float Range) { PathOptimizationRange = Range; }
	void SetCrowdAvoidanceQuality(ECrowdAvoidanceQuality::Type Quality) { AvoidanceQuality = Quality; }
	void SetCrowdAvoidanceRangeMultiplier(float Multiplier) { AvoidanceRangeMultiplier = Multiplier; }
	// Replaces the whole mask instead of adding to it; to join a further group, pass the old bits
	// as well, for example 1 | 4 = 5.
	UFUNCTION(BlueprintCallable, Category = "Crowd")
	void SetAvoidanceGroup(int32 GroupFlags) { AvoidanceGroup = GroupFlags; }
	UFUNCTION(BlueprintCallable, Category = "Crowd")
	void SetGroupsToAvoid(int32 GroupFlags) { GroupsToAvoid = GroupFlags; }
	UFUNCTION(BlueprintCallable, Category = "Crowd")
	void SetGroupsToIgnore(int32 GroupFlags) { GroupsToIgnore = GroupFlags; }

	bool IsCrowdAnticipateTurnsEnabled() const { return bEnableAnticipateTurns; }
	bool IsCrowdObstacleAvoidanceEnabled() const { return bEnableObstacleAvoidance; }
	bool IsCrowdSeparationEnabled() const { return bEnableSeparation; }
	bool IsCrowdOptimizeVisibilityEnabled() const { return bEnableOptimizeVisibility; }
	bool IsCrowdOptimizeTopologyEnabled() const { return bEnableOptimizeTopology; }
	bool IsCrowdSlowdownAtGoalEnabled() const { return bEnableSlowdownAtGoal; }
	float GetCrowdSeparationWeight() const { return SeparationWeight; }
	float GetCrowdCollisionQueryRange() const { return CollisionQueryRange; }
	float GetCrowdPathOptimizationRange() const { return PathOptimizationRange; }
	ECrowdAvoidanceQuality::Type GetCrowdAvoidanceQuality() const { return AvoidanceQuality; }
	float GetCrowdAvoidanceRangeMultiplier() const { return AvoidanceRangeMultiplier; }

protected:
	UPROPERTY(EditAnywhere, Category = "Crowd")
	ECrowdSimulationState SimulationState = ECrowdSimulationState::Enabled;
	UPROPERTY(EditAnywhere, Category = "Crowd")
	float SeparationWeight = 2.f;
	UPROPERTY(EditAnywhere, Category = "Crowd")
	float CollisionQueryRange = 400.f;
	UPROPERTY(EditAnywhere, Category = "Crowd")
	float PathOptimizationRange = 1000.f;
	UPROPERTY(EditAnywhere, Category = "Crowd")
	float AvoidanceRangeMultiplier = 1.f;
	// Group masks: by default the agent is in the lowest group (bit 0), avoids all groups (-1 has
	// every bit set) and ignores none.
	UPROPERTY(EditAnywhere, Category = "Crowd")
	int32 AvoidanceGroup = 1;
	UPROPERTY(EditAnywhere, Category = "Crowd")
	int32 GroupsToAvoid = -1;
	UPROPERTY(EditAnywhere, Category = "Crowd")
	int32 GroupsToIgnore = 0;

	// Not a UPROPERTY, unlike the settings above, so it is not shown in the editor or saved and
	// starts at Low until SetCrowdAvoidanceQuality is called.
	ECrowdAvoidanceQuality::Type AvoidanceQuality = ECrowdAvoidanceQuality::Low;
	// One bit each, with no initial value here; the constructor gives the defaults.
	uint8 bEnableAnticipateTurns : 1;
	uint8 bEnableObstacleAvoidance : 1;
	uint8 bEnableSeparation : 1;
	uint8 bEnableOptimizeVisibility : 1;
	uint8 bEnableOptimizeTopology : 1;
	uint8 bEnableSlowdownAtGoal : 1;
	uint8 bSuspendCrowdSimulation : 1;
};
