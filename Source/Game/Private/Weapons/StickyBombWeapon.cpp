/*
 * Only forwards the initializer to the parent class's constructor.
 */
#include "Weapons/StickyBombWeapon.h"

AStickyBombWeapon::AStickyBombWeapon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
