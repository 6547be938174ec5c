/*
 * Stores the padding and alignments that USizeBox reads from its content slot; the setters only
 * assign and do not start a layout themselves.
 */
#include "Components/SizeBoxSlot.h"

USizeBoxSlot::USizeBoxSlot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USizeBoxSlot::SetPadding(FMargin InPadding)
{
	Padding = InPadding;
}

void USizeBoxSlot::SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment)
{
	HorizontalAlignment = InHorizontalAlignment;
}

void USizeBoxSlot::SetVerticalAlignment(EVerticalAlignment InVerticalAlignment)
{
	VerticalAlignment = InVerticalAlignment;
}
