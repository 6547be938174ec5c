/*
 * Forwards construction to the bomb base, adding no setup here.
 */
#include "Weapons/BombDetonatorMockItem.h"

ABombDetonatorMockItem::ABombDetonatorMockItem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
