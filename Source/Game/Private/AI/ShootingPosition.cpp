/*
 * Adds a constructor that only hands the initializer to the base class.
 */
#include "AI/ShootingPosition.h"

ASpecialShootingPosition::ASpecialShootingPosition(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
