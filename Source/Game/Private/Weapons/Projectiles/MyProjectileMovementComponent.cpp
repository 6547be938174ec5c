/*
 * Replaces two steps of the engine's projectile movement. ComputeVelocity takes the speed from a
 * curve over the time since LaunchTime, and ComputeMoveDelta adds the velocity inherited from the
 * shooter. LaunchTime must therefore be set at each launch.
 */
#include "Weapons/Projectiles/MyProjectileMovementComponent.h"

#include "Core/Framework/MyGameState.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Settings/OptimizationSettings.h"
#include "Curves/CurveFloat.h"
#include "Engine/World.h"
#include "Weapons/Projectiles/Projectile.h"

UMyProjectileMovementComponent::UMyProjectileMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Without this flag the engine does not call InitializeComponent.
	bWantsInitializeComponent = true;
}

void UMyProjectileMovementComponent::InitializeComponent()
{
	Super::InitializeComponent();
	// Two sub-steps are plenty for a bullet and keep hundreds of them cheap.
	MaxSimulationIterations = 2;
	OwningProjectile = Cast<AProjectile>(GetOwner());
	const AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(this);
	if (const UOptimizationSettings* Settings = GameState ? GameState->OptimizationSettings.Get() : nullptr;
		Settings && Settings->GetProjectileUpdateLevel() < 2)
	{
		bUpdateOnlyIfRendered = true;
	}
}

FVector UMyProjectileMovementComponent::ComputeVelocity(FVector InitialVelocity, float DeltaTime) const
{
	if (!SpeedCurve)
	{
		// Without a curve the engine's gravity and homing acceleration apply; the curve branch
		// below ignores the incoming velocity.
		return Super::ComputeVelocity(InitialVelocity, DeltaTime);
	}
	if (MaxSpeed < 0.0001f)
	{
		return FVector::ZeroVector;
	}
	const UWorld* World = GetWorld();
	float MinTime = 0.f;
	float MaxTime = 0.f;
	SpeedCurve->FloatCurve.GetTimeRange(MinTime, MaxTime);
	// Past the last key the final value holds: on a 2 s curve, 3 s of flight reads the value at 2.
	const float Time = FMath::Max(0.f, FMath::Min(MaxTime, (World ? World->GetTimeSeconds() : 0.f) - LaunchTime));
	// Always along the root's forward vector: gravity does not bend a curved-speed flight.
	const AActor* Owner = GetOwner();
	const USceneComponent* Root = Owner ? Owner->GetRootComponent() : nullptr;
	const FVector Forward = Root ? Root->GetForwardVector() : FVector::ForwardVector;
	// At a max speed of 5000, a curve value of 0.6 gives 3000; values above 1 are capped at 5000.
	return (Forward * double(MaxSpeed * SpeedCurve->GetFloatValue(Time))).GetClampedToMaxSize(double(MaxSpeed));
}

FVector UMyProjectileMovementComponent::ComputeMoveDelta(const FVector& InVelocity, float DeltaTime) const
{
	FVector Delta = Super::ComputeMoveDelta(InVelocity, DeltaTime);
	AProjectile* Projectile = OwningProjectile.Get();
	// Nothing inherited (most shots): nothing to add and nothing to fade.
	if (!Projectile || Projectile->OwnerVelocity.IsZero())
	{
		return Delta;
	}
	const UWorld* World = GetWorld();
	if ((World ? World->GetTimeSeconds() : 0.f) - LaunchTime > 0.f)
	{
		// An inherited 300 units per second adds 6 units over 0.02 s.
		Delta += Projectile->OwnerVelocity * double(DeltaTime);
	}
	// Although this method is const, each call fades the projectile's OwnerVelocity, so calling it
	// merely to predict a move would change the flight.
	Projectile->UpdateOwnerVelocity(DeltaTime);
	return Delta;
}
