/*
 * Only passes construction on to the backpack item base class.
 */
#include "Weapons/Inventory/QuestItem.h"

AQuestItem::AQuestItem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
