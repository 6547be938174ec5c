/*
 * Forwards construction to the backpack item base; defaults sit in-class.
 */
#include "Weapons/ChipItem.h"

AChipItem::AChipItem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
