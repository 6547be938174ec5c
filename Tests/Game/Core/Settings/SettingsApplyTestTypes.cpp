/*
 * Replaces the base game mode's state and pawn classes once its constructor has run, so these win.
 */
#include "SettingsApplyTestTypes.h"

#include "Core/Framework/MyGameState.h"
#include "Player/FPPCharacter.h"

ASettingsApplyTestGameMode::ASettingsApplyTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = AFPPCharacter::StaticClass();
}
