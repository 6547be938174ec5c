// Viewport screenshots through the engine loop: a request is answered at the end of its frame
// with the viewport's pixels, and the save system's thumbnail path (capture, then a next-tick
// check, then a scale on a pool thread) completes within two frames.

#include "TestWorld.h"

#include "Async/Async.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/ScreenshotRequest.h"
#include "Engine/SyntheticPicture.h"
#include "Engine/Viewport.h"
#include "ImageUtils.h"
#include "TimerManager.h"

#include <gtest/gtest.h>

namespace ViewportCaptureTestsPrivate
{
// What OnScreenshotCaptured delivered, and a viewport of a small, known size for the test.
class FViewportCaptureTest : public ::testing::Test
{
protected:
	// The viewport client belongs to the engine and outlives the test, so its size is saved before
	// it is changed. Old requests are dropped before the listener is added, so that none is
	// answered into Captures.
	void SetUp() override
	{
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		Client = GEngine ? GEngine->GameViewport.Get() : nullptr;
		ASSERT_NE(Client, nullptr);
		Client->GetViewportSize(OldSize);
		Client->SetViewportSize(FVector2D(64.0, 36.0));
		FScreenshotRequest::Reset();
		Handle = UGameViewportClient::OnScreenshotCaptured().AddLambda([this](int32 Width, int32 Height, const TArray<FColor>& Colors)
		{
			// Copies the pixels and notes the frame count at the moment of delivery, which lets a
			// test tell in which frame the answer came.
			Captures.Add({Width, Height, Colors, World.GetFrameCount()});
		});
	}

	// Also runs when SetUp stopped early, which is why Client is checked. The listener holds a
	// pointer to this fixture and must be removed before the fixture goes.
	void TearDown() override
	{
		UGameViewportClient::OnScreenshotCaptured().Remove(Handle);
		FScreenshotRequest::Reset();
		FSyntheticPicture::ResetPainter();
		if (Client)
		{
			Client->SetViewportSize(OldSize);
		}
	}

	struct FCapture
	{
		int32 Width = 0;
		int32 Height = 0;
		TArray<FColor> Colors;
		int32 Frame = 0;
	};

	FTestWorld World;
	UGameViewportClient* Client = nullptr;
	FVector2D OldSize;
	FDelegateHandle Handle;
	TArray<FCapture> Captures;
};
}

using namespace ViewportCaptureTestsPrivate;

TEST_F(FViewportCaptureTest, RequestIsAnsweredOnceAtTheEndOfItsFrame)
{
	World.Step(2);
	EXPECT_TRUE(Captures.IsEmpty()) << "no request, no capture";

	FScreenshotRequest::RequestScreenshot(TEXT("Shot"), false, false);
	EXPECT_TRUE(FScreenshotRequest::IsScreenshotRequested());
	EXPECT_EQ(FScreenshotRequest::GetFilename(), TEXT("Shot"));
	// The count read inside the listener must equal this one: delivery happens during the next
	// step, before that step is added to the count.
	const int32 RequestFrame = World.GetFrameCount();
	// Two frames more than the answer needs, so a request that repeats would show as a second
	// capture.
	World.Step(3);

	ASSERT_EQ(Captures.Num(), 1) << "answered once";
	EXPECT_EQ(Captures[0].Frame, RequestFrame) << "within the frame stepped after the request";
	EXPECT_EQ(Captures[0].Width, 64);
	EXPECT_EQ(Captures[0].Height, 36);
	TArray<FColor> Expected;
	FSyntheticPicture::Paint(64, 36, Expected);
	EXPECT_EQ(Captures[0].Colors, Expected);
	EXPECT_EQ(Captures[0].Colors[0], FColor(0, 0, 96, 255)) << "the gradient starts dark";
	EXPECT_EQ(Captures[0].Colors.Last(), FColor(255, 255, 96, 255)) << "and ends bright";
	EXPECT_FALSE(FScreenshotRequest::IsScreenshotRequested());
}

TEST_F(FViewportCaptureTest, ReadPixelsShowsAPainterATestInstalls)
{
	FSyntheticPicture::SetPainter([](int32 X, int32 Y, int32, int32)
	{
		// A chequerboard: (0, 0) is even and black, (1, 0) odd and white, and index 64 is X = 0, Y
		// = 1, odd and white.
		return (X + Y) % 2 ? FColor::White : FColor::Black;
	});
	TArray<FColor> Pixels;
	// ReadPixels paints when called; no frame has to be stepped after a painter is installed.
	ASSERT_TRUE(Client->Viewport->ReadPixels(Pixels));
	ASSERT_EQ(Pixels.Num(), 64 * 36);
	EXPECT_EQ(Pixels[0], FColor::Black);
	EXPECT_EQ(Pixels[1], FColor::White);
	EXPECT_EQ(Pixels[64], FColor::White) << "row by row: the second row starts one step on";

	FSyntheticPicture::ResetPainter();
	ASSERT_TRUE(Client->Viewport->ReadPixels(Pixels));
	// The same array is read into again, so the second read must replace the white pixel left by
	// the first.
	EXPECT_EQ(Pixels[1], FSyntheticPicture::Gradient(1, 0, 64, 36));
}

