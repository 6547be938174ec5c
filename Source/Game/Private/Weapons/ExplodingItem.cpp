/*
 * Gives exploding items the explosive damage type as their default at construction.
 */
#include "Weapons/ExplodingItem.h"

#include "Weapons/ExplosiveDamageType.h"

AExplodingItem::AExplodingItem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	DamageType = UExplosiveDamageType::StaticClass();
}

void AExplodingItem::Explode()
{
}
