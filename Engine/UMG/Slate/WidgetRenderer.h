#pragma once

// FWidgetRenderer: draws a widget into a render target instead of the screen (widgets shown on
// models, menu pictures). The widget is laid out at the draw size and its user widgets tick with
// the given delta, as on the viewport; headless there is no Slate renderer, so the target is then
// filled with the synthetic picture (FSyntheticPicture), as scene captures fill theirs. A
// renderer made with new is handed to BeginCleanup when done.

#include "CoreMinimal.h"
#include "Math/Vector2D.h"
#include "RenderingThread.h"
#include "Templates/SharedPointer.h"

class SWidget;
class UTextureRenderTarget2D;
class UWidget;

class FWidgetRenderer : public FDeferredCleanupInterface
{
public:
	explicit FWidgetRenderer(bool bInUseGammaCorrection = false, bool bInClearTarget = true);

	// A new transient target for DrawSize (eight bits per channel, sRGB when gamma-corrected).
	// Null for a size below one pixel.
	static UTextureRenderTarget2D* CreateTargetFor(FVector2D DrawSize, bool bInUseGammaCorrection);

	// Lays Widget out at DrawSize, ticks it by DeltaTime and fills RenderTarget. False, with
	// nothing drawn and a warning, for a missing or pixel-less target or a missing widget (a
	// screen widget whose widget is gone counts as missing).
	bool DrawWidget(UTextureRenderTarget2D* RenderTarget, UWidget* Widget, FVector2D DrawSize, float DeltaTime);
	bool DrawWidget(UTextureRenderTarget2D* RenderTarget, const TSharedRef<SWidget>& Widget, FVector2D DrawSize, float DeltaTime);
	// Into a new target made by CreateTargetFor; null when nothing could be drawn.
	UTextureRenderTarget2D* DrawWidget(const TSharedRef<SWidget>& Widget, FVector2D DrawSize);

	bool GetUseGammaCorrection() const { return bUseGammaCorrection; }
	bool GetClearTarget() const { return bClearTarget; }
	// Widgets drawn by this renderer.
	int32 GetDrawCount() const { return DrawCount; }

private:
	bool bUseGammaCorrection = false;
	bool bClearTarget = true;
	int32 DrawCount = 0;
};