TEST_F(FViewportCaptureTest, RequestWithoutAViewportIsDroppedWithAWarning)
{
	FScreenshotRequest::RequestScreenshot(true);
	EXPECT_TRUE(FScreenshotRequest::ShouldShowUI());
	// Called directly with no viewport, as the engine loop would not do with the client's own. The
	// request is cleared even though nothing was captured.
	EXPECT_FALSE(Client->ProcessScreenShots(nullptr));
	EXPECT_FALSE(FScreenshotRequest::IsScreenshotRequested()) << "a bad viewport does not make the request repeat";

	const FViewport Orphan(nullptr);
	// Starts with a pixel, so that being empty afterwards shows the failed read cleared it.
	TArray<FColor> Pixels{FColor::Red};
	EXPECT_FALSE(Orphan.ReadPixels(Pixels));
	EXPECT_TRUE(Pixels.IsEmpty());
	World.Step(1);
	EXPECT_TRUE(Captures.IsEmpty());
}

// The save system's way: the request is made with a target size; the capture fills an array
// and reports completion; a next-tick check hands a complete picture to a pool thread that scales
// it; the result comes back to the game thread.
TEST_F(FViewportCaptureTest, ThumbnailCompletesThroughReadPixelsWithinTwoFrames)
{
	// The fixture's listener is not wanted here; removing the same handle again in TearDown finds
	// nothing.
	UGameViewportClient::OnScreenshotCaptured().Remove(Handle);
	TArray<FColor> Captured;
	bool bCaptureComplete = false;
	// Refers to locals of this test, so it is removed right after the frames are stepped, before
	// anything below can return early.
	FDelegateHandle Fill = UGameViewportClient::OnScreenshotCaptured().AddLambda([&](int32, int32, const TArray<FColor>& Colors)
	{
		Captured = Colors;
		bCaptureComplete = true;
	});
	const FIntPoint Thumb(16, 9);
	TFuture<TArray<FColor>> Scaled;
	bool bScaling = false;
	// Declared before it is assigned so that the lambda can name Check and schedule itself again.
	TFunction<void()> Check;
	Check = [&]()
	{
		const FIntPoint Size = Client->Viewport->GetSizeXY();
		// Both conditions are needed: the flag says a capture came, the count that it fits the
		// viewport, here 64 * 36 = 2304 pixels.
		if (bCaptureComplete && Captured.Num() == Size.X * Size.Y)
		{
			bScaling = true;
			// The job gets its own copies of the pixels and sizes, so the pool thread touches none
			// of the test's locals.
			Scaled = Async(EAsyncExecution::ThreadPool, [Pixels = Captured, Size, Thumb]()
			{
				TArray<FColor> Out;
				FImageUtils::ImageResize(Size.X, Size.Y, Pixels, Thumb.X, Thumb.Y, Out, false, true);
				return Out;
			});
			return;
		}
		// Not complete yet: a timer for the next tick runs once, so the check has to schedule
		// itself again.
		World.GetWorld()->GetTimerManager().SetTimerForNextTick(TFunction<void()>(Check));
	};

	FScreenshotRequest::RequestScreenshot(false);
	World.GetWorld()->GetTimerManager().SetTimerForNextTick(TFunction<void()>(Check));
	// The request is answered only at the end of the first frame, so a check that runs earlier in
	// that frame re-arms itself and the one in the second frame finds the picture.
	World.Step(2);
	UGameViewportClient::OnScreenshotCaptured().Remove(Fill);

	ASSERT_TRUE(bScaling) << "the picture was complete by the second frame";
	// Get waits for the pool thread. It needs the future that Check assigned, hence the assertion
	// before it.
	const TArray<FColor> Thumbnail = Scaled.Get();
	ASSERT_EQ(Thumbnail.Num(), Thumb.X * Thumb.Y);
	TArray<FColor> Expected;
	ASSERT_TRUE(FImageUtils::ImageResize(64, 36, Captured, Thumb.X, Thumb.Y, Expected, false, true));
	EXPECT_EQ(Thumbnail, Expected) << "the pool thread scales as the game thread does";
	for (const FColor& Pixel : Thumbnail)
	{
		ASSERT_EQ(Pixel.A, 255);
	}
}
