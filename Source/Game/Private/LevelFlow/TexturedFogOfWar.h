#pragma once

// UTexturedFogOfWar: the fog over the map screen, one record per level. The map of a level is cut
// into a grid of cells; a cell is visited once the player has stood on it, and visited cells are
// painted white into the level's fog texture, which the map widget lays over the map. The visited
// bitmap goes into the save run-length coded; after a load the texture is repainted from it.

#include "CoreMinimal.h"
#include "LevelFlow/FogOfWarLevelData.h"
#include "Save/SaveLoadObjectInterface.h"
#include "UObject/Object.h"

#include "TexturedFogOfWar.generated.h"

class UTexture;
class UTexture2D;
class UTextureRenderTarget2D;

UCLASS(BlueprintType)
class UTexturedFogOfWar : public UObject, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	// Saved under its path name.
	bool UsesCustomSaveId() const override { return false; }
	// The saved records are about to be replaced: their textures may go.
	void OnBeforeLoad() override;
	void OnAfterLoad() override;
	void OnBeforeSave() override;
	void BeginDestroy() override;

	// Adds the level's record (a first call wins over later ones) or, when not enabled, removes it.
	// A record needs a map texture, a Compression of at least 1 and bounds of some size.
	UFUNCTION(BlueprintCallable, Category = "FogOfWar")
	void Init(FString LevelName, UTexture2D* MapTexture, float XMin, float XMax, float YMin, float YMax, float AreaSizeInUnits, int32 Compression, bool IsEnabled);

	// Marks the cell under the position (world X and Y) of the active level visited and paints it.
	UFUNCTION(BlueprintCallable, Category = "FogOfWar")
	void Draw(FVector2D PlayerPosition);

	// 0 (fog) to 1 (revealed) at a world position of the active level.
	UFUNCTION(BlueprintCallable, Category = "FogOfWar")
	float GetPointVisibility(FVector2D Position);

	UFUNCTION(BlueprintCallable, Category = "FogOfWar")
	UTextureRenderTarget2D* GetFogOfWarTextureForActiveLevel();

	UFUNCTION(BlueprintCallable, Category = "FogOfWar")
	UTextureRenderTarget2D* GetFogOfWarTextureForLevel(FString LevelName);

	UFUNCTION(BlueprintCallable, Category = "FogOfWar")
	void SetVisibilityTexture(UTexture* Texture) { VisibilityTexture = Texture; }

	// Lets the fog textures go from the root set (before a travel or a load).
	UFUNCTION(BlueprintCallable, Category = "FogOfWar")
	void ReleaseTextures();

	FFogOfWarLevelData* FindLevel(const FString& LevelName) { return Levels.Find(LevelName); }

	// The brush painted for each visited cell; its alpha gives the soft edge.
	UPROPERTY(BlueprintReadOnly, Category = "FogOfWar")
	TObjectPtr<UTexture> VisibilityTexture;

	UPROPERTY(BlueprintReadWrite, Category = "FogOfWar")
	FString ActiveLevel = TEXT("Uninitialized");

	// By level name, without regard to case.
	UPROPERTY(SaveGame)
	TMap<FString, FFogOfWarLevelData> Levels;

private:
	// Makes the record's texture when it is missing or lost and repaints it.
	UTextureRenderTarget2D* GetTexture(FFogOfWarLevelData* Level);
};
