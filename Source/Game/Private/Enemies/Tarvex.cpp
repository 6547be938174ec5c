/*
 * The constructor adds the rocket salvo component to the base character as a default subobject.
 */
#include "Enemies/Tarvex.h"

#include "Characters/Components/AI/RocketsShootingComponent.h"

ATarvex::ATarvex(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	RocketsShootingComponent = CreateDefaultSubobject<URocketsShootingComponent>(TEXT("RocketsShootingComponent"));
}
