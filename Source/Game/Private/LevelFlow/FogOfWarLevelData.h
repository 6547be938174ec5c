#pragma once

// FFogOfWarLevelData: one level's fog record: the map the fog covers, the grid of cells laid over
// it, which cells the player has visited (one bit each) and the texture they are painted into.
// Only the map's measures and the compressed bitmap go into a save; the texture, its canvas and the
// plain bitmap are rebuilt from them.

#include "CoreMinimal.h"

#include "FogOfWarLevelData.generated.h"

class UCanvas;
class UTexture;
class UTextureRenderTarget2D;

USTRUCT(BlueprintType)
struct FFogOfWarLevelData
{
	GENERATED_BODY()

	// World units revealed around a visited point.
	UPROPERTY(SaveGame)
	int32 AreaSizeInUnits = 0;

	// Edge of a cell in texture pixels.
	UPROPERTY(SaveGame)
	int32 Compression = 0;

	// Cell n is bit n % 32 of word n / 32.
	UPROPERTY()
	TArray<int32> VisitedPlaces;

	// [bit count, packed run-length stream].
	UPROPERTY(SaveGame)
	TArray<int32> VisitedPlacesCompressedRaw;

	UPROPERTY(SaveGame)
	float MapX = 0.0f;

	UPROPERTY(SaveGame)
	float MapY = 0.0f;

	UPROPERTY(SaveGame)
	float XMin = 0.0f;

	UPROPERTY(SaveGame)
	float XMax = 0.0f;

	UPROPERTY(SaveGame)
	float YMin = 0.0f;

	UPROPERTY(SaveGame)
	float YMax = 0.0f;

	// Cells per row.
	UPROPERTY(SaveGame)
	int32 BitsPerLine = 0;

	UPROPERTY(Transient)
	TObjectPtr<UTextureRenderTarget2D> RenderTarget2D;

	// The texture must be repainted from the whole bitmap before new cells are added.
	UPROPERTY(Transient)
	bool RedrawRequired = false;

	// Makes the texture (and its canvas) when it is missing or lost, and sizes the bitmap: zeros
	// when bReset or empty, else a repaint is asked for when any cell is set.
	void EnsureRenderTarget(bool bReset);
	// A fresh canvas on the texture, cleared to opaque black.
	void CreateCanvas();
	// Forgets the canvas.
	void DeleteCanvas();
	// One brush tile centred on (X, Y) in pixels.
	void DrawCell(float X, float Y, UTexture* Brush);
	// Every visited cell, each tile centred on its cell's corner.
	void RedrawAll(UTexture* Brush);
	// Red of one pixel, 0..1; 0 when nothing can be read.
	float ReadPoint(int32 X, int32 Y) const;
	// The bitmap into VisitedPlacesCompressedRaw; an empty bitmap keeps what was there.
	void Compress();
	// VisitedPlacesCompressedRaw back into the bitmap; a repaint is asked for.
	void Decompress();

	// The texture, its resource and its canvas are all there.
	bool IsRenderTargetUsable() const;
	// World X and Y to a texture pixel (halves up).
	FIntPoint MapToPixel(const FVector2D& Position) const;
	bool IsPixelInside(const FIntPoint& Pixel) const;
	// Index of the cell holding the pixel.
	int32 CellOf(const FIntPoint& Pixel) const;
	// Tile size in pixels for the revealed area.
	FVector2D GetBrushSize() const;
	// Words the bitmap of the grid takes.
	int32 GetBitmapWordCount() const;
	bool IsCellVisited(int32 Cell) const;
	void SetCellVisited(int32 Cell);

	UCanvas* GetCanvas() const { return Canvas; }

private:
	// Bound to RenderTarget2D; kept alive from the root set while the record holds it.
	UCanvas* Canvas = nullptr;
};
