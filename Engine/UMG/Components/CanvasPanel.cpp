/*
 * Places children on a free-form canvas by turning each slot's anchors, offsets and alignment into
 * a rectangle. Measuring walks the slots in their stored order, since it only needs the largest
 * extent, while arranging and listing children go through the z-sorted slots so that later means
 * on top. ComputeChildLayout handles the two axes separately through one shared helper, so a slot
 * can stretch horizontally and still be pinned vertically. Nothing is cached here: the sort and
 * the rectangles are worked out again on each call.
 */
#include "Components/CanvasPanel.h"

#include "Layout/PanelLayout.h"

namespace CanvasPanelPrivate
{
// One axis of a slot: stretched anchors take margins, point anchors a position, size and pivot.
void LayoutAxis(float AnchorMin, float AnchorMax, float OffsetStart, float OffsetEnd, double Size, double Alignment, double CanvasLength,
	double& OutPosition, double& OutLength)
{
	const double AnchorStart = AnchorMin * CanvasLength;
	// The choice is made by exact comparison, so any difference between the two anchors makes the
	// axis stretched and turns OffsetEnd into a margin.
	if (AnchorMin != AnchorMax)
	{
		OutPosition = AnchorStart + OffsetStart;
		// Size and Alignment play no part here. Anchors 0 and 1 on a canvas of 800 with margins 10
		// and 20 give position 10 and length 800 - 10 - 20 = 770.
		OutLength = AnchorMax * CanvasLength - OutPosition - OffsetEnd;
	}
	else
	{
		// The pivot shifts the child back by a fraction of its own size: anchor 0.5 on a canvas of
		// 800, offset 0, size 100 and alignment 0.5 give 400 - 50 = 350, which is centred.
		OutPosition = AnchorStart + OffsetStart - Size * Alignment;
		OutLength = Size;
	}
}
} // namespace CanvasPanelPrivate

