#pragma once

// UProjectileMovementComponent: ballistic flight of bullets, rockets and thrown things. Every
// step integrates the velocity under gravity (scaled per projectile) and, for homing projectiles,
// an acceleration toward a target component, then makes a swept move through the collision world,
// so blocking hits, overlaps and component hit events fire as for any other move. A blocking hit
// bounces the projectile (restitution along the normal, friction along the surface) or stops it.

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "GameFramework/MovementComponent.h"

#include "ProjectileMovementComponent.generated.h"

class USceneComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnProjectileBounceDelegate, const FHitResult&, ImpactResult, const FVector&, ImpactVelocity);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnProjectileStopDelegate, const FHitResult&, ImpactResult);

UCLASS(ClassGroup = Movement, meta = (BlueprintSpawnableComponent))
class UProjectileMovementComponent : public UMovementComponent
{
	GENERATED_BODY()

public:
	UProjectileMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeComponent() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	void HandleImpact(const FHitResult& Hit, float TimeSlice = 0.f, const FVector& MoveDelta = FVector::ZeroVector) override;
	float GetMaxSpeed() const override { return MaxSpeed; }
	// The world's gravity times ProjectileGravityScale.
	float GetGravityZ() const override;

	// ---- Speed and direction ----

	// Launch speed. At initialisation a given velocity is scaled to it; without one the
	// projectile flies along the updated component's forward vector at this speed. 0: keep the
	// given velocity as it is.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	float InitialSpeed = 0.f;

	// Speed limit; 0 means none.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	float MaxSpeed = 0.f;

	// The velocity set before initialisation is in the updated component's local space.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	uint8 bInitialVelocityInLocalSpace : 1;

	// The updated component turns to face along the velocity every move.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	uint8 bRotationFollowsVelocity : 1;

	// With bRotationFollowsVelocity: only the yaw follows, the projectile stays upright.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	uint8 bRotationRemainsVertical : 1;

	// Moves sweep (false: the projectile teleports through everything).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	uint8 bSweepCollision : 1;

	// Flight is simulated (false: the component keeps its state but does not move).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	uint8 bSimulationEnabled : 1;

	// Multiplier of the world's gravity; 0 flies straight.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	float ProjectileGravityScale = 1.f;

	// Sets the velocity from a vector in the updated component's local space.
	UFUNCTION(BlueprintCallable, Category = "Game|Components|ProjectileMovement")
	virtual void SetVelocityInLocalSpace(FVector NewVelocity);

	// ---- Bouncing ----

	// Blocking hits bounce the projectile; otherwise the first one stops it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProjectileBounces")
	uint8 bShouldBounce : 1;

	// Share of the speed along the hit normal kept by a bounce.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProjectileBounces", meta = (ClampMin = "0"))
	float Bounciness = 0.6f;

	// Share of the speed along the surface lost by a bounce.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProjectileBounces", meta = (ClampMin = "0"))
	float Friction = 0.2f;

	// A bounce that leaves less speed than this stops the projectile.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProjectileBounces")
	float BounceVelocityStopSimulatingThreshold = 5.f;

	// After every bounce: the hit and the velocity before it.
	UPROPERTY(BlueprintAssignable)
	FOnProjectileBounceDelegate OnProjectileBounce;

	// When the flight ends: the hit that ended it (an empty hit when nothing was hit).
	UPROPERTY(BlueprintAssignable)
	FOnProjectileStopDelegate OnProjectileStop;

	// ---- Homing ----

	// Accelerates toward HomingTargetComponent while it lives.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Homing")
	uint8 bIsHomingProjectile : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Homing")
	float HomingAccelerationMagnitude = 0.f;

	// Held weakly: a destroyed target ends the homing and the projectile flies on as it was.
	UPROPERTY(VisibleInstanceOnly, BlueprintReadWrite, Category = "Homing")
	TWeakObjectPtr<USceneComponent> HomingTargetComponent;

	// ---- Simulation steps ----

	// Sub-steps even without gravity or homing (where one move per frame is exact).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProjectileSimulation")
	uint8 bForceSubStepping : 1;

	// Longest sub-step, in seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProjectileSimulation", meta = (ClampMin = "0.0166", ClampMax = "0.50"))
	float MaxSimulationTimeStep = 0.05f;

	// Most sub-steps per frame; the last one takes whatever time is left.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProjectileSimulation", meta = (ClampMin = "1", ClampMax = "25"))
	int32 MaxSimulationIterations = 4;

	// Extra moves a frame may spend on the time left after bounces.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ProjectileSimulation", meta = (ClampMin = "0", ClampMax = "4"))
	int32 BounceAdditionalIterations = 1;

	// ---- Stopping ----

	// Ends the flight: no velocity, no updated component, OnProjectileStop with the hit.
	UFUNCTION(BlueprintCallable, Category = "Game|Components|ProjectileMovement")
	virtual void StopSimulating(const FHitResult& HitResult);

	// True once the flight has ended (or there is nothing to move).
	bool HasStoppedSimulation() const { return UpdatedComponent == nullptr || !IsActive(); }

	// ---- The integration, for projectiles that fly differently ----

	// The velocity after DeltaTime from InitialVelocity, speed-limited.
	virtual FVector ComputeVelocity(FVector InitialVelocity, float DeltaTime) const;
	// The displacement over DeltaTime starting at InVelocity (exact for a constant acceleration).
	virtual FVector ComputeMoveDelta(const FVector& InVelocity, float DeltaTime) const;
	// Gravity plus homing.
	virtual FVector ComputeAcceleration(const FVector& InVelocity, float DeltaTime) const;
	// The unit vector to the homing target times HomingAccelerationMagnitude.
	virtual FVector ComputeHomingAcceleration(const FVector& InVelocity, float DeltaTime) const;
	// The velocity a bounce off Hit leaves.
	virtual FVector ComputeBounceDelta(const FHitResult& Hit, float TimeSlice, const FVector& MoveDelta) const;

	// The length of the next sub-step of a frame with RemainingTime left.
	float GetSimulationTimeStep(float RemainingTime, int32 Iterations) const;
	// Sub-stepping changes the result only when the velocity changes during the frame.
	bool ShouldUseSubStepping() const;
	// Velocity within MaxSpeed (unchanged without a limit).
	FVector LimitVelocity(FVector NewVelocity) const;
	// Too slow to go on after a bounce.
	bool IsVelocityUnderSimulationThreshold() const;
	// Below the world's KillZ the owner falls out of the world, past its bounds it is outside them;
	// false when either happened (the owner was told).
	bool CheckStillInWorld();

protected:
	// The rotation the updated component takes for a move along MoveVelocity.
	FQuat ComputeMoveRotation(const FVector& MoveVelocity) const;
	// After a bounce off a surface with HitNormal: true when the projectile cannot leave it
	// within a step of TimeTick (it then lies on it and slides).
	bool IsRestingOn(const FVector& HitNormal, float TimeTick) const;
	// True while a homing target is set and alive.
	bool HasHomingTarget() const;

private:
	// The world's gravity, read once at the start of a tick for all of its sub-steps (the
	// integration asks for it several times a step).
	float TickWorldGravityZ = 0.f;
	bool bHasTickWorldGravityZ = false;
};
