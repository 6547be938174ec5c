// The map's fog of war: records per level (grid size, refused records, names without case), live
// painting of visited cells, the run-length words of the saved bitmap, save round trips that
// repaint on the cells' corners, and damaged saves that are read no further than they reach.

#include "Engine/Texture2D.h"
#include "Engine/TextureRenderTarget2D.h"
#include "LevelFlow/TexturedFogOfWar.h"
#include "Save/SaveGameArchive.h"
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"
#include "TestWorld.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace TexturedFogOfWarTestsPrivate
{
// A brush whose every pixel is white with the given alpha.
UTexture2D* MakeBrush(float Alpha = 1.0f)
{
	UTexture2D* Brush = UTexture2D::CreateTransient(4, 4);
	Brush->InitImage(4, 4, PF_B8G8R8A8, FLinearColor(1.0f, 1.0f, 1.0f, Alpha));
	return Brush;
}

int32 CountVisited(const FFogOfWarLevelData& Level)
{
	int32 Count = 0;
	for (const int32 Word : Level.VisitedPlaces)
	{
		// Clearing the lowest set bit makes the loop run once per visited cell: binary 1100
		// becomes 1000, then 0, which counts 2. The unsigned copy keeps the subtraction defined
		// when the top bit of a word is set.
		for (uint32 Bits = uint32(Word); Bits; Bits &= Bits - 1)
		{
			++Count;
		}
	}
	return Count;
}
}

using namespace TexturedFogOfWarTestsPrivate;

class FFogOfWarTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		// A fatal failure here skips the test body, but TearDown still runs, with the object
		// pointers below still null.
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Fog = NewObject<UTexturedFogOfWar>(GetTransientPackage());
		// The fixture is no UObject, so the garbage collector does not see its raw pointers.
		// Rooting keeps the objects alive until TearDown.
		Fog->AddToRoot();
		Map = UTexture2D::CreateTransient(64, 64);
		Map->AddToRoot();
		Brush = MakeBrush();
		Brush->AddToRoot();
	}

	void TearDown() override
	{
		for (UObject* Object : {static_cast<UObject*>(Fog), static_cast<UObject*>(Map), static_cast<UObject*>(Brush)})
		{
			if (Object)
			{
				Object->RemoveFromRoot();
			}
		}
		World.Reset();
	}

	// A 64-pixel map over -1000..1000 in X and Y, 8-pixel cells, 100 units revealed round a point.
	FFogOfWarLevelData& InitLevel(const TCHAR* Name = TEXT("Harbour"), int32 Compression = 8)
	{
		// 2000 units over 64 pixels is 31.25 units a pixel, so 100 units make a tile of 3.2
		// pixels. 64 / 8 gives 8 cells a line, and the 64 cells fill two words.
		Fog->Init(Name, Map, -1000.f, 1000.f, -1000.f, 1000.f, 100.f, Compression, true);
		// Draw and GetPointVisibility take only a position, so the level they work on has to be
		// chosen beforehand.
		Fog->ActiveLevel = Name;
		Fog->SetVisibilityTexture(Brush);
		FFogOfWarLevelData* Level = Fog->FindLevel(Name);
		EXPECT_NE(Level, nullptr);
		return *Level;
	}

	// Writes the fog as a save does and reads it into a fresh object.
	UTexturedFogOfWar* SaveAndLoad()
	{
		// This has to run before the object is written, so that whatever it prepares is part of
		// the saved bytes.
		Fog->OnBeforeSave();
		TArray<uint8> Bytes;
		{
			FMemoryWriter Writer(Bytes);
			FSaveGameArchive Ar(Writer, nullptr);
			UObject* Object = Fog;
			Ar.SerializeObject(Object);
		}
		UTexturedFogOfWar* Loaded = NewObject<UTexturedFogOfWar>(GetTransientPackage());
		// TearDown knows nothing of this object, so the caller has to take it off the root when
		// done.
		Loaded->AddToRoot();
		FMemoryReader Reader(Bytes);
		FSaveGameArchive Ar(Reader, nullptr);
		UObject* Object = Loaded;
		Ar.SerializeObject(Object);
		EXPECT_FALSE(Ar.IsError());
		// The level name and the brush are set by hand, so what the tests see does not depend on
		// the save carrying them.
		Loaded->ActiveLevel = Fog->ActiveLevel;
		Loaded->SetVisibilityTexture(Brush);
		return Loaded;
	}

	TUniquePtr<FTestWorld> World;
	UTexturedFogOfWar* Fog = nullptr;
	UTexture2D* Map = nullptr;
	UTexture2D* Brush = nullptr;
};

