/*
 * Copies one socket name at a time into the inherited MuzzleAttachPoint, so the base class works
 * with the current barrel. PostInitializeComponents fills an empty list and sizes MuzzlesPSCs to
 * match it. After that, the shared index picks both socket and effect slot, and moves on after the
 * base class has fired.
 */
#include "Weapons/Firearms/RifleMultimuzzle.h"

#include "Engine/World.h"
#include "Particles/ParticleSystemComponent.h"

ARifleMultimuzzle::ARifleMultimuzzle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void ARifleMultimuzzle::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	const UWorld* World = GetWorld();
	if (!World || !World->IsGameWorld())
	{
		return;
	}
	if (MuzzleAttachPoints.Num() == 0)
	{
		MuzzleAttachPoints.Add(MuzzleAttachPoint);
	}
	const int32 Count = MuzzleAttachPoints.Num();
	// The clamp covers FRand returning 1: with 4 barrels that gives index 4, which becomes 3.
	CurrentMuzzleIndex = FMath::Min(int32(FMath::FRand() * float(Count)), Count - 1);
	MuzzleAttachPoint = MuzzleAttachPoints[CurrentMuzzleIndex];
	MuzzlesPSCs.Init(nullptr, Count);
}

void ARifleMultimuzzle::NextMuzzle()
{
	if (MuzzleAttachPoints.Num() == 0)
	{
		return;
	}
	CurrentMuzzleIndex = (CurrentMuzzleIndex + 1) % MuzzleAttachPoints.Num();
	MuzzleAttachPoint = MuzzleAttachPoints[CurrentMuzzleIndex];
}

void ARifleMultimuzzle::Shoot()
{
	Super::Shoot();
	// FakeShoot makes the opposite test, so only one of the two overrides advances the barrel.
	if (!AIWeaponConfig.FakeProjectileClass)
	{
		NextMuzzle();
	}
}

void ARifleMultimuzzle::FakeShoot()
{
	Super::FakeShoot();
	if (AIWeaponConfig.FakeProjectileClass)
	{
		NextMuzzle();
	}
}

void ARifleMultimuzzle::SpawnMuzzleParticles(const FVector& EndPoint, TObjectPtr<UParticleSystemComponent>& Slot)
{
	// Until the slots are sized, the caller's own slot is used.
	if (MuzzlesPSCs.IsValidIndex(CurrentMuzzleIndex))
	{
		Super::SpawnMuzzleParticles(EndPoint, MuzzlesPSCs[CurrentMuzzleIndex]);
		return;
	}
	Super::SpawnMuzzleParticles(EndPoint, Slot);
}

void ARifleMultimuzzle::StopMuzzleEffects()
{
	const bool bDestroy = MuzzleDestroyDelay <= 0.f || MuzzleDestroyTimer >= 0.f;
	for (TObjectPtr<UParticleSystemComponent>& Muzzle : MuzzlesPSCs)
	{
		if (!IsValid(Muzzle))
		{
			continue;
		}
		Muzzle->Deactivate();
		if (bDestroy)
		{
			Muzzle->DestroyComponent();
			Muzzle = nullptr;
		}
	}
	Super::StopMuzzleEffects();
}
