/*
 * Leaves construction to the base class and adds nothing here.
 */
#include "Weapons/Inventory/AmmoItem.h"

AAmmoItem::AAmmoItem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
