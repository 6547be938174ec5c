/*
 * Leads a moving target by writing a predicted point to TargetLocation before the parent ticks, so
 * the parent's tick finds this frame's point. The prediction adds weighted target velocity over
 * the estimated flight time, then shifts the point by the two offsets.
 */
#include "Weapons/Projectiles/VelCorrectionHomingProjectile.h"

#include "Weapons/Projectiles/MyProjectileMovementComponent.h"

AVelCorrectionHomingProjectile::AVelCorrectionHomingProjectile(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AVelCorrectionHomingProjectile::Tick(float DeltaSeconds)
{
	if (!IsInPool())
	{
		PredictTargetLocation();
	}
	Super::Tick(DeltaSeconds);
}

void AVelCorrectionHomingProjectile::PredictTargetLocation()
{
	const AActor* Target = nullptr;
	// A live component decides the target; the actor is tried only without one. With no target,
	// TargetLocation keeps its last value.
	if (const USceneComponent* Component = PredictionTargetComponent.Get())
	{
		Target = Component->GetOwner();
	}
	else
	{
		Target = PredictionTargetActor.Get();
	}
	if (!Target)
	{
		return;
	}
	const FVector Here = GetActorLocation();
	const FVector L = Target->GetActorLocation();
	const FVector V = Target->GetVelocity();
	// Time to target at the current speed; a projectile that barely moves aims at the target itself.
	const double Speed = (ProjectileMovementComponent ? ProjectileMovementComponent->Velocity : GetVelocity()).Size();
	// At 1000 units and a speed of 500, T is 2 seconds. The target's own movement during the
	// flight does not enter the estimate.
	const double T = Speed < 1e-4 ? 0.0 : FVector::Dist(Here, L) / Speed;
	const USceneComponent* TargetRoot = Target->GetRootComponent();
	const double A = FMath::DegreesToRadians(TargetRoot ? TargetRoot->GetComponentRotation().Yaw : Target->GetActorRotation().Yaw);
	const AActor* Shooter = GetOwner();
	const FVector P = Shooter ? Shooter->GetActorLocation() : Here;
	const FVector ToTarget = L - P;
	const double D = FMath::Atan2(ToTarget.Y, ToTarget.X);

	const double SinA = FMath::Abs(FMath::Sin(A));
	const double CosA = FMath::Abs(FMath::Cos(A));
	// The weights are blended per world axis by the target's yaw. At yaw 0, Kx is the forward
	// weight and Ky the strafe weight; at 90 degrees they swap. With both weights 1, the velocity
	// is used unchanged.
	const double Kx = 1.0 + SinA * (double(TargetVelocityStrafeMul) - 1.0) + CosA * (double(TargetVelocityForwardMul) - 1.0);
	const double Ky = 1.0 + CosA * (double(TargetVelocityStrafeMul) - 1.0) + SinA * (double(TargetVelocityForwardMul) - 1.0);

	FVector Predicted(L.X + Kx * V.X * T, L.Y + Ky * V.Y * T, L.Z + V.Z * T);
	Predicted += FVector(FMath::Cos(A), FMath::Sin(A), 0.0) * TargetOffset.X;
	Predicted += FVector(-FMath::Sin(A), FMath::Cos(A), 0.0) * TargetOffset.Y;
	// Subtracting moves the point toward the shooter: shooter at the origin, target at X 1000 and
	// an offset of 100 give 900.
	Predicted -= FVector(FMath::Cos(D), FMath::Sin(D), 0.0) * TargetOffsetRelativeToInstigator.X;
	// Sideways: the horizontal perpendicular of the line of fire.
	Predicted -= FVector(-FMath::Sin(D), FMath::Cos(D), 0.0) * TargetOffsetRelativeToInstigator.Y;
	TargetLocation = Predicted;
}
