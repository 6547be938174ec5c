/*
 * Answers crowd queries from the pawn's movement component, which is looked up afresh on each
 * call. While there is no movement component the answers are zero vectors and zero sizes, so
 * callers need no null check of their own.
 */
#include "Navigation/CrowdFollowingComponent.h"

#include "GameFramework/Actor.h"
#include "GameFramework/NavMovementComponent.h"

UCrowdFollowingComponent::UCrowdFollowingComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The switches are bit-fields declared without initial values, so the constructor has to set
	// each of them; a new switch needs its line here too.
	bEnableAnticipateTurns = false;
	bEnableObstacleAvoidance = true;
	bEnableSeparation = false;
	bEnableOptimizeVisibility = true;
	bEnableOptimizeTopology = true;
	bEnableSlowdownAtGoal = true;
	bSuspendCrowdSimulation = false;
}

FVector UCrowdFollowingComponent::GetCrowdAgentLocation() const
{
	const UNavMovementComponent* MoveComp = GetMovementComponent();
	return MoveComp != nullptr ? MoveComp->GetActorFeetLocation() : FVector::ZeroVector;
}

FVector UCrowdFollowingComponent::GetCrowdAgentVelocity() const
{
	const UNavMovementComponent* MoveComp = GetMovementComponent();
	return MoveComp != nullptr ? MoveComp->GetVelocityForNavMovement() : FVector::ZeroVector;
}

void UCrowdFollowingComponent::GetCrowdAgentCollisions(float& CylinderRadius, float& CylinderHalfHeight) const
{
	const UNavMovementComponent* MoveComp = GetMovementComponent();
	const AActor* Agent = MoveComp != nullptr ? MoveComp->GetOwner() : nullptr;
	if (Agent == nullptr)
	{
		// Both outputs are written before the early return, so the caller does not read
		// uninitialised sizes.
		CylinderRadius = 0.f;
		CylinderHalfHeight = 0.f;
		return;
	}
	Agent->GetSimpleCollisionCylinder(CylinderRadius, CylinderHalfHeight);
}

float UCrowdFollowingComponent::GetCrowdAgentMaxSpeed() const
{
	const UNavMovementComponent* MoveComp = GetMovementComponent();
	return MoveComp != nullptr ? MoveComp->GetMaxSpeed() : 0.f;
}
