/*
 * Leaves construction to the parent class and sets nothing itself.
 */
#include "Weapons/SharedSupplyLocker.h"

ASharedSupplyLocker::ASharedSupplyLocker(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
