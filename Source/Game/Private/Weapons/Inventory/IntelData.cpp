/*
 * Only passes construction to the quest item; IntelValue keeps its default.
 */
#include "Weapons/Inventory/IntelData.h"

AIntelData::AIntelData(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
