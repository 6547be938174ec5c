/*
 * Gives the block a box root that blocks everything, and lets the character's movement run its
 * physics with no controller to possess it.
 */
#include "RootMotionTestTypes.h"

#include "GameFramework/CharacterMovementComponent.h"

ARootMotionTestBlock::ARootMotionTestBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	RootComponent = Box;
}

ARootMotionTestCharacter::ARootMotionTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GetCharacterMovement()->bRunPhysicsWithNoController = true;
}
