#pragma once

// FProjectilePool: the process-wide pool of projectiles, a list per projectile class (keyed by its
// default object). Rifles and the armour ricochet take their projectiles from it; a projectile goes
// back by itself after its flight. Emptied at each map's end. Game thread only.

#include "CoreMinimal.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Engine/World.h"
#include "UObject/WeakObjectPtrTemplates.h"

class AProjectile;
class UClass;
class UObject;

class FProjectilePool
{
public:
	static FProjectilePool& Get();

	// A free projectile of the class (a new one when none is free) with the owner and instigator
	// of SpawnParameters, at the location and rotation, with its hit event unbound, flying. Null
	// for a class that is not a projectile class or without a world.
	AProjectile* SpawnProjectile(UClass* ProjectileClass, const FVector& Location, const FRotator& Rotation,
		const FActorSpawnParameters& SpawnParameters, UWorld* World, double LaunchTime);

	// Takes a projectile back: it waits hidden for the next SpawnProjectile.
	void Release(AProjectile* Projectile);

	// Destroys every pooled projectile that still exists and forgets the lists.
	void Clear();

	// Pooled projectiles of the class that still exist, free or flying.
	int32 Num(const UClass* ProjectileClass) const;

private:
	TMap<TWeakObjectPtr<const UObject>, TArray<TWeakObjectPtr<AProjectile>>> Lists;
};
