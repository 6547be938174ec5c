/*
 * Adds nothing at construction; the stacking defaults come from the class declaration.
 */
#include "Weapons/LootItem.h"

ALootItem::ALootItem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
