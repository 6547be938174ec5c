#pragma once

// FThumbnailScaleTask: scales a captured viewport picture to the thumbnail size on a pool thread
// and hands the result to the listeners on the game thread. It owns its pixels and a copy of the
// listener list, so it touches no game object while it runs; it deletes itself when done.

#include "CoreMinimal.h"
#include "Core/Framework/MyViewportClient.h"
#include "Misc/IQueuedWork.h"

class FThumbnailScaleTask : public IQueuedWork
{
public:
	FThumbnailScaleTask(TArray<FColor>&& InCaptured, FIntPoint InSourceSize, double InTargetWidth, double InTargetHeight, const FOnViewportThumbnailReady& InListeners);

	// Captured (SourceSize) scaled to the target size, each side truncated toward zero, averaged
	// in sRGB space and made opaque. False, with Out empty, when the sizes do not fit the pixels.
	static bool Scale(const TArray<FColor>& Captured, FIntPoint SourceSize, double TargetWidth, double TargetHeight, TArray<FColor>& Out);

	void DoThreadedWork() override;
	void Abandon() override;

private:
	TArray<FColor> Captured;
	FIntPoint SourceSize;
	double TargetWidth = 0.0;
	double TargetHeight = 0.0;
	FOnViewportThumbnailReady Listeners;
};
