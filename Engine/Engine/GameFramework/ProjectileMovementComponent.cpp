#include "GameFramework/ProjectileMovementComponent.h"

#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/KillZDamageType.h"
#include "GameFramework/WorldSettings.h"

namespace ProjectileMovementPrivate
{
// Sub-steps shorter than this are not worth a sweep.
constexpr float MinTickTime = 1e-6f;

// A frame of many projectiles waits on memory more than on arithmetic: asking for all the lines
// of an object the move reads at once lets them arrive together, instead of one after another as
// the move reaches them. The size is known here, so the loop is unrolled into the requests alone.
template <size_t Size>
void PrefetchLines(const void* Object)
{
	const char* Bytes = static_cast<const char*>(Object);
#pragma GCC unroll 64
	for (size_t Offset = 0; Offset < Size; Offset += 64)
	{
		__builtin_prefetch(Bytes + Offset);
	}
}
}

UProjectileMovementComponent::UProjectileMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bInitialVelocityInLocalSpace = true;
	bRotationFollowsVelocity = false;
	bRotationRemainsVertical = false;
	bSweepCollision = true;
	bSimulationEnabled = true;
	bShouldBounce = false;
	bIsHomingProjectile = false;
	bForceSubStepping = false;
}

void UProjectileMovementComponent::InitializeComponent()
{
	Super::InitializeComponent();
	if (Velocity.SizeSquared() > 0.0)
	{
		if (InitialSpeed > 0.f)
		{
			Velocity = Velocity.GetSafeNormal() * double(InitialSpeed);
		}
		if (bInitialVelocityInLocalSpace)
		{
			SetVelocityInLocalSpace(Velocity);
		}
	}
	else if (InitialSpeed > 0.f && UpdatedComponent)
	{
		Velocity = UpdatedComponent->GetForwardVector() * double(InitialSpeed);
	}
	if (bRotationFollowsVelocity && UpdatedComponent && !Velocity.IsNearlyZero(0.01))
	{
		UpdatedComponent->SetWorldRotation(ComputeMoveRotation(Velocity));
	}
	UpdateComponentVelocity();
}

void UProjectileMovementComponent::SetVelocityInLocalSpace(FVector NewVelocity)
{
	Velocity = UpdatedComponent ? UpdatedComponent->GetComponentTransform().TransformVectorNoScale(NewVelocity) : NewVelocity;
}

float UProjectileMovementComponent::GetGravityZ() const
{
	return (bHasTickWorldGravityZ ? TickWorldGravityZ : Super::GetGravityZ()) * ProjectileGravityScale;
}

void UProjectileMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	using namespace ProjectileMovementPrivate;
	if (HasStoppedSimulation() || ShouldSkipUpdate(DeltaTime))
	{
		return;
	}
	// The move reads most of the moved component (transform, body, overlap state).
	if (UpdatedPrimitive)
	{
		PrefetchLines<sizeof(UPrimitiveComponent)>(UpdatedComponent);
	}
	else
	{
		PrefetchLines<sizeof(USceneComponent)>(UpdatedComponent);
	}
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!bSimulationEnabled || !IsValid(UpdatedComponent))
	{
		return;
	}
	AActor* ActorOwner = UpdatedComponent->GetOwner();
	if (!IsValid(ActorOwner) || (UpdatedPrimitive && UpdatedPrimitive->IsSimulatingPhysics()) || !CheckStillInWorld() || HasStoppedSimulation())
	{
		return;
	}
	TickWorldGravityZ = Super::GetGravityZ();
	bHasTickWorldGravityZ = true;
	struct FGravityHold
	{
		bool& bHeld;
		~FGravityHold() { bHeld = false; }
	} GravityHold{ bHasTickWorldGravityZ };

	// Nothing would ever move it again.
	if (Velocity.IsNearlyZero(1e-4) && ComputeAcceleration(Velocity, DeltaTime).IsNearlyZero(1e-4))
	{
		StopSimulating(FHitResult(1.f));
		return;
	}

	float RemainingTime = DeltaTime;
	int32 Iterations = 0;
	int32 IterationLimit = FMath::Max(1, MaxSimulationIterations);
	int32 BounceIterations = 0;
	// The owner was checked just above for the first step.
	while (RemainingTime >= MinTickTime && Iterations < IterationLimit && bSimulationEnabled && !HasStoppedSimulation() && (Iterations == 0 || IsValid(ActorOwner)))
	{
		++Iterations;
		const float TimeTick = ShouldUseSubStepping() ? GetSimulationTimeStep(RemainingTime, Iterations) : RemainingTime;
		RemainingTime -= TimeTick;

		const FVector OldVelocity = Velocity;
		const FVector MoveDelta = ComputeMoveDelta(OldVelocity, TimeTick);
		FHitResult Hit(1.f);
		SafeMoveUpdatedComponent(MoveDelta, ComputeMoveRotation(OldVelocity), bSweepCollision, Hit);

		// Overlap and hit handlers run inside the move; one of them may have ended the flight or
		// set a new velocity, which then stands.
		if (HasStoppedSimulation() || !IsValid(ActorOwner))
		{
			break;
		}
		const bool bVelocityUntouched = Velocity == OldVelocity;
		if (!Hit.bBlockingHit)
		{
			if (bVelocityUntouched)
			{
				Velocity = ComputeVelocity(OldVelocity, TimeTick);
			}
			continue;
		}

		// The velocity at the moment of the hit bounces, or the hit ends the flight.
		if (bVelocityUntouched)
		{
			Velocity = ComputeVelocity(OldVelocity, TimeTick * Hit.Time);
		}
		HandleImpact(Hit, TimeTick * Hit.Time, MoveDelta);
		if (HasStoppedSimulation() || !IsValid(ActorOwner))
		{
			break;
		}
		const float TimeLeft = TimeTick * (1.f - Hit.Time);
		if (bShouldBounce && IsRestingOn(Hit.Normal, TimeTick))
		{
			// Too weak a bounce to leave the surface: it lies on it and slides for the rest of
			// the step.
			Velocity = FVector::VectorPlaneProject(Velocity, ConstrainNormalToPlane(Hit.Normal));
			if (IsVelocityUnderSimulationThreshold())
			{
				StopSimulating(Hit);
				break;
			}
			if (TimeLeft >= MinTickTime)
			{
				SlideAlongSurface(Velocity * double(TimeLeft), 1.f, Hit.Normal, Hit, false);
			}
			continue;
		}
		// What is left of the sub-step is flown with the bounced velocity.
		if (TimeLeft >= MinTickTime)
		{
			RemainingTime += TimeLeft;
			if (BounceIterations < BounceAdditionalIterations)
			{
				++BounceIterations;
				++IterationLimit;
			}
		}
	}
	if (!HasStoppedSimulation())
	{
		UpdateComponentVelocity();
	}
}

void UProjectileMovementComponent::HandleImpact(const FHitResult& Hit, float TimeSlice, const FVector& MoveDelta)
{
	if (!bShouldBounce)
	{
		StopSimulating(Hit);
		return;
	}
	const FVector OldVelocity = Velocity;
	Velocity = LimitVelocity(ComputeBounceDelta(Hit, TimeSlice, MoveDelta));
	OnProjectileBounce.Broadcast(Hit, OldVelocity);
	// A handler may have stopped it already.
	if (!HasStoppedSimulation() && IsVelocityUnderSimulationThreshold())
	{
		StopSimulating(Hit);
	}
}

bool UProjectileMovementComponent::IsRestingOn(const FVector& HitNormal, float TimeTick) const
{
	// A bounce that cannot lift the projectile off against the acceleration within a step would
	// only bounce again at once, for ever.
	const FVector Normal = ConstrainNormalToPlane(HitNormal);
	const double NormalSpeed = FVector::DotProduct(Velocity, Normal);
	const double Pull = -FVector::DotProduct(ComputeAcceleration(Velocity, TimeTick), Normal) * double(TimeTick);
	return NormalSpeed >= -UE_KINDA_SMALL_NUMBER && NormalSpeed < Pull;
}

FVector UProjectileMovementComponent::ComputeBounceDelta(const FHitResult& Hit, float /*TimeSlice*/, const FVector& /*MoveDelta*/) const
{
	const FVector Normal = ConstrainNormalToPlane(Hit.Normal);
	const double NormalSpeed = FVector::DotProduct(Velocity, Normal);
	if (NormalSpeed > UE_KINDA_SMALL_NUMBER)
	{
		// Already leaving the surface.
		return Velocity;
	}
	const FVector NormalPart = Normal * NormalSpeed;
	const FVector TangentPart = Velocity - NormalPart;
	return TangentPart * double(FMath::Clamp(1.f - Friction, 0.f, 1.f)) - NormalPart * double(FMath::Max(Bounciness, 0.f));
}

void UProjectileMovementComponent::StopSimulating(const FHitResult& HitResult)
{
	Velocity = FVector::ZeroVector;
	UpdateComponentVelocity();
	SetUpdatedComponent(nullptr);
	OnProjectileStop.Broadcast(HitResult);
}