TEST_F(FFogOfWarTest, ARecordMeasuresItsGridAndKeepsTheFirstInit)
{
	UTexture2D* Large = UTexture2D::CreateTransient(1024, 1024);
	Fog->Init(TEXT("Docks"), Large, 0.f, 10000.f, 0.f, 10000.f, 250.7f, 16, true);
	// Everything but the letters of the name differs from the first call. Had this one won, the
	// grid would have 64 / 2 = 32 cells a line instead of 1024 / 16 = 64.
	Fog->Init(TEXT("DOCKS"), Map, 0.f, 50.f, 0.f, 50.f, 1.f, 2, true);
	Fog->ActiveLevel = TEXT("docks");
	Fog->SetVisibilityTexture(Brush);
	FFogOfWarLevelData* Level = Fog->FindLevel(TEXT("Docks"));
	ASSERT_NE(Level, nullptr);
	EXPECT_EQ(Fog->Levels.Num(), 1) << "names match without regard to case";
	EXPECT_EQ(Level->BitsPerLine, 64);
	EXPECT_EQ(Level->MapX, 1024.f);
	EXPECT_EQ(Level->AreaSizeInUnits, 250);
	EXPECT_EQ(Level->GetBitmapWordCount(), 128) << "64 rows of 64 cells";
	EXPECT_EQ(Level->RenderTarget2D, nullptr) << "no texture before it is needed";

	// The point is the middle of the map, so the zero count below cannot come from a position
	// outside the bounds.
	Fog->Draw(FVector2D(5000.0, 5000.0));
	ASSERT_NE(Level->RenderTarget2D, nullptr);
	EXPECT_EQ(Level->RenderTarget2D->SizeX, 1024);
	EXPECT_EQ(Level->RenderTarget2D->GetFormat(), PF_B8G8R8A8);
	EXPECT_EQ(Level->VisitedPlaces.Num(), 128);
	EXPECT_EQ(CountVisited(*Level), 0) << "the call that made the texture marks nothing";

	// With the last argument false the call removes the record, again without regard to case, and
	// the empty values beside it do not matter.
	Fog->Init(TEXT("docks"), nullptr, 0.f, 0.f, 0.f, 0.f, 0.f, 0, false);
	EXPECT_EQ(Fog->FindLevel(TEXT("Docks")), nullptr);
	Fog->Init(TEXT("Docks"), Map, 0.f, 50.f, 0.f, 50.f, 1.f, 2, true);
	ASSERT_NE(Fog->FindLevel(TEXT("Docks")), nullptr);
	EXPECT_EQ(Fog->FindLevel(TEXT("Docks"))->BitsPerLine, 32) << "a fresh record after the removal";
}

TEST_F(FFogOfWarTest, RecordsThatCouldNeverBeDrawnAreRefused)
{
	// Each case spoils one argument and leaves the others valid, so a refusal can be put down to
	// that argument alone.
	struct FCase
	{
		const TCHAR* What;
		bool bTexture;
		float XMax;
		float YMax;
		int32 Compression;
	};
	const FCase Cases[] = {
		{TEXT("compression 0"), true, 100.f, 100.f, 0},
		{TEXT("negative compression"), true, 100.f, 100.f, -4},
		{TEXT("equal X bounds"), true, 0.f, 100.f, 4},
		{TEXT("equal Y bounds"), true, 100.f, 0.f, 4},
		{TEXT("no map texture"), false, 100.f, 100.f, 4},
	};
	for (const FCase& Case : Cases)
	{
		Fog->Init(Case.What, Case.bTexture ? Map : nullptr, 0.f, Case.XMax, 0.f, Case.YMax, 10.f, Case.Compression, true);
		EXPECT_EQ(Fog->FindLevel(Case.What), nullptr) << Case.What;
		// Making the refused name active sends Draw and the texture getter to a level without a
		// record; both have to cope, and the getter returns null.
		Fog->ActiveLevel = Case.What;
		Fog->Draw(FVector2D(10.0, 10.0));
		EXPECT_EQ(Fog->GetFogOfWarTextureForActiveLevel(), nullptr) << Case.What;
	}
}

