/*
 * Runs a rifle's burst on a looping world timer: a start arms it, each firing counts one round,
 * and the round that fills the burst goes through the ordinary stop, which clears the timer.
 */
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

void AShootAfterDeathRifle::StartShooting_Implementation()
{
	++Starts;
	// A start during a burst is counted but neither rearms the timer nor resets the rounds.
	if (!bIsShooting)
	{
		bIsShooting = true;
		ShotsInBurst = 0;
		// The first round also waits one interval: rounds fall at about 0.1, 0.2 and 0.3 seconds.
		GetWorld()->GetTimerManager().SetTimer(ShotTimer, this, &AShootAfterDeathRifle::Fire, ShotInterval, true);
	}
}

void AShootAfterDeathRifle::StopShooting_Implementation(bool bImmediately)
{
	// Names AWeapon, not Super, so ARifle's level is bypassed.
	AWeapon::StopShooting_Implementation(bImmediately);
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
