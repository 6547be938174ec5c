/*
 * Adds rocket behaviour to the box homing flight: visuals, an optional actor near the target point
 * and the effects of a hit. InitState prepares each launch by showing the visuals, arming the
 * one-time spawn and binding the hit events. UpdateHoming uses up that spawn once homing runs, and
 * OnProjectileHit leaves fire, deals direct damage, passes the hit to OnImpact and then hides what
 * InitState had shown.
 */
#include "Weapons/Projectiles/ExplosiveHomingProjectile.h"

#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Interaction/Effects/FireField.h"
#include "Interaction/Effects/MyParticleSystemComponent.h"
#include "Weapons/Damage/ExplosionComponent.h"
#include "Weapons/Damage/ExplosiveDamageType.h"

AExplosiveHomingProjectile::AExplosiveHomingProjectile(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ProjectileMesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("RocketMesh"));
	ProjectileMesh->SetupAttachment(UpdateComponent);
	ProjectileMesh->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	ProjectileMesh->SetCanEverAffectNavigation(false);
	ProjectileTrailParticle = CreateDefaultSubobject<UMyParticleSystemComponent>(TEXT("RocketTrailParticle"));
	ProjectileTrailParticle->SetupAttachment(UpdateComponent);
	ExplosionComponent = CreateDefaultSubobject<UExplosionComponent>(TEXT("ExplosionComponent"));
	if (UpdateComponent)
	{
		// Pawns are found by the proximity test and the explosion, not by the sphere.
		UpdateComponent->SetCollisionResponseToChannel(ECC_Pawn, ECR_Ignore);
	}
}

void AExplosiveHomingProjectile::InitState()
{
	Super::InitState();
	// The base homing reset also needs an owner, so without one nothing is prepared for flight
	// here either.
	if (!GetOwner())
	{
		return;
	}
	if (ProjectileMesh)
	{
		ProjectileMesh->SetHiddenInGame(false, true);
	}
	if (ProjectileTrailParticle)
	{
		ProjectileTrailParticle->Activate(true);
	}
	// Armed again at each launch, so a reused rocket can spawn its actor once more.
	bPendingPredictedSpawn = ActorToSpawnAtPredictedLocation != nullptr;
	if (UpdateComponent)
	{
		// A pooled rocket can come through here repeatedly; the unique binding keeps one hit from
		// calling the handler several times.
		UpdateComponent->OnComponentHit.AddUniqueDynamic(this, &AExplosiveHomingProjectile::OnProjectileHit);
	}
	if (ProjectileMesh)
	{
		ProjectileMesh->OnComponentHit.AddUniqueDynamic(this, &AExplosiveHomingProjectile::OnProjectileHit);
	}
}

void AExplosiveHomingProjectile::UpdateHoming(float DeltaTime)
{
	Super::UpdateHoming(DeltaTime);
	UWorld* World = GetWorld();
	// Tested after the base update, which can itself stop homing; in that case the spawn stays
	// pending.
	if (!bHomingStarted || !bPendingPredictedSpawn || !World)
	{
		return;
	}
	bPendingPredictedSpawn = false;
	// Displaced along the target point's own direction from the origin, as the data expects.
	const FVector Location = TargetLocation + TargetLocation.GetSafeNormal() * double(MaxDistanceToTargetToHoming);
	FActorSpawnParameters Parameters;
	Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	World->SpawnActor<AActor>(ActorToSpawnAtPredictedLocation, FTransform(FRotator::ZeroRotator, Location), Parameters);
}

void AExplosiveHomingProjectile::OnProjectileHit(UPrimitiveComponent* /*HitComponent*/, AActor* OtherActor, UPrimitiveComponent* /*OtherComp*/,
	FVector /*NormalImpulse*/, const FHitResult& Hit)
{
	// Sphere and mesh share this handler, so a further hit after the impact, or one in the pool,
	// must not burn or damage again.
	if (IsInPool() || HasImpacted())
	{
		return;
	}
	UWorld* World = GetWorld();
	if (bSpawnFireField && FireFieldClass && World)
	{
		// The trace ignores the struck actor, so fire under a hit character lands on the ground
		// below. With nothing found within FloorTraceLength, the field spawns at the impact point.
		FCollisionQueryParams Params(TEXT("FireFieldFloor"), false, OtherActor);
		FHitResult Floor;
		const FVector Start = Hit.ImpactPoint;
		const bool bFloor = World->LineTraceSingleByChannel(Floor, Start, Start - FVector(0.0, 0.0, double(FloorTraceLength)), ECC_Visibility, Params);
		FActorSpawnParameters Spawn;
		Spawn.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		AFireField* Field = World->SpawnActor<AFireField>(FireFieldClass, FTransform(FRotator::ZeroRotator, bFloor ? Floor.Location : Start), Spawn);
		if (Field)
		{
			if (!bShouldDamageInstigator && GetInstigator())
			{
				Field->IgnoredActors.Add(GetInstigator());
			}
			Field->PutOutAfterDelay(FirePutOutDelay);
			LastFireField = Field;
		}
	}
	// Only a struck actor with a health component takes this direct damage; the instigator is
	// passed along so that the damage can be credited.
	if (UHealthComponent* Health = OtherActor ? GetComponentByNameOrClass<UHealthComponent>(OtherActor) : nullptr)
	{
		FDamageHitPlace Place;
		Place.Location = Hit.Location;
		Place.Component = Hit.GetComponent();
		Place.BoneName = Hit.BoneName;
		FDamageInfo Info = FDamageInfo::Make(DamageParams.BaseDamage, GetDefault<UExplosiveDamageType>(), EWeaponDamageCategory::Undefined, false,
			nullptr, GetInstigator(), OtherActor, Place);
		Health->OnTakeDamage(Info);
	}
	OnImpact(Hit);
	// Hides only the visuals; the next InitState shows the mesh and restarts the trail.
	if (bHideProjectileOnHit)
	{
		if (ProjectileMesh)
		{
			ProjectileMesh->SetHiddenInGame(true, true);
		}
		if (ProjectileTrailParticle)
		{
			ProjectileTrailParticle->Deactivate();
		}
		DisableFX.Broadcast();
	}
}
