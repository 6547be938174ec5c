/*
 * Builds the floor box from half sizes: 100 units thick and centred 50 down, it has its top at
 * height 0.
 */
#include "ReplayTestTypes.h"

#include "Components/BoxComponent.h"

AReplayTestFloor::AReplayTestFloor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	Box->SetBoxExtent(FVector(50000.0, 50000.0, 50.0));
	SetRootComponent(Box);
}
