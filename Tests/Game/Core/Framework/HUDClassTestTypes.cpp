/*
 * Constructors alone set up the probes, so a test world needs only the game mode class to get a
 * killable player with the game's HUD.
 */
#include "HUDClassTestTypes.h"

#include "Characters/Components/Health/HealthComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyHUD.h"
#include "Core/Framework/MyPlayerController.h"

AHUDTestPawn::AHUDTestPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// PlayerHealth finds this by class on the possessed pawn; without it the death tests stop at
	// their null assertion.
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
