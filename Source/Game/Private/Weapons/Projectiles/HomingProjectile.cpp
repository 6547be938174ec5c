/*
 * Steers a pooled projectile toward a target through its movement component. InitState resets the
 * homing state, and a timer or a zero delay then starts homing. Each tick UpdateHoming checks the
 * distance and sets the target, after which ApplySpiralVariation bends the velocity. Distance
 * samples come in through UpdateTargetInfo and decide between detonating near the target and
 * giving up. bHomingActive records that the delay has passed and survives StopHoming, while
 * bHomingStarted tells whether homing is still on.
 */
#include "Weapons/Projectiles/HomingProjectile.h"

#include "Engine/World.h"
#include "GameFramework/WorldSettings.h"
#include "TimerManager.h"
#include "Weapons/Projectiles/MyProjectileMovementComponent.h"

namespace HomingProjectilePrivate
{
// Larger than any distance met in play, so the first sample becomes the minimum.
constexpr float NoDistance = 3.4028235e38f;

float Mean(const TArray<float>& Samples)
{
	// The zero for an empty list makes a first sample count as a rise, so the proximity test can
	// already fire on it.
	if (Samples.IsEmpty())
	{
		return 0.f;
	}
	double Sum = 0.0;
	for (const float Sample : Samples)
	{
		Sum += double(Sample);
	}
	return float(Sum / double(Samples.Num()));
}

// r = rand() / 32767, as every random draw of the weapons.
float Random01()
{
	return FMath::FRand();
}
}

AHomingProjectile::AHomingProjectile(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	if (ProjectileMovementComponent)
	{
		ProjectileMovementComponent->bRotationFollowsVelocity = true;
	}
}

void AHomingProjectile::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// An exploded projectile never homes again.
	OnProjectileExploded.AddUObject(this, &AHomingProjectile::OnExplodedStopHoming);
}

void AHomingProjectile::OnExplodedStopHoming(AProjectile* /*Projectile*/)
{
	StopHoming();
}

void AHomingProjectile::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(HomingDelayTimer);
	}
	Super::EndPlay(EndPlayReason);
}

void AHomingProjectile::InitState()
{
	Super::InitState();
	if (GetOwner())
	{
		ResetHomingState();
	}
}

void AHomingProjectile::ResetHomingState()
{
	using namespace HomingProjectilePrivate;
	DistanceSamples.Empty(FMath::Max(0, MaxDistances));
	DistanceWriteIndex = 0;
	MinDistanceSq = NoDistance;
	bHomingStarted = false;
	bHomingActive = false;
	// Must follow the clearing of both flags, since a delay of 0 sets them at once.
	StartHomingAfterDelay(HomingDelay);
	CurrentDistanceSq = -1.f;
	// A target given before this reset is lost, so it has to be set after InitState.
	HomingTarget.Reset();
	if (UMyProjectileMovementComponent* Movement = ProjectileMovementComponent)
	{
		Movement->HomingAccelerationMagnitude = 0.f;
		Movement->HomingTargetComponent.Reset();
		// If this stayed true from the last flight, SetHomingTarget would refuse a new target when
		// bCanChangeTarget is off.
		Movement->bIsHomingProjectile = false;
	}
	if (SpiralStartingRotationRanges.IsEmpty())
	{
		SpiralStartAngle = FMath::Lerp(0.f, 359.f, Random01());
	}
	else
	{
		const int32 Count = SpiralStartingRotationRanges.Num();
		// The draw can be exactly 1, hence the cap: with three ranges, 0.5 picks index 1, and 1.0
		// would give 3 but is held at 2.
		const int32 Index = FMath::Min(int32(Random01() * float(Count)), Count - 1);
		const FVector2D& Range = SpiralStartingRotationRanges[Index];
		SpiralStartAngle = float(Range.X + (Range.Y - Range.X) * double(Random01()));
	}
	bSpiralAngleDecreasing = SpiralStartAngle <= 180.f;
}

