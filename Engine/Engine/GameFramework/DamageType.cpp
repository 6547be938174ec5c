/*
 * Sets the three flags here because bit-fields take no in-class initialiser before C++20.
 */
#include "GameFramework/DamageType.h"

UDamageType::UDamageType()
	: bCausedByWorld(false)
	, bScaleMomentumByMass(true)
	, bRadialDamageVelChange(false)
{
}
