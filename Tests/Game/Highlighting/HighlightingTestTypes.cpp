/*
 * Sets up the actors of the highlighting tests: a game mode that selects the game's own state,
 * pawn and controller classes, and a two-mesh object whose frame hangs from the lamp at its root.
 */
#include "HighlightingTestTypes.h"

#include "Components/StaticMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Player/FPPCharacter.h"

AHighlightTestGameMode::AHighlightTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = AFPPCharacter::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
}

void AHighlightTestGameMode::PostInitProperties()
{
	Super::PostInitProperties();
	// Set again once the base class has initialised its properties, so a controller class brought
	// in at that stage does not replace the constructor's.
	PlayerControllerClass = AMyPlayerController::StaticClass();
}

AHighlightTestObject::AHighlightTestObject(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Lamp = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Lamp"));
	SetRootComponent(Lamp);
	Frame = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Frame"));
	Frame->SetupAttachment(Lamp);
}
