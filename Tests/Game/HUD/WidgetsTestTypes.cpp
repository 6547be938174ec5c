/*
 * Picks the framework classes each test world spawns, and lets the probe menu log every navigation
 * it receives.
 */
#include "WidgetsTestTypes.h"

#include "Engine/World.h"

#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyHUD.h"
#include "Core/Framework/MyPlayerController.h"
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/GameStateBase.h"

AWidgetsTestGameMode::AWidgetsTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	DefaultPawnClass = ADefaultPawn::StaticClass();
	HUDClass = AMyHUD::StaticClass();
}

AWidgetsTestBareStateGameMode::AWidgetsTestBareStateGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Runs after the base constructor, so this replaces just the game state; controller, pawn and
	// HUD stay.
	GameStateClass = AGameStateBase::StaticClass();
}

bool UWidgetsTestNavigationMenu::HandleNavigationInput_Implementation(EUINavigation Direction)
{
	// A menu without a world records 0.0.
	Sent.Emplace(Direction, GetWorld() ? GetWorld()->GetTimeSeconds() : 0.0);
	return true;
}
