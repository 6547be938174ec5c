#pragma once

// UWeaponUpgradeComponent: a weapon's active perks and chip stats, as the damage model asks them.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Weapons/Firearms/RifleParameters.h"
#include "Weapons/Upgrades/WeaponUpgradeTypes.h"
#include "Save/SaveLoadObjectInterface.h"

#include "WeaponUpgradeComponent.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnWeaponUpgrade, EWeaponUpgrade, Perk, bool, bActivated);

UCLASS(Blueprintable, ClassGroup = "Weapons", meta = (BlueprintSpawnableComponent))
class UWeaponUpgradeComponent : public UActorComponent, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	UWeaponUpgradeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Switches one perk on or off and tells the listeners.
	UFUNCTION(BlueprintCallable, Category = "Upgrades")
	void WeaponUpgrade(EWeaponUpgrade WeaponUpgrade, bool bPerkActivated);

	bool IsUpgradeActive(EWeaponUpgrade Perk) const { return ActiveUpgrades.Contains(Perk); }
	bool IsBoneInMassiveDamageWhitelist(FName BoneName) const { return MassiveDamageBonesWhitelist.Contains(BoneName); }
	// The weapon's current value of a stat; 0 when it has none.
	float GetStatValue(EWeaponUpgradeChipStatType Type) const;
	// The progression manager's ceiling of a stat; 0 without the manager or the entry.
	float GetMaxBoardBonus(EWeaponUpgradeChipStatType StatType) const;
	void SetUpgradeData(const FWeaponUpgradeData& Data);

	UPROPERTY(BlueprintAssignable, Category = "Upgrades")
	FOnWeaponUpgrade OnWeaponUpgrade;

	// The damage factor of MassiveDamage outside its whitelist.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Upgrades|MassiveDamage")
	float MDHitMultiplier = 2.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Upgrades|MassiveDamage")
	TArray<FName> MassiveDamageBonesWhitelist;

	// The rifle carrying this component fires in Mode from now on.
	void ApplyShootingMode(EShootingType Mode);

private:
	TSet<EWeaponUpgrade> ActiveUpgrades;
	FWeaponUpgradeData UpgradeData;

public:
	// The perks active now go into the progression manager's pistol upgrades (as a save starts).
	void SaveActiveUpgrades();

	// With the weapon equipped: the progression manager's pistol upgrades that the board in use
	// allows become the active perks, with its stats.
	UFUNCTION(BlueprintCallable, Category = "Upgrades")
	void ActivateCachedPerks(bool bWeaponEquipped);

	// Bound after a load while the weapon is not in hand: its first equip brings the perks back,
	// once.
	UFUNCTION()
	void ActivatePerksAfterLoad(EWeaponEquipState NewState);
};
