/*
 * Keeps one bit per grid cell for visited places, paints those cells as brush tiles into a render
 * target and packs the bits into a run-length stream. A world position goes through MapToPixel and
 * IsPixelInside before CellOf turns it into a bit index. EnsureRenderTarget comes before drawing,
 * as it makes the target and canvas and sizes the bitmap; if bits are already set it raises
 * RedrawRequired, which RedrawAll clears once it has repainted them. Compress and Decompress carry
 * the bitmap to and from VisitedPlacesCompressedRaw.
 */
#include "LevelFlow/FogOfWarLevelData.h"

#include "Engine/Canvas.h"
#include "Engine/Texture.h"
#include "Engine/TextureRenderTarget2D.h"
#include "RenderingThread.h"
#include "UObject/Package.h"

namespace FogOfWarLevelDataPrivate
{
// Longest run one record of the stream holds (its count has 8 bits).
constexpr int32 MaxRun = 255;

// Bits appended least significant first.
class FBitWriter
{
public:
	// A zero word is appended whenever the position reaches a multiple of 32, so a value may
	// straddle two words. Writing 3 in 8 bits at position 1 sets bits 1 and 2 of the first word.
	void Write(uint32 Value, int32 NumBits)
	{
		for (int32 Bit = 0; Bit < NumBits; ++Bit, ++NumWritten)
		{
			if (NumWritten % 32 == 0)
			{
				Words.Add(0);
			}
			if ((Value >> Bit) & 1u)
			{
				Words.Last() |= int32(1u << (NumWritten % 32));
			}
		}
	}

	int32 NumWritten = 0;
	TArray<int32> Words;
};

// Reads the stream packed after the bit count; never past its end.
class FBitReader
{
public:
	FBitReader(const TArray<int32>& InRaw, int32 InNumBits) : Raw(InRaw), NumBits(InNumBits) {}

	bool CanRead(int32 Count) const { return Position + Count <= NumBits; }

	// Does no bounds check, so CanRead must be asked first. Element 0 holds the bit count, hence
	// the 1 added to the index: position 40 is bit 8 of Raw[2].
	uint32 Read(int32 Count)
	{
		uint32 Value = 0;
		for (int32 Bit = 0; Bit < Count; ++Bit, ++Position)
		{
			const uint32 Word = uint32(Raw[1 + Position / 32]);
			Value |= ((Word >> (Position % 32)) & 1u) << Bit;
		}
		return Value;
	}

	int32 Position = 0;

private:
	const TArray<int32>& Raw;
	int32 NumBits = 0;
};
}

bool FFogOfWarLevelData::IsRenderTargetUsable() const
{
	return RenderTarget2D && !RenderTarget2D->IsGarbage() && RenderTarget2D->HasResource() && Canvas && Canvas->GetRenderTarget() == RenderTarget2D
		&& Canvas->GetRenderTarget()->HasResource();
}

// With MapX 512 over a world range of 0 to 1024, X = 101 gives 50.5, plus 0.5 is 51, so pixel 51.
// A map without width or height yields (-1, -1), which IsPixelInside rejects.
FIntPoint FFogOfWarLevelData::MapToPixel(const FVector2D& Position) const
{
	const double Width = double(XMax) - double(XMin);
	const double Height = double(YMax) - double(YMin);
	if (Width == 0.0 || Height == 0.0)
	{
		return FIntPoint(-1, -1);
	}
	return FIntPoint(int32(FMath::FloorToDouble((Position.X - XMin) * MapX / Width + 0.5)), int32(FMath::FloorToDouble((Position.Y - YMin) * MapY / Height + 0.5)));
}

bool FFogOfWarLevelData::IsPixelInside(const FIntPoint& Pixel) const
{
	// A saved record is not trusted to have a usable grid.
	return Compression >= 1 && BitsPerLine >= 1 && Pixel.X >= 0 && Pixel.Y >= 0 && float(Pixel.X) < MapX && float(Pixel.Y) < MapY;
}

// Divides by Compression, so the pixel must have passed IsPixelInside. With Compression 4 and
// BitsPerLine 128, pixel (10, 9) is column 2 of row 2: cell 258.
int32 FFogOfWarLevelData::CellOf(const FIntPoint& Pixel) const
{
	return (Pixel.Y / Compression) * BitsPerLine + Pixel.X / Compression;
}

FVector2D FFogOfWarLevelData::GetBrushSize() const
{
	const double Width = double(XMax) - double(XMin);
	const double Height = double(YMax) - double(YMin);
	return FVector2D(Width != 0.0 ? AreaSizeInUnits * MapX / Width : 0.0, Height != 0.0 ? AreaSizeInUnits * MapY / Height : 0.0);
}

