/*
 * Keeps the defaults inherited from UMyDamageType, including its radial damage channel.
 */
#include "Weapons/Damage/ExplosiveDamageType.h"

UExplosiveDamageType::UExplosiveDamageType() = default;
