/*
 * Stores the slot's layout settings; the setters only write fields, which the scale box reads the
 * next time it measures or arranges.
 */
#include "Components/ScaleBoxSlot.h"

UScaleBoxSlot::UScaleBoxSlot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UScaleBoxSlot::SetPadding(FMargin InPadding)
{
	Padding = InPadding;
}

void UScaleBoxSlot::SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment)
{
	HorizontalAlignment = InHorizontalAlignment;
}

void UScaleBoxSlot::SetVerticalAlignment(EVerticalAlignment InVerticalAlignment)
{
	VerticalAlignment = InVerticalAlignment;
}
