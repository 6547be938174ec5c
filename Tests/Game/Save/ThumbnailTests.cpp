// Save thumbnails: a viewport capture through the game's viewport client, scaled and handed to
// the save manager, stored in the index and shown again; the scaling task on a pool thread; the
// look-ups by slot name.

#include <gtest/gtest.h>

// The suite's own types first: they bring what the game headers below expect.
#include "SaveTestTypes.h"

#include "Blueprint/WidgetTree.h"
#include "Components/Image.h"
#include "Core/Framework/MyViewportClient.h"
#include "Engine/Engine.h"
#include "Engine/SyntheticPicture.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureRenderTarget2D.h"
#include "HAL/PlatformProcess.h"
#include "HAL/PlatformTime.h"
#include "ImageUtils.h"
#include "Misc/QueuedThreadPool.h"
#include "Save/SaveManagerComponent.h"
#include "Save/ThumbnailScaleTask.h"
#include "SaveFolderTestSupport.h"
#include "Styling/SlateDynamicImageBrush.h"
#include "TestWorld.h"
#include "UObject/UObjectGlobals.h"

namespace ThumbnailTestsPrivate
{
constexpr int32 ViewportWidth = 64;
constexpr int32 ViewportHeight = 36;
constexpr int32 ThumbWidth = 16;
constexpr int32 ThumbHeight = 9;

// A fresh viewport client (the game's, or another class) in place of the engine's, for the length
// of a test.
class FScopedGameViewport
{
public:
	explicit FScopedGameViewport(FTestWorld& World, UClass* ClientClass = UMyViewportClient::StaticClass())
	{
		Previous = GEngine->GameViewport;
		Context = GEngine->GetWorldContextFromGameViewport(Previous);
		UGameViewportClient* NewClient = NewObject<UGameViewportClient>(GEngine, ClientClass);
		NewClient->Init(*Context, World.GetGameInstance(), false);
		NewClient->SetViewportSize(FVector2D(ViewportWidth, ViewportHeight));
		Client = Cast<UMyViewportClient>(NewClient);
		GEngine->GameViewport = NewClient;
		Context->GameViewport = NewClient;
	}

	~FScopedGameViewport()
	{
		GEngine->GameViewport = Previous;
		Context->GameViewport = Previous;
	}

	UMyViewportClient* Client = nullptr;

private:
	UGameViewportClient* Previous = nullptr;
	FWorldContext* Context = nullptr;
};

// A world with a save manager whose thumbnails are ThumbWidth x ThumbHeight.
struct FThumbnailWorld
{
	FThumbnailWorld()
	{
		Actor = World.Spawn<ASaveTestManagerActor>();
		Manager = Actor->SaveManager;
		UTextureRenderTarget2D* Target = NewObject<UTextureRenderTarget2D>(Manager);
		Target->SizeX = ThumbWidth;
		Target->SizeY = ThumbHeight;
		Manager->ThumbnailRenderTarget = Target;
		Listener = NewObject<USaveTestListener>();
		Listener->AddToRoot();
		Manager->OnSaving.AddDynamic(Listener, &USaveTestListener::OnSaving);
	}

	~FThumbnailWorld() { Listener->RemoveFromRoot(); }

	// The manager's reflected thumbnail steps, as the menus reach them.
	void Call(const TCHAR* Function)
	{
		Manager->ProcessEvent(Manager->FindFunctionChecked(Function), nullptr);
	}

	FTestWorld World;
	ASaveTestManagerActor* Actor = nullptr;
	USaveManagerComponent* Manager = nullptr;
	USaveTestListener* Listener = nullptr;
};

TArray<FColor> ExpectedThumbnail()
{
	TArray<FColor> Captured;
	FSyntheticPicture::Paint(ViewportWidth, ViewportHeight, Captured);
	TArray<FColor> Scaled;
	FImageUtils::ImageResize(ViewportWidth, ViewportHeight, Captured, ThumbWidth, ThumbHeight, Scaled, false, true);
	return Scaled;
}

// A picture whose alpha is not opaque, so the shown copy's forced alpha can be told apart.
TArray<FColor> Picture(int32 Count, uint8 Seed)
{
	TArray<FColor> Pixels;
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Pixels.Add(FColor(uint8(Seed + Index), uint8(Seed * 3 + Index), uint8(255 - Index), uint8(Index % 200)));
	}
	return Pixels;
}

