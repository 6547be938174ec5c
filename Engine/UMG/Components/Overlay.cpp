/*
 * Gives each child the same full geometry and measures itself from the padded sizes of its
 * children. Measuring and arranging walk the same inherited slots and pass over a slot of another
 * class.
 */
#include "Components/Overlay.h"

#include "Layout/PanelLayout.h"

UOverlay::UOverlay(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UOverlaySlot* UOverlay::AddChildToOverlay(UWidget* Content)
{
	return Cast<UOverlaySlot>(AddChild(Content));
}

UClass* UOverlay::GetSlotClass() const
{
	return UOverlaySlot::StaticClass();
}

FName UOverlay::GetScreenWidgetType() const
{
	return FName(TEXT("SOverlay"));
}

FVector2D UOverlay::ComputeDesiredSize() const
{
	FVector2D Desired = FVector2D::ZeroVector;
	for (const TObjectPtr<UPanelSlot>& PanelSlot : Slots)
	{
		const UOverlaySlot* OverlaySlot = Cast<UOverlaySlot>(PanelSlot.Get());
		// A child that takes no part in layout adds nothing, not even its padding.
		if (OverlaySlot != nullptr && FPanelLayout::TakesPart(OverlaySlot->Content))
		{
			const FVector2D ChildSize = FPanelLayout::SingleChildDesiredSize(OverlaySlot->Content, OverlaySlot->Padding);
			// Each axis has its own maximum, so children wanting 100x20 and 40x60 make the overlay
			// want 100x60.
			Desired.X = FMath::Max(Desired.X, ChildSize.X);
			Desired.Y = FMath::Max(Desired.Y, ChildSize.Y);
		}
	}
	return Desired;
}

void UOverlay::ArrangeChildren(const FGeometry& AllottedGeometry)
{
	for (const TObjectPtr<UPanelSlot>& PanelSlot : Slots)
	{
		if (const UOverlaySlot* OverlaySlot = Cast<UOverlaySlot>(PanelSlot.Get()))
		{
			// AllottedGeometry is passed on unchanged, so one child uses up no room of the next
			// and they may overlap.
			FPanelLayout::ArrangeSingleChild(OverlaySlot->Content, AllottedGeometry, OverlaySlot->Padding, OverlaySlot->HorizontalAlignment,
				OverlaySlot->VerticalAlignment);
		}
	}
}