TEST_F(FFogOfWarTest, EachCellIsPaintedOnceAtThePlayersPixel)
{
	FFogOfWarLevelData& Level = InitLevel();
	// The first draw only makes the texture, which is why the same point still reads as fog. The
	// painting starts with the next call.
	Fog->Draw(FVector2D(0.0, 0.0));
	ASSERT_TRUE(Level.IsRenderTargetUsable());
	EXPECT_EQ(Fog->GetPointVisibility(FVector2D(0.0, 0.0)), 0.0f) << "all fog: opaque black";

	// The first pass paints and marks the cell; the other two find it visited and leave the count
	// at 1.
	for (int32 Each = 0; Each < 3; ++Each)
	{
		Fog->Draw(FVector2D(0.0, 0.0));
	}
	// Same cell (8 pixels of 31.25 units), different pixel: nothing more is painted.
	Fog->Draw(FVector2D(60.0, 60.0));
	EXPECT_EQ(CountVisited(Level), 1);
	EXPECT_TRUE(Level.IsCellVisited(Level.CellOf(FIntPoint(32, 32))));
	EXPECT_FLOAT_EQ(Fog->GetPointVisibility(FVector2D(0.0, 0.0)), 1.0f);
	// The tile is 3.2 pixels wide, centred on pixel 32.
	EXPECT_EQ(Level.RenderTarget2D->ReadPixelColor(36, 32).R, 0);

	// XMax maps to pixel 64, just outside.
	Fog->Draw(FVector2D(1000.0, 0.0));
	// This maps to a negative pixel, -200 / 31.25 = -6.4, so the lower bound is tried as well as
	// the upper one.
	Fog->Draw(FVector2D(-1200.0, 0.0));
	EXPECT_EQ(CountVisited(Level), 1);
	EXPECT_EQ(Fog->GetPointVisibility(FVector2D(1000.0, 0.0)), 0.0f);

	Fog->SetVisibilityTexture(nullptr);
	Fog->Draw(FVector2D(-500.0, -500.0));
	EXPECT_EQ(CountVisited(Level), 1) << "nothing without a brush";
	// The same point read 1 before the brush was taken away. Its cell stays marked, but visibility
	// reads 0 without a brush.
	EXPECT_EQ(Fog->GetPointVisibility(FVector2D(0.0, 0.0)), 0.0f);
}

TEST_F(FFogOfWarTest, VisibilityIsTheRedChannelOverTwoHundredFiftyFive)
{
	UTexture2D* Half = MakeBrush(0.5f);
	FFogOfWarLevelData& Level = InitLevel();
	// InitLevel sets the opaque brush, so the half-transparent one has to be set after it.
	Fog->SetVisibilityTexture(Half);
	Fog->Draw(FVector2D(0.0, 0.0));
	Fog->Draw(FVector2D(0.0, 0.0));
	const FColor Pixel = Level.RenderTarget2D->ReadPixelColor(32, 32);
	// White at alpha 0.5 over black comes to about 128 of 255; the wide range leaves room for
	// rounding in the blend.
	EXPECT_GT(Pixel.R, 100);
	EXPECT_LT(Pixel.R, 160);
	EXPECT_FLOAT_EQ(Fog->GetPointVisibility(FVector2D(0.0, 0.0)), float(Pixel.R) / 255.0f);
}

