/*
 * Forwards construction to the loot item base and adds no setup.
 */
#include "Weapons/BackpackItem.h"

ABackpackItem::ABackpackItem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
