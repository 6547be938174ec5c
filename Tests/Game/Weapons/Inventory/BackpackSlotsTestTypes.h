#pragma once

// Rifles, an accessory used through a weapon, melee weapons and a game mode for the backpack's
// weapon slot tests.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "UObject/Object.h"
#include "Weapons/Inventory/AccessoryItem.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Inventory/BombDetonatorMockItem.h"
#include "Weapons/Inventory/BombItem.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/Inventory/HealingItem.h"
#include "Weapons/Projectiles/StickyBombWeapon.h"
#include "Weapons/Weapon.h"

#include "BackpackSlotsTestTypes.generated.h"

// The game's game state and an FPP player.
UCLASS()
class ABackpackSlotsTestMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	ABackpackSlotsTestMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// After the configured classes, which would replace the test's.
	void PostInitProperties() override;
};

UCLASS()
class ABackpackSlotsTestRounds : public AAmmoItem
{
	GENERATED_BODY()

public:
	ABackpackSlotsTestRounds();
};

UCLASS()
class ABackpackSlotsTestShells : public AAmmoItem
{
	GENERATED_BODY()

public:
	ABackpackSlotsTestShells();
};

UCLASS()
class ABackpackSlotsTestCells : public AAmmoItem
{
	GENERATED_BODY()

public:
	ABackpackSlotsTestCells();
};

// Rounds, 30 a clip.
UCLASS()
class ABackpackSlotsTestCarbine : public AFPPRifle
{
	GENERATED_BODY()

public:
	ABackpackSlotsTestCarbine(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Rounds too, 12 a clip.
UCLASS()
class ABackpackSlotsTestPistol : public AFPPRifle
{
	GENERATED_BODY()

public:
	ABackpackSlotsTestPistol(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Shells, 6 a clip.
UCLASS()
class ABackpackSlotsTestShotgun : public AFPPRifle
{
	GENERATED_BODY()

public:
	ABackpackSlotsTestShotgun(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Cells, 10 a clip.
UCLASS()
class ABackpackSlotsTestCryoGun : public AFPPRifle
{
	GENERATED_BODY()

public:
	ABackpackSlotsTestCryoGun(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// The weapon a scope accessory is used through.
UCLASS()
class ABackpackSlotsTestLauncher : public AWeapon
{
	GENERATED_BODY()
};

UCLASS()
class ABackpackSlotsTestScope : public AAccessoryItem
{
	GENERATED_BODY()

public:
	ABackpackSlotsTestScope();
};

// What the sticky-bomb thrower's slots show once its bombs are used up.
UCLASS()
class ABackpackSlotsTestDetonator : public ABombDetonatorMockItem
{
	GENERATED_BODY()
};

UCLASS()
class ABackpackSlotsTestStickyThrower : public AStickyBombWeapon
{
	GENERATED_BODY()

public:
	ABackpackSlotsTestStickyThrower();
};

UCLASS()
class ABackpackSlotsTestStickyBomb : public ABombItem
{
	GENERATED_BODY()

public:
	ABackpackSlotsTestStickyBomb();
};

// An enemy's rifle: not one the player's bonus can be.
UCLASS()
class ABackpackSlotsTestEnemyRifle : public ARifle
{
	GENERATED_BODY()
};

UCLASS()
class ABackpackSlotsTestKnife : public AWeapon
{
	GENERATED_BODY()
};

UCLASS()
class ABackpackSlotsTestBlade : public AWeapon
{
	GENERATED_BODY()
};

UCLASS()
class ABackpackSlotsTestMedkit : public AHealingItem
{
	GENERATED_BODY()
};

// Counts the backpack's weapon events.
UCLASS()
class UBackpackSlotsTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnWeaponChanged() { ++WeaponChanges; }

	UFUNCTION()
	void OnMeleeWeaponChanged() { ++MeleeChanges; }

	int32 WeaponChanges = 0;
	int32 MeleeChanges = 0;
};
