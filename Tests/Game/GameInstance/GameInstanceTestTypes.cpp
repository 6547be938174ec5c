/*
 * Makes a game mode for tests whose players get an AMyPlayerController and spawn as an
 * AFPPCharacter.
 */
#include "GameInstanceTestTypes.h"

#include "Core/MyPlayerController.h"
#include "Player/FPPCharacter.h"

AGameInstanceTestMode::AGameInstanceTestMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PlayerControllerClass = AMyPlayerController::StaticClass();
	DefaultPawnClass = AFPPCharacter::StaticClass();
}
