/*
 * Sets up a character that faces the way it moves and is driven by the path walker controller.
 */
#include "Dev/DevWalkingCharacter.h"

#include "Characters/Components/Locomotion/ALSComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Dev/DevPathWalkerController.h"

ADevWalkingCharacter::ADevWalkingCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Locomotion = CreateDefaultSubobject<UALSComponent>(TEXT("ALSComponent"));
	// The body turns with its movement, never to the controller's rotation.
	bUseControllerRotationYaw = false;
	GetCharacterMovement()->bUseControllerDesiredRotation = false;
	GetCharacterMovement()->bOrientRotationToMovement = true;
	AIControllerClass = ADevPathWalkerController::StaticClass();
	// Covers characters spawned during play as well as placed ones; either way AIControllerClass
	// is the controller they get.
	AutoPossessAI = EAutoPossessAI::PlacedInWorldOrSpawned;
}
