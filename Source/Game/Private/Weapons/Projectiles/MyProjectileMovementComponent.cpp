#include "Weapons/Projectiles/MyProjectileMovementComponent.h"

#include "Curves/CurveFloat.h"
#include "Weapons/Projectiles/Projectile.h"

UMyProjectileMovementComponent::UMyProjectileMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bWantsInitializeComponent = true;
}

void UMyProjectileMovementComponent::InitializeComponent()
{
	Super::InitializeComponent();
	// Two sub-steps are plenty for a bullet and keep hundreds of them cheap.
	MaxSimulationIterations = 2;
	OwningProjectile = Cast<AProjectile>(GetOwner());
}
