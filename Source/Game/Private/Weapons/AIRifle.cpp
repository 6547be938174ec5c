/*
 * Forwards construction to the base class and adds no set-up.
 */
#include "Weapons/AIRifle.h"

AAIRifle::AAIRifle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
