/*
 * Stacks the slots' contents along one axis and shifts the whole stack by DesiredScrollOffset. A
 * layout enters through ArrangeChildren, which arranges once to measure ContentLength and
 * ViewLength, then settles the offset (scroll to end, clamping, a pending or focus request) and
 * arranges again only if the offset moved. The wheel and the offset setters go through
 * SetScrollOffset, which clamps against the lengths of the last layout and rearranges at once when
 * a geometry is cached. Both lengths are negative until the first layout, and the offset helpers
 * read that as not known yet.
 */
#include "Components/ScrollBox.h"

#include "Framework/Application/SlateApplication.h"
#include "Layout/PanelLayout.h"
#include "Widgets/SWidget.h"

namespace ScrollBoxPrivate
{
double Along(const FVector2D& Vector, EOrientation Orientation)
{
	return Orientation == Orient_Horizontal ? Vector.X : Vector.Y;
}

FVector2D AlongVector(double Value, EOrientation Orientation)
{
	return Orientation == Orient_Horizontal ? FVector2D(Value, 0.0) : FVector2D(0.0, Value);
}

// The children that take part, as automatic stack entries.
void GatherChildren(const TArray<TObjectPtr<UPanelSlot>>& Slots, TArray<FPanelLayout::FChild>& OutChildren, TArray<UWidget*>* OutWidgets)
{
	for (const TObjectPtr<UPanelSlot>& PanelSlot : Slots)
	{
		const UScrollBoxSlot* BoxSlot = Cast<UScrollBoxSlot>(PanelSlot.Get());
		// The slot is tested first because its Content is read in the same condition.
		if (BoxSlot == nullptr || !FPanelLayout::TakesPart(BoxSlot->Content))
		{
			// Only the arranging caller passes OutWidgets, so a size query never calls SkipChild.
			// The slot can be null here, hence the second test.
			if (OutWidgets != nullptr && PanelSlot != nullptr)
			{
				FPanelLayout::SkipChild(PanelSlot->Content);
			}
			continue;
		}
		// Entries are added to both arrays in the same pass, so one index means the same child in
		// each; ArrangeContent relies on that.
		FPanelLayout::FChild& Child = OutChildren.AddDefaulted_GetRef();
		Child.DesiredSize = BoxSlot->Content->GetDesiredSize();
		Child.Padding = BoxSlot->Padding;
		Child.HAlign = BoxSlot->HorizontalAlignment;
		Child.VAlign = BoxSlot->VerticalAlignment;
		if (OutWidgets != nullptr)
		{
			OutWidgets->Add(BoxSlot->Content);
		}
	}
}
} // namespace ScrollBoxPrivate

