/*
 * Plain setters for the overlay slot's layout values: they only store, and the overlay reads the
 * fields when it next measures or arranges.
 */
#include "Components/OverlaySlot.h"

UOverlaySlot::UOverlaySlot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UOverlaySlot::SetPadding(FMargin InPadding)
{
	Padding = InPadding;
}

void UOverlaySlot::SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment)
{
	HorizontalAlignment = InHorizontalAlignment;
}

void UOverlaySlot::SetVerticalAlignment(EVerticalAlignment InVerticalAlignment)
{
	VerticalAlignment = InVerticalAlignment;
}
