/*
 * Leaves construction defaulted, since the channel is initialised in the class.
 */
#include "Weapons/Damage/MyDamageType.h"

UMyDamageType::UMyDamageType() = default;
