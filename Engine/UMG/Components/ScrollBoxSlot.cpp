/*
 * Stores the padding and alignments that UScrollBox reads while gathering its children; the
 * setters only assign and do not start a layout themselves.
 */
#include "Components/ScrollBoxSlot.h"

UScrollBoxSlot::UScrollBoxSlot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UScrollBoxSlot::SetPadding(FMargin InPadding)
{
	Padding = InPadding;
}

void UScrollBoxSlot::SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment)
{
	HorizontalAlignment = InHorizontalAlignment;
}

void UScrollBoxSlot::SetVerticalAlignment(EVerticalAlignment InVerticalAlignment)
{
	VerticalAlignment = InVerticalAlignment;
}
