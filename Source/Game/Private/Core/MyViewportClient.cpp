/*
 * Carries one thumbnail request across frames as a small state machine. Draw turns the pending
 * request into an engine screenshot, OnViewportCaptured takes the pixels, and
 * HandleScreenshotReady checks for them a tick later. There is a single request slot, so a second
 * request before the next draw replaces the first.
 */
#include "Core/MyViewportClient.h"

#include "Engine/ScreenshotRequest.h"
#include "Engine/World.h"
#include "Misc/QueuedThreadPool.h"
#include "Save/ThumbnailScaleTask.h"
#include "TimerManager.h"

UMyViewportClient::UMyViewportClient(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UMyViewportClient::RequestThumbnail(FQueuedThreadPool* Pool, double Width, double Height)
{
	ThumbnailRequest.bPending = true;
	ThumbnailRequest.Pool = Pool;
	ThumbnailRequest.Width = Width;
	ThumbnailRequest.Height = Height;
}

void UMyViewportClient::Draw(FViewport* InViewport, FCanvas* SceneCanvas)
{
	Super::Draw(InViewport, SceneCanvas);
	if (!ThumbnailRequest.bPending)
	{
		return;
	}
	// Drops what an earlier capture left, so the check on the next tick cannot take old pixels for
	// new ones.
	CapturedPixels.Empty();
	bCaptureComplete = false;
	ThumbnailRequest.bPending = false;
	// The engine reads the viewport right after this draw.
	if (!CaptureHandle.IsValid())
	{
		CaptureHandle = UGameViewportClient::OnScreenshotCaptured().AddUObject(this, &UMyViewportClient::OnViewportCaptured);
	}
	FScreenshotRequest::RequestScreenshot(false);
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimerForNextTick(this, &UMyViewportClient::HandleScreenshotReady);
	}
}

void UMyViewportClient::OnViewportCaptured(int32 Width, int32 Height, const TArray<FColor>& Colors)
{
	// The event is global and fires for other screenshots too, so the binding lasts for one
	// capture.
	UGameViewportClient::OnScreenshotCaptured().Remove(CaptureHandle);
	CaptureHandle.Reset();
	// Widened to 64 bits before multiplying, so the product cannot overflow int32.
	if (int64(Width) * Height == Colors.Num())
	{
		CapturedPixels = Colors;
		bCaptureComplete = true;
	}
}

void UMyViewportClient::HandleScreenshotReady()
{
	FVector2D Size;
	GetViewportSize(Size);
	const FIntPoint ViewportSize(int32(Size.X), int32(Size.Y));
	// The pixels must fit the viewport's present size: 1920 x 1080 needs 2073600 of them, and
	// after a resize the rows would be cut at the wrong width.
	if (bCaptureComplete && CapturedPixels.Num() == int64(ViewportSize.X) * ViewportSize.Y)
	{
		bCaptureComplete = false;
		// The task owns its pixels and a copy of the listeners: it never reaches back into this client.
		FThumbnailScaleTask* Task = new FThumbnailScaleTask(MoveTemp(CapturedPixels), ViewportSize, ThumbnailRequest.Width, ThumbnailRequest.Height, OnThumbnailReady);
		CapturedPixels.Empty();
		if (ThumbnailRequest.Pool)
		{
			ThumbnailRequest.Pool->AddQueuedWork(Task);
		}
		else
		{
			Task->DoThreadedWork();
		}
		return;
	}
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimerForNextTick(this, &UMyViewportClient::HandleScreenshotReady);
	}
}
