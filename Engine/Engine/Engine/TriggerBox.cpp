/*
 * Creates the box subobject and sizes it before InitTriggerShape makes it the root.
 */
#include "Engine/TriggerBox.h"

#include "Components/BoxComponent.h"

ATriggerBox::ATriggerBox()
{
	UBoxComponent* Box = CreateDefaultSubobject<UBoxComponent>(TEXT("CollisionComp"));
	Box->InitBoxExtent(FVector(40.0, 40.0, 40.0));
	InitTriggerShape(Box);
}