TEST_F(FFogOfWarTest, TheBitmapCompressesToRunsOfEqualWords)
{
	// Expected starts with the number of bits used, followed by the records packed from the lowest
	// bit up. A run is flag 1, an 8-bit count and the 32-bit word: 128 zero words give 1 + (128 <<
	// 1) = 0x101. A single word is flag 0 and its 32 bits: 5 becomes 5 << 1 = 0xA. In the third
	// case the second record starts at bit 33, so the 2 lands as 0x8 in the next word.
	struct FCase
	{
		const TCHAR* What;
		TArray<int32> Bitmap;
		TArray<int32> Expected;
	};
	TArray<int32> Zeros;
	Zeros.Init(0, 128);
	TArray<int32> Sevens;
	// 300 equal words do not fit one 8-bit count, so they need two runs of 41 bits. Those 82 bits
	// take three words, after the one holding the bit count.
	Sevens.Init(7, 300);
	const FCase Cases[] = {
		{TEXT("128 zero words: one run of 41 bits"), Zeros, {41, 0x101, 0}},
		{TEXT("one word: flag 0 and 32 bits"), {5}, {33, 0xA, 0}},
		{TEXT("two different words"), {1, 2}, {66, 0x2, 0x8, 0}},
	};
	for (const FCase& Case : Cases)
	{
		FFogOfWarLevelData Level;
		Level.VisitedPlaces = Case.Bitmap;
		Level.Compress();
		EXPECT_EQ(Level.VisitedPlacesCompressedRaw, Case.Expected) << Case.What;
	}

	FFogOfWarLevelData Long;
	Long.VisitedPlaces = Sevens;
	Long.Compress();
	ASSERT_FALSE(Long.VisitedPlacesCompressedRaw.IsEmpty());
	EXPECT_EQ(Long.VisitedPlacesCompressedRaw[0], 82) << "runs of 255 and 45";
	EXPECT_EQ(Long.VisitedPlacesCompressedRaw.Num(), 1 + 3);

	Long.VisitedPlaces.Reset();
	const TArray<int32> Before = Long.VisitedPlacesCompressedRaw;
	Long.Compress();
	EXPECT_EQ(Long.VisitedPlacesCompressedRaw, Before) << "an empty bitmap keeps the old data";
}

TEST_F(FFogOfWarTest, ALoadedFogRepaintsItsCellsOnTheirCorners)
{
	FFogOfWarLevelData& Level = InitLevel();
	Fog->Draw(FVector2D(0.0, 0.0));
	// Pixels (20, 44) and (52, 12): cells (2, 5) and (6, 1).
	Fog->Draw(FVector2D(-375.0, 375.0));
	Fog->Draw(FVector2D(625.0, -625.0));
	ASSERT_EQ(CountVisited(Level), 2);
	// A copy, so the comparison after loading does not depend on what saving does to the live
	// record.
	const TArray<int32> Visited = Level.VisitedPlaces;

	UTexturedFogOfWar* Loaded = SaveAndLoad();
	FFogOfWarLevelData* Restored = Loaded->FindLevel(TEXT("harbour"));
	ASSERT_NE(Restored, nullptr);
	EXPECT_EQ(Restored->VisitedPlaces, Visited);
	EXPECT_EQ(Restored->BitsPerLine, 8);
	EXPECT_TRUE(Restored->RedrawRequired);
	EXPECT_EQ(Loaded->GetPointVisibility(FVector2D(-375.0, 375.0)), 0.0f) << "until the repaint";

	// Asking for the texture is what triggers the repaint: it makes the texture, paints the
	// visited cells and clears RedrawRequired.
	UTextureRenderTarget2D* Texture = Loaded->GetFogOfWarTextureForActiveLevel();
	ASSERT_NE(Texture, nullptr);
	EXPECT_FALSE(Restored->RedrawRequired);
	// Cell (2, 5) now sits on pixel (16, 40), its corner; the live tile was on (20, 44).
	EXPECT_EQ(Texture->ReadPixelColor(16, 40).R, 255);
	EXPECT_EQ(Texture->ReadPixelColor(48, 8).R, 255);
	// A 3.2-pixel tile centred on (16, 40) ends before pixel 18, so the spot where the player
	// stood stays dark although its cell is still marked as visited.
	EXPECT_EQ(Texture->ReadPixelColor(20, 44).R, 0);
	EXPECT_EQ(Loaded->GetPointVisibility(FVector2D(-375.0, 375.0)), 0.0f);

	// Live painting goes on after the repaint.
	Loaded->Draw(FVector2D(0.0, 0.0));
	// One draw is enough here, because the repaint has already made the texture.
	EXPECT_FLOAT_EQ(Loaded->GetPointVisibility(FVector2D(0.0, 0.0)), 1.0f);
	EXPECT_EQ(CountVisited(*Restored), 3);
	Loaded->RemoveFromRoot();
}

