/*
 * Provides a pawn that carries a health component and a game mode that spawns it with the game's
 * own state, controller and HUD, so HUD tests have health to read.
 */
#include "HUDClassTestTypes.h"

#include "Characters/Components/HealthComponent.h"
#include "Core/MyGameState.h"
#include "Core/MyHUD.h"
#include "Core/MyPlayerController.h"

AHUDTestPawn::AHUDTestPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	HealthComponent = CreateDefaultSubobject<UHealthComponent>(TEXT("HealthComponent"));
}

AHUDTestGameMode::AHUDTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	DefaultPawnClass = AHUDTestPawn::StaticClass();
	HUDClass = AMyHUD::StaticClass();
}
