// Desired sizes and arrangement of the panels, as a table: each case builds a small tree in
// code, lays it out in a room, and checks the root's desired size and where each leaf went.

// The object system first: the widget headers lean on it.
#include "CoreUObject.h"

#include "Components/Border.h"
#include "Components/GridPanel.h"
#include "Components/HorizontalBox.h"
#include "Components/InvalidationBox.h"
#include "Components/Overlay.h"
#include "Components/RetainerBox.h"
#include "Components/ScaleBox.h"
#include "Components/SizeBox.h"
#include "Components/UniformGridPanel.h"
#include "Components/VerticalBox.h"
#include "LayoutTestHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace PanelLayoutTestsPrivate
{
using namespace LayoutTestHelpers;

// One row of the table. Build is a function so that widgets are created inside the running test
// and not while the table is put together during test registration.
struct FLayoutCase
{
	std::string Name;
	// Builds the tree; the leaves whose rectangles are checked go into the array, in order.
	std::function<UWidget*(TArray<UWidget*>&)> Build;
	// What the root is given to arrange in. It has no part in the desired size, which is measured
	// first.
	FVector2D Room;
	FVector2D ExpectedDesired;
	// Same order and count as the leaves Build adds, in absolute coordinates.
	std::vector<FRect> ExpectedLeaves;
};

// The value is a weight against the other fill slots, not a size.
FSlateChildSize Fill(float Value)
{
	FSlateChildSize Size(ESlateSizeRule::Fill);
	Size.Value = Value;
	return Size;
}

// Failures name the case rather than dump its bytes.
void PrintTo(const FLayoutCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

// An entry reads as name, builder, room, desired size, leaf rectangles. The builders capture
// nothing, so cases can be copied freely into the parameter list.
std::vector<FLayoutCase> MakeCases()
{
	std::vector<FLayoutCase> Cases;

	// Width is the larger of 100 and 50 + 2 * 5, height is 20 + 30 + 2 * 5 = 60. The second leaf
	// starts at 20 + 5 and gets 200 - 10 across; the 240 units left below stay unused.
	Cases.push_back({"VerticalBoxStacksAutomaticSlotsWithPadding",
		[](TArray<UWidget*>& Leaves)
		{
			UVerticalBox* Box = Make<UVerticalBox>();
			Leaves.Add(MakeLeaf(100, 20));
			Leaves.Add(MakeLeaf(50, 30));
			Box->AddChildToVerticalBox(Leaves[0]);
			Box->AddChildToVerticalBox(Leaves[1])->SetPadding(FMargin(5.0f));
			return Box;
		},
		FVector2D(200, 300), FVector2D(100, 60), {{FVector2D(0, 0), FVector2D(200, 20)}, {FVector2D(5, 25), FVector2D(190, 30)}}});

	// The automatic slot takes 40, and the other 400 split 1:3 into 100 and 300. The desired 10 of
	// the fill leaves counts towards the desired width of 60 but is not taken off the leftover.
	Cases.push_back({"HorizontalBoxSharesLeftoverByFillValue",
		[](TArray<UWidget*>& Leaves)
		{
			UHorizontalBox* Box = Make<UHorizontalBox>();
			Leaves.Add(MakeLeaf(40, 10));
			Leaves.Add(MakeLeaf(10, 10));
			Leaves.Add(MakeLeaf(10, 10));
			Box->AddChildToHorizontalBox(Leaves[0]);
			Box->AddChildToHorizontalBox(Leaves[1])->SetSize(Fill(1.0f));
			Box->AddChildToHorizontalBox(Leaves[2])->SetSize(Fill(3.0f));
			return Box;
		},
		FVector2D(440, 50), FVector2D(60, 10),
		{{FVector2D(0, 0), FVector2D(40, 50)}, {FVector2D(40, 0), FVector2D(100, 50)}, {FVector2D(140, 0), FVector2D(300, 50)}}});

	// The first leaf is centred down at (50 - 10) / 2 = 20. The fill slot spans 30 to 100, so the
	// second leaf, 20 wide, sits right-aligned at 80 and bottom-aligned at 40.
	Cases.push_back({"HorizontalBoxAlignsAcrossAndInsideFillRoom",
		[](TArray<UWidget*>& Leaves)
		{
			UHorizontalBox* Box = Make<UHorizontalBox>();
			Leaves.Add(MakeLeaf(30, 10));
			Leaves.Add(MakeLeaf(20, 10));
			UHorizontalBoxSlot* First = Box->AddChildToHorizontalBox(Leaves[0]);
			First->SetVerticalAlignment(VAlign_Center);
			UHorizontalBoxSlot* Second = Box->AddChildToHorizontalBox(Leaves[1]);
			Second->SetSize(Fill(1.0f));
			Second->SetHorizontalAlignment(HAlign_Right);
			Second->SetVerticalAlignment(VAlign_Bottom);
			return Box;
		},
		FVector2D(100, 50), FVector2D(50, 10), {{FVector2D(0, 20), FVector2D(30, 10)}, {FVector2D(80, 40), FVector2D(20, 10)}}});

	// The hidden child's 15 pushes the leaf down and adds to the height, 15 + 10 = 25; the
	// collapsed 100 does not. Neither goes into Leaves: a collapsed child has no valid geometry,
	// which the test asserts for every leaf it checks.
	Cases.push_back({"CollapsedChildTakesNoRoomHiddenKeepsIt",
		[](TArray<UWidget*>& Leaves)
		{
			UVerticalBox* Box = Make<UVerticalBox>();
			UWidget* Collapsed = MakeLeaf(10, 100);
			Collapsed->SetVisibility(ESlateVisibility::Collapsed);
			UWidget* Hidden = MakeLeaf(10, 15);
			Hidden->SetVisibility(ESlateVisibility::Hidden);
			Leaves.Add(MakeLeaf(10, 10));
			Box->AddChildToVerticalBox(Collapsed);
			Box->AddChildToVerticalBox(Hidden);
			Box->AddChildToVerticalBox(Leaves[0]);
			return Box;
		},
		FVector2D(10, 100), FVector2D(10, 25), {{FVector2D(0, 15), FVector2D(10, 10)}}});

	// Children do not add up here: the desired size is the largest child with its padding, 80 + 20
	// by 40 + 20. The first is centred at ((200 - 50) / 2, (100 - 20) / 2); the corner one ends 10
	// short of both edges, at (110, 50).
	Cases.push_back({"OverlayAlignsEachChildInTheWholeRoom",
		[](TArray<UWidget*>& Leaves)
		{
			UOverlay* Overlay = Make<UOverlay>();
			Leaves.Add(MakeLeaf(50, 20));
			Leaves.Add(MakeLeaf(80, 40));
			UOverlaySlot* Centred = Overlay->AddChildToOverlay(Leaves[0]);
			Centred->SetHorizontalAlignment(HAlign_Center);
			Centred->SetVerticalAlignment(VAlign_Center);
			UOverlaySlot* Corner = Overlay->AddChildToOverlay(Leaves[1]);
			Corner->SetHorizontalAlignment(HAlign_Right);
			Corner->SetVerticalAlignment(VAlign_Bottom);
			Corner->SetPadding(FMargin(10.0f));
			return Overlay;
		},
		FVector2D(200, 100), FVector2D(100, 60), {{FVector2D(75, 40), FVector2D(50, 20)}, {FVector2D(110, 50), FVector2D(80, 40)}}});

	// The default padding is 4 at the sides and 2 above and below: 20 + 8 by 10 + 4 desired, and
	// 92 x 46 left for the leaf.
	Cases.push_back({"BorderDefaultPaddingFillsContent",
		[](TArray<UWidget*>& Leaves)
		{
			UBorder* Border = Make<UBorder>();
			Leaves.Add(MakeLeaf(20, 10));
			Border->SetContent(Leaves[0]);
			return Border;
		},
		FVector2D(100, 50), FVector2D(28, 14), {{FVector2D(4, 2), FVector2D(92, 46)}}});

	// Inside the padding 80x30 remains. Centring puts the leaf at 10 + (80 - 20) / 2 = 40, while
	// the unchanged vertical alignment stretches it to 30.
	Cases.push_back({"BorderPaddingAndAlignmentReachItsSlot",
		[](TArray<UWidget*>& Leaves)
		{
			UBorder* Border = Make<UBorder>();
			Leaves.Add(MakeLeaf(20, 10));
			Border->SetContent(Leaves[0]);
			Border->SetPadding(FMargin(10.0f));
			Border->SetHorizontalAlignment(HAlign_Center);
			return Border;
		},
		FVector2D(100, 50), FVector2D(40, 30), {{FVector2D(40, 10), FVector2D(20, 30)}}});

	// The override replaces the content's 50 with 120, and the minimum lifts its 20 to 40. Top
	// alignment keeps the leaf 20 high in that taller box.
	Cases.push_back({"SizeBoxOverrideAndMinimumReplaceContentSize",
		[](TArray<UWidget*>& Leaves)
		{
			USizeBox* Box = Make<USizeBox>();
			Leaves.Add(MakeLeaf(50, 20));
			Box->SetContent(Leaves[0]);
			Box->SetWidthOverride(120.0f);
			Box->SetMinDesiredHeight(40.0f);
			// The content slot exists once content is set, so the cast has to follow SetContent.
			Cast<USizeBoxSlot>(Box->GetContentSlot())->SetVerticalAlignment(VAlign_Top);
			return Box;
		},
		FVector2D(120, 40), FVector2D(120, 40), {{FVector2D(0, 0), FVector2D(120, 20)}}});

	// The leaf is squeezed to 30, below its own desired 50. After the clear, the height comes from
	// the content again, 20 and not 99.
	Cases.push_back({"SizeBoxMaximumCapsContentAndClearedOverrideIsIgnored",
		[](TArray<UWidget*>& Leaves)
		{
			USizeBox* Box = Make<USizeBox>();
			Leaves.Add(MakeLeaf(50, 20));
			Box->SetContent(Leaves[0]);
			Box->SetMaxDesiredWidth(30.0f);
			Box->SetHeightOverride(99.0f);
			Box->ClearHeightOverride();
			return Box;
		},
		FVector2D(30, 20), FVector2D(30, 20), {{FVector2D(0, 0), FVector2D(30, 20)}}});

	// The arguments are row, then column, so the far child makes the grid 2 rows by 3 columns. A
	// cell wants max(30 + 10, 50) by 25 + 10, hence 150x70. The room gives cells of 100x70, and
	// the far leaf's right edge is at 300 - 5, so it starts at 285.
	Cases.push_back({"UniformGridCellsFitTheBiggestChild",
		[](TArray<UWidget*>& Leaves)
		{
			UUniformGridPanel* Grid = Make<UUniformGridPanel>();
			Grid->SetSlotPadding(FMargin(5.0f));
			Grid->SetMinDesiredSlotWidth(50.0f);
			Leaves.Add(MakeLeaf(30, 10));
			Leaves.Add(MakeLeaf(10, 25));
			Grid->AddChildToUniformGrid(Leaves[0], 0, 0);
			UUniformGridSlot* Far = Grid->AddChildToUniformGrid(Leaves[1], 1, 2);
			Far->SetHorizontalAlignment(HAlign_Right);
			return Grid;
		},
		FVector2D(300, 140), FVector2D(150, 70), {{FVector2D(5, 5), FVector2D(30, 10)}, {FVector2D(285, 75), FVector2D(10, 25)}}});

	// Row heights are 12, 15 and 5, set by the tallest leaf in each, so rows start at 0, 12 and
	// 27. No row has a fill value, so the height beyond 32 is not handed out, unlike the extra
	// width.
	Cases.push_back({"GridSizesTracksFromWidestChildAndFillsExtraRoom",
		[](TArray<UWidget*>& Leaves)
		{
			UGridPanel* Grid = Make<UGridPanel>();
			Leaves.Add(MakeLeaf(40, 10));
			Leaves.Add(MakeLeaf(60, 15));
			Leaves.Add(MakeLeaf(20, 12));
			Leaves.Add(MakeLeaf(100, 5));
			Grid->AddChildToGrid(Leaves[0], 0, 0);
			Grid->AddChildToGrid(Leaves[1], 1, 0);
			Grid->AddChildToGrid(Leaves[2], 0, 1);
			UGridSlot* Spanning = Grid->AddChildToGrid(Leaves[3], 2, 0);
			Spanning->SetColumnSpan(2);
			Grid->SetColumnFill(1, 1.0f);
			return Grid;
		},
		// Columns 60 and 50 (the spanning 100 shared evenly); 100 extra go to the fill column.
		FVector2D(210, 100), FVector2D(110, 32),
		{{FVector2D(0, 0), FVector2D(60, 12)}, {FVector2D(0, 12), FVector2D(60, 15)}, {FVector2D(60, 0), FVector2D(150, 12)},
			{FVector2D(0, 27), FVector2D(210, 5)}}});

	// Equal fills give rows of 50. The lower leaf would sit at (0, 90); the nudge then shifts it
	// to (3, 94) without changing its size or the grid's desired size.
	Cases.push_back({"GridRowFillAndNudge",
		[](TArray<UWidget*>& Leaves)
		{
			UGridPanel* Grid = Make<UGridPanel>();
			Leaves.Add(MakeLeaf(10, 10));
			Leaves.Add(MakeLeaf(10, 10));
			Grid->AddChildToGrid(Leaves[0], 0, 0);
			UGridSlot* Lower = Grid->AddChildToGrid(Leaves[1], 1, 0);
			Lower->SetNudge(FVector2D(3, 4));
			Lower->SetVerticalAlignment(VAlign_Bottom);
			Grid->SetRowFill(0, 1.0f);
			Grid->SetRowFill(1, 1.0f);
			return Grid;
		},
		FVector2D(10, 100), FVector2D(10, 20), {{FVector2D(0, 0), FVector2D(10, 50)}, {FVector2D(3, 94), FVector2D(10, 10)}}});

	// Fitting takes the smaller ratio, min(400 / 100, 400 / 50) = 4, so the leaf covers 400x200
	// with 100 free above and below. The desired size stays unscaled.
	Cases.push_back({"ScaleBoxScalesToFitAndCentres",
		[](TArray<UWidget*>& Leaves)
		{
			UScaleBox* Box = Make<UScaleBox>();
			Leaves.Add(MakeLeaf(100, 50));
			Box->SetContent(Leaves[0]);
			return Box;
		},
		FVector2D(400, 400), FVector2D(100, 50), {{FVector2D(0, 100), FVector2D(400, 200)}}});

	// The fitting scale of 4 is held at 1, leaving (400 - 100) / 2 and (400 - 50) / 2 as the
	// centred position.
	Cases.push_back({"ScaleBoxDownOnlyKeepsSmallContentUnscaled",
		[](TArray<UWidget*>& Leaves)
		{
			UScaleBox* Box = Make<UScaleBox>();
			Leaves.Add(MakeLeaf(100, 50));
			Box->SetContent(Leaves[0]);
			Box->SetStretchDirection(EStretchDirection::DownOnly);
			return Box;
		},
		FVector2D(400, 400), FVector2D(100, 50), {{FVector2D(150, 175), FVector2D(100, 50)}}});

	// Filling takes the larger ratio, 8. The leaf becomes 800 wide and, being centred, overhangs
	// the room by 200 on both sides.
	Cases.push_back({"ScaleBoxToFillCoversTheRoom",
		[](TArray<UWidget*>& Leaves)
		{
			UScaleBox* Box = Make<UScaleBox>();
			Leaves.Add(MakeLeaf(100, 50));
			Box->SetContent(Leaves[0]);
			Box->SetStretch(EStretch::ScaleToFill);
			return Box;
		},
		FVector2D(400, 400), FVector2D(100, 50), {{FVector2D(-200, 0), FVector2D(800, 400)}}});

	// Unlike the fitted cases, the chosen scale reaches the desired size: 100x50 becomes 50x25.
	// Left alignment gives x 0, and the default centring gives y (100 - 25) / 2 = 37.5.
	Cases.push_back({"ScaleBoxUserSpecifiedScalesDesiredSize",
		[](TArray<UWidget*>& Leaves)
		{
			UScaleBox* Box = Make<UScaleBox>();
			Leaves.Add(MakeLeaf(100, 50));
			Box->SetContent(Leaves[0]);
			Box->SetStretch(EStretch::UserSpecified);
			Box->SetUserSpecifiedScale(0.5f);
			Cast<UScaleBoxSlot>(Box->GetContentSlot())->SetHorizontalAlignment(HAlign_Left);
			return Box;
		},
		FVector2D(200, 100), FVector2D(50, 25), {{FVector2D(0, 37.5), FVector2D(50, 25)}}});

	// Nests one box in the other, so both must hand on the leaf's desired size and the full room.
	Cases.push_back({"RetainerAndInvalidationBoxesPassLayoutThrough",
		[](TArray<UWidget*>& Leaves)
		{
			URetainerBox* Retainer = Make<URetainerBox>();
			UInvalidationBox* Invalidation = Make<UInvalidationBox>();
			Leaves.Add(MakeLeaf(30, 20));
			Invalidation->SetContent(Leaves[0]);
			Retainer->SetContent(Invalidation);
			return Retainer;
		},
		FVector2D(300, 200), FVector2D(30, 20), {{FVector2D(0, 0), FVector2D(300, 200)}}});

	return Cases;
}

class PanelLayoutTest : public ::testing::TestWithParam<FLayoutCase>
{
};

TEST_P(PanelLayoutTest, DesiredSizeAndArrangement)
{
	const FLayoutCase& Case = GetParam();
	TArray<UWidget*> Leaves;
	UWidget* Root = Case.Build(Leaves);
	ASSERT_NE(Root, nullptr);
	// Guards the indexing of ExpectedLeaves in the loop below.
	ASSERT_EQ(size_t(Leaves.Num()), Case.ExpectedLeaves.size());

	Layout(Root, Case.Room);

	EXPECT_NEAR(Root->GetDesiredSize().X, Case.ExpectedDesired.X, 1e-3);
	EXPECT_NEAR(Root->GetDesiredSize().Y, Case.ExpectedDesired.Y, 1e-3);
	for (int32 Index = 0; Index < Leaves.Num(); ++Index)
	{
		// Adds the leaf's index to a failure message, as the same checks run for several leaves.
		SCOPED_TRACE(::testing::Message() << "leaf " << Index);
		ASSERT_TRUE(Leaves[Index]->HasValidGeometry());
		// Absolute rectangles include the scale of a scale box; a local size would not show it.
		const FRect Actual = RectOf(Leaves[Index]);
		const FRect& Expected = Case.ExpectedLeaves[size_t(Index)];
		EXPECT_NEAR(Actual.Position.X, Expected.Position.X, 1e-3);
		EXPECT_NEAR(Actual.Position.Y, Expected.Position.Y, 1e-3);
		EXPECT_NEAR(Actual.Size.X, Expected.Size.X, 1e-3);
		EXPECT_NEAR(Actual.Size.Y, Expected.Size.Y, 1e-3);
	}
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelLayoutTest, ::testing::ValuesIn(MakeCases()),
	[](const ::testing::TestParamInfo<FLayoutCase>& Info) { return Info.param.Name; });

// Lays out twice: the first pass proves the leaf had geometry, so the second shows that collapsing
// took it away and did not merely find none.
TEST(PanelLayout, CollapsedChildLosesItsGeometry)
{
	UVerticalBox* Box = Make<UVerticalBox>();
	UWidget* Leaf = MakeLeaf(10, 10);
	Box->AddChildToVerticalBox(Leaf);
	Layout(Box, FVector2D(100, 100));
	ASSERT_TRUE(Leaf->HasValidGeometry());

	Leaf->SetVisibility(ESlateVisibility::Collapsed);
	Layout(Box, FVector2D(100, 100));
	EXPECT_FALSE(Leaf->HasValidGeometry());
	EXPECT_EQ(Box->GetDesiredSize(), FVector2D::ZeroVector);
}

// In units the fill child starts at 100 and gets 400 - 100 = 300 by 200. Halved, that is position
// 50 and size 150x100.
TEST(PanelLayout, ScaledRootScalesAbsoluteGeometry)
{
	// A 0.5 scale root of 400x200 units: children are laid out in units, placed in pixels.
	UHorizontalBox* Box = Make<UHorizontalBox>();
	UWidget* Left = MakeLeaf(100, 10);
	UWidget* Right = MakeLeaf(10, 10);
	Box->AddChildToHorizontalBox(Left);
	Box->AddChildToHorizontalBox(Right)->SetSize(FSlateChildSize(ESlateSizeRule::Fill));
	Layout(Box, FVector2D(400, 200), 0.5f);

	EXPECT_EQ(Right->GetCachedGeometry().GetLocalSize(), FVector2D(300, 200));
	EXPECT_EQ(RectOf(Right).Position, FVector2D(50, 0));
	EXPECT_EQ(RectOf(Right).Size, FVector2D(150, 100));
}

// The root's scale of 2 is cancelled for the content, so its accumulated scale is 1 and 100x50
// units are 100x50 pixels.
TEST(PanelLayout, ScaleBoxIgnoringInheritedScaleKeepsPixelSize)
{
	UScaleBox* Box = Make<UScaleBox>();
	UWidget* Leaf = MakeLeaf(100, 50);
	Box->SetContent(Leaf);
	Box->SetStretch(EStretch::None);
	Box->SetIgnoreInheritedScale(true);
	Cast<UScaleBoxSlot>(Box->GetContentSlot())->SetHorizontalAlignment(HAlign_Left);
	Cast<UScaleBoxSlot>(Box->GetContentSlot())->SetVerticalAlignment(VAlign_Top);
	Layout(Box, FVector2D(400, 400), 2.0f);

	EXPECT_FLOAT_EQ(Leaf->GetCachedGeometry().GetAccumulatedLayoutTransformScale(), 1.0f);
	EXPECT_EQ(RectOf(Leaf).Size, FVector2D(100, 50));
}

// Padding and alignment can be set on the border or on its slot, and both must agree. SetContent
// returns the slot, which starts with the border's default padding.
TEST(PanelLayout, BorderSlotSettersReachTheBorder)
{
	UBorder* Border = Make<UBorder>();
	UBorderSlot* BorderSlot = Cast<UBorderSlot>(Border->SetContent(MakeLeaf(10, 10)));
	ASSERT_NE(BorderSlot, nullptr);
	EXPECT_EQ(BorderSlot->GetPadding(), FMargin(4.0f, 2.0f));

	BorderSlot->SetPadding(FMargin(1.0f));
	BorderSlot->SetVerticalAlignment(VAlign_Bottom);
	EXPECT_EQ(Border->GetPadding(), FMargin(1.0f));
	EXPECT_EQ(Border->GetVerticalAlignment(), VAlign_Bottom);
}

// Top is added first, so insertion order alone would put it first; its higher layer moves it
// behind the child left on the default layer.
TEST(PanelLayout, GridLayersOrderTheScreenChildren)
{
	UGridPanel* Grid = Make<UGridPanel>();
	UWidget* Top = MakeLeaf(10, 10);
	UWidget* Bottom = MakeLeaf(10, 10);
	Grid->AddChildToGrid(Top)->SetLayer(1);
	Grid->AddChildToGrid(Bottom);

	TArray<UWidget*> Children;
	Grid->GetScreenChildren(Children);
	ASSERT_EQ(Children.Num(), 2);
	EXPECT_EQ(Children[0], Bottom);
	EXPECT_EQ(Children[1], Top);
}

// The phase wraps around the count, 5 % 3 = 2. A count of 0 is raised to 1 and a negative phase to
// 0, so the phase stays in the range 0 to count - 1.
TEST(PanelLayout, RetainerBoxKeepsPhaseWithinCount)
{
	URetainerBox* Retainer = Make<URetainerBox>();
	Retainer->SetRenderingPhase(5, 3);
	EXPECT_EQ(Retainer->GetPhase(), 2);
	EXPECT_EQ(Retainer->GetPhaseCount(), 3);
	Retainer->SetRenderingPhase(-1, 0);
	EXPECT_EQ(Retainer->GetPhase(), 0);
	EXPECT_EQ(Retainer->GetPhaseCount(), 1);
	EXPECT_EQ(Retainer->GetEffectMaterial(), nullptr);
}
} // namespace PanelLayoutTestsPrivate
