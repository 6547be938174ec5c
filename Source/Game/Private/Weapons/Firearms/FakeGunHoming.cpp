/*
 * Listens for the rifle's projectiles, takes over the first box-homing one, and then stops
 * listening. Tick feeds that projectile its target's position until ProjectileExplode drops the
 * entry.
 */
#include "Weapons/Firearms/FakeGunHoming.h"

#include "Weapons/Firearms/Rifle.h"
#include "Weapons/Projectiles/BoxHomingProjectile.h"

AFakeGunHoming::AFakeGunHoming(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The gun keeps its placed rotation and does not lead, since the projectile does the steering.
	bPlayShotSound = false;
	bCalculateTargetPosition = false;
	bFocusOnTarget = false;
}

void AFakeGunHoming::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// Weapon is spawned by the parent's version, so binding has to follow the Super call.
	if (ARifle* Rifle = Weapon)
	{
		SpawnHandlerHandle = Rifle->OnProjectileSpawned.AddUObject(this, &AFakeGunHoming::OnRifleProjectileSpawned);
	}
}

void AFakeGunHoming::OnRifleProjectileSpawned(AProjectile* Projectile)
{
	ABoxHomingProjectile* Homing = Cast<ABoxHomingProjectile>(Projectile);
	if (!Homing)
	{
		// Other projectiles are not steered; the take-over waits for a box-homing one.
		return;
	}
	// The target is fixed at spawn: the first in the list, held weakly, and kept even if it later
	// leaves Targets.
	AActor* Target = Targets.IsEmpty() ? nullptr : Targets[0].Get();
	HomingShots.AddTail(FHomingShot{Homing, Target});
	Homing->OnProjectileUnregistered.AddUObject(this, &AFakeGunHoming::ProjectileExplode);
	if (OverrideHomingDelay != -1.f)
	{
		Homing->StartHomingAfterDelay(OverrideHomingDelay);
	}
	if (OverrideMaxDistanceToTargetToHoming != -1.f)
	{
		Homing->MaxDistanceToTargetToHoming = OverrideMaxDistanceToTargetToHoming;
	}
	if (OverrideHomingAccelerationMagnitude != -1.f)
	{
		Homing->HomingAccelerationMagnitude = OverrideHomingAccelerationMagnitude;
	}
	// Only the first box-homing projectile after begin of play is taken over.
	if (ARifle* Rifle = Weapon)
	{
		Rifle->OnProjectileSpawned.Remove(SpawnHandlerHandle);
	}
	SpawnHandlerHandle.Reset();
}

void AFakeGunHoming::Tick(float DeltaSeconds)
{
	// Steering runs before the parent's tick and regardless of bShooting, so a projectile in
	// flight is still guided after shooting stops.
	for (FHomingShot& Shot : HomingShots)
	{
		ABoxHomingProjectile* Projectile = Shot.Projectile.Get();
		if (!Projectile)
		{
			continue;
		}
		const AActor* Target = Shot.Target.Get();
		const USceneComponent* Root = Target ? Target->GetRootComponent() : nullptr;
		Projectile->TargetLocation = Root ? Root->GetComponentLocation() : FVector::ZeroVector;
	}
	Super::Tick(DeltaSeconds);
}

void AFakeGunHoming::ProjectileExplode(AProjectile* Projectile)
{
	if (!Projectile)
	{
		return;
	}
	// Unbinds first, so that if the projectile is used again it does not report to this gun on
	// account of the old shot.
	Projectile->OnProjectileUnregistered.RemoveAll(this);
	auto* Node = HomingShots.FindNodeByPredicate([Projectile](const FHomingShot& Shot) { return Shot.Projectile.Get() == Projectile; });
	if (Node)
	{
		HomingShots.RemoveNode(Node);
	}
}
