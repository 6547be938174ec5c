#pragma once

// AGrenade: the thrown hand grenade. The holder spawns it at release and launches it; the grenade
// owns only its flight and its fuse, which runs from begin play and restarts with the fuse the
// holder hands on (what a cook left of it). It tumbles until its first bounce and becomes a
// rigid body shortly after it.

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "Weapons/Inventory/ExplodingItem.h"

#include "Grenade.generated.h"

class UProjectileMovementComponent;

UCLASS(Blueprintable)
class AGrenade : public AExplodingItem
{
	GENERATED_BODY()

public:
	AGrenade(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Flight and bounces; the grenade's rotation does not follow its velocity.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Grenade")
	TObjectPtr<UProjectileMovementComponent> ProjectileMovementComponent;

	// Fuse in seconds; 0 or less sets no fuse.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Grenade")
	float TimeToExplode = 0.f;

	// Delay from the first bounce to rigid-body physics.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Grenade")
	float TimeToMakePhysicalAfterBounce = 0.2f;

	// Share of the thrower's velocity added to the launch velocity.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Grenade")
	float ThrowerVelocityMultiplayer = 0.f;

	// Where the grenade sits in the player's hand.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Grenade")
	FTransform PlayerThrowAttachTransform;

	// Development aid: keeps the previous flight position each tick.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Grenade")
	bool bDrawTrajectory = false;

	// The first bounce: the tumble stops and physics takes over after the delay.
	UFUNCTION()
	void OnBounce(const FHitResult& ImpactResult, const FVector& ImpactVelocity);

	float GetTimeToExplode() const override { return TimeToExplode; }

	// The launch: a positive Speed becomes the initial speed; velocity = the thrower's share plus
	// the initial speed along Direction.
	void SetDirectionAndSpeed(const FVector& Direction, const FVector& ThrowerVelocity, float Speed);

	// The fuse restarts with Seconds.
	void SetFuseTime(float Seconds);

	bool IsFuseRunning() const;

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void Tick(float DeltaSeconds) override;
	void PostInitializeComponents() override;
	void Explode() override;

	bool HasBounced() const { return bBounced; }
	bool IsPhysicsPending() const;
	const FRotator& GetSpinRate() const { return SpinRate; }
	const FVector& GetLastTrajectoryPoint() const { return LastTrajectoryPoint; }

protected:
	void StartFuse();
	void OnFuseElapsed();
	void MakePhysical();

	FTimerHandle FuseTimer;
	FTimerHandle PhysicsTimer;
	// Degrees per second about each axis.
	FRotator SpinRate = FRotator::ZeroRotator;
	bool bBounced = false;
	FVector LastTrajectoryPoint = FVector::ZeroVector;
};
