/*
 * Clears the shell reload flag when a reload ends, whether it finished or was interrupted.
 */
#include "Weapons/ShotgunWeapon.h"

#include "Animation/AnimMontage.h"

AShotgunWeapon::AShotgunWeapon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AShotgunWeapon::ReloadFinished(UAnimMontage* /*animMontage*/, bool /*bInterrupted*/)
{
	bShellReloadInProgress = false;
}
