/*
 * Only passes construction on; storage behaviour is inherited from the supply locker.
 */
#include "Weapons/Inventory/SharedSupplyLocker.h"

ASharedSupplyLocker::ASharedSupplyLocker(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
