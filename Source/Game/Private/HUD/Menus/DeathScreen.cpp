/*
 * Only forwards construction; the window's behaviour comes from its blueprint events.
 */
#include "HUD/Menus/DeathScreen.h"

UDeathScreen::UDeathScreen(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
