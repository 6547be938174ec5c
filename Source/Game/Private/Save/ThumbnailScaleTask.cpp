/*
 * Scales on the pool thread, then moves the pixels and the listener list into a closure for the
 * game thread, so the task can delete itself without waiting for the broadcast.
 */
#include "Save/ThumbnailScaleTask.h"

#include "Async/Async.h"
#include "ImageUtils.h"

FThumbnailScaleTask::FThumbnailScaleTask(TArray<FColor>&& InCaptured, FIntPoint InSourceSize, double InTargetWidth, double InTargetHeight, const FOnViewportThumbnailReady& InListeners)
	: Captured(MoveTemp(InCaptured))
	, SourceSize(InSourceSize)
	, TargetWidth(InTargetWidth)
	, TargetHeight(InTargetHeight)
	, Listeners(InListeners)
{
}

bool FThumbnailScaleTask::Scale(const TArray<FColor>& Captured, FIntPoint SourceSize, double TargetWidth, double TargetHeight, TArray<FColor>& Out)
{
	return FImageUtils::ImageResize(SourceSize.X, SourceSize.Y, Captured, int32(TargetWidth), int32(TargetHeight), Out, false, true);
}

void FThumbnailScaleTask::DoThreadedWork()
{
	TArray<FColor> Scaled;
	// The result is not checked: when scaling fails, the listeners are still called, with an empty
	// picture.
	Scale(Captured, SourceSize, TargetWidth, TargetHeight, Scaled);
	Captured.Empty();
	AsyncTask(ENamedThreads::GameThread, [Listeners = MoveTemp(Listeners), Scaled = MoveTemp(Scaled)]() { Listeners.Broadcast(Scaled); });
	delete this;
}

void FThumbnailScaleTask::Abandon()
{
	delete this;
}
