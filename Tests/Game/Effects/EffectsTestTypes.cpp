/*
 * Makes AMyGameState the game state class of the test mode.
 */
#include "EffectsTestTypes.h"

#include "Core/MyGameState.h"

AEffectsTestMode::AEffectsTestMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
}
