#pragma once

// FViewport: the surface a game viewport client shows. Headless there is no window and no GPU;
// the size is the client's viewport size and reading the pixels back gives the synthetic picture
// (FSyntheticPicture), so screenshot and thumbnail code runs as it would on a rendered frame.

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Math/IntPoint.h"

class UGameViewportClient;

class FViewport
{
public:
	explicit FViewport(UGameViewportClient* InClient) : Client(InClient) {}

	UGameViewportClient* GetClient() const { return Client; }

	// Width and height in pixels (the client's viewport size, whole pixels).
	FIntPoint GetSizeXY() const;

	// Width x Height colours of the current frame, row by row from the top-left. False (and no
	// pixels) for a surface without a client or without pixels.
	bool ReadPixels(TArray<FColor>& OutImageData) const;

private:
	UGameViewportClient* Client = nullptr;

public:
	// Raised after a viewport changed its size (the viewport and an unused reason, 0).
	DECLARE_MULTICAST_DELEGATE_TwoParams(FOnViewportResized, FViewport*, uint32);
	static FOnViewportResized ViewportResizedEvent;
};