void AHomingProjectile::StartHomingAfterDelay(float Delay)
{
	// The delay is stored, so it also applies to later launches of this actor.
	HomingDelay = Delay;
	UWorld* World = GetWorld();
	if (World)
	{
		World->GetTimerManager().ClearTimer(HomingDelayTimer);
	}
	if (Delay > 0.f)
	{
		if (World)
		{
			World->GetTimerManager().SetTimer(HomingDelayTimer, this, &AHomingProjectile::SetStartHoming, Delay);
		}
	}
	else if (Delay == 0.f)
	{
		SetStartHoming();
	}
}

void AHomingProjectile::SetStartHoming()
{
	bHomingStarted = true;
	bHomingActive = true;
}

void AHomingProjectile::ResetAverageDistance()
{
	DistanceSamples.Empty(FMath::Max(0, MaxDistances));
	DistanceWriteIndex = 0;
	MinDistanceSq = HomingProjectilePrivate::NoDistance;
}

void AHomingProjectile::UpdateTargetInfo(USceneComponent* TargetComponent)
{
	if (!IsValid(TargetComponent))
	{
		return;
	}
	// Only remembers the target; steering begins when an update passes it to SetHomingTarget.
	HomingTarget = TargetComponent;
	CurrentDistanceSq = float(FVector::DistSquared(GetActorLocation(), TargetComponent->GetComponentLocation()));
	AddDistanceSample();
}

void AHomingProjectile::AddDistanceSample()
{
	using namespace HomingProjectilePrivate;
	if (!bHomingStarted)
	{
		return;
	}
	MinDistanceSq = FMath::Min(MinDistanceSq, CurrentDistanceSq);
	const float Before = Mean(DistanceSamples);
	// Fills the list first, then overwrites the oldest entry. With room for three, 100, 81 and 64
	// followed by 121 become 121, 81 and 64, and the mean rises from 81.7 to 88.7. A MaxDistances
	// of 0 keeps both means at 0, so neither test below runs.
	if (DistanceSamples.Num() < MaxDistances)
	{
		DistanceSamples.Add(CurrentDistanceSq);
	}
	else if (MaxDistances > 0)
	{
		DistanceSamples[DistanceWriteIndex] = CurrentDistanceSq;
		DistanceWriteIndex = (DistanceWriteIndex + 1) % MaxDistances;
	}
	const float After = Mean(DistanceSamples);
	if (!(After > Before))
	{
		return;
	}
	if (bIsExplodingProjectile)
	{
		// Without an inner radius, three quarters of the outer one count: 400 gives 300, compared
		// as 90000 with the squared distance.
		const float Radius = DamageParams.InnerRadius > 0.f ? DamageParams.InnerRadius : 0.75f * DamageParams.OuterRadius;
		if (CurrentDistanceSq <= Radius * Radius)
		{
			// Passing by its target: it blows up here, as at the end of its life.
			ResetAverageDistance();
			LifeSpanExpired();
			return;
		}
	}
	// These are squared distances, so double means about 1.41 times as far: after a closest pass
	// at 100 units, homing ends once the mean exceeds 20000.
	if (After > 2.f * MinDistanceSq)
	{
		StopHoming();
		ResetAverageDistance();
	}
}

void AHomingProjectile::SetHomingTarget(USceneComponent* Component)
{
	UMyProjectileMovementComponent* Movement = ProjectileMovementComponent;
	if (!Movement)
	{
		return;
	}
	// Called every tick, so the same target returns early. With bCanChangeTarget off, the first
	// target holds until StopHoming.
	if (Movement->bIsHomingProjectile)
	{
		if (Movement->HomingTargetComponent.Get() == Component || !bCanChangeTarget)
		{
			return;
		}
	}
	if (!IsValid(Component))
	{
		return;
	}
	Movement->HomingAccelerationMagnitude = HomingAccelerationMagnitude;
	Movement->HomingTargetComponent = Component;
	Movement->bIsHomingProjectile = true;
}

