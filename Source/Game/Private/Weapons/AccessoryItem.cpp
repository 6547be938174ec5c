/*
 * Forwards construction to the base class and adds no set-up.
 */
#include "Weapons/AccessoryItem.h"

AAccessoryItem::AAccessoryItem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
