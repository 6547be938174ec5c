/*
 * Turns the room a slot offers, the child's desired size, a padding and two alignments into an
 * offset and a size. AlignChild splits the work into two independent AlignAxis calls, one per
 * axis, and puts the results back together as vectors.
 */
#include "Layout/ArrangeUtils.h"

namespace ArrangeUtilsPrivate
{
// Fill also yields 0 here, which does no harm because AlignAxis ignores the fraction when filling.
float HorizontalFraction(EHorizontalAlignment Align)
{
	return Align == HAlign_Center ? 0.5f : (Align == HAlign_Right ? 1.0f : 0.0f);
}

float VerticalFraction(EVerticalAlignment Align)
{
	return Align == VAlign_Center ? 0.5f : (Align == VAlign_Bottom ? 1.0f : 0.0f);
}
}

void FArrangeUtils::AlignChild(const FVector2D& AllottedSize, const FVector2D& ChildDesiredSize, const FMargin& Padding,
	EHorizontalAlignment HAlign, EVerticalAlignment VAlign, FVector2D& OutOffset, FVector2D& OutSize)
{
	using namespace ArrangeUtilsPrivate;
	float OffsetX = 0.f;
	float SizeX = 0.f;
	float OffsetY = 0.f;
	float SizeY = 0.f;
	AlignAxis(float(AllottedSize.X), float(ChildDesiredSize.X), Padding.Left, Padding.Right, HAlign == HAlign_Fill, HorizontalFraction(HAlign), OffsetX, SizeX);
	AlignAxis(float(AllottedSize.Y), float(ChildDesiredSize.Y), Padding.Top, Padding.Bottom, VAlign == VAlign_Fill, VerticalFraction(VAlign), OffsetY, SizeY);
	OutOffset = FVector2D(OffsetX, OffsetY);
	OutSize = FVector2D(SizeX, SizeY);
}

void FArrangeUtils::AlignAxis(float Allotted, float ChildDesired, float PaddingStart, float PaddingEnd, bool bFill, float AlignFraction,
	float& OutOffset, float& OutSize)
{
	// The room inside the padding; a child never gets more than that, nor less than nothing.
	const float Room = FMath::Max(0.f, Allotted - PaddingStart - PaddingEnd);
	if (bFill)
	{
		OutOffset = PaddingStart;
		OutSize = Room;
		return;
	}
	// With 100 allotted, padding 10 and 10, and a desired size of 30, the room is 80; centred, the
	// offset is 10 + 50 * 0.5 = 35.
	OutSize = FMath::Clamp(ChildDesired, 0.f, Room);
	OutOffset = PaddingStart + (Room - OutSize) * AlignFraction;
}
