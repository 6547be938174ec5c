#include "LevelFlow/TexturedFogOfWar.h"

void UTexturedFogOfWar::Draw(FVector2D Location)
{
	RevealedLocations.Add(Location);
}

void UTexturedFogOfWar::ReleaseTextures()
{
	bTexturesReleased = true;
}
