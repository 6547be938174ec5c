#include "Weapons/Projectiles/ProjectilePool.h"

#include "Core/MapScopedState.h"
#include "Weapons/Projectiles/Projectile.h"

FProjectilePool& FProjectilePool::Get()
{
	static FProjectilePool Pool;
	FMapScopedState::RegisterOnce(TEXT("Projectiles"), [] { Pool.Clear(); });
	return Pool;
}

AProjectile* FProjectilePool::SpawnProjectile(UClass* ProjectileClass, const FVector& Location, const FRotator& Rotation,
	const FActorSpawnParameters& SpawnParameters, UWorld* World, double LaunchTime)
{
	if (!World || !ProjectileClass || !ProjectileClass->IsChildOf(AProjectile::StaticClass()))
	{
		return nullptr;
	}
	TArray<TWeakObjectPtr<AProjectile>>& List = Lists.FindOrAdd(ProjectileClass->GetDefaultObject());
	List.RemoveAll([](const TWeakObjectPtr<AProjectile>& Entry) { return !Entry.IsValid(); });

	AProjectile* Projectile = nullptr;
	for (const TWeakObjectPtr<AProjectile>& Entry : List)
	{
		if (Entry->IsInPool() && Entry->GetWorld() == World)
		{
			Projectile = Entry.Get();
			break;
		}
	}
	if (!Projectile)
	{
		FActorSpawnParameters Parameters = SpawnParameters;
		Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		Projectile = World->SpawnActor<AProjectile>(ProjectileClass, Location, Rotation, Parameters);
		if (!Projectile)
		{
			return nullptr;
		}
		List.Add(Projectile);
	}
	Projectile->SetOwner(SpawnParameters.Owner);
	Projectile->SetInstigator(SpawnParameters.Instigator);
	Projectile->OnProjectileHit.Clear();
	Projectile->ActivateFromPool(Location, Rotation, LaunchTime);
	return Projectile;
}

void FProjectilePool::Release(AProjectile* Projectile)
{
	if (IsValid(Projectile) && !Projectile->IsInPool())
	{
		Projectile->DeactivateToPool();
	}
}

void FProjectilePool::Clear()
{
	for (TPair<TWeakObjectPtr<const UObject>, TArray<TWeakObjectPtr<AProjectile>>>& Pair : Lists)
	{
		for (const TWeakObjectPtr<AProjectile>& Entry : Pair.Value)
		{
			if (AProjectile* Projectile = Entry.Get(); IsValid(Projectile))
			{
				Projectile->Destroy();
			}
		}
	}
	Lists.Empty();
}

int32 FProjectilePool::Num(const UClass* ProjectileClass) const
{
	const TArray<TWeakObjectPtr<AProjectile>>* List = ProjectileClass ? Lists.Find(ProjectileClass->GetDefaultObject()) : nullptr;
	int32 Count = 0;
	if (List)
	{
		for (const TWeakObjectPtr<AProjectile>& Entry : *List)
		{
			Count += Entry.IsValid() ? 1 : 0;
		}
	}
	return Count;
}
