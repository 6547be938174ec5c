/*
 * Builds the floor as an actor whose root is one box that blocks everything, sized by the test
 * after spawning.
 */
#include "AvatarAnimTestTypes.h"

#include "Components/BoxComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "Player/FPPCharacter.h"

AAvatarAnimTestFloor::AAvatarAnimTestFloor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	SetRootComponent(Box);
}
