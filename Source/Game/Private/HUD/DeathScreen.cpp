/*
 * Holds just the constructor, which hands its initializer to the base.
 */
#include "HUD/DeathScreen.h"

UDeathScreen::UDeathScreen(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
