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

	// For the player character only, and only the first time: the volume becomes the game mode's
	// current minimap volume and the HUD applies its minimap.
	UFUNCTION(BlueprintCallable, Category = "Minimap")
	void ApplyToPlayer(AActor* Player);

	bool IsApplied() const { return bApplied; }

private:
	bool bApplied = false;
};
