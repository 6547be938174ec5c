#pragma once

// ARifle: the data-driven firearm; its ammunition item and damage category feed the damage model.

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "Weapons/Weapon.h"

#include "Rifle.generated.h"

class AAmmoItem;

UCLASS(Blueprintable)
class ARifle : public AWeapon
{
	GENERATED_BODY()

public:
	ARifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	EWeaponDamageCategory GetWeaponDamageCategory() const override { return WeaponDamageCategory; }

	// The ammunition counted in the backpack; its default object tells the ammunition type.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rifle")
	TSubclassOf<AAmmoItem> AmmoItem;

	// Whether its ammunition item is shotgun shells (damage multipliers and hit reactions differ).
	bool UsesShotgunAmmo() const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rifle")
	EWeaponDamageCategory WeaponDamageCategory = EWeaponDamageCategory::Undefined;

	// Trace length and projectile range, world units.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rifle")
	float WeaponRange = 1000.f;

	float GetWeaponRange() const override { return WeaponRange; }
};
