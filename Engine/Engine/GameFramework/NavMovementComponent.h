#pragma once

// UNavMovementComponent: a movement component that can say which ways of moving it supports,
// for the navigation and movement code.

#include "CoreMinimal.h"
#include "AI/Navigation/NavigationTypes.h"
#include "GameFramework/MovementComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "NavMovementComponent.generated.h"

class IPathFollowingAgentInterface;

UCLASS(Abstract)
class UNavMovementComponent : public UMovementComponent
{
	GENERATED_BODY()

public:
	UNavMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "NavMovement")
	FNavAgentProperties NavAgentProps;

	// Braking distance at the end of a path when bUseFixedBrakingDistanceForPaths is set.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NavMovement")
	float FixedPathBrakingDistance = 0.f;

	// The nav agent's radius and height follow the owner's collision capsule.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NavMovement")
	uint8 bUpdateNavAgentWithOwnersCollision : 1;

	// Path following drives the movement by input (acceleration) rather than by velocity.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NavMovement")
	uint8 bUseAccelerationForPaths : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "NavMovement")
	uint8 bUseFixedBrakingDistanceForPaths : 1;

	// StopActiveMovement also aborts the path being followed (off in StopMovementKeepPathing).
	UPROPERTY(Transient)
	uint8 bStopMovementAbortPaths : 1;

	FNavAgentProperties& GetNavAgentPropertiesRef() { return NavAgentProps; }
	const FNavAgentProperties& GetNavAgentPropertiesRef() const { return NavAgentProps; }
	// Copies the owner's capsule (or bounds) into the agent's radius and height.
	virtual void UpdateNavAgent(const AActor& Owner);

	UFUNCTION(BlueprintCallable, Category = "AI|Components|NavMovement")
	bool CanEverCrouch() const { return NavAgentProps.bCanCrouch; }
	UFUNCTION(BlueprintCallable, Category = "AI|Components|NavMovement")
	bool CanEverJump() const { return NavAgentProps.bCanJump; }
	UFUNCTION(BlueprintCallable, Category = "AI|Components|NavMovement")
	bool CanEverMoveOnGround() const { return NavAgentProps.bCanWalk; }
	UFUNCTION(BlueprintCallable, Category = "AI|Components|NavMovement")
	bool CanEverSwim() const { return NavAgentProps.bCanSwim; }
	UFUNCTION(BlueprintCallable, Category = "AI|Components|NavMovement")
	bool CanEverFly() const { return NavAgentProps.bCanFly; }

	// ---- Path following ----

	// Path following asks for this velocity this frame (acceleration off).
	virtual void RequestDirectMove(const FVector& MoveVelocity, bool bForceMaxSpeed);
	// Path following gives movement input this frame (acceleration on).
	virtual void RequestPathMove(const FVector& MoveInput);
	virtual bool CanStartPathFollowing() const { return true; }
	virtual bool CanStopPathFollowing() const { return true; }
	bool UseAccelerationForPathFollowing() const { return bUseAccelerationForPaths; }
	// Distance before the goal at which braking starts.
	virtual float GetPathFollowingBrakingDistance(float MaxSpeed) const;
	void SetFixedBrakingDistance(float DistanceToEndOfPath);
	void ClearFixedBrakingDistance();

	// Stops the movement a path-following request started and tells the follower (unless the
	// stop keeps the path).
	virtual void StopActiveMovement();
	// Zero velocity, and the active movement stops too.
	void StopMovementImmediately() override;
	// Stops at once but keeps the current path.
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|PawnMovement")
	void StopMovementKeepPathing();

	// The path follower driving this component (set by the follower when it takes the pawn).
	void SetPathFollowingAgent(IPathFollowingAgentInterface* InPathFollowingAgent);
	IPathFollowingAgentInterface* GetPathFollowingAgent() const;

	UPROPERTY(Transient)
	TWeakObjectPtr<UObject> PathFollowingComp;

	// ---- Locations navigation uses ----

	FVector GetActorLocation() const;
	// The bottom of the updated component's bounds (the capsule's feet).
	virtual FVector GetActorFeetLocation() const;
	virtual FVector GetActorNavLocation() const { return GetActorFeetLocation(); }
	virtual FVector GetVelocityForNavMovement() const { return Velocity; }
	float GetMaxSpeedForNavMovement() const { return GetMaxSpeed(); }
};