int32 FFogOfWarLevelData::GetBitmapWordCount() const
{
	if (Compression < 1 || BitsPerLine < 1 || MapY <= 0.0f)
	{
		return 0;
	}
	// Both steps round up so a partial row or word still gets room: MapY 10, Compression 4 and
	// BitsPerLine 12 give 3 rows, 36 bits and 2 words. The 64-bit type keeps the product from
	// overflowing.
	const int64 Rows = FMath::CeilToInt(MapY / float(Compression));
	return int32((Rows * BitsPerLine + 31) / 32);
}

bool FFogOfWarLevelData::IsCellVisited(int32 Cell) const
{
	// A cell the bitmap does not reach counts as visited, so nothing is painted for it.
	return !VisitedPlaces.IsValidIndex(Cell / 32) || (uint32(VisitedPlaces[Cell / 32]) & (1u << (Cell % 32))) != 0;
}

void FFogOfWarLevelData::SetCellVisited(int32 Cell)
{
	if (VisitedPlaces.IsValidIndex(Cell / 32))
	{
		VisitedPlaces[Cell / 32] = int32(uint32(VisitedPlaces[Cell / 32]) | (1u << (Cell % 32)));
	}
}

void FFogOfWarLevelData::EnsureRenderTarget(bool bReset)
{
	if (MapX <= 0.0f || MapY <= 0.0f)
	{
		return;
	}
	if (!RenderTarget2D || RenderTarget2D->IsGarbage() || !RenderTarget2D->HasResource())
	{
		if (RenderTarget2D)
		{
			// The root set would keep the lost target alive for good, so it is released before the
			// pointer is dropped.
			RenderTarget2D->RemoveFromRoot();
			RenderTarget2D = nullptr;
		}
		UTextureRenderTarget2D* Target = NewObject<UTextureRenderTarget2D>(GetTransientPackage());
		Target->AddToRoot();
		Target->ClearColor = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);
		Target->InitCustomFormat(uint32(MapX), uint32(MapY), PF_B8G8R8A8, false);
		Target->UpdateResourceImmediate(true);
		FlushRenderingCommands();
		RenderTarget2D = Target;
		CreateCanvas();
	}
	// Covers a target that is still good while its canvas is gone or bound to another target.
	if (!Canvas || Canvas->GetRenderTarget() != RenderTarget2D || !Canvas->GetRenderTarget()->HasResource())
	{
		CreateCanvas();
	}
	RedrawRequired = false;
	if (bReset || VisitedPlaces.IsEmpty())
	{
		VisitedPlaces.Init(0, GetBitmapWordCount());
	}
	else if (VisitedPlaces.ContainsByPredicate([](int32 Word) { return Word != 0; }))
	{
		RedrawRequired = true;
	}
}

void FFogOfWarLevelData::CreateCanvas()
{
	// The old canvas is released first, or it would stay in the root set with nothing pointing to
	// it.
	DeleteCanvas();
	Canvas = NewObject<UCanvas>(GetTransientPackage());
	Canvas->AddToRoot();
	Canvas->SetRenderTarget(RenderTarget2D);
	Canvas->Clear(FLinearColor(0.0f, 0.0f, 0.0f, 1.0f));
}

void FFogOfWarLevelData::DeleteCanvas()
{
	if (Canvas)
	{
		Canvas->SetRenderTarget(nullptr);
		Canvas->RemoveFromRoot();
		Canvas->MarkAsGarbage();
		Canvas = nullptr;
	}
}

void FFogOfWarLevelData::DrawCell(float X, float Y, UTexture* Brush)
{
	if (!Canvas || !Brush)
	{
		return;
	}
	const FVector2D Size = GetBrushSize();
	Canvas->DrawColor = FColor(255, 255, 255, 255);
	Canvas->DrawTile(Brush, X - Size.X / 2.0, Y - Size.Y / 2.0, Size.X, Size.Y, 0.0, 0.0, 1.0, 1.0, BLEND_Translucent);
	// The canvas draws straight into the target's pixels; the flush keeps the render thread's
	// order for a real renderer.
	FlushRenderingCommands();
}

