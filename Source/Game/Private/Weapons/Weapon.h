#pragma once

// AWeapon: base of every weapon, carried in the backpack and held by a character.

#include "CoreMinimal.h"
#include "Characters/Components/HealthTypes.h"
#include "Weapons/CharacterBaseAnimSet.h"
#include "Weapons/BackpackItem.h"
#include "Save/SaveLoadObjectInterface.h"

#include "Weapon.generated.h"

UCLASS(Blueprintable)
class AWeapon : public ABackpackItem, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	AWeapon(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The category the damage model gives this weapon's hits (melee and exploding weapons and
	// rifles answer their own).
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	virtual EWeaponDamageCategory GetWeaponDamageCategory() const { return EWeaponDamageCategory::Undefined; }

	// How far the weapon reaches; -1 for a weapon without a range of its own.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	virtual float GetWeaponRange() const { return -1.f; }

	// ---- What the carrier's animation reads ----

	// The carrier's locomotion set while this weapon is held.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	FCharacterBaseAnimSet BaseAnimSet;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	virtual bool IsShooting() const { return bIsShooting; }

	// Set while the weapon shoots.
	UPROPERTY(BlueprintReadWrite, Category = "Weapon")
	bool bIsShooting = false;
};
