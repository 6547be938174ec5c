/*
 * Links a movement component to navigation: it holds the agent's size, takes velocity requests
 * from path following and reports stops back to the follower. A stop zeroes the velocity first,
 * then notifies the follower through a weak pointer, unless bStopMovementAbortPaths is off.
 */
#include "GameFramework/NavMovementComponent.h"

#include "AI/Navigation/PathFollowingAgentInterface.h"
#include "Components/CapsuleComponent.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"

UNavMovementComponent::UNavMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bUpdateNavAgentWithOwnersCollision = true;
	bUseAccelerationForPaths = false;
	bUseFixedBrakingDistanceForPaths = false;
	bStopMovementAbortPaths = true;
}

// The size is a copy taken at the call, so a later change of the capsule needs another call.
// Without a root the old values stay.
void UNavMovementComponent::UpdateNavAgent(const AActor& Owner)
{
	if (!bUpdateNavAgentWithOwnersCollision)
	{
		return;
	}
	// A capsule gives its own size; any other root its bounds.
	if (const UCapsuleComponent* Capsule = Cast<UCapsuleComponent>(Owner.GetRootComponent()))
	{
		NavAgentProps.AgentRadius = Capsule->GetScaledCapsuleRadius();
		// A half height of 88 gives an agent height of 176.
		NavAgentProps.AgentHeight = Capsule->GetScaledCapsuleHalfHeight() * 2.f;
		return;
	}
	if (const USceneComponent* Root = Owner.GetRootComponent())
	{
		const FVector Extent = Root->Bounds.BoxExtent;
		// The longer horizontal half-side is the radius: extents 40 and 60 give 60.
		NavAgentProps.AgentRadius = float(FMath::Max(Extent.X, Extent.Y));
		NavAgentProps.AgentHeight = float(Extent.Z * 2.0);
	}
}

void UNavMovementComponent::RequestDirectMove(const FVector& MoveVelocity, bool /*bForceMaxSpeed*/)
{
	// Replaces the velocity rather than adding to it; bForceMaxSpeed has no effect here.
	Velocity = MoveVelocity;
}

void UNavMovementComponent::RequestPathMove(const FVector& /*MoveInput*/)
{
}

float UNavMovementComponent::GetPathFollowingBrakingDistance(float MaxSpeed) const
{
	// Without a fixed distance the speed doubles as the distance: 600 units per second brakes over
	// 600 units.
	return bUseFixedBrakingDistanceForPaths ? FixedPathBrakingDistance : MaxSpeed;
}

void UNavMovementComponent::SetFixedBrakingDistance(float DistanceToEndOfPath)
{
	// Zero or negative distances are ignored and leave the earlier setting in force.
	if (DistanceToEndOfPath > UE_KINDA_SMALL_NUMBER)
	{
		bUseFixedBrakingDistanceForPaths = true;
		FixedPathBrakingDistance = DistanceToEndOfPath;
	}
}

void UNavMovementComponent::ClearFixedBrakingDistance()
{
	bUseFixedBrakingDistanceForPaths = false;
}

void UNavMovementComponent::StopActiveMovement()
{
	if (bStopMovementAbortPaths)
	{
		if (IPathFollowingAgentInterface* Agent = GetPathFollowingAgent())
		{
			Agent->OnStopMovement();
		}
	}
}

void UNavMovementComponent::StopMovementImmediately()
{
	// Velocity is already zero when the follower hears of the stop.
	Super::StopMovementImmediately();
	StopActiveMovement();
}

void UNavMovementComponent::StopMovementKeepPathing()
{
	// Off only for this call; left off, later stops would no longer reach the follower.
	bStopMovementAbortPaths = false;
	StopMovementImmediately();
	bStopMovementAbortPaths = true;
}

void UNavMovementComponent::SetPathFollowingAgent(IPathFollowingAgentInterface* InPathFollowingAgent)
{
	// The weak pointer needs the UObject behind the interface, and it does not keep the follower
	// alive.
	PathFollowingComp = InPathFollowingAgent ? InPathFollowingAgent->_getUObject() : nullptr;
}

IPathFollowingAgentInterface* UNavMovementComponent::GetPathFollowingAgent() const
{
	// Null once the follower is destroyed, so callers must check.
	return Cast<IPathFollowingAgentInterface>(PathFollowingComp.Get());
}

FVector UNavMovementComponent::GetActorLocation() const
{
	// With nothing to move, the result is a point far away rather than the world origin, which
	// could be a real location.
	return UpdatedComponent ? UpdatedComponent->GetComponentLocation() : FVector(UE_BIG_NUMBER);
}

FVector UNavMovementComponent::GetActorFeetLocation() const
{
	if (UpdatedComponent == nullptr)
	{
		return FVector(UE_BIG_NUMBER);
	}
	// A centre at height 100 with a vertical extent of 88 puts the feet at 12.
	return UpdatedComponent->GetComponentLocation() - FVector(0.0, 0.0, UpdatedComponent->Bounds.BoxExtent.Z);
}
