// Scroll box offsets and scrolling widgets into view; the widget switcher's active page.

// The object system first: the widget headers lean on it.
#include "CoreUObject.h"

#include "Components/ScrollBox.h"
#include "Components/VerticalBox.h"
#include "Components/WidgetSwitcher.h"
#include "LayoutTestHelpers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace ScrollBoxTestsPrivate
{
using namespace LayoutTestHelpers;

// A 200x100 vertical scroll box holding five rows 50 tall (content 250: the end is at 150).
struct FScrollFixture
{
	// Null until the constructor fills it. The tests reach the scroll box directly through this
	// pointer.
	UScrollBox* Box = nullptr;
	// Kept in the order the rows were added, so with no offset row N starts at N * 50 along the
	// scroll axis.
	TArray<UWidget*> Rows;

	// Builds the box but does not lay it out, so each test chooses when geometry first exists.
	explicit FScrollFixture(EOrientation Orientation = Orient_Vertical)
	{
		Box = Make<UScrollBox>();
		Box->SetOrientation(Orientation);
		for (int32 Index = 0; Index < 5; ++Index)
		{
			// The leaves are square, so the content is 5 * 50 = 250 long in either orientation.
			Rows.Add(MakeLeaf(50, 50));
			Box->AddChild(Rows.Last());
		}
	}

	// The call needs its namespace because this member hides the helper of the same name. The two
	// sizes are swapped so that the view stays 100 long on the scroll axis in both orientations.
	void Layout() const { LayoutTestHelpers::Layout(Box, Box->GetOrientation() == Orient_Vertical ? FVector2D(200, 100) : FVector2D(100, 200)); }
};

// Checks the three measures of a laid out box first, then that an offset moves the rows exactly
// once.
TEST(ScrollBox, ChildrenStackAndShiftByTheOffset)
{
	FScrollFixture Scroll;
	Scroll.Layout();
	// The desired size is that of the whole content, not of the view: as wide as one row (50) and
	// 5 * 50 = 250 tall.
	EXPECT_EQ(Scroll.Box->GetDesiredSize(), FVector2D(50, 250));
	// The largest offset is content minus view: 250 - 100 = 150.
	EXPECT_FLOAT_EQ(Scroll.Box->GetScrollOffsetOfEnd(), 150.0f);
	// The visible share of the content: 100 / 250 = 0.4.
	EXPECT_FLOAT_EQ(Scroll.Box->GetViewFraction(), 0.4f);
	EXPECT_EQ(RectOf(Scroll.Rows[1]).Position, FVector2D(0, 50));
	// A row is stretched across the box to 200 but keeps its own 50 along the scroll axis.
	EXPECT_EQ(RectOf(Scroll.Rows[1]).Size, FVector2D(200, 50));

	// Row 1 starts at 50 in the content, so an offset of 70 puts it at 50 - 70 = -20, partly above
	// the view.
	Scroll.Box->SetScrollOffset(70.0f);
	// The children move at once, not only at the next layout.
	EXPECT_EQ(RectOf(Scroll.Rows[1]).Position, FVector2D(0, -20));
	// A new layout must neither drop the offset nor apply it a second time, so the position has to
	// stay at -20.
	Scroll.Layout();
	EXPECT_EQ(RectOf(Scroll.Rows[1]).Position, FVector2D(0, -20));
	// The fraction is taken of the content length (250), not of the largest offset (150).
	EXPECT_FLOAT_EQ(Scroll.Box->GetViewOffsetFraction(), 70.0f / 250.0f);
}

TEST(ScrollBox, OffsetIsClampedToTheContent)
{
	FScrollFixture Scroll;
	Scroll.Layout();
	// Both limits are checked without another layout, so the clamp works from the sizes of the
	// layout above: 1000 becomes 150 and -5 becomes 0.
	Scroll.Box->SetScrollOffset(1000.0f);
	EXPECT_FLOAT_EQ(Scroll.Box->GetScrollOffset(), 150.0f);
	Scroll.Box->SetScrollOffset(-5.0f);
	EXPECT_FLOAT_EQ(Scroll.Box->GetScrollOffset(), 0.0f);
	Scroll.Box->ScrollToEnd();
	EXPECT_FLOAT_EQ(Scroll.Box->GetScrollOffset(), 150.0f);
	Scroll.Box->ScrollToStart();
	EXPECT_FLOAT_EQ(Scroll.Box->GetScrollOffset(), 0.0f);
}

TEST(ScrollBox, ScrollToEndFollowsContentAddedBeforeTheNextLayout)
{
	FScrollFixture Scroll;
	Scroll.Layout();
	// At this point the end is 150. The sixth row makes the content 300 long, so the next layout
	// has to work out the end again as 300 - 100 = 200 instead of keeping the old number.
	Scroll.Box->ScrollToEnd();
	Scroll.Box->AddChild(MakeLeaf(50, 50));
	Scroll.Layout();
	EXPECT_FLOAT_EQ(Scroll.Box->GetScrollOffset(), 200.0f);
	// The new row starts at 250 in the content, and 250 - 200 = 50 places it in the lower half of
	// the view.
	EXPECT_EQ(RectOf(Scroll.Box->GetChildAt(5)).Position, FVector2D(0, 50));
}

// One row of the table for ScrollIntoViewTest. The values are filled by position, so the order of
// the fields must match the initializers below.
struct FIntoViewCase
{
	// Serves as the printed value and as the last part of the test's name, so it must be unique
	// and made of letters, digits or underscores, as GoogleTest requires.
	std::string Name;
	// Index into the fixture's rows, so 0 to 4.
	int32 Row;
	// Applied before the request. It needs to lie within 0 to 150, or the clamp changes where the
	// case starts.
	float StartOffset;
	EDescendantScrollDestination Destination;
	float Padding;
	float ExpectedOffset;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const FIntoViewCase& Case, std::ostream* Out)
{
	*Out << Case.Name;
}

// Adds nothing to the base. It exists so that the table can be bound to the test body by type.
class ScrollIntoViewTest : public ::testing::TestWithParam<FIntoViewCase>
{
};

TEST_P(ScrollIntoViewTest, MovesTheOffset)
{
	const FIntoViewCase& Case = GetParam();
	FScrollFixture Scroll;
	Scroll.Layout();
	Scroll.Box->SetScrollOffset(Case.StartOffset);
	// The fixture is already laid out, so the result can be read straight after the call, with no
	// further layout.
	Scroll.Box->ScrollWidgetIntoView(Scroll.Rows[Case.Row], false, Case.Destination, Case.Padding);
	EXPECT_FLOAT_EQ(Scroll.Box->GetScrollOffset(), Case.ExpectedOffset);
	// The row's geometry already reflects the new offset.
	EXPECT_FLOAT_EQ(float(RectOf(Scroll.Rows[Case.Row]).Position.Y), Case.Row * 50.0f - Case.ExpectedOffset);
}

INSTANTIATE_TEST_SUITE_P(ScrollBox, ScrollIntoViewTest,
	::testing::Values(FIntoViewCase{"IntoViewBelowScrollsToItsBottom", 3, 0.0f, EDescendantScrollDestination::IntoView, 0.0f, 100.0f},
		FIntoViewCase{"IntoViewAboveScrollsToItsTopWithPadding", 1, 120.0f, EDescendantScrollDestination::IntoView, 10.0f, 40.0f},
		FIntoViewCase{"IntoViewAlreadyShownStays", 1, 30.0f, EDescendantScrollDestination::IntoView, 0.0f, 30.0f},
		FIntoViewCase{"TopOrLeftWithPadding", 2, 0.0f, EDescendantScrollDestination::TopOrLeft, 10.0f, 90.0f},
		FIntoViewCase{"Center", 2, 0.0f, EDescendantScrollDestination::Center, 0.0f, 75.0f},
		FIntoViewCase{"BottomOrRight", 2, 0.0f, EDescendantScrollDestination::BottomOrRight, 0.0f, 50.0f},
		FIntoViewCase{"TopOfLastRowIsClampedToTheEnd", 4, 0.0f, EDescendantScrollDestination::TopOrLeft, 0.0f, 150.0f}),
	[](const ::testing::TestParamInfo<FIntoViewCase>& Info) { return Info.param.Name; });

TEST(ScrollBox, IntoViewBeforeLayoutAndForNestedWidgetsHorizontally)
{
	// A row inside a vertical box inside a horizontal scroll box, asked for before any layout.
	UScrollBox* Box = Make<UScrollBox>();
	Box->SetOrientation(Orient_Horizontal);
	UVerticalBox* Column = Make<UVerticalBox>();
	// Differs from the box's direct children: the position of this widget has to be found through
	// the column that holds it.
	UWidget* Target = MakeLeaf(30, 10);
	Box->AddChild(MakeLeaf(120, 10));
	Box->AddChild(Column);
	Column->AddChildToVerticalBox(MakeLeaf(30, 10));
	Column->AddChildToVerticalBox(Target);
	// No geometry exists yet, so the offset cannot be computed here. The box has to remember the
	// request until the layout below.
	Box->ScrollWidgetIntoView(Target, true, EDescendantScrollDestination::IntoView);

	Layout(Box, FVector2D(100, 50));
	// Content 150 wide in a 100 view: the target spans 120..150.
	EXPECT_FLOAT_EQ(Box->GetScrollOffset(), 50.0f);
	// Across, 120 - 50 = 70. Down, the target sits under the column's first leaf, which is 10
	// tall.
	EXPECT_EQ(RectOf(Target).Position, FVector2D(70, 10));

	// A widget outside the box does not move it.
	Box->ScrollWidgetIntoView(MakeLeaf(1, 1), false, EDescendantScrollDestination::TopOrLeft);
	// Another layout is run because a request may be held until then, as the one above was. The
	// offset must survive that too.
	Layout(Box, FVector2D(100, 50));
	EXPECT_FLOAT_EQ(Box->GetScrollOffset(), 50.0f);
}

TEST(ScrollBox, MouseWheelScrollsUntilTheEdge)
{
	FScrollFixture Scroll;
	Scroll.Layout();
	// Taken after the layout, since the cached geometry is what the layout leaves behind.
	const FGeometry Geometry = Scroll.Box->GetCachedGeometry();
	// Builds an event in which only the wheel delta varies. The pointer stays at (10, 10), inside
	// the 200x100 box.
	const auto Wheel = [](float Delta) { return FPointerEvent(0, 0, FVector2D(10, 10), FVector2D(10, 10), TSet<FKey>(), FKey(), Delta, FModifierKeysState()); };

	// A negative delta scrolls towards the end. The step has to be shorter than 150, or the next
	// event would find no room left.
	EXPECT_TRUE(Scroll.Box->HandleMouseWheel(Geometry, Wheel(-1.0f)).IsEventHandled());
	EXPECT_FLOAT_EQ(Scroll.Box->GetScrollOffset(), UScrollBox::WheelScrollAmount);
	// Five more steps are cut off at 150. The event still counts as handled because the offset
	// changed.
	EXPECT_TRUE(Scroll.Box->HandleMouseWheel(Geometry, Wheel(-5.0f)).IsEventHandled());
	EXPECT_FLOAT_EQ(Scroll.Box->GetScrollOffset(), 150.0f);
	// At the end the wheel passes on to the parents.
	EXPECT_FALSE(Scroll.Box->HandleMouseWheel(Geometry, Wheel(-1.0f)).IsEventHandled());
	// Always takes the event even though the box is at its end and cannot move.
	Scroll.Box->SetConsumeMouseWheel(EConsumeMouseWheel::Always);
	EXPECT_TRUE(Scroll.Box->HandleMouseWheel(Geometry, Wheel(-1.0f)).IsEventHandled());
	Scroll.Box->SetConsumeMouseWheel(EConsumeMouseWheel::Never);
	// The delta points back to the start, where there is room to scroll. Being refused with the
	// offset unchanged shows that the setting decides here, not the edge.
	EXPECT_FALSE(Scroll.Box->HandleMouseWheel(Geometry, Wheel(1.0f)).IsEventHandled());
	EXPECT_FLOAT_EQ(Scroll.Box->GetScrollOffset(), 150.0f);
}

TEST(WidgetSwitcher, OnlyTheActivePageIsMeasuredAndLaidOut)
{
	UWidgetSwitcher* Switcher = Make<UWidgetSwitcher>();
	// Each page has its own size, so the switcher's desired size tells which page was measured.
	UWidget* Pages[3] = {MakeLeaf(10, 10), MakeLeaf(40, 20), MakeLeaf(30, 60)};
	for (UWidget* Page : Pages)
	{
		Switcher->AddChild(Page);
	}
	EXPECT_EQ(Switcher->GetNumWidgets(), 3);
	EXPECT_EQ(Switcher->GetWidgetAtIndex(1), Pages[1]);

	Layout(Switcher, FVector2D(100, 100));
	// No page was chosen, so the first one is active by default.
	EXPECT_EQ(Switcher->GetActiveWidgetIndex(), 0);
	EXPECT_EQ(Switcher->GetDesiredSize(), FVector2D(10, 10));
	EXPECT_TRUE(Pages[0]->HasValidGeometry());
	EXPECT_FALSE(Pages[1]->HasValidGeometry());

	Switcher->SetActiveWidgetIndex(2);
	// The page that left has no geometry straight away.
	EXPECT_FALSE(Pages[0]->HasValidGeometry());
	Layout(Switcher, FVector2D(100, 100));
	EXPECT_EQ(Switcher->GetActiveWidget(), Pages[2]);
	EXPECT_EQ(Switcher->GetDesiredSize(), FVector2D(30, 60));
	EXPECT_TRUE(Pages[2]->HasValidGeometry());
	// The active page fills the switcher's 100x100, although it asked for 30x60.
	EXPECT_EQ(RectOf(Pages[2]).Size, FVector2D(100, 100));
	EXPECT_FALSE(Pages[0]->HasValidGeometry());
}

TEST(WidgetSwitcher, ActivationByWidgetAndClampedIndex)
{
	UWidgetSwitcher* Switcher = Make<UWidgetSwitcher>();
	// With no pages there is no active widget, and asking for it gives null.
	EXPECT_EQ(Switcher->GetActiveWidget(), nullptr);
	UWidget* First = MakeLeaf(1, 1);
	UWidget* Second = MakeLeaf(1, 1);
	Switcher->AddChild(First);
	Switcher->AddChild(Second);

	Switcher->SetActiveWidget(Second);
	EXPECT_EQ(Switcher->GetActiveWidgetIndex(), 1);
	// A widget that is not a page is ignored, and the current page stays.
	Switcher->SetActiveWidget(MakeLeaf(1, 1));
	EXPECT_EQ(Switcher->GetActiveWidgetIndex(), 1);
	// Indices are clamped to the pages there are: 10 becomes 1 and, below, -3 becomes 0.
	Switcher->SetActiveWidgetIndex(10);
	EXPECT_EQ(Switcher->GetActiveWidgetIndex(), 1);
	Switcher->SetActiveWidgetIndex(-3);
	EXPECT_EQ(Switcher->GetActiveWidget(), First);

	// Removing the active last page falls back to the page before it.
	Switcher->SetActiveWidgetIndex(1);
	Switcher->RemoveChild(Second);
	EXPECT_EQ(Switcher->GetActiveWidget(), First);
}
} // namespace ScrollBoxTestsPrivate
