/*
 * Hands the initializer to the parent constructor without further set-up.
 */
#include "Weapons/ResourceItem.h"

AResourceItem::AResourceItem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
