/*
 * Each constructor builds the one component its actor needs, and both boxes become the root, so
 * placing the actor places the box.
 */
#include "PhysicsHandleTestTypes.h"

AHandleTestBlock::AHandleTestBlock(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	// Half extents: the slab is 20 cm thick, so centred at Z = -10 its top is at 0.
	Box->InitBoxExtent(FVector(1000.0, 1000.0, 10.0));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	RootComponent = Box;
}

AHandleTestCrate::AHandleTestCrate(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->InitBoxExtent(FVector(20.0));
	Box->SetCollisionProfileName(FName(TEXT("PhysicsActor")));
	RootComponent = Box;
}

AHandleTestHolder::AHandleTestHolder(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Handle = CreateDefaultSubobject<UPhysicsHandleComponent>(TEXT("Handle"));
}