void AHomingProjectile::StopHoming()
{
	if (UMyProjectileMovementComponent* Movement = ProjectileMovementComponent)
	{
		Movement->HomingTargetComponent.Reset();
		Movement->bIsHomingProjectile = false;
	}
	HomingTarget.Reset();
	// bHomingActive stays set, so the projectile keeps its present course instead of returning to
	// the straight flight used before the delay.
	bHomingStarted = false;
}

void AHomingProjectile::UpdateHoming(float DeltaTime)
{
	if (bHomingStarted && HomingTarget.IsValid())
	{
		CurrentDistanceSq = float(FVector::DistSquared(GetActorLocation(), HomingTarget->GetComponentLocation()));
		// With a limit of 500, homing stops at 400 units because 250000 exceeds 160000; a limit of
		// 0 is never greater than the distance.
		if (FMath::Square(MaxDistanceToTargetToHoming) > CurrentDistanceSq)
		{
			StopHoming();
		}
		else
		{
			SetHomingTarget(HomingTarget.Get());
		}
	}
	if (!bHomingActive)
	{
		// Before the delay the projectile flies straight along its nose.
		if (UMyProjectileMovementComponent* Movement = ProjectileMovementComponent)
		{
			const USceneComponent* Root = GetRootComponent();
			const FVector Forward = Root ? Root->GetForwardVector() : GetActorForwardVector();
			const FVector Straight = Forward * double(Movement->InitialSpeed) + OwnerVelocity;
			Movement->Velocity = Movement->MaxSpeed < 0.0001f ? FVector::ZeroVector : Straight.GetClampedToMaxSize(double(Movement->MaxSpeed));
		}
		UpdateOwnerVelocity(DeltaTime);
	}
}

void AHomingProjectile::UpdateOwnerVelocity(float DeltaTime)
{
	// Once homing steers, the inherited velocity stops fading.
	if (!bHomingActive)
	{
		Super::UpdateOwnerVelocity(DeltaTime);
	}
}

void AHomingProjectile::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (IsInPool())
	{
		return;
	}
	// Before the delay this rewrites the velocity, so the spiral has to be applied after it.
	UpdateHoming(DeltaSeconds);
	ApplySpiralVariation();
}

void AHomingProjectile::ApplySpiralVariation()
{
	const UWorld* World = GetWorld();
	UMyProjectileMovementComponent* Movement = ProjectileMovementComponent;
	// The last condition ends the spiral once homing has been stopped, yet allows it during the
	// delay, when both flags are false.
	if (!bUseSpiralVelocityVariation || !World || !Movement || (bHomingActive && !bHomingStarted))
	{
		return;
	}
	const float Time = World->GetTimeSeconds() - SpawnTime;
	// A distance of -1 means none was measured; then only the time limit applies.
	if (Time > MaxSpiralTime || (CurrentDistanceSq != -1.f && CurrentDistanceSq < FMath::Square(SpiralStopDistance)))
	{
		return;
	}
	const USceneComponent* Root = GetRootComponent();
	if (!Root)
	{
		return;
	}
	// Starting at 90 and decreasing at 420 degrees per second, the angle after 0.5 s is -120.
	const float Angle = bSpiralAngleDecreasing ? SpiralStartAngle - Time * RotationSpeed : SpiralStartAngle + Time * RotationSpeed;
	const FVector Forward = Root->GetForwardVector();
	// The up vector turned about the nose points sideways, in a direction that circles with time.
	const FVector Offset = Root->GetUpVector().RotateAngleAxis(double(Angle), Forward);
	const double Speed = Movement->Velocity.Size();
	const AWorldSettings* Settings = World->GetWorldSettings(false, false);
	const float Dilation = Settings ? Settings->TimeDilation : 1.f;
	// At speed 3000, normal time and a power of 0.05, the sideways push is 150, a turn of about 3
	// degrees.
	const double Push = Speed * double(FMath::Max(Dilation, MinDilatationModifier)) * double(SpiralPower);
	// Only the direction turns: the speed stays.
	Movement->Velocity = (Movement->Velocity + Offset * Push).GetSafeNormal() * Speed;
}
