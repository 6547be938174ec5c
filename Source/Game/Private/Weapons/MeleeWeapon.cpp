/*
 * Defines the weapon's constructor, which only forwards the initializer to its base.
 */
#include "Weapons/MeleeWeapon.h"

AMeleeWeapon::AMeleeWeapon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
