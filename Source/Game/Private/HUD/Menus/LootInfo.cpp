/*
 * Adds nothing in C++ beyond passing construction on to the base widget.
 */
#include "HUD/Menus/LootInfo.h"

ULootInfo::ULootInfo(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
