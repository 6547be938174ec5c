/*
 * Stacks children vertically by handing the slots to FPanelLayout, which both measures and
 * arranges them under the same vertical orientation.
 */
#include "Components/VerticalBox.h"

#include "Layout/PanelLayout.h"

UVerticalBox::UVerticalBox(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

// Null when AddChild yields no slot; otherwise the cast relies on GetSlotClass naming
// UVerticalBoxSlot.
UVerticalBoxSlot* UVerticalBox::AddChildToVerticalBox(UWidget* Content)
{
	return Cast<UVerticalBoxSlot>(AddChild(Content));
}

UClass* UVerticalBox::GetSlotClass() const
{
	return UVerticalBoxSlot::StaticClass();
}

FName UVerticalBox::GetScreenWidgetType() const
{
	return FName(TEXT("SVerticalBox"));
}

FVector2D UVerticalBox::ComputeDesiredSize() const
{
	return FPanelLayout::ComputeBoxDesiredSize<UVerticalBoxSlot>(Slots, Orient_Vertical);
}

void UVerticalBox::ArrangeChildren(const FGeometry& AllottedGeometry)
{
	FPanelLayout::ArrangeBox<UVerticalBoxSlot>(Slots, Orient_Vertical, AllottedGeometry);
}
