/*
 * Passes construction on to the parent class and adds nothing.
 */
#include "Weapons/QuestItem.h"

AQuestItem::AQuestItem(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
