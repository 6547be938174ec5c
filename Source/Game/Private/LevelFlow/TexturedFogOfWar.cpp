/*
 * Keeps one fog record per level, finds the active one by name and paints it as the player moves.
 * Init adds or removes records; Draw turns a world position into a map pixel and then a grid cell,
 * marks that cell and paints it once. The visited marks are the lasting state and the render
 * target is derived from them, so a lost texture can be rebuilt with RedrawAll. The save hooks
 * pack and unpack the marks, and the load hook first lets the old textures and canvases go.
 */
#include "LevelFlow/TexturedFogOfWar.h"

#include "Engine/Canvas.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureRenderTarget2D.h"

void UTexturedFogOfWar::Init(FString LevelName, UTexture2D* MapTexture, float InXMin, float InXMax, float InYMin, float InYMax, float AreaSizeInUnits,
	int32 Compression, bool IsEnabled)
{
	if (!IsEnabled)
	{
		// The texture leaves the root set before the record is removed, because afterwards nothing
		// here could reach it to do so.
		if (FFogOfWarLevelData* Level = Levels.Find(LevelName))
		{
			Level->DeleteCanvas();
			if (Level->RenderTarget2D)
			{
				Level->RenderTarget2D->RemoveFromRoot();
			}
			Levels.Remove(LevelName);
		}
		return;
	}
	// A cell index divides by the compression and a pixel by the bounds' size: such a record
	// could never be drawn.
	if (Levels.Contains(LevelName) || !MapTexture || Compression < 1 || InXMax == InXMin || InYMax == InYMin)
	{
		return;
	}
	FFogOfWarLevelData& Level = Levels.Add(LevelName);
	Level.AreaSizeInUnits = int32(AreaSizeInUnits);
	Level.Compression = Compression;
	Level.MapX = float(MapTexture->GetSizeX());
	Level.MapY = float(MapTexture->GetSizeY());
	Level.XMin = InXMin;
	Level.XMax = InXMax;
	Level.YMin = InYMin;
	Level.YMax = InYMax;
	// Rounded up so that a partial last column still has its own cell: a map 1000 pixels wide at a
	// compression of 3 gives 334 cells per line, not 333.
	Level.BitsPerLine = FMath::CeilToInt(Level.MapX / float(Compression));
}

void UTexturedFogOfWar::Draw(FVector2D PlayerPosition)
{
	FFogOfWarLevelData* Level = Levels.Find(ActiveLevel);
	if (!Level || !VisibilityTexture)
	{
		return;
	}
	// A call that has to repaint stops there; the cell under the player is marked by a later call.
	if (!Level->IsRenderTargetUsable())
	{
		Level->EnsureRenderTarget(false);
		Level->RedrawAll(VisibilityTexture);
		return;
	}
	if (Level->RedrawRequired)
	{
		Level->RedrawAll(VisibilityTexture);
		return;
	}
	const FIntPoint Pixel = Level->MapToPixel(PlayerPosition);
	if (!Level->IsPixelInside(Pixel))
	{
		return;
	}
	const int32 Cell = Level->CellOf(Pixel);
	if (Level->IsCellVisited(Cell))
	{
		return;
	}
	Level->SetCellVisited(Cell);
	// The brush gets the pixel at which the cell was first entered, not the cell's centre.
	Level->DrawCell(float(Pixel.X), float(Pixel.Y), VisibilityTexture);
}

float UTexturedFogOfWar::GetPointVisibility(FVector2D Position)
{
	const FFogOfWarLevelData* Level = Levels.Find(ActiveLevel);
	// A query never makes or repaints a texture, so while a repaint is due the answer is 0 even
	// for visited cells.
	if (!Level || !VisibilityTexture || !Level->IsRenderTargetUsable() || Level->RedrawRequired)
	{
		return 0.0f;
	}
	const FIntPoint Pixel = Level->MapToPixel(Position);
	return Level->IsPixelInside(Pixel) ? Level->ReadPoint(Pixel.X, Pixel.Y) : 0.0f;
}

UTextureRenderTarget2D* UTexturedFogOfWar::GetFogOfWarTextureForActiveLevel()
{
	return GetTexture(Levels.Find(ActiveLevel));
}

UTextureRenderTarget2D* UTexturedFogOfWar::GetFogOfWarTextureForLevel(FString LevelName)
{
	return GetTexture(Levels.Find(LevelName));
}

UTextureRenderTarget2D* UTexturedFogOfWar::GetTexture(FFogOfWarLevelData* Level)
{
	if (!Level)
	{
		return nullptr;
	}
	if (!Level->RenderTarget2D || Level->RenderTarget2D->IsGarbage())
	{
		Level->EnsureRenderTarget(false);
		// Without a brush there is nothing to paint with; the repaint waits for one.
		Level->RedrawAll(VisibilityTexture);
	}
	return Level->RenderTarget2D;
}

void UTexturedFogOfWar::ReleaseTextures()
{
	// The records keep their pointers, which is why the target is checked again before it is next
	// used.
	for (TPair<FString, FFogOfWarLevelData>& Entry : Levels)
	{
		if (Entry.Value.RenderTarget2D)
		{
			Entry.Value.RenderTarget2D->RemoveFromRoot();
		}
	}
}

void UTexturedFogOfWar::OnBeforeLoad()
{
	ReleaseTextures();
	// The records read back carry no canvas; the ones they replace must not keep theirs alive.
	for (TPair<FString, FFogOfWarLevelData>& Entry : Levels)
	{
		Entry.Value.DeleteCanvas();
	}
}

void UTexturedFogOfWar::OnBeforeSave()
{
	for (TPair<FString, FFogOfWarLevelData>& Entry : Levels)
	{
		Entry.Value.Compress();
	}
}

void UTexturedFogOfWar::OnAfterLoad()
{
	for (TPair<FString, FFogOfWarLevelData>& Entry : Levels)
	{
		Entry.Value.Decompress();
	}
}

void UTexturedFogOfWar::BeginDestroy()
{
	for (TPair<FString, FFogOfWarLevelData>& Entry : Levels)
	{
		Entry.Value.DeleteCanvas();
	}
	Super::BeginDestroy();
}
