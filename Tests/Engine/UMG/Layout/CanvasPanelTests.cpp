// Canvas slots: anchors and offsets (position and size for point anchors, margins when
// stretched), alignment, auto size, desired size and z-order.

// The object system first: the widget headers lean on it.
#include "CoreUObject.h"

#include "Components/CanvasPanel.h"
#include "LayoutTestHelpers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace CanvasPanelTestsPrivate
{
using namespace LayoutTestHelpers;

// One row of the table below. The two axes are judged separately, so a child may be stretched
// across and still have a fixed height.
struct FCanvasCase
{
	std::string Name;
	// Fractions of the canvas: 0.25 across is 200 of 800. Equal minimum and maximum make a point
	// on that axis, different ones a stretch.
	FAnchors Anchors;
	FMargin Offsets;
	// The share of the child's own size by which it is pulled back from the anchor point; it moves
	// nothing on a stretched axis.
	FVector2D Alignment;
	// Takes the child's desired 60x25 in place of the last two offsets, which is why 999 there has
	// no effect.
	bool bAutoSize;
	FRect Expected;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const FCanvasCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

class CanvasSlotLayoutTest : public ::testing::TestWithParam<FCanvasCase>
{
};

// Every case runs in an 800x600 canvas with a 60x25 child.
TEST_P(CanvasSlotLayoutTest, PlacesChild)
{
	const FCanvasCase& Case = GetParam();
	UCanvasPanel* Canvas = Make<UCanvasPanel>();
	UWidget* Child = MakeLeaf(60, 25);
	UCanvasPanelSlot* CanvasSlot = Canvas->AddChildToCanvas(Child);
	ASSERT_NE(CanvasSlot, nullptr);
	CanvasSlot->SetAnchors(Case.Anchors);
	CanvasSlot->SetOffsets(Case.Offsets);
	CanvasSlot->SetAlignment(Case.Alignment);
	CanvasSlot->SetAutoSize(Case.bAutoSize);

	// Comes after all slot setters, because the rectangle read next is the geometry cached by this
	// pass.
	Layout(Canvas, FVector2D(800, 600));

	const FRect Actual = RectOf(Child);
	EXPECT_NEAR(Actual.Position.X, Case.Expected.Position.X, 1e-3);
	EXPECT_NEAR(Actual.Position.Y, Case.Expected.Position.Y, 1e-3);
	EXPECT_NEAR(Actual.Size.X, Case.Expected.Size.X, 1e-3);
	EXPECT_NEAR(Actual.Size.Y, Case.Expected.Size.Y, 1e-3);
}

// Centre: anchor (400, 300) less half of 100x50 gives (350, 275). Bottom right: 800 - 10 - 50 =
// 740 and 600 - 10 - 20 = 570. Stretched: 800 - 10 - 30 = 760 wide. Stretched across, centred
// down: 300 - 20 = 280. Auto size with centred pivot: 400 - 30 = 370. The names become test names,
// so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Canvas, CanvasSlotLayoutTest,
	::testing::Values(
		FCanvasCase{"TopLeftPositionAndSize", FAnchors(0.0f), FMargin(10, 20, 100, 30), FVector2D(0, 0), false, {FVector2D(10, 20), FVector2D(100, 30)}},
		FCanvasCase{"CentreAnchorCentredPivot", FAnchors(0.5f), FMargin(0, 0, 100, 50), FVector2D(0.5, 0.5), false, {FVector2D(350, 275), FVector2D(100, 50)}},
		FCanvasCase{"BottomRightAnchorAndPivot", FAnchors(1.0f), FMargin(-10, -10, 50, 20), FVector2D(1, 1), false, {FVector2D(740, 570), FVector2D(50, 20)}},
		FCanvasCase{"StretchedBothWaysTakesMargins", FAnchors(0, 0, 1, 1), FMargin(10, 20, 30, 40), FVector2D(0.5, 0.5), false, {FVector2D(10, 20), FVector2D(760, 540)}},
		FCanvasCase{"StretchedAcrossCentredDown", FAnchors(0, 0.5, 1, 0.5), FMargin(0, 0, 0, 40), FVector2D(0, 0.5), false, {FVector2D(0, 280), FVector2D(800, 40)}},
		FCanvasCase{"PartialAnchorsStretchBetweenThem", FAnchors(0.25f, 0.25f, 0.75f, 0.5f), FMargin(0), FVector2D(0, 0), false, {FVector2D(200, 150), FVector2D(400, 150)}},
		FCanvasCase{"AutoSizeTakesDesiredSize", FAnchors(0.0f), FMargin(5, 5, 999, 999), FVector2D(0, 0), true, {FVector2D(5, 5), FVector2D(60, 25)}},
		FCanvasCase{"AutoSizeWithCentredPivot", FAnchors(0.5f, 0.0f), FMargin(0, 10, 0, 0), FVector2D(0.5, 0), true, {FVector2D(370, 10), FVector2D(60, 25)}}),
	[](const ::testing::TestParamInfo<FCanvasCase>& Info) { return Info.param.Name; });

TEST(CanvasPanel, SlotPositionAndSizeAreTheOffsets)
{
	UCanvasPanel* Canvas = Make<UCanvasPanel>();
	UCanvasPanelSlot* CanvasSlot = Canvas->AddChildToCanvas(MakeLeaf(1, 1));
	// A new slot starts at the origin with a size of 100x30.
	EXPECT_EQ(CanvasSlot->GetOffsets(), FMargin(0, 0, 100, 30));

	// Position writes the first two offsets and size the last two, so neither call disturbs the
	// other.
	CanvasSlot->SetPosition(FVector2D(12, 34));
	CanvasSlot->SetSize(FVector2D(56, 78));
	EXPECT_EQ(CanvasSlot->GetOffsets(), FMargin(12, 34, 56, 78));
	EXPECT_EQ(CanvasSlot->GetPosition(), FVector2D(12, 34));
	EXPECT_EQ(CanvasSlot->GetSize(), FVector2D(56, 78));

	FAnchorData Layout;
	Layout.Anchors = FAnchors(0, 0, 1, 1);
	Layout.Offsets = FMargin(1, 2, 3, 4);
	Layout.Alignment = FVector2D(0.5, 0.5);
	CanvasSlot->SetLayout(Layout);
	EXPECT_EQ(CanvasSlot->GetLayout(), Layout);
	// Moves one corner of the anchors at a time, replacing the full stretch set through the
	// layout.
	CanvasSlot->SetMinimum(FVector2D(0.1, 0.2));
	CanvasSlot->SetMaximum(FVector2D(0.3, 0.4));
	EXPECT_EQ(CanvasSlot->GetAnchors().Minimum, FVector2D(0.1, 0.2));
	EXPECT_EQ(CanvasSlot->GetAnchors().Maximum, FVector2D(0.3, 0.4));
}

// Right and bottom edges are compared separately: the width 110 is 10 + 100 from Near, the height
// 85 is 5 + 80 from Auto. The collapsed child would otherwise give 5000x5000.
TEST(CanvasPanel, DesiredSizeReachesTheFarthestChild)
{
	UCanvasPanel* Canvas = Make<UCanvasPanel>();
	UCanvasPanelSlot* Near = Canvas->AddChildToCanvas(MakeLeaf(1, 1));
	Near->SetOffsets(FMargin(10, 20, 100, 30));
	UCanvasPanelSlot* Auto = Canvas->AddChildToCanvas(MakeLeaf(40, 80));
	Auto->SetPosition(FVector2D(5, 5));
	Auto->SetAutoSize(true);
	UWidget* Collapsed = MakeLeaf(1, 1);
	Canvas->AddChildToCanvas(Collapsed)->SetOffsets(FMargin(0, 0, 5000, 5000));
	Collapsed->SetVisibility(ESlateVisibility::Collapsed);

	// Measuring is enough here; no child needs to be arranged.
	Canvas->PrepassLayout();
	EXPECT_EQ(Canvas->GetDesiredSize(), FVector2D(110, 85));
}

// A and C share z-order 2, so they keep the order they were added in, after B with -1.
TEST(CanvasPanel, ZOrderSortsScreenChildrenStably)
{
	UCanvasPanel* Canvas = Make<UCanvasPanel>();
	UWidget* A = MakeLeaf(1, 1);
	UWidget* B = MakeLeaf(1, 1);
	UWidget* C = MakeLeaf(1, 1);
	Canvas->AddChildToCanvas(A)->SetZOrder(2);
	Canvas->AddChildToCanvas(B)->SetZOrder(-1);
	Canvas->AddChildToCanvas(C)->SetZOrder(2);

	TArray<UWidget*> Children;
	Canvas->GetScreenChildren(Children);
	ASSERT_EQ(Children.Num(), 3);
	EXPECT_EQ(Children[0], B);
	EXPECT_EQ(Children[1], A);
	EXPECT_EQ(Children[2], C);
	// The slot order itself is untouched.
	EXPECT_EQ(Canvas->GetChildAt(0), A);
}
} // namespace CanvasPanelTestsPrivate
