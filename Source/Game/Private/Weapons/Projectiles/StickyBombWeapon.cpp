#include "Weapons/Projectiles/StickyBombWeapon.h"

AStickyBombWeapon::AStickyBombWeapon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