UCanvasPanel::UCanvasPanel(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UCanvasPanelSlot* UCanvasPanel::AddChildToCanvas(UWidget* Content)
{
	return Cast<UCanvasPanelSlot>(AddChild(Content));
}

UClass* UCanvasPanel::GetSlotClass() const
{
	return UCanvasPanelSlot::StaticClass();
}

FName UCanvasPanel::GetScreenWidgetType() const
{
	return FName(TEXT("SConstraintCanvas"));
}

void UCanvasPanel::GetSortedSlots(TArray<UCanvasPanelSlot*>& OutSlots) const
{
	// Whatever the caller's array held is dropped, unlike in GetScreenChildren, which appends to
	// its output.
	OutSlots.Reset();
	for (const TObjectPtr<UPanelSlot>& PanelSlot : Slots)
	{
		if (UCanvasPanelSlot* CanvasSlot = Cast<UCanvasPanelSlot>(PanelSlot.Get()))
		{
			OutSlots.Add(CanvasSlot);
		}
	}
	// Insertion sort: stable, and canvases hold few children.
	for (int32 Index = 1; Index < OutSlots.Num(); ++Index)
	{
		UCanvasPanelSlot* Moving = OutSlots[Index];
		int32 Insert = Index;
		// The strict comparison keeps equal orders in the order they were added; with >= they
		// would swap. Orders 0, 2, 1 move the 2 up one place and put the 1 in the gap.
		while (Insert > 0 && OutSlots[Insert - 1]->ZOrder > Moving->ZOrder)
		{
			OutSlots[Insert] = OutSlots[Insert - 1];
			--Insert;
		}
		OutSlots[Insert] = Moving;
	}
}

void UCanvasPanel::GetScreenChildren(TArray<UWidget*>& OutChildren) const
{
	TArray<UCanvasPanelSlot*> Sorted;
	GetSortedSlots(Sorted);
	for (const UCanvasPanelSlot* CanvasSlot : Sorted)
	{
		// Only empty slots are left out; visibility is not checked here, so callers may get
		// children that take no part in layout.
		if (CanvasSlot->Content != nullptr)
		{
			OutChildren.Add(CanvasSlot->Content);
		}
	}
}

void UCanvasPanel::ComputeChildLayout(const UCanvasPanelSlot& CanvasSlot, const FVector2D& ChildDesiredSize, const FVector2D& CanvasSize,
	FVector2D& OutOffset, FVector2D& OutSize)
{
	const FAnchorData& Layout = CanvasSlot.LayoutData;
	// Right and Bottom are a size only on an axis with point anchors. On a stretched axis the
	// helper ignores this value, so auto size does not alter the rectangle there.
	const FVector2D Size = CanvasSlot.bAutoSize ? ChildDesiredSize : FVector2D(Layout.Offsets.Right, Layout.Offsets.Bottom);
	CanvasPanelPrivate::LayoutAxis(float(Layout.Anchors.Minimum.X), float(Layout.Anchors.Maximum.X), Layout.Offsets.Left, Layout.Offsets.Right,
		Size.X, Layout.Alignment.X, CanvasSize.X, OutOffset.X, OutSize.X);
	CanvasPanelPrivate::LayoutAxis(float(Layout.Anchors.Minimum.Y), float(Layout.Anchors.Maximum.Y), Layout.Offsets.Top, Layout.Offsets.Bottom,
		Size.Y, Layout.Alignment.Y, CanvasSize.Y, OutOffset.Y, OutSize.Y);
}

FVector2D UCanvasPanel::ComputeDesiredSize() const
{
	FVector2D Desired = FVector2D::ZeroVector;
	for (const TObjectPtr<UPanelSlot>& PanelSlot : Slots)
	{
		const UCanvasPanelSlot* CanvasSlot = Cast<UCanvasPanelSlot>(PanelSlot.Get());
		// Content is dereferenced just below, so this test has to come first.
		if (CanvasSlot == nullptr || !FPanelLayout::TakesPart(CanvasSlot->Content))
		{
			continue;
		}
		const FAnchorData& Layout = CanvasSlot->LayoutData;
		const FVector2D ChildDesired = CanvasSlot->Content->GetDesiredSize();
		const FVector2D SlotSize = CanvasSlot->bAutoSize ? ChildDesired : FVector2D(Layout.Offsets.Right, Layout.Offsets.Bottom);
		// A child pinned to an edge point reaches its offset plus its size; a stretched one its margins.
		double Width = SlotSize.X;
		if (Layout.Anchors.IsStretchedHorizontal())
		{
			Width = Layout.Offsets.Left + Layout.Offsets.Right + (CanvasSlot->bAutoSize ? ChildDesired.X : 0.0);
		}
		else if (Layout.Anchors.Minimum.X == 0.0 || Layout.Anchors.Minimum.X == 1.0)
		{
			// The distance counts whichever way the offset points: a child of width 100 pinned to
			// anchor 1 with Left -120 needs 100 + 120 = 220. Anchors strictly between 0 and 1
			// count the size alone.
			Width += FMath::Abs(Layout.Offsets.Left);
		}
		double Height = SlotSize.Y;
		if (Layout.Anchors.IsStretchedVertical())
		{
			Height = Layout.Offsets.Top + Layout.Offsets.Bottom + (CanvasSlot->bAutoSize ? ChildDesired.Y : 0.0);
		}
		else if (Layout.Anchors.Minimum.Y == 0.0 || Layout.Anchors.Minimum.Y == 1.0)
		{
			Height += FMath::Abs(Layout.Offsets.Top);
		}
		// Children may overlap, so the canvas needs the largest extent on each axis, not the sum.
		Desired.X = FMath::Max(Desired.X, Width);
		Desired.Y = FMath::Max(Desired.Y, Height);
	}
	return Desired;
}

void UCanvasPanel::ArrangeChildren(const FGeometry& AllottedGeometry)
{
	TArray<UCanvasPanelSlot*> Sorted;
	GetSortedSlots(Sorted);
	for (const UCanvasPanelSlot* CanvasSlot : Sorted)
	{
		UWidget* Child = CanvasSlot->Content;
		if (!FPanelLayout::TakesPart(Child))
		{
			FPanelLayout::SkipChild(Child);
			continue;
		}
		FVector2D Offset;
		FVector2D Size;
		ComputeChildLayout(*CanvasSlot, Child->GetDesiredSize(), AllottedGeometry.GetLocalSize(), Offset, Size);
		Child->ArrangeWidget(AllottedGeometry.MakeChild(Offset, Size));
	}
}
