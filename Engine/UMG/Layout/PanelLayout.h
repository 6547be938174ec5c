#pragma once

// Layout steps the panels share. Stacking children along one axis, as box panels and scroll
// boxes do: automatic children take their desired size, fill children share what is left by
// their fill values; across the axis each child is aligned in the full room. And the one child
// of a content panel, aligned inside padding.

#include "CoreMinimal.h"
#include "Components/PanelSlot.h"
#include "Components/SlateWrapperTypes.h"
#include "Components/Widget.h"
#include "Templates/Casts.h"
#include "UObject/ObjectPtr.h"
#include "Layout/Geometry.h"
#include "Layout/Margin.h"
#include "Types/SlateEnums.h"

struct FPanelLayout
{
	// One child of the stack, as its slot describes it.
	struct FChild
	{
		FVector2D DesiredSize = FVector2D::ZeroVector;
		FMargin Padding;
		FSlateChildSize Size;
		EHorizontalAlignment HAlign = HAlign_Fill;
		EVerticalAlignment VAlign = VAlign_Fill;
	};

	// Where a child ended up, in the panel's units.
	struct FPlacement
	{
		FVector2D Offset = FVector2D::ZeroVector;
		FVector2D Size = FVector2D::ZeroVector;
	};

	// Sum along the axis, largest across it (padding included).
	static FVector2D ComputeDesiredSize(const TArray<FChild>& Children, EOrientation Orientation);
	// Places the children in a room of AllottedSize; fill shares never go below zero.
	static void Arrange(const TArray<FChild>& Children, EOrientation Orientation, const FVector2D& AllottedSize, TArray<FPlacement>& OutPlacements);
	// Whether a panel lays the child out at all (collapsed children take no room and get no geometry).
	static bool TakesPart(const UWidget* Child);
	// The desired size of a single child plus padding (just the padding without a child that takes part).
	static FVector2D SingleChildDesiredSize(const UWidget* Child, const FMargin& Padding);
	// Aligns a single child inside the geometry and arranges it (or skips it when collapsed).
	static void ArrangeSingleChild(UWidget* Child, const FGeometry& AllottedGeometry, const FMargin& Padding,
		EHorizontalAlignment HAlign, EVerticalAlignment VAlign);
	// Gives a child that takes no part in the layout no geometry (so it does not read as on screen).
	static void SkipChild(UWidget* Child);

	// A box panel's stack from its slots of class SlotT (Padding, Size, HorizontalAlignment,
	// VerticalAlignment): its desired size, and its children arranged in the geometry.
	template<typename SlotT>
	static FVector2D ComputeBoxDesiredSize(const TArray<TObjectPtr<UPanelSlot>>& Slots, EOrientation Orientation)
	{
		TArray<FChild> Children;
		GatherBoxChildren<SlotT>(Slots, Children, nullptr);
		return ComputeDesiredSize(Children, Orientation);
	}
	template<typename SlotT>
	static void ArrangeBox(const TArray<TObjectPtr<UPanelSlot>>& Slots, EOrientation Orientation, const FGeometry& AllottedGeometry)
	{
		TArray<FChild> Children;
		TArray<UWidget*> Widgets;
		GatherBoxChildren<SlotT>(Slots, Children, &Widgets);
		TArray<FPlacement> Placements;
		Arrange(Children, Orientation, AllottedGeometry.GetLocalSize(), Placements);
		for (int32 Index = 0; Index < Widgets.Num(); ++Index)
		{
			Widgets[Index]->ArrangeWidget(AllottedGeometry.MakeChild(Placements[Index].Offset, Placements[Index].Size));
		}
	}

private:
	// The children that take part in the layout, with their slot data; the others lose their
	// geometry when arranging (OutWidgets given).
	template<typename SlotT>
	static void GatherBoxChildren(const TArray<TObjectPtr<UPanelSlot>>& Slots, TArray<FChild>& OutChildren, TArray<UWidget*>* OutWidgets)
	{
		for (const TObjectPtr<UPanelSlot>& PanelSlot : Slots)
		{
			const SlotT* BoxSlot = Cast<SlotT>(PanelSlot.Get());
			if (BoxSlot == nullptr || !TakesPart(BoxSlot->Content))
			{
				if (OutWidgets != nullptr && PanelSlot != nullptr)
				{
					SkipChild(PanelSlot->Content);
				}
				continue;
			}
			FChild& Child = OutChildren.AddDefaulted_GetRef();
			Child.DesiredSize = BoxSlot->Content->GetDesiredSize();
			Child.Padding = BoxSlot->Padding;
			Child.Size = BoxSlot->Size;
			Child.HAlign = BoxSlot->HorizontalAlignment;
			Child.VAlign = BoxSlot->VerticalAlignment;
			if (OutWidgets != nullptr)
			{
				OutWidgets->Add(BoxSlot->Content);
			}
		}
	}
};
