/*
 * Builds the armed characters and weapons of the twin-weapon tests and counts what their sync
 * component reports. A robot creates four holders, each with a starting weapon class, and then the
 * components that work with them. A trigger pull goes through the base weapon to Shoot, which
 * takes the ammo, logs the time and hands on to the rifle.
 */
#include "WeaponSyncTestTypes.h"

#include "Characters/Components/WeaponComponent.h"
#include "Engine/World.h"
#include "Interaction/PawnInteractionComponent.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/FPPWeaponsSyncComponent.h"

ASyncTestRifle::ASyncTestRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Config.ShootingTypeEnum = EShootingType::VE_Manual;
	Config.AmmoPerShot = 1;
	Config.bHasInfiniteAmmo = true;
}

// The weapon's own trigger: the rifle's firing cycle stays out of it.
void ASyncTestRifle::StartShooting_Implementation()
{
	// Names AWeapon directly to skip ARifle's version, which Super would call. This runs even when
	// the clip or the heat then prevents the shot.
	AWeapon::StartShooting_Implementation();
	if (CurrentAmmoInClip >= Config.AmmoPerShot && !IsOverheated())
	{
		Shoot();
	}
}

void ASyncTestRifle::StopShooting_Implementation(bool bImmediately)
{
	AWeapon::StopShooting_Implementation(bImmediately);
}

void ASyncTestRifle::Shoot()
{
	// Taken off whatever bHasInfiniteAmmo says, so a clip of 10 holds 9 after one shot.
	CurrentAmmoInClip -= Config.AmmoPerShot;
	ShotTimes.Add(GetWorld()->GetTimeSeconds());
	Super::Shoot();
}

ASyncTestMachineGun::ASyncTestMachineGun(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Config.RateOfFire = 600;
	Config.AmmoPerClip = 10;
	Config.bAutomaticReload = true;
	Config.bCanOverheat = false;
	CurrentAmmoInClip = 10;
	AimFovValue = 55.f;
}

ASyncTestRocketLauncher::ASyncTestRocketLauncher(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Config.RateOfFire = 120;
	Config.AmmoPerClip = 4;
	Config.bAutomaticReload = false;
	Config.bCanOverheat = true;
	// Slow to cool: the heat a test sets holds over its few seconds.
	Config.TimeOfCooldown = 20.f;
	Config.TimeOfCooldownOverheated = 20.f;
	CurrentAmmoInClip = 4;
	AimFovValue = 40.f;
}

ASyncTestRobot::ASyncTestRobot(const FObjectInitializer& ObjectInitializer)
	: ASyncTestRobot(ObjectInitializer, UWeaponComponent::StaticClass())
{
}

ASyncTestPlayerRobot::ASyncTestPlayerRobot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer, UFPPWeaponComponent::StaticClass())
{
}

ASyncTestRobot::ASyncTestRobot(const FObjectInitializer& ObjectInitializer, UClass* HolderClass)
	: Super(ObjectInitializer)
{
	const TCHAR* Names[] = {TEXT("RightMachineGun"), TEXT("LeftRocketLauncher"), TEXT("LeftMachineGun"), TEXT("RightRocketLauncher")};
	for (int32 Index = 0; Index < 4; ++Index)
	{
		// HolderClass picks the real component class, so it must derive from UWeaponComponent, or
		// the cast gives null.
		UWeaponComponent* Holder = Cast<UWeaponComponent>(CreateDefaultSubobject(Names[Index], UWeaponComponent::StaticClass(), HolderClass, true, false));
		// Even indexes get machine guns and odd ones launchers, which has to match the order of
		// Names.
		Holder->InitialWeaponClass = Index % 2 == 0 ? ASyncTestMachineGun::StaticClass() : ASyncTestRocketLauncher::StaticClass();
		Holders.Add(Holder);
	}
	Interaction = CreateDefaultSubobject<UPawnInteractionComponent>(TEXT("Interaction"));
	Sync = CreateDefaultSubobject<UFPPWeaponsSyncComponent>(TEXT("WeaponSyncComponent"));
}

void USyncEventCounter::Listen(UFPPWeaponsSyncComponent* Sync)
{
	// Call once per component, since AddDynamic does not accept the same binding twice. The
	// delegates hold the counter weakly, so the caller must keep it alive.
	Sync->OnCurrentSyncWeaponsChanged.AddDynamic(this, &USyncEventCounter::OnChanged);
	Sync->OnSyncWeaponsSwitchCompleted.AddDynamic(this, &USyncEventCounter::OnSwitchCompleted);
	Sync->OnCurrentWeaponsReloadStarted.AddDynamic(this, &USyncEventCounter::OnReloadStarted);
	Sync->OnCurrentWeaponsReloadFinished.AddDynamic(this, &USyncEventCounter::OnReloadFinished);
	Sync->OnCurrentWeaponShotTaken.AddDynamic(this, &USyncEventCounter::OnShot);
}

void USyncEventCounter::OnChanged(const FWeaponContainer& NewWeapons)
{
	++Events.Changed;
	LastClass = NewWeapons.WeaponClass;
}
