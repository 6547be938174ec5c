#include "ShootAfterDeathTestTypes.h"

#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Engine/World.h"
#include "TimerManager.h"
#include "Weapons/WeaponShootAfterDeathComponent.h"

AShootAfterDeathRifle::AShootAfterDeathRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	CurrentAmmoInClip = 30;
}

bool AShootAfterDeathRifle::StartShooting()
{
	++Starts;
	if (!bIsShooting)
	{
		bIsShooting = true;
		ShotsInBurst = 0;
		GetWorld()->GetTimerManager().SetTimer(ShotTimer, this, &AShootAfterDeathRifle::Fire, ShotInterval, true);
	}
	return true;
}

void AShootAfterDeathRifle::StopShooting(bool bImmediately)
{
	Super::StopShooting(bImmediately);
	bIsShooting = false;
	GetWorld()->GetTimerManager().ClearTimer(ShotTimer);
}

void AShootAfterDeathRifle::Fire()
{
	++Shots;
	if (++ShotsInBurst >= BurstLength)
	{
		StopShooting();
	}
}

AShootAfterDeathPawn::AShootAfterDeathPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Health = CreateDefaultSubobject<UHealthComponent>(TEXT("Health"));
	Weapons = CreateDefaultSubobject<UWeaponComponent>(TEXT("WeaponComponent"));
	Weapons->NoWeaponClass = AShootAfterDeathPlaceholder::StaticClass();
	ShootAfterDeath = CreateDefaultSubobject<UWeaponShootAfterDeathComponent>(TEXT("ShootAfterDeath"));
}
