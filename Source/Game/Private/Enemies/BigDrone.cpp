/*
 * Creates the rocket component in the constructor, the only place where default subobjects may be
 * made.
 */
#include "Enemies/BigDrone.h"

#include "Characters/Components/AI/RocketsShootingComponent.h"

ABigDrone::ABigDrone(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	RocketsShootingComponent = CreateDefaultSubobject<URocketsShootingComponent>(TEXT("RocketsShootingComponent"));
}
