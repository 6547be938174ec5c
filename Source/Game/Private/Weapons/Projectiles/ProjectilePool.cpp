/*
 * Reuses projectiles by moving them between a free and an active list per class. SpawnProjectile
 * takes a free one from the right world or creates one, lists it as active and launches it;
 * Release moves it back and puts it to rest. The lists hold weak pointers and the root set keeps
 * the actors alive, so entries can still go stale when an actor is destroyed elsewhere. Clear
 * undoes the rooting before it destroys.
 */
#include "Weapons/Projectiles/ProjectilePool.h"

#include "Core/MapScopedState.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Settings/OptimizationSettings.h"
#include "Weapons/Projectiles/Projectile.h"

FProjectilePool& FProjectilePool::Get()
{
	static FProjectilePool Pool;
	// The lambda needs no capture, because Pool is a static.
	FMapScopedState::RegisterOnce(TEXT("Projectiles"), [] { Pool.Clear(); });
	return Pool;
}

AProjectile* FProjectilePool::CreatePooledProjectile(UClass* ProjectileClass, const FActorSpawnParameters& SpawnParameters, UWorld* World)
{
	// Only the owner and instigator are taken over; other spawn parameters of the caller have no
	// effect. AlwaysSpawn keeps an obstacle at the world origin from preventing the creation.
	FActorSpawnParameters Parameters;
	Parameters.Owner = SpawnParameters.Owner;
	Parameters.Instigator = SpawnParameters.Instigator;
	Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	AProjectile* Projectile = World->SpawnActor<AProjectile>(ProjectileClass, FVector::ZeroVector, FRotator::ZeroRotator, Parameters);
	if (Projectile)
	{
		// Kept between uses: nothing is spawned or destroyed per shot.
		Projectile->AddToRoot();
		// It starts as if waiting in the pool: nothing it touches where it was made counts.
		Projectile->DeactivateToPool();
	}
	return Projectile;
}

AProjectile* FProjectilePool::SpawnProjectile(UClass* ProjectileClass, const FVector& Location, const FRotator& Rotation,
	const FActorSpawnParameters& SpawnParameters, UWorld* World, double LaunchTime, bool* bOutOptimised)
{
	if (bOutOptimised)
	{
		*bOutOptimised = false;
	}
	if (!World || !ProjectileClass || !ProjectileClass->IsChildOf(AProjectile::StaticClass()))
	{
		return nullptr;
	}
	const AMyGameState* GameState = UGlobalFunctionLibrary::GetMyGameState(World);
	// Without a game state or settings there is no test, and the spawn goes ahead.
	if (const UOptimizationSettings* Settings = GameState ? GameState->OptimizationSettings.Get() : nullptr;
		Settings && !Settings->ShouldSpawnProjectile(Location, SpawnParameters.Owner, SpawnParameters.Instigator, false))
	{
		if (bOutOptimised)
		{
			*bOutOptimised = true;
		}
		return nullptr;
	}
	FClassPool& Pool = Pools.FindOrAdd(ProjectileClass->GetDefaultObject());
	// Stale entries go first, because the search below dereferences the free entries without
	// checking them.
	Pool.Free.RemoveAll([](const TWeakObjectPtr<AProjectile>& Entry) { return !Entry.IsValid(); });
	Pool.Active.RemoveAll([](const TWeakObjectPtr<AProjectile>& Entry) { return !Entry.IsValid(); });

	AProjectile* Projectile = nullptr;
	// Searches from the end, so the projectile released last is reused first. Projectiles of
	// another world stay in the list.
	for (int32 Index = Pool.Free.Num() - 1; Index >= 0; --Index)
	{
		if (Pool.Free[Index]->GetWorld() == World)
		{
			Projectile = Pool.Free[Index].Get();
			Pool.Free.RemoveAt(Index);
			break;
		}
	}
	if (!Projectile)
	{
		Projectile = CreatePooledProjectile(ProjectileClass, SpawnParameters, World);
		if (!Projectile)
		{
			return nullptr;
		}
	}
	// Listed before the launch, because Release ignores a projectile that is not active and one
	// that hits at once must be able to return.
	Pool.Active.Add(Projectile);
	Projectile->ActivateFromPool(Location, Rotation, float(LaunchTime));
	Projectile->SetOwner(SpawnParameters.Owner);
	Projectile->SetInstigator(SpawnParameters.Instigator);
	// Drops the listeners of the previous flight; callers therefore bind to the projectile after
	// it is returned to them.
	Projectile->OnProjectileHit.Clear();
	Projectile->InitState();
	return Projectile;
}

void FProjectilePool::Release(AProjectile* Projectile)
{
	if (!IsValid(Projectile))
	{
		return;
	}
	FClassPool* Pool = Pools.Find(Projectile->GetClass()->GetDefaultObject());
	// Remove returns how many entries it took out. Zero means a second release or a projectile not
	// handed out by this pool; stopping here keeps it from entering the free list twice.
	if (!Pool || Pool->Active.Remove(Projectile) == 0)
	{
		return;
	}
	Pool->Free.Add(Projectile);
	Projectile->DeactivateToPool();
}

void FProjectilePool::Clear()
{
	for (TPair<TWeakObjectPtr<const UObject>, FClassPool>& Pair : Pools)
	{
		for (TArray<TWeakObjectPtr<AProjectile>>* List : {&Pair.Value.Free, &Pair.Value.Active})
		{
			for (const TWeakObjectPtr<AProjectile>& Entry : *List)
			{
				if (AProjectile* Projectile = Entry.Get(); IsValid(Projectile))
				{
					// A rooted object is never garbage collected, so destroying the actor alone
					// would keep its memory.
					Projectile->RemoveFromRoot();
					Projectile->Destroy();
				}
			}
		}
	}
	Pools.Empty();
}

int32 FProjectilePool::Num(const UClass* ProjectileClass) const
{
	const FClassPool* Pool = ProjectileClass ? Pools.Find(ProjectileClass->GetDefaultObject()) : nullptr;
	int32 Count = 0;
	if (Pool)
	{
		for (const TArray<TWeakObjectPtr<AProjectile>>* List : {&Pool->Free, &Pool->Active})
		{
			for (const TWeakObjectPtr<AProjectile>& Entry : *List)
			{
				// Counts live entries instead of taking the array size, since stale ones stay
				// until the next SpawnProjectile of the class. Projectiles of every world are
				// included.
				Count += Entry.IsValid() ? 1 : 0;
			}
		}
	}
	return Count;
}

int32 FProjectilePool::NumFree(const UClass* ProjectileClass) const
{
	const FClassPool* Pool = ProjectileClass ? Pools.Find(ProjectileClass->GetDefaultObject()) : nullptr;
	int32 Count = 0;
	if (Pool)
	{
		for (const TWeakObjectPtr<AProjectile>& Entry : Pool->Free)
		{
			Count += Entry.IsValid() ? 1 : 0;
		}
	}
	return Count;
}
