#include "Weapons/Projectiles/Projectile.h"

#include "GameFramework/DamageType.h"
#include "Components/SphereComponent.h"
#include "Curves/CurveFloat.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Weapons/Projectiles/MyProjectileMovementComponent.h"
#include "Kismet/GameplayStatics.h"
#include "NiagaraComponent.h"
#include "TimerManager.h"
#include "Weapons/Projectiles/ProjectilePool.h"
#include "Weapons/Firearms/Rifle.h"

AProjectile::AProjectile(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	UpdateComponent = CreateDefaultSubobject<USphereComponent>(TEXT("UpdateComponent"));
	UpdateComponent->InitSphereRadius(5.f);
	UpdateComponent->SetCollisionProfileName(TEXT("Projectile"));
	RootComponent = UpdateComponent;

	ProjectileMovementComponent = CreateDefaultSubobject<UMyProjectileMovementComponent>(TEXT("ProjectileMovement"));
	ProjectileMovementComponent->InitialSpeed = 5000.f;
	ProjectileMovementComponent->MaxSpeed = 5000.f;
	ProjectileMovementComponent->ProjectileGravityScale = 0.f;
	ProjectileMovementComponent->bRotationFollowsVelocity = true;

	TrailComponent = CreateDefaultSubobject<UNiagaraComponent>(TEXT("Trail"));
	TrailComponent->SetupAttachment(UpdateComponent);
}

void AProjectile::ApplyLifeSpan()
{
	float Seconds = InitialLifeSpan;
	if (bSetLifeSpanFromRange)
	{
		// Without a max speed the range says nothing: the class's own span stays.
		const float Speed = ProjectileMovementComponent ? ProjectileMovementComponent->MaxSpeed : 0.f;
		if (Speed > 0.f)
		{
			Seconds = Range / Speed;
		}
		if (Speed > 0.f && SpeedCurve)
		{
			float MinTime = 0.f;
			float MaxTime = 0.f;
			SpeedCurve->FloatCurve.GetTimeRange(MinTime, MaxTime);
			Seconds += MaxTime - MinTime;
		}
	}
	// A pooled projectile outlives its flight, so the span ends the flight, not the actor.
	if (UWorld* World = GetWorld(); World && Seconds > 0.f)
	{
		World->GetTimerManager().SetTimer(ReturnTimer, this, &AProjectile::ReturnToPool, Seconds);
	}
}

void AProjectile::SetReducedCollision(bool bReduced)
{
	if (bReduced == bReducedCollision)
	{
		return;
	}
	bReducedCollision = bReduced;
	const AProjectile* Defaults = GetClass()->GetDefaultObject<AProjectile>();
	const float DefaultRadius = Defaults && Defaults->UpdateComponent ? Defaults->UpdateComponent->GetUnscaledSphereRadius() : 5.f;
	UpdateComponent->SetSphereRadius(bReduced ? 0.f : DefaultRadius);
}

bool AProjectile::CanHit(const AActor* Other) const
{
	const APawn* Pawn = Cast<APawn>(Other);
	const bool bIsPlayer = Pawn && Cast<APlayerController>(Pawn->GetController());
	if (!bIsPlayer)
	{
		return true;
	}
	switch (CollideWithPlayerOverride)
	{
	case 0:
		return false;
	case 1:
		return true;
	default:
		return bCanCollideWithPlayer;
	}
}

void AProjectile::NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved,
	FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit)
{
	Super::NotifyHit(MyComp, Other, OtherComp, bSelfMoved, HitLocation, HitNormal, NormalImpulse, Hit);
	if (!bInFlight || !CanHit(Other))
	{
		return;
	}
	bInFlight = false;
	if (ProjectileMovementComponent)
	{
		ProjectileMovementComponent->StopSimulating(Hit);
	}
	UpdateComponent->SetCollisionEnabled(ECollisionEnabled::NoCollision);

	// The owner rifle's damage rules make the hit: its row's damage, this projectile's type.
	if (const ARifle* Rifle = Cast<ARifle>(GetOwner()); Rifle && Other && !bIsFakeShot)
	{
		const float HitDamage = float(Rifle->GetWeaponConfig().HitDamage);
		if (HitDamage > 0.f)
		{
			APawn* InstigatorPawn = GetInstigator();
			UGameplayStatics::ApplyPointDamage(Other, HitDamage, GetActorForwardVector(), Hit,
				InstigatorPawn ? InstigatorPawn->GetController() : nullptr, const_cast<ARifle*>(Rifle),
				DamageTypeClass ? DamageTypeClass.Get() : UDamageType::StaticClass());
		}
	}

	OnProjectileHit.Broadcast(UpdateComponent, Other, OtherComp, HitLocation, HitNormal, NormalImpulse, Hit);

	UWorld* World = GetWorld();
	if (World && DelayBeforeUnregister > 0.f)
	{
		World->GetTimerManager().SetTimer(ReturnTimer, this, &AProjectile::ReturnToPool, DelayBeforeUnregister);
	}
	else
	{
		ReturnToPool();
	}
}

void AProjectile::ReturnToPool()
{
	FProjectilePool::Get().Release(this);
}

void AProjectile::ActivateFromPool(const FVector& Location, const FRotator& Rotation, double InLaunchTime)
{
	bInPool = false;
	bInFlight = true;
	SpawnTime = float(InLaunchTime);
	SetActorLocationAndRotation(Location, Rotation);
	SetActorHiddenInGame(false);
	UpdateComponent->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	if (ProjectileMovementComponent)
	{
		ProjectileMovementComponent->SetUpdatedComponent(UpdateComponent);
		ProjectileMovementComponent->Velocity = Rotation.Vector() * double(ProjectileMovementComponent->InitialSpeed);
		ProjectileMovementComponent->Activate(true);
	}
}

void AProjectile::DeactivateToPool()
{
	const bool bWasOut = !bInPool;
	bInFlight = false;
	bInPool = true;
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(ReturnTimer);
	}
	if (ProjectileMovementComponent)
	{
		ProjectileMovementComponent->StopSimulating(FHitResult(1.f));
		ProjectileMovementComponent->Deactivate();
	}
	UpdateComponent->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	UpdateComponent->ClearMoveIgnoreActors();
	SetActorHiddenInGame(true);
	CollideWithPlayerOverride = 2;
	if (bWasOut)
	{
		OnProjectileUnregistered.Broadcast(this);
	}
	OnProjectileUnregistered.Clear();
}
