/*
 * Forwards construction to the base class and adds no set-up.
 */
#include "Weapons/AmmoItem.h"

AAmmoItem::AAmmoItem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
