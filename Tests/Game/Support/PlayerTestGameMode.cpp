/*
 * Chooses the classes a login spawns in the constructors, and the mode built on the game's own
 * sets its controller class a second time once its properties are initialized.
 */
#include "PlayerTestGameMode.h"

#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Player/FPPCharacter.h"

APlayerTestGameMode::APlayerTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	DefaultPawnClass = AFPPCharacter::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
}

APlayerTestMyGameMode::APlayerTestMyGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = AFPPCharacter::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
}

void APlayerTestMyGameMode::PostInitProperties()
{
	Super::PostInitProperties();
	// Must follow the Super call, or the class set there would win.
	PlayerControllerClass = AMyPlayerController::StaticClass();
}
