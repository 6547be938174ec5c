/*
 * Holds just the constructor; Hide is implemented by the widget blueprint.
 */
#include "HUD/Menus/LootWindow.h"

ULootWindow::ULootWindow(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
