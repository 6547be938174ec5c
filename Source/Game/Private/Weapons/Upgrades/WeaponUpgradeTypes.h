#pragma once

// The perks a weapon upgrade board can switch on and the chip stats it can raise.

#include "CoreMinimal.h"

#include "WeaponUpgradeTypes.generated.h"

UENUM(BlueprintType)
enum class EWeaponUpgrade : uint8
{
	HyperBurstMode = 0,
	SingleShotMode = 1,
	FullAutoMode = 2,
	PelletRounds = 3,
	AutoFeeder = 4,
	DoomDoomRounds = 5,
	LaserFocus = 6,
	RockSolid = 7,
	Piercer = 8,
	MoreGore = 9,
	MassiveDamage = 10,
	SplitShoots = 11,
};

UENUM(BlueprintType)
enum class EWeaponUpgradeChipStatType : uint8
{
	MagazineCapacity = 0,
	WeaponSpread = 1,
	ReloadSpeed = 2,
	WeaponDamage = 3,
	ArmorPiercing = 4,
};

// Stat base values and perks handed to a weapon's upgrade component (saved with the board in use).
USTRUCT(BlueprintType)
struct FWeaponUpgradeData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Upgrades")
	TMap<EWeaponUpgradeChipStatType, float> StatsData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Upgrades")
	TArray<EWeaponUpgrade> ActivePerks;
};
