/*
 * Picks the player controller class in the constructor, before any player logs in.
 */
#include "CameraManagerTestTypes.h"

#include "Core/MyPlayerController.h"

ACameraManagerTestGameMode::ACameraManagerTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PlayerControllerClass = AMyPlayerController::StaticClass();
}
