/*
 * Shows one page out of the child slots. The stored index can fall out of range when the children
 * change, so measuring, arranging and GetActiveWidget read it through GetActiveWidgetIndex, which
 * clamps on each call. SetActiveWidget finds the child's index and goes through
 * SetActiveWidgetIndex.
 */
#include "Components/WidgetSwitcher.h"

#include "Layout/PanelLayout.h"

UWidgetSwitcher::UWidgetSwitcher(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

int32 UWidgetSwitcher::GetActiveWidgetIndex() const
{
	// A stored 5 with three slots reads as 2. The stored value stays 5, so page 5 becomes active
	// once six slots exist.
	return Slots.Num() > 0 ? FMath::Clamp(ActiveWidgetIndex, 0, Slots.Num() - 1) : 0;
}

void UWidgetSwitcher::SetActiveWidgetIndex(int32 Index)
{
	// The inner Max keeps the upper bound from becoming -1 without children. Setting 2 before any
	// child is added therefore stores 0.
	const int32 NewIndex = FMath::Clamp(Index, 0, FMath::Max(0, Slots.Num() - 1));
	// Must run before the assignment below, because GetActiveWidget still has to return the
	// outgoing page.
	if (NewIndex != GetActiveWidgetIndex())
	{
		// The page that leaves stops being on screen at once, not at the next layout.
		FPanelLayout::SkipChild(GetActiveWidget());
	}
	ActiveWidgetIndex = NewIndex;
}

UWidget* UWidgetSwitcher::GetActiveWidget() const
{
	return GetChildAt(GetActiveWidgetIndex());
}

void UWidgetSwitcher::SetActiveWidget(UWidget* Widget)
{
	const int32 Index = GetChildIndex(Widget);
	// INDEX_NONE must not go further: it would be clamped to 0 and switch to the first page.
	if (Index != INDEX_NONE)
	{
		SetActiveWidgetIndex(Index);
	}
}

UClass* UWidgetSwitcher::GetSlotClass() const
{
	return UWidgetSwitcherSlot::StaticClass();
}

FName UWidgetSwitcher::GetScreenWidgetType() const
{
	return FName(TEXT("SWidgetSwitcher"));
}

FVector2D UWidgetSwitcher::ComputeDesiredSize() const
{
	const UWidgetSwitcherSlot* ActiveSlot = Slots.Num() > 0 ? Cast<UWidgetSwitcherSlot>(Slots[GetActiveWidgetIndex()].Get()) : nullptr;
	if (ActiveSlot == nullptr || !FPanelLayout::TakesPart(ActiveSlot->Content))
	{
		return FVector2D::ZeroVector;
	}
	return FPanelLayout::SingleChildDesiredSize(ActiveSlot->Content, ActiveSlot->Padding);
}

void UWidgetSwitcher::ArrangeChildren(const FGeometry& AllottedGeometry)
{
	const int32 ActiveIndex = GetActiveWidgetIndex();
	for (int32 Index = 0; Index < Slots.Num(); ++Index)
	{
		const UWidgetSwitcherSlot* SwitcherSlot = Cast<UWidgetSwitcherSlot>(Slots[Index].Get());
		if (SwitcherSlot == nullptr)
		{
			continue;
		}
		if (Index == ActiveIndex)
		{
			FPanelLayout::ArrangeSingleChild(SwitcherSlot->Content, AllottedGeometry, SwitcherSlot->Padding, SwitcherSlot->HorizontalAlignment,
				SwitcherSlot->VerticalAlignment);
		}
		else
		{
			// Repeated on each layout pass, so pages that became inactive without
			// SetActiveWidgetIndex, such as by a direct write to the property, are dropped too.
			FPanelLayout::SkipChild(SwitcherSlot->Content);
		}
	}
}
