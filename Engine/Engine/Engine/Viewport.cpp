/*
 * Answers size and pixel queries through the client: the size is asked for on each call, and
 * reading pixels paints a picture of that size.
 */
#include "Engine/Viewport.h"

#include "Engine/GameViewportClient.h"
#include "Engine/SyntheticPicture.h"

FIntPoint FViewport::GetSizeXY() const
{
	if (!Client)
	{
		return FIntPoint(0, 0);
	}
	FVector2D Size;
	Client->GetViewportSize(Size);
	// The casts drop the fraction: 1279.9 becomes 1279.
	return FIntPoint(int32(Size.X), int32(Size.Y));
}

bool FViewport::ReadPixels(TArray<FColor>& OutImageData) const
{
	const FIntPoint Size = GetSizeXY();
	FSyntheticPicture::Paint(Size.X, Size.Y, OutImageData);
	if (OutImageData.Num() == 0)
	{
		UE_LOG(LogViewport, Warning, TEXT("ReadPixels: the viewport has no pixels to read"));
		return false;
	}
	return true;
}


FViewport::FOnViewportResized FViewport::ViewportResizedEvent;
