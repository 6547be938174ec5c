// Drawing widgets into render targets: the widget is laid out at the draw size and ticked, the
// target filled with the picture; missing widgets or targets draw nothing.

#include "Blueprint/UserWidget.h"
#include "Engine/SyntheticPicture.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Slate/WidgetRenderer.h"
#include "TestWorld.h"
#include "WidgetTestTypes.h"
#include "Widgets/SWidget.h"

#include <gtest/gtest.h>

namespace WidgetRendererTestsPrivate
{
const TCHAR* const MenuPath = TEXT("/Test/UMG/WBP_TestMenu.WBP_TestMenu_C");

// The picture is sampled at the target's own size, so a target filled at another scale fails at
// its first wrong pixel. A target of zero width or height has nothing to compare and returns true,
// so both callers check the size as well.
bool HoldsPicture(const UTextureRenderTarget2D* Target)
{
	for (int32 Y = 0; Y < Target->SizeY; ++Y)
	{
		for (int32 X = 0; X < Target->SizeX; ++X)
		{
			if (Target->ReadPixelColor(X, Y) != FSyntheticPicture::Sample(X, Y, Target->SizeX, Target->SizeY))
			{
				return false;
			}
		}
	}
	return true;
}
}

using namespace WidgetRendererTestsPrivate;

TEST(WidgetRenderer, DrawWidgetLaysOutTicksAndFillsTheTarget)
{
	FTestWorld World;
	UClass* Class = LoadClass<UUserWidget>(nullptr, MenuPath);
	ASSERT_NE(Class, nullptr);
	UTestMenuWidget* Menu = CreateWidget<UTestMenuWidget>(World.GetPlayerController(), Class, TEXT("Menu"));
	ASSERT_NE(Menu, nullptr);

	FWidgetRenderer Renderer(true, true);
	// The target is a tenth of the draw size on each axis (48 x 27 against 480 x 270), so the
	// geometry check below can tell a layout at the draw size from one at the target's size.
	UTextureRenderTarget2D* Target = FWidgetRenderer::CreateTargetFor(FVector2D(48.0, 27.0), true);
	ASSERT_NE(Target, nullptr);
	EXPECT_EQ(Target->SizeX, 48);
	EXPECT_EQ(Target->SizeY, 27);
	ASSERT_TRUE(Renderer.DrawWidget(Target, Menu->TakeWidget(), FVector2D(480.0, 270.0), 0.25f));

	EXPECT_TRUE(Menu->IsConstructed());
	EXPECT_EQ(Menu->GetCachedGeometry().GetLocalSize(), FVector2D(480.0, 270.0)) << "laid out at the draw size";
	EXPECT_TRUE(Menu->Title->HasValidGeometry()) << "children are arranged too";
	EXPECT_EQ(Menu->TickCount, 1);
	EXPECT_EQ(Menu->Badge->TickCount, 1) << "nested user widgets tick with it";
	EXPECT_TRUE(HoldsPicture(Target));
	EXPECT_EQ(Renderer.GetDrawCount(), 1);

	// Into a target of its own, made at the draw size, by a renderer left to deferred cleanup.
	FWidgetRenderer* Passing = new FWidgetRenderer(false, true);
	UTextureRenderTarget2D* Own = Passing->DrawWidget(Menu->TakeWidget(), FVector2D(20.0, 10.0));
	// The renderer is handed over only after the queued rendering commands have run. BeginCleanup
	// then owns it and deletes it later, so it must be neither used nor deleted here.
	FlushRenderingCommands();
	BeginCleanup(Passing);
	ASSERT_NE(Own, nullptr);
	EXPECT_EQ(Own->SizeX, 20);
	EXPECT_EQ(Own->SizeY, 10);
	EXPECT_TRUE(HoldsPicture(Own));
}

TEST(WidgetRenderer, MissingWidgetOrTargetDrawsNothing)
{
	FTestWorld World;
	UTestLeafWidget* Leaf = NewObject<UTestLeafWidget>(GetTransientPackage());
	FWidgetRenderer Renderer;
	UTextureRenderTarget2D* Target = FWidgetRenderer::CreateTargetFor(FVector2D(4.0, 4.0), false);
	ASSERT_NE(Target, nullptr);
	// Read before the refused draws, so that the comparison at the end proves none of them touched
	// the target.
	const FLinearColor Before = Target->GetPixel(1, 1);

	// The cast gives the null a type, which picks the overload taking a UWidget rather than a
	// screen widget.
	EXPECT_FALSE(Renderer.DrawWidget(Target, static_cast<UWidget*>(nullptr), FVector2D(4.0, 4.0), 0.f)) << "no widget";
	EXPECT_FALSE(Renderer.DrawWidget(nullptr, Leaf, FVector2D(4.0, 4.0), 0.f)) << "no target";
	UTextureRenderTarget2D* Empty = NewObject<UTextureRenderTarget2D>(GetTransientPackage());
	Empty->SizeX = 0;
	EXPECT_FALSE(Renderer.DrawWidget(Empty, Leaf, FVector2D(4.0, 4.0), 0.f)) << "a target of no pixels";
	// One zero dimension is enough for no target to be made.
	EXPECT_EQ(FWidgetRenderer::CreateTargetFor(FVector2D(0.0, 10.0), false), nullptr);

	// A screen widget whose widget has gone counts as missing.
	const TSharedRef<SWidget> Orphan = MakeShared<SWidget>(FName(TEXT("SOrphan")));
	EXPECT_FALSE(Renderer.DrawWidget(Target, Orphan, FVector2D(4.0, 4.0), 0.f));
	// None of the four refused draws above is counted.
	EXPECT_EQ(Renderer.GetDrawCount(), 0);
	EXPECT_EQ(Target->GetPixel(1, 1), Before);
	EXPECT_FALSE(Leaf->HasValidGeometry());
}