void Index(const FString& File, const TArray<FColor>& Thumbnail)
{
	FTempSaveFolder::MakeSlot(File);
	GetSaveIndex()->AddOrUpdateEntry(File, FString(), TEXT("L01"), Thumbnail, static_cast<uint8>(ESaveType::CUSTOM));
}

// The pixels a brush shows, read back from its resource.
TArray<FColor> BrushPixels(const FSlateBrush& Brush)
{
	TArray<FColor> Pixels;
	const UTexture2D* Texture = Cast<UTexture2D>(Brush.GetResourceObject());
	if (!Texture)
	{
		return Pixels;
	}
	for (int32 Y = 0; Y < Texture->GetSizeY(); ++Y)
	{
		for (int32 X = 0; X < Texture->GetSizeX(); ++X)
		{
			Pixels.Add(Texture->GetPixel(X, Y).ToFColor(false));
		}
	}
	return Pixels;
}
}

using namespace ThumbnailTestsPrivate;

// Capture, scale, store in the index, load the index again and show the thumbnail.
TEST(SaveThumbnail, CapturedPictureGoesIntoTheIndexAndComesBack)
{
	FTempSaveFolder Folder("ThumbFlow");
	FThumbnailWorld W;
	FScopedGameViewport Viewport(W.World);

	// A named save in a running world waits for its thumbnail.
	W.Manager->RequestedSaveName = TEXT("Mine");
	ASSERT_TRUE(W.Manager->SaveGameOfType(ESaveType::CUSTOM));
	EXPECT_EQ(W.Listener->Events.Num(), 1) << "started, not yet written";

	W.Call(TEXT("PrepareThumbnail"));
	EXPECT_FALSE(Viewport.Client->IsThumbnailRequestPending()) << "the capture is asked for at the next tick";
	// The picture is scaled on the save pool and handed back to the game thread.
	const double Deadline = FPlatformTime::Seconds() + 5.0;
	while (W.Manager->ThumbnailBitmap.IsEmpty() && FPlatformTime::Seconds() < Deadline)
	{
		W.World.Step(1);
		FPlatformProcess::Sleep(0.001f);
	}
	const TArray<FColor> Expected = ExpectedThumbnail();
	ASSERT_EQ(W.Manager->ThumbnailBitmap.Num(), ThumbWidth * ThumbHeight);
	EXPECT_EQ(W.Manager->ThumbnailBitmap, Expected) << "the whole viewport, scaled in sRGB space";
	for (const FColor& Pixel : W.Manager->ThumbnailBitmap)
	{
		ASSERT_EQ(Pixel.A, 255) << "opaque";
	}
	EXPECT_GE(W.Listener->Events.Num(), 2) << "the thumbnail's arrival let the waiting save go on";

	// The save writes the thumbnail with its index entry; a later run reads it back.
	Index(TEXT("Mine"), W.Manager->ThumbnailBitmap);
	ASSERT_TRUE(GetSaveIndex()->Save());
	GetSaveIndex()->GetEntries().Empty();
	ASSERT_TRUE(GetSaveIndex()->Load());

	TArray<FColor> Pixels;
	ASSERT_TRUE(W.Manager->LoadThumbnailPixels(Pixels, TEXT("MINE")));
	EXPECT_EQ(Pixels, Expected);

	UImage* Image = NewObject<UImage>(W.Manager);
	ASSERT_TRUE(W.Manager->LoadThumbnail(Image, TEXT("Mine")));
	EXPECT_EQ(Image->GetBrush().GetImageSize(), FVector2D(ThumbWidth, ThumbHeight));
	EXPECT_EQ(Image->GetBrush().TintColor, FSlateColor(FLinearColor::White));
	EXPECT_EQ(BrushPixels(Image->GetBrush()), Expected);

	W.Manager->ReleaseThumbnail();
	EXPECT_TRUE(W.Manager->ThumbnailBitmap.IsEmpty());
}

TEST(SaveThumbnail, WithoutTheGamesViewportClientNothingIsCaptured)
{
	FTempSaveFolder Folder("ThumbNoClient");
	FThumbnailWorld W;
	FScopedGameViewport EngineViewport(W.World, UGameViewportClient::StaticClass());
	ASSERT_EQ(Cast<UMyViewportClient>(GEngine->GameViewport), nullptr);
	W.Call(TEXT("MakeThumbnail"));
	W.World.Step(5);
	EXPECT_TRUE(W.Manager->ThumbnailBitmap.IsEmpty());
}

