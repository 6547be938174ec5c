/*
 * Passes padding and alignment on to the owning border, so that both hold the same values.
 */
#include "Components/BorderSlot.h"

#include "Components/Border.h"

UBorderSlot::UBorderSlot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UBorderSlot::SetPadding(FMargin InPadding)
{
	Padding = InPadding;
	// A slot whose parent is null or not a border just keeps its own value.
	if (UBorder* Border = Cast<UBorder>(Parent.Get()))
	{
		Border->Padding = InPadding;
	}
}

void UBorderSlot::SetHorizontalAlignment(EHorizontalAlignment InHorizontalAlignment)
{
	HorizontalAlignment = InHorizontalAlignment;
	if (UBorder* Border = Cast<UBorder>(Parent.Get()))
	{
		Border->HorizontalAlignment = InHorizontalAlignment;
	}
}

void UBorderSlot::SetVerticalAlignment(EVerticalAlignment InVerticalAlignment)
{
	VerticalAlignment = InVerticalAlignment;
	if (UBorder* Border = Cast<UBorder>(Parent.Get()))
	{
		Border->VerticalAlignment = InVerticalAlignment;
	}
}

void UBorderSlot::SynchronizeProperties()
{
	// Each setter assigns the field to itself here; the copy into the border is the effect that
	// matters.
	SetPadding(Padding);
	SetHorizontalAlignment(HorizontalAlignment);
	SetVerticalAlignment(VerticalAlignment);
}
