/*
 * Only passes construction on; stacking needs no code of its own here.
 */
#include "Weapons/Inventory/ResourceItem.h"

AResourceItem::AResourceItem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