// The task owns its pixels: it scales on a pool thread, and its listeners hear of the result
// only on the game thread.
TEST(SaveThumbnail, ScalingTaskRunsOnAPoolAndDeliversOnTheGameThread)
{
	FTempSaveFolder Folder("ThumbTask");
	FThumbnailWorld W;
	TArray<FColor> Captured;
	FSyntheticPicture::Paint(ViewportWidth, ViewportHeight, Captured);

	FOnViewportThumbnailReady Listeners;
	FScriptDelegate Finalize;
	Finalize.BindUFunction(W.Manager, TEXT("FinalizeThumbnail"));
	Listeners.Add(Finalize);

	FQueuedThreadPool* Pool = FQueuedThreadPool::Allocate();
	ASSERT_TRUE(Pool->Create(1, 131072, TPri_TimeCritical));
	Pool->AddQueuedWork(new FThumbnailScaleTask(MoveTemp(Captured), FIntPoint(ViewportWidth, ViewportHeight), ThumbWidth + 0.9, ThumbHeight + 0.5, Listeners));
	ASSERT_TRUE(Pool->WaitForIdle(10.0));
	Pool->Destroy();
	delete Pool;

	EXPECT_TRUE(W.Manager->ThumbnailBitmap.IsEmpty()) << "nothing reached the manager from the pool thread";
	W.World.Step(1);
	EXPECT_EQ(W.Manager->ThumbnailBitmap, ExpectedThumbnail()) << "sizes truncated toward zero";

	// A capture that does not hold its size gives no picture.
	TArray<FColor> Scaled;
	EXPECT_FALSE(FThumbnailScaleTask::Scale(TArray<FColor>{FColor::Red}, FIntPoint(2, 2), 1.0, 1.0, Scaled));
	EXPECT_TRUE(Scaled.IsEmpty());
}

// Showing takes the first slot whose name contains the text; refreshing the stored thumbnail
// takes only the slot of that name.
TEST(SaveThumbnail, LookUpsBySlotName)
{
	FTempSaveFolder Folder("ThumbLookUp");
	FThumbnailWorld W;
	const int32 Count = ThumbWidth * ThumbHeight;
	const TArray<FColor> Twelve = Picture(Count, 12);
	const TArray<FColor> One = Picture(Count, 1);
	Index(TEXT("Autosave12"), Twelve);
	Index(TEXT("Autosave1"), One);
	Index(TEXT("WrongSize"), Picture(Count - 1, 5));
	Index(TEXT("NoPicture"), {});

	struct FShowCase
	{
		const TCHAR* Name;
		const TArray<FColor>* Shown;
	};
	const FShowCase ShowCases[] = {
		{TEXT("Autosave1"), &Twelve}, // an earlier slot whose name contains it wins
		{TEXT("autosave12"), &Twelve},
		{TEXT("WrongSize"), nullptr},
		{TEXT("NoPicture"), nullptr},
		{TEXT("Missing"), nullptr},
	};
	for (const FShowCase& Case : ShowCases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Name));
		UImage* Image = NewObject<UImage>(W.Manager);
		const FSlateBrush Before = Image->GetBrush();
		ASSERT_EQ(W.Manager->LoadThumbnail(Image, Case.Name), Case.Shown != nullptr);
		if (Case.Shown)
		{
			TArray<FColor> Opaque = *Case.Shown;
			for (FColor& Pixel : Opaque)
			{
				Pixel.A = 255;
			}
			EXPECT_EQ(BrushPixels(Image->GetBrush()), Opaque) << "alpha made opaque";
		}
		else
		{
			EXPECT_EQ(Image->GetBrush(), Before) << "the image is left as it was";
		}
	}

	struct FPixelsCase
	{
		const TCHAR* Name;
		const TArray<FColor>* Pixels;
	};
	const FPixelsCase PixelCases[] = {
		{TEXT("Autosave1"), &One}, // its own picture, not the earlier slot's
		{TEXT("AUTOSAVE12"), &Twelve},
		{TEXT("Autosave"), nullptr},
		{TEXT("NoPicture"), nullptr},
	};
	const TArray<FColor> Untouched = {FColor::Green};
	for (const FPixelsCase& Case : PixelCases)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Name));
		TArray<FColor> Pixels = Untouched;
		ASSERT_EQ(W.Manager->LoadThumbnailPixels(Pixels, Case.Name), Case.Pixels != nullptr);
		EXPECT_EQ(Pixels, Case.Pixels ? *Case.Pixels : Untouched);
	}
}
