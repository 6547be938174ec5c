/*
 * Sets up ready-to-fire player weapons and a pellet for tests, with predictable settings in place
 * of authored assets. Each weapon works in two stages: its constructor names the muzzle socket,
 * fills the config row through a shared helper and loads the clip, and PostInitializeComponents
 * then gives the instance its mesh and montages through a second helper. Weapon-specific values
 * come after the shared helper in both stages, since the helpers write common defaults. The pellet
 * only fixes its speed and length.
 */
#include "PlayerRifleTestTypes.h"

#include "Components/SkeletalMeshComponent.h"
#include "Components/SphereComponent.h"
#include "FirearmsTestTypes.h"
#include "GameFramework/ProjectileMovementComponent.h"
#include "Weapons/Firearms/ScopeComponent.h"
#include "Weapons/Firearms/WeaponLaserComponent.h"
#include "Weapons/Projectiles/MyProjectileMovementComponent.h"
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"

namespace PlayerRifleTestTypesPrivate
{
// Switches off spread and recoil so that shots go where they are aimed. It overwrites the shooting
// type, so a weapon needing another one must set it after this call.
void PrepareRow(FFPPRifleParameters& Config)
{
	Config.bUseSpread = false;
	Config.bUseRecoil = false;
	Config.WeaponRange = 3000.f;
	Config.ShootingTypeEnum = EShootingType::VE_Automatic;
	Config.RateOfFire = 600;
}

// Called after the parent's PostInitializeComponents, on a weapon whose WeaponMesh already exists.
void PrepareMesh(AWeapon& Weapon)
{
	Weapon.WeaponMesh->SetSkeletalMeshAsset(FirearmsTest::WeaponMesh());
	FirearmsTest::GiveMontages(Weapon);
}
}

APlayerRifleTestRifle::APlayerRifleTestRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Upgrades = CreateDefaultSubobject<UWeaponUpgradeComponent>(TEXT("WeaponUpgradeComponent"));
	// Both pointers name the same component: the test type's own handle and the one the weapon
	// code uses.
	WeaponUpgradeComponent = Upgrades;
	MuzzleAttachPoint = FirearmsTest::MuzzleSocket;
	PlayerRifleTestTypesPrivate::PrepareRow(FPPWeaponConfig);
	CurrentAmmoInClip = 20;
}

void APlayerRifleTestRifle::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	PlayerRifleTestTypesPrivate::PrepareMesh(*this);
}

APlayerRifleTestShotgun::APlayerRifleTestShotgun(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	MuzzleAttachPoint = FirearmsTest::MuzzleSocket;
	PlayerRifleTestTypesPrivate::PrepareRow(FPPWeaponConfig);
	// Replaces the automatic fire that PrepareRow has just set; swapping the two lines would lose
	// the manual type.
	FPPWeaponConfig.ShootingTypeEnum = EShootingType::VE_Manual;
	FPPWeaponConfig.AmmoPerClip = 6;
	FPPWeaponConfig.SpreadMinBase = 10.f;
	ShotsInShell = 8;
	// Starts with a full clip, matching AmmoPerClip, so a test has to fire before it can reload
	// shells.
	CurrentAmmoInClip = 6;
	EndingSectionName = TEXT("end");
	EndingSectionNameInWeapon = TEXT("end");
}

void APlayerRifleTestShotgun::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	PlayerRifleTestTypesPrivate::PrepareMesh(*this);
	// The shell reload loops long enough for the shells a test puts in.
	ReloadAnim = {FirearmsTest::Montage(TEXT("ShotgunShellReload1P"), 5.f), FirearmsTest::Montage(TEXT("ShotgunShellReload"), 5.f)};
	// Assigned after PrepareMesh, so the montages it hands out cannot replace these longer
	// reloads.
	WeaponReloadAnim = FirearmsTest::Montage(TEXT("ShotgunMeshShellReload"), 5.f);
}

APlayerRifleTestOptics::APlayerRifleTestOptics(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	MuzzleAttachPoint = FirearmsTest::MuzzleSocket;
	PlayerRifleTestTypesPrivate::PrepareRow(FPPWeaponConfig);
	CurrentAmmoInClip = 20;
}

void APlayerRifleTestOptics::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	PlayerRifleTestTypesPrivate::PrepareMesh(*this);
}

APlayerRifleTestScoped::APlayerRifleTestScoped(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Scope = CreateDefaultSubobject<UScopeComponent>(TEXT("Scope"));
	Laser = CreateDefaultSubobject<UWeaponLaserComponent>(TEXT("Laser"));
	// The laser starts from the same socket as the shots, so beam and muzzle share one origin.
	Laser->LaserSocket = FirearmsTest::MuzzleSocket;
	MuzzleAttachPoint = FirearmsTest::MuzzleSocket;
	PlayerRifleTestTypesPrivate::PrepareRow(FPPWeaponConfig);
	CurrentAmmoInClip = 20;
}

void APlayerRifleTestScoped::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	PlayerRifleTestTypesPrivate::PrepareMesh(*this);
}

APlayerRifleTestPellet::APlayerRifleTestPellet(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ProjectileMovementComponent->InitialSpeed = 3000.f;
	// The movement component clamps velocity to MaxSpeed, so it must not be below InitialSpeed or
	// the pellet would fly slower than asked.
	ProjectileMovementComponent->MaxSpeed = 3000.f;
	ProjectileLength = 20.f;
}
