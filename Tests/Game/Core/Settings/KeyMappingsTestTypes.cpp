/*
 * Picks the state and pawn classes in the constructor, before a world using this mode spawns
 * either.
 */
#include "KeyMappingsTestTypes.h"

#include "Core/Framework/MyGameState.h"
#include "Player/FPPCharacter.h"

AKeyMappingsTestGameMode::AKeyMappingsTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = AFPPCharacter::StaticClass();
}
