#include "Dev/DevWalkingCharacter.h"

#include "Characters/Components/Locomotion/ALSComponent.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "Characters/Components/MySkeletalMeshComponent.h"
#include "Characters/Components/Locomotion/SmoothMovementComponent.h"
#include "Dev/DevPathWalkerController.h"

ADevWalkingCharacter::ADevWalkingCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UMySkeletalMeshComponent>(ACharacter::MeshComponentName)
				.SetDefaultSubobjectClass<UAIMovementComponent>(ACharacter::CharacterMovementComponentName))
{
	SmoothMovement = CreateDefaultSubobject<USmoothMovementComponent>(TEXT("SmoothMovement"));
	Locomotion = CreateDefaultSubobject<UALSComponent>(TEXT("ALSComponent"));
	// The body turns with its movement, never to the controller's rotation.
	bUseControllerRotationYaw = false;
	GetCharacterMovement()->bUseControllerDesiredRotation = false;
	GetCharacterMovement()->bOrientRotationToMovement = true;
	AIControllerClass = ADevPathWalkerController::StaticClass();
	AutoPossessAI = EAutoPossessAI::PlacedInWorldOrSpawned;
}
