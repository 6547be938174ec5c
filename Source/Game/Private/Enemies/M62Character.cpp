/*
 * Gives the walker its rockets component at construction, so a possessing controller can find it
 * by class.
 */
#include "Enemies/M62Character.h"

#include "Characters/Components/AI/RocketsShootingComponent.h"

AM62Character::AM62Character(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	RocketsShootingComponent = CreateDefaultSubobject<URocketsShootingComponent>(TEXT("RocketsShootingComponent"));
}
