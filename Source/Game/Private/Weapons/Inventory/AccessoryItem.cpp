/*
 * Constructs the item through its base class, adding no set-up here.
 */
#include "Weapons/Inventory/AccessoryItem.h"

AAccessoryItem::AAccessoryItem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
