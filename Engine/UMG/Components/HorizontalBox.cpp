/*
 * Lays children out in a row by handing the inherited slots to the shared box layout with a
 * horizontal orientation, for measuring and for arranging alike; it keeps no state of its own.
 */
#include "Components/HorizontalBox.h"

#include "Layout/PanelLayout.h"

UHorizontalBox::UHorizontalBox(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UHorizontalBoxSlot* UHorizontalBox::AddChildToHorizontalBox(UWidget* Content)
{
	// Null when AddChild refuses Content; otherwise the cast fits because GetSlotClass names this
	// slot type.
	return Cast<UHorizontalBoxSlot>(AddChild(Content));
}

UClass* UHorizontalBox::GetSlotClass() const
{
	return UHorizontalBoxSlot::StaticClass();
}

FName UHorizontalBox::GetScreenWidgetType() const
{
	return FName(TEXT("SHorizontalBox"));
}

FVector2D UHorizontalBox::ComputeDesiredSize() const
{
	return FPanelLayout::ComputeBoxDesiredSize<UHorizontalBoxSlot>(Slots, Orient_Horizontal);
}

void UHorizontalBox::ArrangeChildren(const FGeometry& AllottedGeometry)
{
	FPanelLayout::ArrangeBox<UHorizontalBoxSlot>(Slots, Orient_Horizontal, AllottedGeometry);
}
