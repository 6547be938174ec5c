/*
 * Declares a weapon that reports the Melee damage category through a single override and takes the
 * rest of its behaviour from AWeapon.
 */
#pragma once

// AMeleeWeapon: a weapon used at arm's length.

#include "CoreMinimal.h"
#include "Weapons/Weapon.h"

#include "MeleeWeapon.generated.h"

UCLASS(Blueprintable)
class AMeleeWeapon : public AWeapon
{
	GENERATED_BODY()

public:
	AMeleeWeapon(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	EWeaponDamageCategory GetWeaponDamageCategory() const override { return EWeaponDamageCategory::Melee; }
};