FVector UProjectileMovementComponent::ComputeVelocity(FVector InitialVelocity, float DeltaTime) const
{
	const FVector Acceleration = ComputeAcceleration(InitialVelocity, DeltaTime);
	return LimitVelocity(InitialVelocity + Acceleration * double(DeltaTime));
}

FVector UProjectileMovementComponent::ComputeMoveDelta(const FVector& InVelocity, float DeltaTime) const
{
	// The mean of the start and end velocities: exact under a constant acceleration.
	const FVector NewVelocity = ComputeVelocity(InVelocity, DeltaTime);
	return (InVelocity + NewVelocity) * (0.5 * double(DeltaTime));
}

FVector UProjectileMovementComponent::ComputeAcceleration(const FVector& InVelocity, float DeltaTime) const
{
	FVector Acceleration(0.0, 0.0, double(GetGravityZ()));
	if (HasHomingTarget())
	{
		Acceleration += ComputeHomingAcceleration(InVelocity, DeltaTime);
	}
	return Acceleration;
}

FVector UProjectileMovementComponent::ComputeHomingAcceleration(const FVector& /*InVelocity*/, float /*DeltaTime*/) const
{
	const USceneComponent* Target = HomingTargetComponent.Get();
	if (Target == nullptr || UpdatedComponent == nullptr)
	{
		return FVector::ZeroVector;
	}
	const FVector ToTarget = Target->GetComponentLocation() - UpdatedComponent->GetComponentLocation();
	return ToTarget.GetSafeNormal() * double(HomingAccelerationMagnitude);
}

bool UProjectileMovementComponent::HasHomingTarget() const
{
	return bIsHomingProjectile && HomingTargetComponent.IsValid();
}

float UProjectileMovementComponent::GetSimulationTimeStep(float RemainingTime, int32 Iterations) const
{
	if (RemainingTime > MaxSimulationTimeStep && Iterations < MaxSimulationIterations)
	{
		// Halving keeps the last steps of a long frame from being slivers.
		RemainingTime = FMath::Min(MaxSimulationTimeStep, RemainingTime * 0.5f);
	}
	return FMath::Max(ProjectileMovementPrivate::MinTickTime, RemainingTime);
}

bool UProjectileMovementComponent::ShouldUseSubStepping() const
{
	return bForceSubStepping || GetGravityZ() != 0.f || HasHomingTarget();
}

FVector UProjectileMovementComponent::LimitVelocity(FVector NewVelocity) const
{
	const float CurrentMaxSpeed = GetMaxSpeed();
	if (CurrentMaxSpeed > 0.f)
	{
		NewVelocity = NewVelocity.GetClampedToMaxSize(double(CurrentMaxSpeed));
	}
	return ConstrainDirectionToPlane(NewVelocity);
}

bool UProjectileMovementComponent::CheckStillInWorld()
{
	const UWorld* World = GetWorld();
	AActor* ActorOwner = UpdatedComponent ? UpdatedComponent->GetOwner() : nullptr;
	const AWorldSettings* Settings = World ? World->GetWorldSettings(false, false) : nullptr;
	if (!ActorOwner || !Settings)
	{
		return true;
	}
	const FVector Location = UpdatedComponent->GetComponentLocation();
	if (Location.Z < double(Settings->KillZ))
	{
		const UClass* DamageClass = Settings->KillZDamageType ? Settings->KillZDamageType.Get() : UKillZDamageType::StaticClass();
		ActorOwner->FellOutOfWorld(*DamageClass->GetDefaultObject<UDamageType>());
		return false;
	}
	if (FMath::Abs(Location.X) > AWorldSettings::HalfWorldMax || FMath::Abs(Location.Y) > AWorldSettings::HalfWorldMax
		|| FMath::Abs(Location.Z) > AWorldSettings::HalfWorldMax)
	{
		ActorOwner->OutsideWorldBounds();
		return false;
	}
	return true;
}

bool UProjectileMovementComponent::IsVelocityUnderSimulationThreshold() const
{
	return Velocity.SizeSquared() < FMath::Square(double(BounceVelocityStopSimulatingThreshold));
}

FQuat UProjectileMovementComponent::ComputeMoveRotation(const FVector& MoveVelocity) const
{
	if (!bRotationFollowsVelocity || MoveVelocity.IsNearlyZero(0.01))
	{
		return UpdatedComponent ? UpdatedComponent->GetComponentQuat() : FQuat::Identity;
	}
	FRotator Rotation = MoveVelocity.ToOrientationRotator();
	if (bRotationRemainsVertical)
	{
		Rotation.Pitch = 0.0;
	}
	return Rotation.Quaternion();
}
