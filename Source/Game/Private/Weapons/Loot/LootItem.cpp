/*
 * Defines only the constructor, which passes the initializer on to AActor.
 */
#include "Weapons/Loot/LootItem.h"

ALootItem::ALootItem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
