/*
 * Tells shotgun ammunition by the default object of the ammo class, so no ammo actor is needed; an
 * unset class gives false.
 */
#include "Weapons/Rifle.h"

#include "Weapons/AmmoItem.h"

ARifle::ARifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool ARifle::UsesShotgunAmmo() const
{
	const AAmmoItem* Ammo = AmmoItem ? AmmoItem->GetDefaultObject<AAmmoItem>() : nullptr;
	return Ammo && Ammo->AmmoType == EAmmoType::Shotgun;
}
