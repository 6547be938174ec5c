// A safe-frame change refreshes every live canvas once, through the engine-wide event the game
// binds to UCanvas::UpdateAllCanvasSafeZoneData; the headless screen has no unsafe border.

#include "Engine/Canvas.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Misc/CoreDelegates.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

// Binds the canvas update to the static safe-frame delegate, broadcasts three times and reads back
// each canvas's counter. The first two broadcasts count and the third, sent after the binding is
// removed, does not, so both live canvases end at 2, with or without a render target. The canvas
// marked as garbage before the binding stays at 0.
TEST(CanvasSafeZone, ASafeFrameChangeRefreshesEveryLiveCanvas)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();

	UCanvas* Unbound = NewObject<UCanvas>();
	UCanvas* Bound = NewObject<UCanvas>();
	UTextureRenderTarget2D* Target = NewObject<UTextureRenderTarget2D>();
	Target->InitCustomFormat(8, 4, PF_B8G8R8A8, false);
	Bound->SetRenderTarget(Target);
	UCanvas* Discarded = NewObject<UCanvas>();
	Discarded->MarkAsGarbage();

	const FDelegateHandle Binding = FCoreDelegates::OnSafeFrameChangedEvent.AddStatic(&UCanvas::UpdateAllCanvasSafeZoneData);
	FCoreDelegates::OnSafeFrameChangedEvent.Broadcast();
	World.Step();
	FCoreDelegates::OnSafeFrameChangedEvent.Broadcast();
	// The delegate is static and outlives this test, so a binding left here would fire in later
	// ones.
	FCoreDelegates::OnSafeFrameChangedEvent.Remove(Binding);
	FCoreDelegates::OnSafeFrameChangedEvent.Broadcast();

	for (const UCanvas* Canvas : { Unbound, Bound })
	{
		EXPECT_EQ(Canvas->GetSafeZoneUpdateCount(), 2);
		EXPECT_EQ(Canvas->SafeZonePadX, 0.0f);
		EXPECT_EQ(Canvas->SafeZonePadY, 0.0f);
		EXPECT_EQ(Canvas->SafeZonePadEX, 0.0f);
		EXPECT_EQ(Canvas->SafeZonePadEY, 0.0f);
	}
	EXPECT_EQ(Discarded->GetSafeZoneUpdateCount(), 0);
	EXPECT_EQ(Bound->ClipX, 8.0f);
}
