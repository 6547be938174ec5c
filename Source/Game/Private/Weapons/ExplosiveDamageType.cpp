/*
 * Defines the damage type's constructor, which adds nothing to the defaults.
 */
#include "Weapons/ExplosiveDamageType.h"

UExplosiveDamageType::UExplosiveDamageType() = default;
