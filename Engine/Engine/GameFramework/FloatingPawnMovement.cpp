#include "GameFramework/FloatingPawnMovement.h"

#include "Engine/HitResult.h"
#include "GameFramework/Pawn.h"

UFloatingPawnMovement::UFloatingPawnMovement(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UFloatingPawnMovement::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (ShouldSkipUpdate(DeltaTime) || PawnOwner == nullptr)
	{
		return;
	}
	ApplyControlInputToVelocity(DeltaTime);
	const FVector Delta = Velocity * DeltaTime;
	if (!Delta.IsNearlyZero(1e-6))
	{
		FHitResult Hit(1.f);
		SafeMoveUpdatedComponent(Delta, UpdatedComponent->GetComponentQuat(), true, Hit);
	}
	UpdateComponentVelocity();
}

void UFloatingPawnMovement::ApplyControlInputToVelocity(float DeltaTime)
{
	const FVector ControlAcceleration = ConsumeInputVector().GetClampedToMaxSize(1.0);
	const double AnalogInputModifier = ControlAcceleration.SizeSquared() > 0.0 ? ControlAcceleration.Size() : 0.0;
	const double MaxPawnSpeed = GetMaxSpeed() * AnalogInputModifier;
	const bool bExceedingMaxSpeed = Velocity.SizeSquared() > FMath::Square(MaxPawnSpeed) * 1.0001;

	if (AnalogInputModifier > 0.0 && !bExceedingMaxSpeed)
	{
		// Turning against the velocity gets a boost so the pawn answers quickly.
		if (Velocity.SizeSquared() > 0.0)
		{
			const double TurnScale = FMath::Clamp(DeltaTime * TurningBoost, 0.f, 1.f);
			Velocity = Velocity + (ControlAcceleration * Velocity.Size() - Velocity) * TurnScale;
		}
	}
	else if (Velocity.SizeSquared() > 0.0)
	{
		// Slow down without input, or back to the limit.
		const FVector OldVelocity = Velocity;
		const double VelSize = FMath::Max(Velocity.Size() - FMath::Abs(Deceleration) * DeltaTime, 0.0);
		Velocity = Velocity.GetSafeNormal() * VelSize;
		if (bExceedingMaxSpeed && Velocity.SizeSquared() < FMath::Square(MaxPawnSpeed))
		{
			Velocity = OldVelocity.GetSafeNormal() * MaxPawnSpeed;
		}
	}

	const double NewMaxSpeed = bExceedingMaxSpeed ? Velocity.Size() : MaxPawnSpeed;
	Velocity += ControlAcceleration * FMath::Abs(Acceleration) * DeltaTime;
	Velocity = Velocity.GetClampedToMaxSize(NewMaxSpeed);
}
