/*
 * Forwards construction to the bomb item base and adds no setup.
 */
#include "Weapons/Inventory/BombDetonatorMockItem.h"

ABombDetonatorMockItem::ABombDetonatorMockItem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