void FFogOfWarLevelData::RedrawAll(UTexture* Brush)
{
	if (!IsRenderTargetUsable())
	{
		return;
	}
	// Without a brush nothing can be painted, and the repaint stays owed.
	if (!Brush)
	{
		return;
	}
	const FVector2D Size = GetBrushSize();
	Canvas->DrawColor = FColor(255, 255, 255, 255);
	int32 Tiles = 0;
	for (int32 Word = 0; Word < VisitedPlaces.Num(); ++Word)
	{
		for (int32 Bit = 0; Bit < 32; ++Bit)
		{
			if ((uint32(VisitedPlaces[Word]) & (1u << Bit)) == 0)
			{
				continue;
			}
			// Reverses CellOf: cell 258 with BitsPerLine 128 is column 2, row 2, and Compression 4
			// centres its tile on pixel (8, 8).
			const int32 Cell = 32 * Word + Bit;
			const int32 CellX = Cell % BitsPerLine;
			const int32 CellY = Cell / BitsPerLine;
			Canvas->DrawTile(Brush, Compression * CellX - Size.X / 2.0, Compression * CellY - Size.Y / 2.0, Size.X, Size.Y, 0.0, 0.0, 1.0, 1.0, BLEND_Translucent);
			// Flushing every 32 tiles bounds the queued draw work; 70 tiles flush after 32 and 64,
			// and the last 6 after the loop.
			if (++Tiles % 32 == 0)
			{
				FlushRenderingCommands();
			}
		}
	}
	if (Tiles % 32 != 0)
	{
		FlushRenderingCommands();
	}
	RedrawRequired = false;
}

float FFogOfWarLevelData::ReadPoint(int32 X, int32 Y) const
{
	if (!RenderTarget2D || !RenderTarget2D->HasResource() || X < 0 || Y < 0 || X >= RenderTarget2D->SizeX || Y >= RenderTarget2D->SizeY)
	{
		return 0.0f;
	}
	// Draws still queued must reach the target before its pixel is read.
	FlushRenderingCommands();
	return float(RenderTarget2D->ReadPixelColor(X, Y).R) / 255.0f;
}

void FFogOfWarLevelData::Compress()
{
	using namespace FogOfWarLevelDataPrivate;
	if (VisitedPlaces.IsEmpty())
	{
		return;
	}
	FBitWriter Stream;
	for (int32 Index = 0; Index < VisitedPlaces.Num();)
	{
		const int32 Value = VisitedPlaces[Index];
		int32 Run = 1;
		while (Run < MaxRun && Index + Run < VisitedPlaces.Num() && VisitedPlaces[Index + Run] == Value)
		{
			++Run;
		}
		// A record is a flag bit, an 8-bit count only for runs above one, and the 32-bit word. 300
		// equal words become runs of 255 and 45: 82 bits in 3 words, stored as 4 elements with 82
		// first.
		Stream.Write(Run > 1 ? 1u : 0u, 1);
		if (Run > 1)
		{
			Stream.Write(uint32(Run), 8);
		}
		Stream.Write(uint32(Value), 32);
		Index += Run;
	}
	VisitedPlacesCompressedRaw.Reset(Stream.Words.Num() + 1);
	VisitedPlacesCompressedRaw.Add(Stream.NumWritten);
	VisitedPlacesCompressedRaw.Append(Stream.Words);
}

void FFogOfWarLevelData::Decompress()
{
	using namespace FogOfWarLevelDataPrivate;
	VisitedPlaces.Reset();
	// The size comes from the grid's measures, so these must be loaded before the stream is
	// unpacked.
	const int32 WordCount = GetBitmapWordCount();
	if (!VisitedPlacesCompressedRaw.IsEmpty())
	{
		// A damaged save may claim more bits than it holds, and more words than the grid has.
		const int64 BitsPresent = int64(VisitedPlacesCompressedRaw.Num() - 1) * 32;
		const int32 NumBits = int32(FMath::Clamp<int64>(VisitedPlacesCompressedRaw[0], 0, BitsPresent));
		FBitReader Stream(VisitedPlacesCompressedRaw, NumBits);
		while (Stream.Position < NumBits && VisitedPlaces.Num() < WordCount)
		{
			if (!Stream.CanRead(1))
			{
				break;
			}
			int32 Count = 1;
			if (Stream.Read(1) != 0)
			{
				if (!Stream.CanRead(8))
				{
					break;
				}
				Count = int32(Stream.Read(8));
			}
			if (!Stream.CanRead(32))
			{
				break;
			}
			const int32 Value = int32(Stream.Read(32));
			for (int32 Each = 0; Each < Count && VisitedPlaces.Num() < WordCount; ++Each)
			{
				VisitedPlaces.Add(Value);
			}
		}
	}
	// A stream that ends early is filled up with unvisited cells. An empty result stays empty,
	// which makes EnsureRenderTarget size it.
	if (!VisitedPlaces.IsEmpty())
	{
		VisitedPlaces.SetNumZeroed(WordCount);
	}
	RedrawRequired = true;
}
