/*
 * Defines the damage type's constructor, which adds no setup of its own.
 */
#include "Weapons/MyDamageType.h"

UMyDamageType::UMyDamageType() = default;
