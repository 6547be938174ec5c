// The leaf controls' own rules: an image's brush and size override, its dynamic material,
// progress bars and throbbers sizing from their styles.

#include "Components/CircularThrobber.h"
#include "Components/Image.h"
#include "Components/ProgressBar.h"
#include "Components/Throbber.h"
#include "Engine/Texture2D.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

namespace LeafControlTestsPrivate
{
// Creates a control on its own in the transient package, outside any widget tree. No screen widget
// exists until a test calls TakeWidget, which the size override test depends on.
template<typename WidgetT>
WidgetT* MakeControl()
{
	return NewObject<WidgetT>(GetTransientPackage(), WidgetT::StaticClass());
}

// GetDesiredSize returns what the last prepass stored, so the prepass has to run first or a change
// made just before would not show.
FVector2D DesiredSizeOf(UWidget* Widget)
{
	Widget->ForceLayoutPrepass();
	return Widget->GetDesiredSize();
}
} // namespace LeafControlTestsPrivate

TEST(ImageTest, DesiredSizeIsTheBrushOrTheBuiltWidgetsOverride)
{
	UImage* Image = LeafControlTestsPrivate::MakeControl<UImage>();
	// A new image has the default brush size of 32 by 32.
	EXPECT_EQ(LeafControlTestsPrivate::DesiredSizeOf(Image), FVector2D(32.0, 32.0));
	Image->SetBrushSize(FVector2D(10.0, 20.0));
	EXPECT_EQ(LeafControlTestsPrivate::DesiredSizeOf(Image), FVector2D(10.0, 20.0));

	// The override belongs to the screen widget: nothing before it is built, gone when released.
	Image->SetDesiredSizeOverride(FVector2D(5.0, 5.0));
	EXPECT_EQ(LeafControlTestsPrivate::DesiredSizeOf(Image), FVector2D(10.0, 20.0));
	Image->TakeWidget();
	// The height differs from the earlier 5 by 5 call, so a match can only come from this call.
	Image->SetDesiredSizeOverride(FVector2D(5.0, 6.0));
	EXPECT_EQ(LeafControlTestsPrivate::DesiredSizeOf(Image), FVector2D(5.0, 6.0));
	Image->ReleaseSlateResources(true);
	EXPECT_EQ(LeafControlTestsPrivate::DesiredSizeOf(Image), FVector2D(10.0, 20.0));

	UTexture2D* Texture = UTexture2D::CreateTransient(64, 16);
	Image->SetBrushFromTexture(Texture);
	EXPECT_EQ(Image->GetBrush().GetResourceObject(), Texture);
	// Without the match-size argument the brush takes the texture but keeps its 10 by 20 size;
	// passing true below copies the texture's 64 by 16.
	EXPECT_EQ(LeafControlTestsPrivate::DesiredSizeOf(Image), FVector2D(10.0, 20.0));
	Image->SetBrushFromTexture(Texture, true);
	EXPECT_EQ(LeafControlTestsPrivate::DesiredSizeOf(Image), FVector2D(64.0, 16.0));

	Image->SetOpacity(0.25f);
	Image->SetBrushTintColor(FSlateColor(FLinearColor::Red));
	// Opacity is the alpha of the widget's own colour while the tint belongs to the brush, so
	// setting the tint leaves 0.25 in place.
	EXPECT_FLOAT_EQ(Image->ColorAndOpacity.A, 0.25f);
	EXPECT_EQ(Image->GetBrush().TintColor, FSlateColor(FLinearColor::Red));
}

TEST(ImageTest, DynamicMaterialIsMadeOnceFromTheBrushMaterial)
{
	UImage* Image = LeafControlTestsPrivate::MakeControl<UImage>();
	EXPECT_EQ(Image->GetDynamicMaterial(), nullptr);
	Image->SetBrushFromTexture(UTexture2D::CreateTransient(2, 2));
	// A texture is not a material, so there is nothing to make an instance from, just as with the
	// empty brush above.
	EXPECT_EQ(Image->GetDynamicMaterial(), nullptr);

	UMaterial* Material = NewObject<UMaterial>(GetTransientPackage(), UMaterial::StaticClass());
	Image->SetBrushFromMaterial(Material);
	UMaterialInstanceDynamic* Dynamic = Image->GetDynamicMaterial();
	ASSERT_NE(Dynamic, nullptr);
	EXPECT_EQ(Dynamic->GetParent(), Material);
	// The first call puts the new instance into the brush in place of its parent material. The
	// next call finds it there and returns the same object.
	EXPECT_EQ(Image->GetBrush().GetResourceObject(), Dynamic);
	EXPECT_EQ(Image->GetDynamicMaterial(), Dynamic);
}

TEST(ProgressAndThrobberTest, SizesComeFromStylesAndPieces)
{
	UProgressBar* Bar = LeafControlTestsPrivate::MakeControl<UProgressBar>();
	Bar->WidgetStyle.BackgroundImage.ImageSize = FVector2D(100.0, 8.0);
	Bar->WidgetStyle.FillImage.ImageSize = FVector2D(40.0, 12.0);
	Bar->BorderPadding = FVector2D(1.0, 2.0);
	// Each axis takes the larger of the two images plus padding on both sides: 100 + 2 * 1 wide,
	// 12 + 2 * 2 high.
	EXPECT_EQ(LeafControlTestsPrivate::DesiredSizeOf(Bar), FVector2D(102.0, 16.0));
	Bar->SetPercent(1.5f);
	// The percent is stored as given, not clamped to 1.
	EXPECT_FLOAT_EQ(Bar->GetPercent(), 1.5f);

	UThrobber* Throbber = LeafControlTestsPrivate::MakeControl<UThrobber>();
	Throbber->Image.ImageSize = FVector2D(8.0, 10.0);
	// Three pieces by default, side by side: 3 * 8 wide and one piece high.
	EXPECT_EQ(LeafControlTestsPrivate::DesiredSizeOf(Throbber), FVector2D(24.0, 10.0));
	Throbber->SetNumberOfPieces(40);
	// The number of pieces is capped at 25.
	EXPECT_EQ(Throbber->NumberOfPieces, 25);

	UCircularThrobber* Circular = LeafControlTestsPrivate::MakeControl<UCircularThrobber>();
	Circular->SetRadius(20.0f);
	// The size is the diameter, twice the radius.
	EXPECT_EQ(LeafControlTestsPrivate::DesiredSizeOf(Circular), FVector2D(40.0, 40.0));
	Circular->SetPeriod(-1.0f);
	// Checks only that a negative period is not kept, not which positive value replaces it.
	EXPECT_GT(Circular->Period, 0.0f);
}
