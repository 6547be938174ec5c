#pragma once

// UTexturedFogOfWar: the fog over the map; it is cleared where the player has been.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Save/SaveLoadObjectInterface.h"

#include "TexturedFogOfWar.generated.h"

UCLASS(BlueprintType)
class UTexturedFogOfWar : public UObject, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	// Saved under its path name.
	bool UsesCustomSaveId() const override { return false; }

	// Reveals the fog at a map position (world X and Y).
	UFUNCTION(BlueprintCallable, Category = "FogOfWar")
	void Draw(FVector2D Location);

	// Frees the fog textures; called before a fast travel.
	UFUNCTION(BlueprintCallable, Category = "FogOfWar")
	void ReleaseTextures();

	// Map positions revealed so far, in order.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "FogOfWar")
	TArray<FVector2D> RevealedLocations;

	UPROPERTY(BlueprintReadOnly, Category = "FogOfWar")
	bool bTexturesReleased = false;
};
