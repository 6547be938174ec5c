/*
 * Sets up the game mode, floor, seat and leader of the following tests entirely in their
 * constructors, so each is usable as soon as it is spawned.
 */
#include "PlayerFollowingTestTypes.h"

#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Core/Framework/MyPlayerController.h"

AFollowingTestGameMode::AFollowingTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PlayerControllerClass = AMyPlayerController::StaticClass();
	// The tests place and possess the player themselves.
	DefaultPawnClass = nullptr;
}

AFollowingTestFloor::AFollowingTestFloor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	// As the root, the box takes the spawn transform, which places the floor.
	SetRootComponent(Box);
}

AFollowingTestSeat::AFollowingTestSeat(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Seat = CreateDefaultSubobject<USceneComponent>(TEXT("Seat"));
	SetRootComponent(Seat);
}

// The class is swapped through the initializer because ACharacter creates its movement component
// in its own constructor.
AFollowingTestLeader::AFollowingTestLeader(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer.SetDefaultSubobjectClass<UBaseMovementComponent>(ACharacter::CharacterMovementComponentName))
{
}