UScrollBox::UScrollBox(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UClass* UScrollBox::GetSlotClass() const
{
	return UScrollBoxSlot::StaticClass();
}

FName UScrollBox::GetScreenWidgetType() const
{
	return FName(TEXT("SScrollBox"));
}

// Before the first layout the upper limit is the largest float, so an early offset survives until
// ArrangeChildren clamps it. With content 500 and view 200 the range is 0 to 300.
float UScrollBox::ClampOffset(float Offset) const
{
	return FMath::Clamp(Offset, 0.0f, ContentLength >= 0.0f ? GetScrollOffsetOfEnd() : TNumericLimits<float>::Max());
}

void UScrollBox::SetScrollOffset(float NewScrollOffset)
{
	// An explicit offset cancels an earlier ScrollToEnd, which would otherwise overwrite it in the
	// next layout.
	bScrollToEndPending = false;
	DesiredScrollOffset = ClampOffset(NewScrollOffset);
	if (HasValidGeometry())
	{
		ArrangeContent(GetCachedGeometry());
	}
}

float UScrollBox::GetScrollOffsetOfEnd() const
{
	// Content shorter than the view gives 0, not a negative end.
	return ContentLength >= 0.0f && ViewLength >= 0.0f ? FMath::Max(0.0f, ContentLength - ViewLength) : 0.0f;
}

float UScrollBox::GetViewFraction() const
{
	// A view of 200 over content of 500 gives 0.4. Empty or unmeasured content counts as fully
	// shown.
	return ContentLength > 0.0f && ViewLength >= 0.0f ? FMath::Min(1.0f, ViewLength / ContentLength) : 1.0f;
}

float UScrollBox::GetViewOffsetFraction() const
{
	// At the end this is below 1: content 500 and view 200 give 300 / 500 = 0.6, and the view
	// fraction 0.4 makes up the rest.
	return ContentLength > 0.0f ? DesiredScrollOffset / ContentLength : 0.0f;
}

void UScrollBox::ScrollToStart()
{
	SetScrollOffset(0.0f);
}

void UScrollBox::ScrollToEnd()
{
	// SetScrollOffset clears bScrollToEndPending, so the flag has to be raised after this call.
	SetScrollOffset(GetScrollOffsetOfEnd());
	// The content may still grow (children added this frame): the next layout goes to the end again.
	bScrollToEndPending = true;
}

void UScrollBox::ScrollWidgetIntoView(UWidget* WidgetToFind, bool /*AnimateScroll*/, EDescendantScrollDestination ScrollDestination, float Padding)
{
	if (WidgetToFind == nullptr)
	{
		return;
	}
	FPendingScrollIntoView Request;
	Request.Widget = WidgetToFind;
	Request.Destination = ScrollDestination;
	Request.Padding = Padding;
	PendingScrollIntoView = Request;
	// The newer request replaces a pending scroll to the end.
	bScrollToEndPending = false;
	// If either geometry is missing, the request stays stored and ArrangeChildren answers it.
	if (HasValidGeometry() && WidgetToFind->HasValidGeometry())
	{
		// Bring the children's geometry up to date with the current offset first.
		const FGeometry Geometry = GetCachedGeometry();
		ArrangeContent(Geometry);
		// Resolving changes only the offset; the second arrange is what moves the children.
		if (ResolvePendingScroll(Geometry))
		{
			ArrangeContent(Geometry);
		}
	}
}

FReply UScrollBox::HandleMouseWheel(const FGeometry& /*MyGeometry*/, const FPointerEvent& MouseEvent)
{
	if (ConsumeMouseWheel == EConsumeMouseWheel::Never)
	{
		return FReply::Unhandled();
	}
	const float PreviousOffset = DesiredScrollOffset;
	// Wheel up (positive) scrolls back towards the start.
	SetScrollOffset(DesiredScrollOffset - MouseEvent.GetWheelDelta() * WheelScrollAmount * WheelScrollMultiplier);
	// The offset is compared after clamping, so a wheel turn at either end raises no event and,
	// with WhenScrollingPossible, goes unhandled. One notch up from 20 gives 20 - 48, clamped to
	// 0, which still counts as a scroll.
	if (DesiredScrollOffset != PreviousOffset)
	{
		OnUserScrolled.Broadcast(DesiredScrollOffset);
		return FReply::Handled();
	}
	return ConsumeMouseWheel == EConsumeMouseWheel::Always ? FReply::Handled() : FReply::Unhandled();
}

// Asks for the full length of the content; there is something to scroll only when the parent
// allots less.
FVector2D UScrollBox::ComputeDesiredSize() const
{
	TArray<FPanelLayout::FChild> Children;
	ScrollBoxPrivate::GatherChildren(Slots, Children, nullptr);
	return FPanelLayout::ComputeDesiredSize(Children, Orientation);
}

void UScrollBox::ArrangeContent(const FGeometry& AllottedGeometry)
{
	using namespace ScrollBoxPrivate;
	TArray<FPanelLayout::FChild> Children;
	TArray<UWidget*> Widgets;
	GatherChildren(Slots, Children, &Widgets);
	const EOrientation Axis = Orientation;
	// The lengths are refreshed on every arrange, before ArrangeChildren clamps against them.
	ContentLength = float(Along(FPanelLayout::ComputeDesiredSize(Children, Axis), Axis));
	ViewLength = float(Along(AllottedGeometry.GetLocalSize(), Axis));

	// The content is as long as it wants along the axis and as wide as the box across it.
	const FVector2D ContentRoom = Axis == Orient_Horizontal ? FVector2D(ContentLength, AllottedGeometry.GetLocalSize().Y)
															 : FVector2D(AllottedGeometry.GetLocalSize().X, ContentLength);
	TArray<FPanelLayout::FPlacement> Placements;
	FPanelLayout::Arrange(Children, Axis, ContentRoom, Placements);
	// The shift is negative because a larger offset moves the content back: at offset 50 a child
	// placed at 120 lands at 70.
	const FVector2D Shift = AlongVector(-DesiredScrollOffset, Axis);
	for (int32 Index = 0; Index < Widgets.Num(); ++Index)
	{
		Widgets[Index]->ArrangeWidget(AllottedGeometry.MakeChild(Placements[Index].Offset + Shift, Placements[Index].Size));
	}
}

bool UScrollBox::IsScreenDescendant(const UWidget* Widget) const
{
	// The walk starts at the parent, so the box is not its own descendant, and a null widget gives
	// false.
	for (const UWidget* Parent = Widget != nullptr ? Widget->GetScreenParent() : nullptr; Parent != nullptr; Parent = Parent->GetScreenParent())
	{
		if (Parent == this)
		{
			return true;
		}
	}
	return false;
}

bool UScrollBox::ResolvePendingScroll(const FGeometry& AllottedGeometry)
{
	using namespace ScrollBoxPrivate;
	if (!PendingScrollIntoView.IsSet())
	{
		return false;
	}
	const FPendingScrollIntoView Request = PendingScrollIntoView.GetValue();
	// Cleared before the checks, so a request that cannot be met is dropped instead of being tried
	// again each layout.
	PendingScrollIntoView.Reset();

	UWidget* Widget = Request.Widget.Get();
	const float Scale = AllottedGeometry.GetAccumulatedLayoutTransformScale();
	// The weak pointer gives null once the widget is gone, and Scale is a divisor below.
	if (Widget == nullptr || !Widget->HasValidGeometry() || Scale <= 0.0f)
	{
		return false;
	}
	if (!IsScreenDescendant(Widget))
	{
		return false;
	}

	// The widget's extent along the axis in content units (0 = start of the content).
	const FGeometry& WidgetGeometry = Widget->GetCachedGeometry();
	// Absolute positions are scaled and include the scroll shift, so both are undone. At scale 2,
	// a widget 100 absolute units past the box's start with offset 30 starts at 100 / 2 + 30 = 80.
	const float Start = float(Along((WidgetGeometry.GetAbsolutePosition() - AllottedGeometry.GetAbsolutePosition()) / double(Scale), Orientation))
		+ DesiredScrollOffset;
	const float Length = float(Along(WidgetGeometry.GetAbsoluteSize() / double(Scale), Orientation));
	const float End = Start + Length;

	float NewOffset = DesiredScrollOffset;
	switch (Request.Destination)
	{
	case EDescendantScrollDestination::IntoView:
		// A widget that already fits the padded view leaves the offset alone. With offset 0, view
		// 200 and padding 10, a widget from 250 to 290 needs 290 + 10 - 200 = 100.
		if (Start - Request.Padding < DesiredScrollOffset)
		{
			NewOffset = Start - Request.Padding;
		}
		else if (End + Request.Padding > DesiredScrollOffset + ViewLength)
		{
			NewOffset = End + Request.Padding - ViewLength;
		}
		break;
	case EDescendantScrollDestination::TopOrLeft:
		NewOffset = Start - Request.Padding;
		break;
	case EDescendantScrollDestination::Center:
		// Lines up the two midpoints: start 250, length 40 and view 200 give 250 + 20 - 100 = 170.
		NewOffset = Start + Length * 0.5f - ViewLength * 0.5f;
		break;
	case EDescendantScrollDestination::BottomOrRight:
		NewOffset = End + Request.Padding - ViewLength;
		break;
	}
	NewOffset = ClampOffset(NewOffset);
	// Compared after clamping, so a target beyond the end reports no move when the box is already
	// there.
	if (NewOffset == DesiredScrollOffset)
	{
		return false;
	}
	DesiredScrollOffset = NewOffset;
	return true;
}

void UScrollBox::ArrangeChildren(const FGeometry& AllottedGeometry)
{
	// This pass has to come first: the end offset, the clamp and the scroll request all use the
	// lengths and child geometry it sets.
	ArrangeContent(AllottedGeometry);
	const float Before = DesiredScrollOffset;
	if (bScrollToEndPending)
	{
		DesiredScrollOffset = GetScrollOffsetOfEnd();
		bScrollToEndPending = false;
	}
	// The content may have shrunk, or the box grown, since the offset was set.
	DesiredScrollOffset = ClampOffset(DesiredScrollOffset);

	// Focus that moved onto a widget inside (navigation, a click) brings it into view.
	const TSharedPtr<SWidget> FocusedHandle = FSlateApplication::Get().GetKeyboardFocusedWidget();
	UWidget* Focused = FocusedHandle.IsValid() ? FocusedHandle->GetOwnerWidget() : nullptr;
	// Only a change of focus counts, so the user can scroll away from a focused widget without
	// being pulled back.
	if (Focused != LastKeyboardFocus.Get())
	{
		LastKeyboardFocus = Focused;
		// A request already waiting takes precedence over the one made for focus.
		if (!PendingScrollIntoView.IsSet() && IsScreenDescendant(Focused))
		{
			FPendingScrollIntoView Request;
			Request.Widget = Focused;
			Request.Destination = NavigationDestination;
			Request.Padding = NavigationScrollPadding;
			PendingScrollIntoView = Request;
		}
	}
	const bool bScrolled = ResolvePendingScroll(AllottedGeometry);
	if (bScrolled || DesiredScrollOffset != Before)
	{
		ArrangeContent(AllottedGeometry);
	}
}
