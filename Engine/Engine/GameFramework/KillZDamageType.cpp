/*
 * Sets the one default that makes this damage count as world-caused.
 */
#include "GameFramework/KillZDamageType.h"

UKillZDamageType::UKillZDamageType()
{
	bCausedByWorld = true;
}
