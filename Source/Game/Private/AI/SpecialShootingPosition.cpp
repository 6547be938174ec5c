/*
 * Adds a constructor that passes its initializer on and sets nothing.
 */
#include "AI/SpecialShootingPosition.h"

ASpecialShootingPosition::ASpecialShootingPosition(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
