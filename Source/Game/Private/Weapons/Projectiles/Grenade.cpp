/*
 * Runs a thrown grenade through two independent timers, one for the fuse and one for the change to
 * physics. BeginPlay starts the fuse and picks a random spin, which Tick applies until OnBounce
 * ends it and schedules MakePhysical. The holder may replace the fuse at any time through
 * SetFuseTime. EndPlay clears both timers.
 */
#include "Weapons/Projectiles/Grenade.h"

#include "Components/StaticMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "TimerManager.h"

AGrenade::AGrenade(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	ProjectileMovementComponent = CreateDefaultSubobject<UProjectileMovementComponent>(TEXT("ProjectileMovement"));
	ProjectileMovementComponent->bRotationFollowsVelocity = false;
}

namespace GrenadePrivate
{
// r = rand() / 32767, as every random draw of the weapons.
float RandomDegrees()
{
	// The mask keeps 15 bits, so the result spans 0 to 360 whatever the platform's largest random
	// number is; a draw of 16384 gives about 180 degrees.
	return 360.f * float(FMath::Rand() & 0x7FFF) / 32767.f;
}
}

void AGrenade::PostInitializeComponents()
{
	Super::PostInitializeComponents();
}

void AGrenade::BeginPlay()
{
	using GrenadePrivate::RandomDegrees;
	Super::BeginPlay();
	// Uses the default fuse; a later SetFuseTime replaces it.
	StartFuse();
	SpinRate = FRotator(RandomDegrees(), RandomDegrees(), RandomDegrees());
	SetActorRotation(FRotator(RandomDegrees(), RandomDegrees(), RandomDegrees()));
	if (ProjectileMovementComponent)
	{
		ProjectileMovementComponent->OnProjectileBounce.AddUniqueDynamic(this, &AGrenade::OnBounce);
	}
}

void AGrenade::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(FuseTimer);
		World->GetTimerManager().ClearTimer(PhysicsTimer);
	}
	Super::EndPlay(EndPlayReason);
}

void AGrenade::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (!bBounced)
	{
		// Tumbling in the air until the first bounce.
		const FRotator Step(SpinRate.Pitch * DeltaSeconds, SpinRate.Yaw * DeltaSeconds, SpinRate.Roll * DeltaSeconds);
		// With the step on the right, the grenade turns about its own axes. A yaw rate of 180 over
		// 0.02 s turns it by 3.6 degrees.
		SetActorRotation(FQuat(GetActorRotation()) * FQuat(Step));
	}
	if (bDrawTrajectory && !GetVelocity().IsNearlyZero())
	{
		LastTrajectoryPoint = GetActorLocation();
	}
}

void AGrenade::OnBounce(const FHitResult& /*ImpactResult*/, const FVector& /*ImpactVelocity*/)
{
	bBounced = true;
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(PhysicsTimer, this, &AGrenade::MakePhysical, TimeToMakePhysicalAfterBounce);
	}
	// Later bounces are the engine's alone.
	if (ProjectileMovementComponent)
	{
		// Each further call would restart the delay: with bounces every 0.1 s, a delay of 0.2 s
		// would not run out until they ended.
		ProjectileMovementComponent->OnProjectileBounce.RemoveDynamic(this, &AGrenade::OnBounce);
	}
}

bool AGrenade::IsPhysicsPending() const
{
	const UWorld* World = GetWorld();
	return World && World->GetTimerManager().IsTimerActive(PhysicsTimer);
}

void AGrenade::MakePhysical()
{
	if (Mesh)
	{
		// Collision comes first because a body cannot simulate while its physics collision is off.
		Mesh->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
		Mesh->SetSimulatePhysics(true);
	}
}

void AGrenade::StartFuse()
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	FTimerManager& Timers = World->GetTimerManager();
	// Clearing before the test lets a fuse time of 0 or less cancel a running fuse.
	Timers.ClearTimer(FuseTimer);
	if (TimeToExplode > 0.f)
	{
		Timers.SetTimer(FuseTimer, this, &AGrenade::OnFuseElapsed, TimeToExplode, false);
	}
}

void AGrenade::OnFuseElapsed()
{
	Explode();
}

bool AGrenade::IsFuseRunning() const
{
	const UWorld* World = GetWorld();
	return World && World->GetTimerManager().IsTimerActive(FuseTimer);
}

void AGrenade::SetDirectionAndSpeed(const FVector& Direction, const FVector& ThrowerVelocity, float Speed)
{
	if (!ProjectileMovementComponent)
	{
		return;
	}
	if (Speed > 0.f)
	{
		ProjectileMovementComponent->InitialSpeed = Speed;
	}
	// Direction is not normalised here, so its length scales the speed. With a share of 0.5, a
	// thrower at 400 and a speed of 1500 the same way, the launch is 1700.
	ProjectileMovementComponent->Velocity = ThrowerVelocity * ThrowerVelocityMultiplayer + Direction * ProjectileMovementComponent->InitialSpeed;
}

void AGrenade::SetFuseTime(float Seconds)
{
	TimeToExplode = Seconds;
	StartFuse();
}

void AGrenade::Explode()
{
	Super::Explode();
	if (UWorld* World = GetWorld())
	{
		// A grenade set off early must not have its fuse fire afterwards.
		World->GetTimerManager().ClearTimer(FuseTimer);
	}
}
