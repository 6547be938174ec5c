/*
 * Reports a desired size made from the content's size, the limits and the overrides, each axis on
 * its own. Those values act only on the desired size; arranging uses the geometry the parent
 * allots.
 */
#include "Components/SizeBox.h"

#include "Layout/PanelLayout.h"

namespace SizeBoxPrivate
{
// One axis: the override wins, else the content's size within the limits that are set.
double ResolveAxis(double ContentSize, bool bOverride, float Override, bool bMin, float Min, bool bMax, float Max)
{
	// An override skips the limits: override 50 with minimum 80 gives 50.
	if (bOverride)
	{
		return Override;
	}
	double Size = ContentSize;
	if (bMin)
	{
		Size = FMath::Max(Size, double(Min));
	}
	// The maximum is applied last, so it wins over a larger minimum: content 10 with minimum 80
	// and maximum 60 goes to 80, then 60.
	if (bMax)
	{
		Size = FMath::Min(Size, double(Max));
	}
	return Size;
}
} // namespace SizeBoxPrivate

USizeBox::USizeBox(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USizeBox::SetWidthOverride(float InWidthOverride)
{
	bOverride_WidthOverride = true;
	WidthOverride = InWidthOverride;
}

void USizeBox::SetHeightOverride(float InHeightOverride)
{
	bOverride_HeightOverride = true;
	HeightOverride = InHeightOverride;
}

void USizeBox::SetMinDesiredWidth(float InMinDesiredWidth)
{
	bOverride_MinDesiredWidth = true;
	MinDesiredWidth = InMinDesiredWidth;
}

void USizeBox::SetMinDesiredHeight(float InMinDesiredHeight)
{
	bOverride_MinDesiredHeight = true;
	MinDesiredHeight = InMinDesiredHeight;
}

void USizeBox::SetMaxDesiredWidth(float InMaxDesiredWidth)
{
	bOverride_MaxDesiredWidth = true;
	MaxDesiredWidth = InMaxDesiredWidth;
}

void USizeBox::SetMaxDesiredHeight(float InMaxDesiredHeight)
{
	bOverride_MaxDesiredHeight = true;
	MaxDesiredHeight = InMaxDesiredHeight;
}

UClass* USizeBox::GetSlotClass() const
{
	return USizeBoxSlot::StaticClass();
}

FName USizeBox::GetScreenWidgetType() const
{
	return FName(TEXT("SBox"));
}

FVector2D USizeBox::ComputeDesiredSize() const
{
	const USizeBoxSlot* BoxSlot = Cast<USizeBoxSlot>(GetContentSlot());
	// Padding is added before the limits apply, so a maximum covers child and padding together.
	// Without a slot of this type the padding is zero.
	const FVector2D Content = FPanelLayout::SingleChildDesiredSize(GetContent(), BoxSlot != nullptr ? BoxSlot->Padding : FMargin());
	return FVector2D(
		SizeBoxPrivate::ResolveAxis(Content.X, bOverride_WidthOverride, WidthOverride, bOverride_MinDesiredWidth, MinDesiredWidth,
			bOverride_MaxDesiredWidth, MaxDesiredWidth),
		SizeBoxPrivate::ResolveAxis(Content.Y, bOverride_HeightOverride, HeightOverride, bOverride_MinDesiredHeight, MinDesiredHeight,
			bOverride_MaxDesiredHeight, MaxDesiredHeight));
}

void USizeBox::ArrangeChildren(const FGeometry& AllottedGeometry)
{
	// The cast gives null when there is no slot of this type, and then nothing is arranged.
	if (const USizeBoxSlot* BoxSlot = Cast<USizeBoxSlot>(GetContentSlot()))
	{
		FPanelLayout::ArrangeSingleChild(BoxSlot->Content, AllottedGeometry, BoxSlot->Padding, BoxSlot->HorizontalAlignment,
			BoxSlot->VerticalAlignment);
	}
}
