/*
 * Sets one inherited impulse default; other damage settings stay inherited.
 */
#include "Weapons/Damage/AIThrowDamageType.h"

UAIThrowDamageType::UAIThrowDamageType()
{
	DamageImpulse = 10000.f;
}
