/*
 * Only forwards construction to the base class; no behaviour is added here.
 */
#include "HUD/LootInfo.h"

ULootInfo::ULootInfo(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
