#include "Weapons/Melee/SneakKillWeapon.h"

ASneakKillWeapon::ASneakKillWeapon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void ASneakKillWeapon::SetSneakKillActive(bool bActive)
{
	if (bActive == bSneakKillActive)
	{
		return;
	}
	bSneakKillActive = bActive;
	if (bActive)
	{
		PlayWeaponAnimation(ActiveAnimation, 1.f, false);
	}
	else
	{
		StopWeaponAnimations(ActiveAnimation);
	}
}
