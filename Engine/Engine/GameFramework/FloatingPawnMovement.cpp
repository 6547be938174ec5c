/*
 * Moves a pawn without gravity by turning its pending input into velocity and sweeping the updated
 * component along it. Each tick that is not skipped runs in a fixed order: velocity from input or
 * path, swept move, slide along what was hit, then velocity measured again from the distance
 * covered. ResolvePenetrationImpl reports push-outs through bPositionCorrected, which suppresses
 * that last measurement.
 */
#include "GameFramework/FloatingPawnMovement.h"

#include "AI/Navigation/PathFollowingAgentInterface.h"
#include "Engine/HitResult.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"

UFloatingPawnMovement::UFloatingPawnMovement(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bPositionCorrected = false;
}

void UFloatingPawnMovement::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	if (ShouldSkipUpdate(DeltaTime))
	{
		return;
	}
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (PawnOwner == nullptr || UpdatedComponent == nullptr)
	{
		return;
	}

	const AController* Controller = PawnOwner->GetController();
	if (Controller && Controller->IsLocalController())
	{
		// Players always steer; AI steers by input unless a path drives the velocity directly.
		const IPathFollowingAgentInterface* Agent = GetPathFollowingAgent();
		const bool bFollowingAPath = Agent && Agent->IsFollowingAPath();
		if (Controller->IsLocalPlayerController() || !bFollowingAPath || bUseAccelerationForPaths)
		{
			ApplyControlInputToVelocity(DeltaTime);
		}
		else if (IsExceedingMaxSpeed(MaxSpeed))
		{
			// A path sets the velocity itself, so input is left alone and only the speed limit
			// applies.
			Velocity = Velocity.GetSafeNormal() * double(MaxSpeed);
		}

		bPositionCorrected = false;
		const FVector Delta = Velocity * double(DeltaTime);
		// This also keeps a zero DeltaTime away from the division below.
		if (!Delta.IsNearlyZero(1e-6))
		{
			const FVector OldLocation = UpdatedComponent->GetComponentLocation();
			const FQuat Rotation = UpdatedComponent->GetComponentQuat();
			FHitResult Hit(1.f);
			SafeMoveUpdatedComponent(Delta, Rotation, true, Hit);
			if (Hit.IsValidBlockingHit())
			{
				HandleImpact(Hit, DeltaTime, Delta);
				// Slides for the part of the move still left: a hit at Time 0.25 leaves 0.75 of
				// Delta.
				SlideAlongSurface(Delta, 1.f - Hit.Time, Hit.Normal, Hit, true);
			}
			// A push-out must not turn into a velocity that reverses the pawn.
			if (!bPositionCorrected)
			{
				// Taking the velocity from the real displacement drops the part a wall blocked, so
				// it does not build up against the wall.
				Velocity = (UpdatedComponent->GetComponentLocation() - OldLocation) / double(DeltaTime);
			}
		}
		UpdateComponentVelocity();
	}
}

void UFloatingPawnMovement::ApplyControlInputToVelocity(float DeltaTime)
{
	const FVector ControlAcceleration = GetPendingInputVector().GetClampedToMaxSize(1.0);
	const double AnalogInputModifier = ControlAcceleration.SizeSquared() > 0.0 ? ControlAcceleration.Size() : 0.0;
	// Partial input lowers the limit too: half input with a MaxSpeed of 1200 gives 600.
	const double MaxPawnSpeed = GetMaxSpeed() * AnalogInputModifier;
	const bool bExceedingMaxSpeed = IsExceedingMaxSpeed(float(MaxPawnSpeed));

	if (AnalogInputModifier > 0.0 && !bExceedingMaxSpeed)
	{
		// Turning gets a boost so the pawn answers quickly, without gaining speed from it.
		if (Velocity.SizeSquared() > 0.0)
		{
			// With the default boost of 8, a 0.02 s frame blends 16% of the way to the input
			// direction. The clamp keeps long frames from overshooting.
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
		// Braking must not undershoot the limit: at 700 with a limit of 600, a 0.02 s frame brakes
		// by 160 to 540, and the speed is put back to 600.
		if (bExceedingMaxSpeed && Velocity.SizeSquared() < FMath::Square(MaxPawnSpeed))
		{
			Velocity = OldVelocity.GetSafeNormal() * MaxPawnSpeed;
		}
	}

	// A pawn still over the limit keeps its present speed as the cap, so input can turn it but not
	// speed it up, and braking stays gradual.
	const double NewMaxSpeed = IsExceedingMaxSpeed(float(MaxPawnSpeed)) ? Velocity.Size() : MaxPawnSpeed;
	Velocity += ControlAcceleration * double(FMath::Abs(Acceleration)) * double(DeltaTime);
	Velocity = Velocity.GetClampedToMaxSize(NewMaxSpeed);
	// Clears the pending input so that it is not applied again next tick.
	ConsumeInputVector();
}

bool UFloatingPawnMovement::ResolvePenetrationImpl(const FVector& Adjustment, const FHitResult& Hit, const FQuat& NewRotation)
{
	const bool bMoved = Super::ResolvePenetrationImpl(Adjustment, Hit, NewRotation);
	// Accumulates, because one tick can resolve several penetrations and a later failure must not
	// erase an earlier push-out.
	bPositionCorrected |= bMoved;
	return bMoved;
}
