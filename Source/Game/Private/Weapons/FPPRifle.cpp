/*
 * Passes construction on to the base rifle and sets nothing itself.
 */
#include "Weapons/FPPRifle.h"

AFPPRifle::AFPPRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
