/*
 * Makes travel a million times dearer but keeps the inherited flags.
 */
#include "NavAreas/NavArea_Obstacle.h"

UNavArea_Obstacle::UNavArea_Obstacle(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	DefaultCost = 1000000.f;
	DrawColor = FColor(127, 51, 0, 164);
}
