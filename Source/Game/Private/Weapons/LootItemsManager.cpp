/*
 * Only forwards construction to the component base and keeps no state.
 */
#include "Weapons/LootItemsManager.h"

ULootItemsManager::ULootItemsManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