TEST_F(FFogOfWarTest, ALostTextureIsMadeAgainAndRepaintedBeforeNewCells)
{
	FFogOfWarLevelData& Level = InitLevel();
	Fog->Draw(FVector2D(0.0, 0.0));
	Fog->Draw(FVector2D(0.0, 0.0));
	UTextureRenderTarget2D* Old = Level.RenderTarget2D;
	Fog->ReleaseTextures();
	// Marked as garbage, the old target no longer counts as a valid object, which stands in for a
	// texture lost while its level record lives on.
	Old->MarkAsGarbage();

	Fog->Draw(FVector2D(-500.0, -500.0));
	ASSERT_NE(Level.RenderTarget2D, Old);
	EXPECT_EQ(CountVisited(Level), 1) << "the draw that noticed the loss marks nothing";
	EXPECT_FALSE(Level.RedrawRequired);
	EXPECT_EQ(Level.RenderTarget2D->ReadPixelColor(32, 32).R, 255) << "the old cell, on its corner";
	// The texture now exists, so the same position that was passed over a moment ago marks its
	// cell, (2, 2).
	Fog->Draw(FVector2D(-500.0, -500.0));
	EXPECT_EQ(CountVisited(Level), 2);
}

TEST_F(FFogOfWarTest, ADamagedSaveIsReadNoFurtherThanItReaches)
{
	struct FCase
	{
		const TCHAR* What;
		TArray<int32> Raw;
		TArray<int32> Expected;
	};
	// 16 by 16 cells of 4 pixels: 8 words.
	TArray<int32> EightOnes;
	EightOnes.Init(1, 8);
	TArray<int32> FirstThree = {9, 9, 9, 0, 0, 0, 0, 0};
	// Handmade runs are 1 | (count << 1) | (word << 9). In the first case only 64 bits are
	// present: the first record takes 33 and yields 5, and the 31 left are too few for another. A
	// bitmap with at least one word read is filled up or cut to 8 words; one with none stays
	// empty.
	const FCase Cases[] = {
		{TEXT("bit count above the bits present"), {1000, 0xA, 0}, {5, 0, 0, 0, 0, 0, 0, 0}},
		{TEXT("a record cut off"), {20, 0x101}, {}},
		{TEXT("negative bit count"), {-7, 0x101, 0}, {}},
		{TEXT("only the count"), {64}, {}},
		{TEXT("a run longer than the grid"), {41, 1 | (200 << 1) | (1 << 9), 0}, EightOnes},
		{TEXT("a short bitmap is filled with fog"), {41, 1 | (3 << 1) | (9 << 9), 0}, FirstThree},
		{TEXT("a run of 0 appends nothing"), {41, 1, 0}, {}},
	};
	for (const FCase& Case : Cases)
	{
		// The first Init of a name wins, so the record of the previous case has to be removed
		// before InitLevel can make a fresh one.
		Fog->Init(TEXT("Harbour"), nullptr, 0.f, 0.f, 0.f, 0.f, 0.f, 0, false);
		FFogOfWarLevelData& Level = InitLevel(TEXT("Harbour"), 4);
		Level.VisitedPlacesCompressedRaw = Case.Raw;
		Level.Decompress();
		EXPECT_EQ(Level.VisitedPlaces, Case.Expected) << Case.What;
		EXPECT_TRUE(Level.RedrawRequired) << Case.What;
		// Whatever was read, the fog works on.
		Fog->Draw(FVector2D(0.0, 0.0));
		// The first draw makes the texture and the second paints. By then the bitmap has its full
		// 8 words, even where decompressing left it empty.
		Fog->Draw(FVector2D(0.0, 0.0));
		EXPECT_EQ(Level.VisitedPlaces.Num(), 8) << Case.What;
	}
}
