#pragma once

// What the player rifle, upgrade, shotgun, optics and scope suites add to the firearms world: a
// player rifle with its upgrade board, a shotgun and an optics rifle with the test mesh and
// montages, a pellet projectile, a HUD that notes what the rifles tell it, and a scoped weapon
// with a laser.

#include "CoreMinimal.h"
#include "Camera/CameraShakeBase.h"
#include "HUD/FPPHudWidget.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/Firearms/OpticsRifle.h"
#include "Weapons/Firearms/ShotgunWeapon.h"
#include "Weapons/Projectiles/Projectile.h"

#include "PlayerRifleTestTypes.generated.h"

class UScopeComponent;
class UWeaponLaserComponent;
class UWeaponUpgradeComponent;

// A player rifle with an upgrade board, no spread or recoil unless a test asks, a long range and
// a full clip of 20.
UCLASS()
class APlayerRifleTestRifle : public AFPPRifle
{
	GENERATED_BODY()

public:
	APlayerRifleTestRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;

	UPROPERTY()
	TObjectPtr<UWeaponUpgradeComponent> Upgrades;
};

UCLASS()
class APlayerRifleTestShotgun : public AShotgunWeapon
{
	GENERATED_BODY()

public:
	APlayerRifleTestShotgun(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;
};

UCLASS()
class APlayerRifleTestOptics : public AOpticsRifle
{
	GENERATED_BODY()

public:
	APlayerRifleTestOptics(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;
};

// A weapon with a scope and a laser.
UCLASS()
class APlayerRifleTestScoped : public AFPPRifle
{
	GENERATED_BODY()

public:
	APlayerRifleTestScoped(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;

	UPROPERTY()
	TObjectPtr<UScopeComponent> Scope;

	UPROPERTY()
	TObjectPtr<UWeaponLaserComponent> Laser;
};

// The shakes of the hip and of the aim.
UCLASS()
class UPlayerRifleTestShake : public UCameraShakeBase
{
	GENERATED_BODY()
};

UCLASS()
class UPlayerRifleTestAimShake : public UCameraShakeBase
{
	GENERATED_BODY()
};

UCLASS()
class APlayerRifleTestPellet : public AProjectile
{
	GENERATED_BODY()

public:
	APlayerRifleTestPellet(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Notes the rifles' HUD calls.
UCLASS()
class UPlayerRifleTestHud : public UFPPHudWidget
{
	GENERATED_BODY()

public:
	void OnMagazineInserted_Implementation() override { ++MagazinesInserted; }
	void ShowNoAmmoNotice_Implementation() override { ++NoAmmoNotices; }
	void ShowOverheatCooldown_Implementation(float SecondsLeft) override { CooldownsShown.Add(SecondsLeft); }
	void PlayHUDShake_Implementation(UCurveVector* /*ShakeCurve*/) override { ++Shakes; }

	int32 MagazinesInserted = 0;
	int32 NoAmmoNotices = 0;
	int32 Shakes = 0;
	TArray<float> CooldownsShown;
};

// Counts the upgrade component's broadcasts.
UCLASS()
class UPlayerRifleTestUpgradeListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnUpgrade(EWeaponUpgrade Perk, bool bActivated) { Upgrades.Add({Perk, bActivated}); }

	UFUNCTION()
	void OnScope(bool bActivated) { ScopeChanges.Add(bActivated); }

	void OnChip(AChipItem* Chip, int32 Id) { Chips.Add({Chip, Id}); }

	TArray<TPair<EWeaponUpgrade, bool>> Upgrades;
	TArray<TPair<AChipItem*, int32>> Chips;
	TArray<bool> ScopeChanges;
};
