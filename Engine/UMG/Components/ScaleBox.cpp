/*
 * Measures and places one child at a computed scale. ComputeDesiredSize reports the child's size
 * plus padding; ArrangeChildren later takes the allotted size less padding, asks
 * ComputeContentScale for the factor and aligns the scaled result. The child is arranged at its
 * unscaled desired size, with the factor passed separately to its geometry.
 */
#include "Components/ScaleBox.h"

#include "Layout/PanelLayout.h"

namespace ScaleBoxPrivate
{
// Where the scaled child starts on one axis of the room inside the padding (it may overflow).
double AlignScaled(double Room, double Scaled, double AlignFraction)
{
	// Negative when the child overflows: room 100, scaled 160 and fraction 0.5 give -30, which
	// spills 30 on both sides.
	return (Room - Scaled) * AlignFraction;
}

double HorizontalFraction(EHorizontalAlignment Align)
{
	// Values other than left and right, HAlign_Fill included, centre the child.
	return Align == HAlign_Left ? 0.0 : (Align == HAlign_Right ? 1.0 : 0.5);
}

double VerticalFraction(EVerticalAlignment Align)
{
	return Align == VAlign_Top ? 0.0 : (Align == VAlign_Bottom ? 1.0 : 0.5);
}
} // namespace ScaleBoxPrivate

UScaleBox::UScaleBox(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UClass* UScaleBox::GetSlotClass() const
{
	// Both layout methods cast the content slot to this class; if the cast fails, measuring drops
	// the padding and arranging places nothing.
	return UScaleBoxSlot::StaticClass();
}

FName UScaleBox::GetScreenWidgetType() const
{
	return FName(TEXT("SScaleBox"));
}

float UScaleBox::ComputeContentScale(const FVector2D& AllottedSize, const FVector2D& ContentSize, float InheritedScale) const
{
	double Scale = 1.0;
	// Guards the divisions below: a child with no extent on a needed axis keeps scale 1.
	const bool bHasWidth = ContentSize.X > 0.0;
	const bool bHasHeight = ContentSize.Y > 0.0;
	switch (Stretch)
	{
	case EStretch::ScaleToFit:
		if (bHasWidth && bHasHeight)
		{
			// Content of 200x100 in a room of 100x100 has ratios 0.5 and 1: fitting takes 0.5,
			// filling takes 1.
			Scale = FMath::Min(AllottedSize.X / ContentSize.X, AllottedSize.Y / ContentSize.Y);
		}
		break;
	case EStretch::ScaleToFill:
		if (bHasWidth && bHasHeight)
		{
			Scale = FMath::Max(AllottedSize.X / ContentSize.X, AllottedSize.Y / ContentSize.Y);
		}
		break;
	case EStretch::ScaleToFitX:
		if (bHasWidth)
		{
			Scale = AllottedSize.X / ContentSize.X;
		}
		break;
	case EStretch::ScaleToFitY:
		if (bHasHeight)
		{
			Scale = AllottedSize.Y / ContentSize.Y;
		}
		break;
	case EStretch::UserSpecified:
		Scale = UserSpecifiedScale;
		break;
	default:
		break;
	}

	// A scale given by the user is not limited by StretchDirection.
	if (Stretch != EStretch::UserSpecified)
	{
		if (StretchDirection == EStretchDirection::DownOnly)
		{
			Scale = FMath::Min(Scale, 1.0);
		}
		else if (StretchDirection == EStretchDirection::UpOnly)
		{
			Scale = FMath::Max(Scale, 1.0);
		}
	}
	// Runs after the direction limit, so a DownOnly result can still end above 1: scale 1 under an
	// inherited 0.5 becomes 2. The test for a positive value avoids dividing by zero.
	if (IgnoreInheritedScale && InheritedScale > 0.0f)
	{
		Scale /= InheritedScale;
	}
	return float(Scale);
}

FVector2D UScaleBox::ComputeDesiredSize() const
{
	const UScaleBoxSlot* BoxSlot = Cast<UScaleBoxSlot>(GetContentSlot());
	const FMargin Padding = BoxSlot != nullptr ? BoxSlot->Padding : FMargin();
	const UWidget* Content = GetContent();
	FVector2D ContentSize = FPanelLayout::TakesPart(Content) ? Content->GetDesiredSize() : FVector2D::ZeroVector;
	// Only the user's scale is known before a room is allotted; the other modes report the
	// unscaled size. Padding is added afterwards and is not scaled.
	if (Stretch == EStretch::UserSpecified)
	{
		ContentSize *= double(UserSpecifiedScale);
	}
	return ContentSize + Padding.GetDesiredSize();
}

void UScaleBox::ArrangeChildren(const FGeometry& AllottedGeometry)
{
	const UScaleBoxSlot* BoxSlot = Cast<UScaleBoxSlot>(GetContentSlot());
	if (BoxSlot == nullptr)
	{
		return;
	}
	UWidget* Content = BoxSlot->Content;
	if (!FPanelLayout::TakesPart(Content))
	{
		FPanelLayout::SkipChild(Content);
		return;
	}
	const FMargin& Padding = BoxSlot->Padding;
	// Clamped at zero so that padding larger than the box cannot yield a negative room and with it
	// a negative scale.
	const FVector2D Room(FMath::Max(0.0, AllottedGeometry.GetLocalSize().X - Padding.Left - Padding.Right),
		FMath::Max(0.0, AllottedGeometry.GetLocalSize().Y - Padding.Top - Padding.Bottom));
	const FVector2D PaddingStart(Padding.Left, Padding.Top);

	if (Stretch == EStretch::Fill)
	{
		// Distorting: the content is simply given the whole room.
		Content->ArrangeWidget(AllottedGeometry.MakeChild(PaddingStart, Room));
		return;
	}

	const FVector2D ContentSize = Content->GetDesiredSize();
	const float Scale = ComputeContentScale(Room, ContentSize, AllottedGeometry.GetAccumulatedLayoutTransformScale());
	const FVector2D Scaled = ContentSize * double(Scale);
	const FVector2D Offset(ScaleBoxPrivate::AlignScaled(Room.X, Scaled.X, ScaleBoxPrivate::HorizontalFraction(BoxSlot->HorizontalAlignment)),
		ScaleBoxPrivate::AlignScaled(Room.Y, Scaled.Y, ScaleBoxPrivate::VerticalFraction(BoxSlot->VerticalAlignment)));
	// ContentSize goes in unscaled because Scale is passed beside it; passing Scaled here would
	// apply the factor twice.
	Content->ArrangeWidget(AllottedGeometry.MakeChild(PaddingStart + Offset, ContentSize, Scale));
}
