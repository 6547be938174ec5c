/*
 * Builds an actor whose root is a box of half-size 20.
 */
#include "AsyncTraceTestTypes.h"

AAsyncTraceBox::AAsyncTraceBox()
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->InitBoxExtent(FVector(20.0, 20.0, 20.0));
	SetRootComponent(Box);
}
