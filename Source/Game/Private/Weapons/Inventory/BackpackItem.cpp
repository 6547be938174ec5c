/*
 * Passes construction straight to the loot item base and adds no setup.
 */
#include "Weapons/Inventory/BackpackItem.h"

ABackpackItem::ABackpackItem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
