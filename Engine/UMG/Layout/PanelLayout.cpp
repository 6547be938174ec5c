/*
 * Measures and places children for panels, either stacked along one axis or as a single padded
 * child. Sizes are mapped to along and across values, so one algorithm serves both orientations,
 * and FArrangeUtils does the alignment inside each child's room. Desired sizes are read as they
 * stand, so they have to be up to date before anything is measured or arranged.
 */
#include "Layout/PanelLayout.h"

#include "Components/Widget.h"
#include "Layout/ArrangeUtils.h"

namespace PanelLayoutPrivate
{
double Along(const FVector2D& Vector, EOrientation Orientation)
{
	return Orientation == Orient_Horizontal ? Vector.X : Vector.Y;
}

double Across(const FVector2D& Vector, EOrientation Orientation)
{
	return Orientation == Orient_Horizontal ? Vector.Y : Vector.X;
}

// Undoes Along and Across: for a vertical stack the along value goes back into Y.
FVector2D Compose(double AlongValue, double AcrossValue, EOrientation Orientation)
{
	return Orientation == Orient_Horizontal ? FVector2D(AlongValue, AcrossValue) : FVector2D(AcrossValue, AlongValue);
}
} // namespace PanelLayoutPrivate

// Fill children count with their desired size too. Horizontally, 50x20 and 30x40 without padding
// give 80x40; an empty list gives zero.
FVector2D FPanelLayout::ComputeDesiredSize(const TArray<FChild>& Children, EOrientation Orientation)
{
	using namespace PanelLayoutPrivate;
	double TotalAlong = 0.0;
	double MaxAcross = 0.0;
	for (const FChild& Child : Children)
	{
		const FVector2D WithPadding = Child.DesiredSize + Child.Padding.GetDesiredSize();
		TotalAlong += Along(WithPadding, Orientation);
		MaxAcross = FMath::Max(MaxAcross, Across(WithPadding, Orientation));
	}
	return Compose(TotalAlong, MaxAcross, Orientation);
}

// Two passes are needed, since a fill share depends on the totals of all children. In a room of
// 300 with an automatic child of 60 and fill values 1 and 3, 240 is free and the shares are 60 and
// 180.
void FPanelLayout::Arrange(const TArray<FChild>& Children, EOrientation Orientation, const FVector2D& AllottedSize, TArray<FPlacement>& OutPlacements)
{
	using namespace PanelLayoutPrivate;
	// Automatic children and every padding are fixed; the rest is shared by fill value.
	double FixedTotal = 0.0;
	double FillTotal = 0.0;
	for (const FChild& Child : Children)
	{
		FixedTotal += Along(Child.Padding.GetDesiredSize(), Orientation);
		if (Child.Size.SizeRule == ESlateSizeRule::Fill)
		{
			FillTotal += FMath::Max(0.0f, Child.Size.Value);
		}
		else
		{
			FixedTotal += Along(Child.DesiredSize, Orientation);
		}
	}
	// When the fixed sizes overflow the room, fill children get only their padding and automatic
	// children run past the end.
	const double FreeSpace = FMath::Max(0.0, Along(AllottedSize, Orientation) - FixedTotal);
	const double AcrossRoom = Across(AllottedSize, Orientation);

	OutPlacements.Reset();
	double Position = 0.0;
	for (const FChild& Child : Children)
	{
		double AlongRoom = Along(Child.Padding.GetDesiredSize(), Orientation);
		if (Child.Size.SizeRule == ESlateSizeRule::Fill)
		{
			// The check avoids dividing by zero when no child has a positive fill value.
			AlongRoom += FillTotal > 0.0 ? FreeSpace * FMath::Max(0.0f, Child.Size.Value) / FillTotal : 0.0;
		}
		else
		{
			AlongRoom += Along(Child.DesiredSize, Orientation);
		}

		FVector2D Offset;
		FVector2D Size;
		// The room passed in still includes the padding, because AlignChild subtracts it.
		FArrangeUtils::AlignChild(Compose(AlongRoom, AcrossRoom, Orientation), Child.DesiredSize, Child.Padding, Child.HAlign, Child.VAlign, Offset, Size);
		// One placement per child, in the same order; ArrangeBox pairs them with widgets by index.
		FPlacement& Placement = OutPlacements.AddDefaulted_GetRef();
		Placement.Offset = Offset + Compose(Position, 0.0, Orientation);
		Placement.Size = Size;
		Position += AlongRoom;
	}
}

bool FPanelLayout::TakesPart(const UWidget* Child)
{
	return Child != nullptr && UMGVisibility::TakesSpace(Child->GetVisibility());
}

void FPanelLayout::SkipChild(UWidget* Child)
{
	// Invalidates only a widget that still has geometry, so skipping it again does nothing.
	if (Child != nullptr && Child->HasValidGeometry())
	{
		Child->InvalidateLayout();
	}
}

FVector2D FPanelLayout::SingleChildDesiredSize(const UWidget* Child, const FMargin& Padding)
{
	const FVector2D ChildSize = TakesPart(Child) ? Child->GetDesiredSize() : FVector2D::ZeroVector;
	return ChildSize + Padding.GetDesiredSize();
}

void FPanelLayout::ArrangeSingleChild(UWidget* Child, const FGeometry& AllottedGeometry, const FMargin& Padding,
	EHorizontalAlignment HAlign, EVerticalAlignment VAlign)
{
	// Also covers a null child, which SkipChild accepts.
	if (!TakesPart(Child))
	{
		SkipChild(Child);
		return;
	}
	FVector2D Offset;
	FVector2D Size;
	FArrangeUtils::AlignChild(AllottedGeometry.GetLocalSize(), Child->GetDesiredSize(), Padding, HAlign, VAlign, Offset, Size);
	Child->ArrangeWidget(AllottedGeometry.MakeChild(Offset, Size));
}
