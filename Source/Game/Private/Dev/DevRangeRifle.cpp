/*
 * Adds no set-up of its own to the AI rifle's.
 */
#include "Dev/DevRangeRifle.h"

ADevRangeRifle::ADevRangeRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
