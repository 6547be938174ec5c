/*
 * Sets up a bare actor to follow and a game mode that starts the player with the VR controller and
 * a cinematic test character.
 */
#include "VRControllerTestTypes.h"

#include "Components/SceneComponent.h"
#include "Core/Framework/MyGameState.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "Player/VR/VRPlayerController.h"

AVRWaypointFollowTestActor::AVRWaypointFollowTestActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SetRootComponent(CreateDefaultSubobject<USceneComponent>(TEXT("Root")));
}

AVRControllerTestGameMode::AVRControllerTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	HudWidgetClass = UHUDWidget::StaticClass();
	FPPHUDClass = UFPPHudWidget::StaticClass();
	DefaultPawnClass = AVRCinematicTestCharacter::StaticClass();
	PlayerControllerClass = AVRPlayerController::StaticClass();
}

void AVRControllerTestGameMode::PostInitProperties()
{
	Super::PostInitProperties();
	// Set again after the base class has run, so whatever that call does to the property, the VR
	// controller is the one in force.
	PlayerControllerClass = AVRPlayerController::StaticClass();
}
