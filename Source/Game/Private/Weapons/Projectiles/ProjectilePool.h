#pragma once

// FProjectilePool: the process-wide pool of projectiles, one per projectile class (keyed by its
// default object), each with a free list and an active list. Rifles and the armour ricochet take
// their projectiles from it; a projectile goes back by itself after its flight. Pooled projectiles
// are rooted against garbage collection. Emptied at each map's end. Game thread only.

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
	// of SpawnParameters, at the location and rotation, with its hit event unbound, launched
	// (InitState). Null for a class that is not a projectile class, without a world, or when the
	// optimisation settings' spawn test refuses the location (then bOutOptimised is set).
	AProjectile* SpawnProjectile(UClass* ProjectileClass, const FVector& Location, const FRotator& Rotation,
		const FActorSpawnParameters& SpawnParameters, UWorld* World, double LaunchTime, bool* bOutOptimised = nullptr);

	// Takes a projectile back: it waits hidden for the next SpawnProjectile.
	void Release(AProjectile* Projectile);

	// Destroys every pooled projectile that still exists and forgets the lists.
	void Clear();

	// Pooled projectiles of the class that still exist, free or flying.
	int32 Num(const UClass* ProjectileClass) const;
	// Of them, those waiting in the free list.
	int32 NumFree(const UClass* ProjectileClass) const;

private:
	struct FClassPool
	{
		TArray<TWeakObjectPtr<AProjectile>> Free;
		TArray<TWeakObjectPtr<AProjectile>> Active;
	};
	static AProjectile* CreatePooledProjectile(UClass* ProjectileClass, const FActorSpawnParameters& SpawnParameters, UWorld* World);

	TMap<TWeakObjectPtr<const UObject>, FClassPool> Pools;
};
