/*
 * Only forwards construction to the base class; no behaviour is added here.
 */
#include "HUD/LootWindow.h"

ULootWindow::ULootWindow(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
