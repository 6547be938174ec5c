#include "Weapons/Melee/PlayerMeleeWeapon.h"

APlayerMeleeWeapon::APlayerMeleeWeapon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void APlayerMeleeWeapon::PerformMeleeHit()
{
	Super::PerformMeleeHit();
}
