#pragma once

// UMyProjectileMovementComponent: the engine's projectile movement for the game's pooled
// projectiles, with a speed curve over flight time and the shooter's velocity carried on top.

#include "CoreMinimal.h"
#include "GameFramework/ProjectileMovementComponent.h"

#include "MyProjectileMovementComponent.generated.h"

class AProjectile;
class UCurveFloat;

UCLASS(ClassGroup = "Weapons", meta = (BlueprintSpawnableComponent))
class UMyProjectileMovementComponent : public UProjectileMovementComponent
{
	GENERATED_BODY()

public:
	UMyProjectileMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeComponent() override;
	// Along the projectile's forward vector at max speed times the speed curve, when there is one.
	FVector ComputeVelocity(FVector InitialVelocity, float DeltaTime) const override;
	// Plus the shooter's velocity the projectile still carries, which then fades.
	FVector ComputeMoveDelta(const FVector& InVelocity, float DeltaTime) const override;

	// Speed over flight time as a fraction of the max speed.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	TObjectPtr<UCurveFloat> SpeedCurve;

	// World time of the launch.
	float LaunchTime = 0.f;

	// The owner when it is a projectile, cached at initialisation.
	TWeakObjectPtr<AProjectile> OwningProjectile;
};
