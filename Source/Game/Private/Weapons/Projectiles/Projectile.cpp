/*
 * Carries one projectile through repeated flights without respawning it. ActivateFromPool starts a
 * flight; NotifyHit or the life span timer ends it through ReturnToPool, and the pool's Release
 * then calls DeactivateToPool. bInFlight lets one accepted hit through per flight, while bInPool
 * tells whether the projectile is waiting. The life span and the delay after a hit share
 * ReturnTimer, so at most one return is pending.
 */
#include "Weapons/Projectiles/Projectile.h"

#include "GameFramework/DamageType.h"
#include "Components/SphereComponent.h"
#include "Curves/CurveFloat.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "Kismet/GameplayStatics.h"
#include "NiagaraComponent.h"
#include "TimerManager.h"
#include "Weapons/Projectiles/ProjectilePool.h"
#include "Weapons/Firearms/Rifle.h"

AProjectile::AProjectile(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	CollisionComponent = CreateDefaultSubobject<USphereComponent>(TEXT("Collision"));
	CollisionComponent->InitSphereRadius(5.f);
	CollisionComponent->SetCollisionProfileName(TEXT("Projectile"));
	RootComponent = CollisionComponent;

	ProjectileMovement = CreateDefaultSubobject<UProjectileMovementComponent>(TEXT("ProjectileMovement"));
	ProjectileMovement->InitialSpeed = 5000.f;
	ProjectileMovement->MaxSpeed = 5000.f;
	ProjectileMovement->ProjectileGravityScale = 0.f;
	ProjectileMovement->bRotationFollowsVelocity = true;

	TrailComponent = CreateDefaultSubobject<UNiagaraComponent>(TEXT("Trail"));
	TrailComponent->SetupAttachment(CollisionComponent);
}

void AProjectile::SetLifeSpanFromSettings()
{
	float Seconds = InitialLifeSpan;
	if (bSetLifeSpanFromRange)
	{
		const float Speed = ProjectileMovement ? ProjectileMovement->InitialSpeed : 0.f;
		// A Range of 1000 at a speed of 5000 gives 0.2 seconds; a curve with keys from 0 to 0.5
		// makes it 0.7. A speed of zero contributes nothing, which also avoids the division.
		Seconds = Speed > 0.f ? Range / Speed : 0.f;
		if (SpeedCurve)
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
	// The radius comes from the class default object, because this instance's own sphere may
	// already have been shrunk to 0.
	const AProjectile* Defaults = GetClass()->GetDefaultObject<AProjectile>();
	const float DefaultRadius = Defaults && Defaults->CollisionComponent ? Defaults->CollisionComponent->GetUnscaledSphereRadius() : 5.f;
	CollisionComponent->SetSphereRadius(bReduced ? 0.f : DefaultRadius);
}

bool AProjectile::CanHit(const AActor* Other) const
{
	const APawn* Pawn = Cast<APawn>(Other);
	// Only pawns with a player controller are filtered. Scenery, pawns without such a controller
	// and a null actor can be hit whatever PlayerCollision says.
	const bool bIsPlayer = Pawn && Cast<APlayerController>(Pawn->GetController());
	if (!bIsPlayer)
	{
		return true;
	}
	switch (PlayerCollision)
	{
	case EProjectilePlayerCollision::Never:
		return false;
	case EProjectilePlayerCollision::Always:
		return true;
	default:
		return bCanCollideWithPlayer;
	}
}

void AProjectile::NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved,
	FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit)
{
	Super::NotifyHit(MyComp, Other, OtherComp, bSelfMoved, HitLocation, HitNormal, NormalImpulse, Hit);
	// Drops later contacts of a flight that has already hit. A refused actor leaves bInFlight set,
	// so a later hit can still count.
	if (!bInFlight || !CanHit(Other))
	{
		return;
	}
	bInFlight = false;
	if (ProjectileMovement)
	{
		// Stopping also detaches the movement component from its updated component;
		// ActivateFromPool has to attach it again.
		ProjectileMovement->StopSimulating(Hit);
	}
	CollisionComponent->SetCollisionEnabled(ECollisionEnabled::NoCollision);

	// The owner rifle's damage rules make the hit: its row's damage, this projectile's type.
	if (const ARifle* Rifle = Cast<ARifle>(GetOwner()); Rifle && Other && !bIsFakeShot)
	{
		// A HitDamage of zero or less applies no damage, but the hit is still reported below.
		const float HitDamage = float(Rifle->GetWeaponConfig().HitDamage);
		if (HitDamage > 0.f)
		{
			APawn* InstigatorPawn = GetInstigator();
			UGameplayStatics::ApplyPointDamage(Other, HitDamage, GetActorForwardVector(), Hit,
				InstigatorPawn ? InstigatorPawn->GetController() : nullptr, const_cast<ARifle*>(Rifle),
				DamageTypeClass ? DamageTypeClass.Get() : UDamageType::StaticClass());
		}
	}

	// Sent for fake shots and for owners that are not rifles as well, and before the return, so
	// listeners find the projectile not yet back in the pool.
	OnProjectileHit.Broadcast(CollisionComponent, Other, OtherComp, HitLocation, HitNormal, NormalImpulse, Hit);

	UWorld* World = GetWorld();
	if (World && DelayBeforeUnregister > 0.f)
	{
		// Setting the timer on the same handle replaces a running life span, which could otherwise
		// cut the delay short.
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
	LaunchTime = InLaunchTime;
	// Moved while collision is still off, so nothing at the old resting place is touched.
	SetActorLocationAndRotation(Location, Rotation);
	SetActorHiddenInGame(false);
	CollisionComponent->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	if (ProjectileMovement)
	{
		// Needed on each launch, since StopSimulating cleared the updated component and without
		// one nothing moves.
		ProjectileMovement->SetUpdatedComponent(CollisionComponent);
		// The component applies InitialSpeed by itself only when it is initialised, so a reused
		// projectile needs its velocity written here. With a zero rotation and a speed of 5000
		// this is (5000, 0, 0).
		ProjectileMovement->Velocity = Rotation.Vector() * double(ProjectileMovement->InitialSpeed);
		ProjectileMovement->Activate(true);
	}
}

void AProjectile::DeactivateToPool()
{
	// Read before bInPool is overwritten, so a second call on a waiting projectile does not
	// announce another return.
	const bool bWasOut = !bInPool;
	bInFlight = false;
	bInPool = true;
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(ReturnTimer);
	}
	if (ProjectileMovement)
	{
		ProjectileMovement->StopSimulating(FHitResult(1.f));
		ProjectileMovement->Deactivate();
	}
	CollisionComponent->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	// Actors ignored during one flight must not stay ignored in the next; the same goes for
	// PlayerCollision below.
	CollisionComponent->ClearMoveIgnoreActors();
	SetActorHiddenInGame(true);
	PlayerCollision = EProjectilePlayerCollision::FromClass;
	if (bWasOut)
	{
		OnReturnedToPool.Broadcast(this);
	}
	// Cleared after the broadcast, so a listener hears of one return and has to bind again for the
	// next flight.
	OnReturnedToPool.Clear();
}
