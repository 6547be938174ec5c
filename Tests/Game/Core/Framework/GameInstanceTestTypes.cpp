/*
 * Sets the game's controller and character as this mode's classes and leaves its other defaults
 * alone.
 */
#include "GameInstanceTestTypes.h"

#include "Core/Framework/MyPlayerController.h"
#include "Player/FPPCharacter.h"

AGameInstanceTestMode::AGameInstanceTestMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PlayerControllerClass = AMyPlayerController::StaticClass();
	DefaultPawnClass = AFPPCharacter::StaticClass();
}
