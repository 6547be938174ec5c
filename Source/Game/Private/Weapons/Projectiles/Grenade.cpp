#include "Weapons/Projectiles/Grenade.h"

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

void AGrenade::BeginPlay()
{
	Super::BeginPlay();
	StartFuse();
}

void AGrenade::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(FuseTimer);
	}
	Super::EndPlay(EndPlayReason);
}

void AGrenade::StartFuse()
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	FTimerManager& Timers = World->GetTimerManager();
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
		World->GetTimerManager().ClearTimer(FuseTimer);
	}
}
