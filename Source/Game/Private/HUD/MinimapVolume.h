#pragma once

// AMinimapVolume: an area of the map with a minimap of its own; the HUD keeps the one the player
// is in on the game mode.

#include "CoreMinimal.h"
#include "GameFramework/Volume.h"

#include "MinimapVolume.generated.h"

UCLASS(Blueprintable)
class AMinimapVolume : public AVolume
{
	GENERATED_BODY()

public:
	AMinimapVolume();
};
