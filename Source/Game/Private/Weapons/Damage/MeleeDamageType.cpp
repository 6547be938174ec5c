/*
 * Adds no defaults; the radial damage channel comes from UMyDamageType.
 */
#include "Weapons/Damage/MeleeDamageType.h"

UMeleeDamageType::UMeleeDamageType() = default;
